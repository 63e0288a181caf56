#!/usr/bin/env bash
# Crash safety of the saves: save_kill_test.sh HALLOWMERE_BINARY WORK_DIR [LANES] [KILLS]
#
# The game is started on a copy of a store folder and killed with SIGKILL at a random moment
# within a save, in lanes of three kinds, each lane alternating between two saves:
#   walk     the map screen's save after a walk out through a door, and the save screen's after
#            the pause menu (a career saved where it began);
#   machine  the time machine recording a snapshot (the five copies and the stamp in System),
#            and going back to one (the restored world into the main stores);
#   editor   the character editor's way out after a new prop was given (Characters and Weapons),
#            in both turns.
# A kill counts only when it landed within the save (after "Saving progress" or the editor's
# "Saving characters to device", before the save's closing line); one that came later tests
# nothing, so the lane narrows its window and tries again, until KILLS of its kills have landed.
#
# After every kill the game is started once more on what the kill left, which finishes or
# discards the interrupted save, and then what the save writes across its stores must be all
# the old world's or all the new one's, as a run that was not killed leaves it; no store may
# have been found damaged or moved aside, and no temporary file or record may be left. Lanes
# run side by side; LANES lanes of each kind, KILLS kills within saves each (2 x 2 by default).
set -u

HALLOWMERE=$1
WORK=$2
LANES=${3:-2}
KILLS=${4:-2}
mkdir -p "$WORK" || exit 1

# The save screen's save of a career, through the pause menu.
PAUSE=$(dirname "$0")/fixtures/pause_save.input
# "Story", "Continue", then the d-pad held to the right until well past a door: the map.
DOOR=$WORK/door.txt
cat >"$DOOR" <<'EOF'
100 press 300 245
101 release 300 245
130 press 300 275
131 release 300 275
180 press 150 295
480 release 150 295
EOF
# "Story", "Continue", the d-pad held up to walk into the time machine's panel behind the user,
# then the first answer (yes) once its pages and question have shown.
PANEL=$WORK/panel.txt
cat >"$PANEL" <<'EOF'
100 press 300 245
101 release 300 245
130 press 300 275
131 release 300 275
160 press 110 230
190 release 110 230
450 press 300 339
453 release 300 339
EOF
# "Editor", the focused character; "Powers", the prop stepped on; the editor left.
PROP=$WORK/prop.txt
cat >"$PROP" <<'EOF'
100 press 300 325
101 release 300 325
170 press 125 150
171 release 125 150
200 press 168 30
201 release 168 30
230 press 545 375
231 release 545 375
260 press 560 30
261 release 560 30
EOF
# Waits for `text` in the log of the running game `pid`, at most `limit` seconds; false when it
# never comes. The log is followed as it grows (tail wakes on each write, and waits for the file
# to be made), not polled: a save can be over within the few milliseconds a poll would lose, most
# of all on a loaded machine.
wait_for_line() {
  local pid=$1 file=$2 text=$3 limit=$4
  grep -q -m 1 -F -- "$text" < <(timeout "$limit" tail -s 0.1 -n +1 -F --pid="$pid" "$file" 2>/dev/null)
}

number() { # STORE_DIR STORE KEY: a number of a store file, "-" when absent
  local found
  found=$(grep -o "\"$3\": *-\?[0-9][0-9.eE+-]*" "$1/$2.json" 2>/dev/null | head -n 1 | sed 's/.*: *//')
  echo "${found:--}"
}

text() { # STORE_DIR STORE KEY: a text of a store file, "-" when absent
  local found
  found=$(grep -o "\"$3\": *\"[^\"]*\"" "$1/$2.json" 2>/dev/null | head -n 1 | sed 's/.*: *"//; s/"$//')
  echo "${found:--}"
}

row() { # STORE_DIR STORE KEY ROW: entry ROW of a table of a store file, "-" when absent
  local found
  found=$(awk -v key="\"$3\":" -v row="$4" '
    index($0, key) { inside = 1; n = -1; next }
    inside && /^ *[]}]/ { exit }
    inside { n++; if (n == row) { gsub(/[ ,]/, ""); print; exit } }' "$1/$2.json" 2>/dev/null)
  echo "${found:--}"
}

