#!/usr/bin/env bash
# Crash safety of the world's save: save_kill_test.sh HALLOWMERE_BINARY WORK_DIR [LANES] [KILLS]
#
# Each lane is a store folder of its own holding a career saved where it began. The game is
# started on a copy of it and killed with SIGKILL at a random moment within a save: on odd kills
# the map screen's save after a walk out through a door, on even kills the save screen's after
# the pause menu. A kill counts only when it landed within the save (after
# "Saving progress", before "World saved"); one that came later tests nothing, so the lane
# narrows its window and tries again, until KILLS of its kills have landed within saves.
#
# After every kill the game is started once more on what the kill left, which finishes or
# discards the interrupted save, and then the career's clock and money (Progress) and its place
# (Characters) must all be the old world's or all be the new one's, as a run that was not
# killed leaves it; no store may have been found damaged or moved aside. Lanes run side by side;
# LANES x KILLS kills within saves in all (4 x 2 by default).
set -u

HALLOWMERE=$1
WORK=$2
LANES=${3:-4}
KILLS=${4:-2}
mkdir -p "$WORK" || exit 1

# "Story", "Continue", then the pause menu (F1) and its way out (the back key): the save screen.
PAUSE=$WORK/pause.txt
cat >"$PAUSE" <<'EOF'
100 press 300 245
101 release 300 245
130 press 300 275
131 release 300 275
170 key F1 down
171 key F1 up
190 key Escape down
191 key Escape up
EOF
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

# Waits for `text` in the file, at most `limit` seconds; false when it never comes.
wait_for_line() {
  local file=$1 text=$2 limit=$3 tries
  for ((tries = 0; tries < limit * 50; ++tries)); do
    grep -q -F -- "$text" "$file" 2>/dev/null && return 0
    sleep 0.02
  done
  return 1
}

