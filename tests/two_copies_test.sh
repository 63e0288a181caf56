#!/usr/bin/env bash
# One game per save folder: two_copies_test.sh HALLOWMERE_BINARY WORK_DIR [ROUNDS]
#
# Each round starts two copies of the game on one store folder holding a career, both playing
# the pause menu's save: once both at the same moment, once the second while the first saves.
# Exactly one copy may run; the other must refuse to start, say why and end with a non-zero
# status, and leave the folder alone. Afterwards the folder must hold exactly the world a copy
# running alone saves (every store file the same, byte for byte), with no temporary file or
# record of an unfinished save left. ROUNDS rounds of each kind (3 by default).
set -u

HALLOWMERE=$1
WORK=$2
ROUNDS=${3:-3}
TICKS=260
REFUSED="Another copy of Hallowmere is running"
mkdir -p "$WORK" || exit 1

# The save screen's save of a career, through the pause menu.
PAUSE=$(dirname "$0")/fixtures/pause_save.input

START=$WORK/start
mkdir -p "$START"
echo '{"gamActive": 1, "gamBank": 4321}' >"$START/Progress.json"

copy() { # DIR TICKS: the command line of one copy on DIR, in COPY
  COPY=("$HALLOWMERE" --headless --ticks "$2" --seed 3 --store-dir "$1" --input "$PAUSE")
}
run() { # DIR LOG: one copy on DIR, to the end of its ticks
  copy "$1" "$TICKS"
  "${COPY[@]}" >"$2" 2>&1
}
# One started in the background as a job of this shell, so that $! is the game's own process
# (a function run with & is a subshell of its own, which a stop signal would hold instead).
start() { # DIR LOG TICKS
  copy "$1" "$3"
  "${COPY[@]}" >"$2" 2>&1 &
}

# What one copy alone leaves.
rm -rf "$WORK/alone" && cp -r "$START" "$WORK/alone"
run "$WORK/alone" "$WORK/alone.log" || { echo "the copy alone failed" >&2; exit 1; }
grep -q '^World saved on tick ' "$WORK/alone.log" || { echo "the copy alone did not save" >&2; exit 1; }

wait_for_line() { # FILE TEXT: at most 60 seconds
  local tries
  for ((tries = 0; tries < 3000; ++tries)); do
    grep -q -F -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.02
  done
  return 1
}

held_still() { # PID: the game's own process, its state "stopped" within a second
  local tries state name
  name=$(basename "$HALLOWMERE")
  [[ $(cat "/proc/$1/comm" 2>/dev/null) == "${name:0:15}" ]] || return 1
  for ((tries = 0; tries < 50; ++tries)); do
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
    [[ $state == T ]] && return 0
    sleep 0.02
  done
  return 1
}

# Checks a round's two logs and statuses and the folder they leave.
judge() {
  local what=$1 dir=$2 logA=$3 statusA=$4 logB=$5 statusB=$6 ranLog refusedLog refusedStatus
  if grep -q -F "$REFUSED" "$logA"; then
    ranLog=$logB refusedLog=$logA refusedStatus=$statusA
    [[ $statusB == 0 ]] || { echo "$what: the copy that ran ended with $statusB" >&2; return 1; }
  else
    ranLog=$logA refusedLog=$logB refusedStatus=$statusB
    [[ $statusA == 0 ]] || { echo "$what: the copy that ran ended with $statusA" >&2; return 1; }
  fi
  grep -q -F "$REFUSED" "$refusedLog" || { echo "$what: neither copy was refused" >&2; return 1; }
  [[ $refusedStatus != 0 ]] || { echo "$what: the refused copy ended with status 0" >&2; return 1; }
  if grep -q -F "Loading system" "$refusedLog"; then
    echo "$what: the refused copy went on to start" >&2
    return 1
  fi
  grep -q '^World saved on tick ' "$ranLog" || { echo "$what: the copy that ran did not save" >&2; return 1; }
  if compgen -G "$dir/*.tmp" >/dev/null || [[ -e $dir/SaveSet.pending ]]; then
    echo "$what: left the files of an unfinished save:" >&2
    ls "$dir" >&2
    return 1
  fi
  local file name
  for file in "$WORK/alone"/*.json "$dir"/*.json; do
    name=$(basename "$file")
    if ! cmp -s "$WORK/alone/$name" "$dir/$name"; then
      echo "$what: $name is not the world the copy that ran saved" >&2
      return 1
    fi
  done
}

status=0
for ((round = 1; round <= ROUNDS; ++round)); do
  # Both at the same moment.
  dir=$WORK/together$round
  rm -rf "$dir" && cp -r "$START" "$dir"
  run "$dir" "$dir-a.log" &
  a=$!
  run "$dir" "$dir-b.log" &
  b=$!
  wait "$a"
  sa=$?
  wait "$b"
  sb=$?
  judge "round $round, both at once" "$dir" "$dir-a.log" "$sa" "$dir-b.log" "$sb" || status=1

  # The second while the first saves. The first is held still once its save begins, so that it
  # is surely still running when the second starts, however fast it would run on to its end;
  # it runs on longer than the copy alone, which saves nothing more after its save.
  dir=$WORK/during$round
  rm -rf "$dir" && cp -r "$START" "$dir"
  start "$dir" "$dir-a.log" $((TICKS * 10))
  a=$!
  if ! wait_for_line "$dir-a.log" "Saving progress"; then
    echo "round $round: the first copy never saved" >&2
    status=1
  fi
  if ! kill -STOP "$a" 2>/dev/null; then
    echo "round $round: the first copy ended before the second could start" >&2
    status=1
  elif ! held_still "$a"; then
    echo "round $round: the first copy was not held still" >&2
    status=1
  fi
  run "$dir" "$dir-b.log"
  sb=$?
  kill -CONT "$a" 2>/dev/null
  wait "$a"
  sa=$?
  if grep -q -F "$REFUSED" "$dir-a.log"; then
    echo "round $round, during a save: the first copy was refused" >&2
    status=1
  fi
  judge "round $round, during a save" "$dir" "$dir-a.log" "$sa" "$dir-b.log" "$sb" || status=1
done
((status == 0)) && echo "$ROUNDS rounds of each: the second copy was refused every time"
exit $status