holding() { # STORE_DIR WHO: how many of the prop stock's rows the character holds
  awk -v key='"weapHolder":' -v who="$2" '
    index($0, key) { inside = 1; next }
    inside && /^ *[]}]/ { exit }
    inside { gsub(/[ ,]/, ""); if ($0 == who) n++ }
    END { print n + 0 }' "$1/Weapons.json" 2>/dev/null || echo -
}

edited() { # LOG: the character the editor opened on
  grep -o '^Editor: editing char [0-9]*' "$1" | head -n 1 | grep -o '[0-9]*$'
}

# What each save writes across its stores, as the folder holds it now.
state_door() { state_walk "$@"; }
state_pause() { state_walk "$@"; }
state_walk() { # the career: clock and money from Progress, place from Characters
  local dir=$1 who
  who=$(number "$dir" Progress gamChar)
  echo "clock $(number "$dir" Progress gamDay)/$(number "$dir" Progress gamHours):$(number "$dir" Progress gamMins)" \
    "money $(number "$dir" Progress gamBank) place $(row "$dir" Characters charLocation "$who")"
}
state_record() { # the snapshot's money and person 2's place, and the stamp that announces it
  echo "money $(number "$1" Time_Progress gamBank) place $(row "$1" Time_Characters charLocation 2)" \
    "stamp $(text "$1" System gamTimeLog)"
}
state_restore() { # the main world's money, hour and person 2's place
  echo "money $(number "$1" Progress gamBank) hour $(number "$1" Progress gamHours)" \
    "place $(row "$1" Characters charLocation 2)"
}
state_prop() { # the edited character's prop and the stock rows it holds
  echo "prop $(row "$1" Characters charProp "$EDITED") holds $(holding "$1" "$EDITED")"
}
# A run on `dir`, not killed, to the end of its first save (its closing line `done`); false when
# that save did not finish. The run is then repeated on a fresh copy of `from`, stopped on the
# save's tick, so that `dir` holds the world just that one save made. Prints the tick.
first_save_run() {
  local from=$1 dir=$2 input=$3 seed=$4 log=$5 done=$6 clock=$7 tick
  rm -rf "$dir" && cp -r "$from" "$dir"
  "$HALLOWMERE" --headless --ticks 600 --seed "$seed" --clock "$clock" --store-dir "$dir" \
    --input "$input" >"$log" 2>&1
  tick=$(grep -m 1 -o "^$done [0-9]*" "$log" | grep -o '[0-9]*$')
  [[ -n $tick ]] || return 1
  rm -rf "$dir" && cp -r "$from" "$dir"
  "$HALLOWMERE" --headless --ticks "$tick" --seed "$seed" --clock "$clock" --store-dir "$dir" \
    --input "$input" >"$log" 2>&1
  [[ $(grep -c "^$done " "$log") == 1 ]] || return 1
  echo "$tick"
}

# Each lane fills these for its two saves (by the save's name), then calls kill_saves.
declare -A OLD INPUT LAST CLOCK NEW BEGIN DONE
SEED=0
EDITED=