number() { # STORE_DIR STORE KEY: a number of a store file, "-" when absent
  local found
  found=$(grep -o "\"$3\": *-\?[0-9][0-9.eE+-]*" "$1/$2.json" 2>/dev/null | head -n 1 | sed 's/.*: *//')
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

# The career as the stores hold it: clock and money from Progress, place from Characters.
career() {
  local dir=$1 who
  who=$(number "$dir" Progress gamChar)
  echo "clock $(number "$dir" Progress gamDay)/$(number "$dir" Progress gamHours):$(number "$dir" Progress gamMins)" \
    "money $(number "$dir" Progress gamBank) place $(row "$dir" Characters charLocation "$who")"
}

# A run on `dir`, not killed, to the end of its first save; false when that save did not
# finish. The run is then repeated on a fresh copy of `from`, stopped on the save's tick, so that
# `dir` holds the world just that one save made. Prints the tick.
first_save_run() {
  local from=$1 dir=$2 input=$3 seed=$4 log=$5 tick
  rm -rf "$dir" && cp -r "$from" "$dir"
  "$HALLOWMERE" --headless --ticks 600 --seed "$seed" --store-dir "$dir" --input "$input" \
    >"$log" 2>&1
  tick=$(grep -m 1 -o '^World saved on tick [0-9]*' "$log" | grep -o '[0-9]*$')
  [[ -n $tick ]] || return 1
  rm -rf "$dir" && cp -r "$from" "$dir"
  "$HALLOWMERE" --headless --ticks "$tick" --seed "$seed" --store-dir "$dir" --input "$input" \
    >"$log" 2>&1
  [[ $(grep -c '^World saved on tick ' "$log") == 1 ]] || return 1
  echo "$tick"
}

lane() {
  local n=$1 lanedir=$WORK/lane$1 k pid log midSave=0 tries=0 input seed after
  local -A window=([door]=400 [pause]=400)
  mkdir -p "$lanedir/start"
  echo '{"gamActive": 1, "gamBank": 4321}' >"$lanedir/start/Progress.json"
  # The old world: a career saved where it starts; then the new world the door path's first
  # save leaves when nothing kills it. Where the career starts depends on the seed: a start
  # whose walk meets no door gives way to another.
  local old attempt
  local -A new last
  for ((attempt = 0; ; ++attempt)); do
    ((attempt < 8)) || { echo "lane $n: no start's walk went through a door" >&2; return 1; }
    seed=$((n * 7 + attempt * 1000))
    first_save_run "$lanedir/start" "$lanedir/old" "$PAUSE" "$seed" "$lanedir/old.log" \
      >/dev/null || { echo "lane $n: the first save did not finish" >&2; return 1; }
    old=$(career "$lanedir/old")
    seed=$((seed + 1))
    last[door]=$(first_save_run "$lanedir/old" "$lanedir/new-door" "$DOOR" "$seed" \
      "$lanedir/new-door.log") || continue
    new[door]=$(career "$lanedir/new-door")
    grep -q "^Through door " "$lanedir/new-door.log" && [[ ${new[door]##* } != "${old##* }" ]] &&
      break
  done
  last[pause]=$(first_save_run "$lanedir/old" "$lanedir/new-pause" "$PAUSE" "$seed" \
    "$lanedir/new-pause.log") || { echo "lane $n: the pause menu's save did not finish" >&2; return 1; }
  new[pause]=$(career "$lanedir/new-pause")
  [[ ${new[pause]} != "$old" ]] || { echo "lane $n: the pause run changed nothing" >&2; return 1; }

  for ((k = 1; midSave < KILLS; ++k)); do
    if ((++tries > KILLS * 8)); then
      echo "lane $n: only $midSave of $tries kills landed within the saves" >&2
      return 1
    fi
    path=door && ((k % 2 == 0)) && path=pause
    input=$DOOR && [[ $path == pause ]] && input=$PAUSE
    rm -rf "$lanedir/run"
    cp -r "$lanedir/old" "$lanedir/run"
    log=$lanedir/kill$k.log
    "$HALLOWMERE" --headless --ticks "${last[$path]}" --seed "$seed" --store-dir "$lanedir/run" \
      --input "$input" >"$log" 2>&1 &
    pid=$!
    if ! wait_for_line "$log" "Saving progress" 240; then
      kill -KILL "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      echo "lane $n kill $k: the save never began" >&2
      return 1
    fi
    # Somewhere within the save: the roster's store takes most of its time.
    sleep "0.$(printf '%03d' $((RANDOM % window[$path])))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if grep -q -F "World saved" "$log"; then
      ((window[$path] > 2)) && window[$path]=$((window[$path] / 2))
    else
      midSave=$((midSave + 1))
    fi
    # The next start finishes or discards what the kill interrupted.
    "$HALLOWMERE" --headless --ticks 3 --seed 1 --store-dir "$lanedir/run" \
      >"$lanedir/start$k.log" 2>&1
    after=$(career "$lanedir/run")
    if [[ $after != "$old" && $after != "${new[$path]}" ]]; then
      echo "lane $n kill $k ($path): a mixed world: $after" >&2
      echo "  old: $old" >&2
      echo "  new: ${new[$path]}" >&2
      return 1
    fi
    if grep -q -F "is damaged" "$log" "$lanedir/start$k.log" ||
      compgen -G "$lanedir/run/*.corrupt-*" >/dev/null; then
      echo "lane $n kill $k: a store was found damaged:" >&2
      grep -h -F "is damaged" "$log" "$lanedir/start$k.log" >&2
      ls "$lanedir/run" >&2
      return 1
    fi
    if compgen -G "$lanedir/run/*.tmp" >/dev/null || [[ -e $lanedir/run/SaveSet.pending ]]; then
      echo "lane $n kill $k: the start left the interrupted save's files:" >&2
      ls "$lanedir/run" >&2
      return 1
    fi
  done
  echo "$tries" >"$lanedir/tries"
  echo "$midSave" >"$lanedir/mid-save"
}

pids=()
for ((n = 1; n <= LANES; ++n)); do
  lane "$n" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
total=0 tries=0
for ((n = 1; n <= LANES; ++n)); do
  [[ -f $WORK/lane$n/mid-save ]] && total=$((total + $(cat "$WORK/lane$n/mid-save")))
  [[ -f $WORK/lane$n/tries ]] && tries=$((tries + $(cat "$WORK/lane$n/tries")))
done
echo "$tries kills, $total of them within the saves"
exit $status