# Kills runs of the lane's two saves in turn until KILLS kills have landed within saves.
kill_saves() {
  local lanedir=$1 first=$2 second=$3 k pid log midSave=0 tries=0 save after
  local -A window=([$first]=400 [$second]=400)
  for ((k = 1; midSave < KILLS; ++k)); do
    if ((++tries > KILLS * 8)); then
      echo "$lanedir: only $midSave of $tries kills landed within the saves" >&2
      return 1
    fi
    save=$first && ((k % 2 == 0)) && save=$second
    rm -rf "$lanedir/run"
    cp -r "${OLD[$save]}" "$lanedir/run"
    log=$lanedir/kill$k.log
    "$HALLOWMERE" --headless --ticks "${LAST[$save]}" --seed "$SEED" --clock "${CLOCK[$save]}" \
      --store-dir "$lanedir/run" --input "${INPUT[$save]}" >"$log" 2>&1 &
    pid=$!
    if ! wait_for_line "$pid" "$log" "${BEGIN[$save]}" 240; then
      kill -KILL "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      echo "$lanedir kill $k ($save): the save never began" >&2
      return 1
    fi
    # Somewhere within the save: the roster's store takes most of its time.
    sleep "0.$(printf '%03d' $((RANDOM % window[$save])))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if grep -q "^${DONE[$save]} " "$log"; then
      ((window[$save] > 2)) && window[$save]=$((window[$save] / 2))
    else
      midSave=$((midSave + 1))
    fi
    # The next start finishes or discards what the kill interrupted.
    "$HALLOWMERE" --headless --ticks 3 --seed 1 --store-dir "$lanedir/run" \
      >"$lanedir/start$k.log" 2>&1
    after=$("state_$save" "$lanedir/run")
    if [[ $after != "$("state_$save" "${OLD[$save]}")" && $after != "${NEW[$save]}" ]]; then
      echo "$lanedir kill $k ($save): a mixed world: $after" >&2
      echo "  old: $("state_$save" "${OLD[$save]}")" >&2
      echo "  new: ${NEW[$save]}" >&2
      return 1
    fi
    if grep -q -F "is damaged" "$log" "$lanedir/start$k.log" ||
      compgen -G "$lanedir/run/*.corrupt-*" >/dev/null; then
      echo "$lanedir kill $k: a store was found damaged:" >&2
      grep -h -F "is damaged" "$log" "$lanedir/start$k.log" >&2
      ls "$lanedir/run" >&2
      return 1
    fi
    if compgen -G "$lanedir/run/*.tmp" >/dev/null || [[ -e $lanedir/run/SaveSet.pending ]]; then
      echo "$lanedir kill $k: the start left the interrupted save's files:" >&2
      ls "$lanedir/run" >&2
      return 1
    fi
  done
  echo "$tries" >"$lanedir/tries"
  echo "$midSave" >"$lanedir/mid-save"
}

# Remembers one save of a lane: its old folder, input, clock and the world it leaves unkilled.
prepare() { # LANEDIR SAVE OLD_DIR INPUT BEGIN DONE CLOCK
  local lanedir=$1 save=$2
  OLD[$save]=$3 INPUT[$save]=$4 BEGIN[$save]=$5 DONE[$save]=$6 CLOCK[$save]=$7
  LAST[$save]=$(first_save_run "${OLD[$save]}" "$lanedir/new-$save" "${INPUT[$save]}" "$SEED" \
    "$lanedir/new-$save.log" "${DONE[$save]}" "${CLOCK[$save]}") || return 1
  NEW[$save]=$("state_$save" "$lanedir/new-$save")
  [[ ${NEW[$save]} != "$("state_$save" "${OLD[$save]}")" ]]
}

walk_lane() {
  local n=$1 lanedir=$WORK/walk$1 attempt
  local clock="2026-06-01 12:00"
  mkdir -p "$lanedir/start"
  echo '{"gamActive": 1, "gamBank": 4321}' >"$lanedir/start/Progress.json"
  # The old world: a career saved where it starts; then the new world the door path's first
  # save leaves when nothing kills it. Where the career starts depends on the seed: a start
  # whose walk meets no door gives way to another.
  for ((attempt = 0; ; ++attempt)); do
    ((attempt < 8)) || { echo "walk lane $n: no start's walk went through a door" >&2; return 1; }
    SEED=$((n * 7 + attempt * 1000))
    first_save_run "$lanedir/start" "$lanedir/old" "$PAUSE" "$SEED" "$lanedir/old.log" \
      "World saved on tick" "$clock" >/dev/null ||
      { echo "walk lane $n: the first save did not finish" >&2; return 1; }
    SEED=$((SEED + 1))
    prepare "$lanedir" door "$lanedir/old" "$DOOR" "Saving progress" "World saved on tick" \
      "$clock" || continue
    grep -q "^Through door " "$lanedir/new-door.log" &&
      [[ ${NEW[door]##* } != "$(state_walk "$lanedir/old" | sed 's/.* //')" ]] && break
  done
  # The pause path's save: the same old world, a save of its own.
  prepare "$lanedir" pause "$lanedir/old" "$PAUSE" "Saving progress" "World saved on tick" \
    "$clock" || { echo "walk lane $n: the pause menu's save changed nothing" >&2; return 1; }
  kill_saves "$lanedir" door pause
}

machine_lane() {
  local n=$1 lanedir=$WORK/machine$1
  local boss18='[null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,1]'
  SEED=$((n * 11))
  # A career whose user stands in the time machine (location 18, ruled by the user), which has
  # recorded once at 10:00; the world has moved on since (money, person 2's place).
  mkdir -p "$lanedir/start"
  echo "{\"gamActive\": 1, \"gamChar\": 1, \"gamBank\": 500, \"mapBoss\": $boss18}" \
    >"$lanedir/start/Progress.json"
  echo '{"charLocation": [null, 18, 7], "charX": [null, 240], "charY": [null, 300]}' \
    >"$lanedir/start/Characters.json"
  first_save_run "$lanedir/start" "$lanedir/recorded" "$PANEL" "$SEED" "$lanedir/recorded.log" \
    "World saved on tick" "2026-01-01 10:00" >/dev/null ||
    { echo "machine lane $n: the first recording did not finish" >&2; return 1; }
  # Recording anew at 11:30.
  cp -r "$lanedir/recorded" "$lanedir/old-record"
  echo "{\"gamActive\": 1, \"gamChar\": 1, \"gamBank\": 600, \"mapBoss\": $boss18}" \
    >"$lanedir/old-record/Progress.json"
  echo '{"charLocation": [null, 18, 8], "charX": [null, 240], "charY": [null, 300]}' \
    >"$lanedir/old-record/Characters.json"
  prepare "$lanedir" record "$lanedir/old-record" "$PANEL" "Saving progress" \
    "World saved on tick" "2026-01-01 11:30" ||
    { echo "machine lane $n: the second recording changed nothing" >&2; return 1; }
  # Going back from the other panel, where the user now stands.
  cp -r "$lanedir/recorded" "$lanedir/old-restore"
  echo "{\"gamActive\": 1, \"gamChar\": 1, \"gamBank\": 9999, \"gamHours\": 3, \"mapBoss\": $boss18}" \
    >"$lanedir/old-restore/Progress.json"
  echo '{"charLocation": [null, 18, 8], "charX": [null, 1375], "charY": [null, 300]}' \
    >"$lanedir/old-restore/Characters.json"
  prepare "$lanedir" restore "$lanedir/old-restore" "$PANEL" "Saving progress" \
    "World saved on tick" "2026-01-01 12:00" ||
    { echo "machine lane $n: going back changed nothing" >&2; return 1; }
  kill_saves "$lanedir" record restore
}

editor_lane() {
  local n=$1 lanedir=$WORK/editor$1
  SEED=$((n * 13))
  # A city saved once as it starts: the editor opened on the focused character and left at once.
  mkdir -p "$lanedir/empty"
  head -n 4 "$PROP" >"$lanedir/look.txt"
  printf '200 press 560 30\n201 release 560 30\n' >>"$lanedir/look.txt"
  first_save_run "$lanedir/empty" "$lanedir/old" "$lanedir/look.txt" "$SEED" "$lanedir/old.log" \
    "Editor changes saved on tick" "2026-06-01 12:00" >/dev/null ||
    { echo "editor lane $n: the first save did not finish" >&2; return 1; }
  EDITED=$(edited "$lanedir/old.log")
  [[ -n $EDITED ]] || { echo "editor lane $n: the editor did not open" >&2; return 1; }
  prepare "$lanedir" prop "$lanedir/old" "$PROP" "Saving characters to device" \
    "Editor changes saved on tick" "2026-06-01 12:00" ||
    { echo "editor lane $n: the new prop changed nothing" >&2; return 1; }
  [[ $(edited "$lanedir/new-prop.log") == "$EDITED" ]] ||
    { echo "editor lane $n: the second run edits another character" >&2; return 1; }
  kill_saves "$lanedir" prop prop
}

pids=()
for ((n = 1; n <= LANES; ++n)); do
  walk_lane "$n" &
  pids+=($!)
  machine_lane "$n" &
  pids+=($!)
  editor_lane "$n" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
total=0 tries=0
for dir in "$WORK"/*/; do
  [[ -f $dir/mid-save ]] && total=$((total + $(cat "$dir/mid-save")))
  [[ -f $dir/tries ]] && tries=$((tries + $(cat "$dir/tries")))
done
echo "$tries kills, $total of them within the saves"
exit $status
