#!/usr/bin/env bash
# Crash safety of the saves: save_kill_test.sh HALLOWMERE_BINARY WORK_DIR [LANES] [KILLS]
#
# Each lane is a store folder of its own holding a career. The game is started on it, left to
# reach the save screen (a story scene left through the pause menu), and killed with SIGKILL at a
# random moment once the saves have begun; the next start reads what the kill left behind. A kill
# that came only after the saves had ended tests nothing: the lane narrows its window and tries
# again, until KILLS of its kills have landed within the saves. After its kills every lane starts
# once more, untouched: no store may have been found damaged (a damaged one is logged and moved
# aside as NAME.json.corrupt-<time>) and the career must load. Lanes run side by side;
# LANES x KILLS kills within the saves in all (10 x 5 by default).
set -u

HALLOWMERE=$1
WORK=$2
LANES=${3:-10}
KILLS=${4:-5}
mkdir -p "$WORK" || exit 1

INPUT=$WORK/play.txt
cat >"$INPUT" <<'EOF'
# "Story", "Continue", the pause menu (F1) and its way out (the back key): the save screen.
100 press 300 245
101 release 300 245
130 press 300 275
131 release 300 275
170 key F1 down
171 key F1 up
190 key Escape down
191 key Escape up
EOF

# Waits for `text` in the file, at most `limit` seconds; false when it never comes.
wait_for_line() {
  local file=$1 text=$2 limit=$3 tries
  for ((tries = 0; tries < limit * 50; ++tries)); do
    grep -q -F -- "$text" "$file" 2>/dev/null && return 0
    sleep 0.005
  done
  return 1
}

lane() {
  local n=$1 dir=$WORK/lane$1 k pid log midSave=0
  mkdir -p "$dir/stores"
  echo '{"gamActive": 1, "gamBank": 4321}' >"$dir/stores/Progress.json"
  local window=120 tries=0
  for ((k = 1; midSave < KILLS; ++k)); do
    if ((++tries > KILLS * 8)); then
      echo "lane $n: only $midSave of $tries kills landed within the saves" >&2
      return 1
    fi
    log=$dir/run$k.log
    "$HALLOWMERE" --headless --ticks 600 --seed "$((n * 100 + k))" --store-dir "$dir/stores" \
      --input "$INPUT" >"$log" 2>&1 &
    pid=$!
    if ! wait_for_line "$log" "Saving progress" 60; then
      kill -KILL "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      echo "lane $n run $k: the saves never began" >&2
      return 1
    fi
    # Somewhere within the saves: the roster's store takes most of their time.
    sleep "0.$(printf '%03d' $((RANDOM % window)))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if grep -q -F "Saving options" "$log"; then
      ((window > 2)) && window=$((window / 2))
    else
      midSave=$((midSave + 1))
    fi
  done
  echo "$tries" >"$dir/tries"
  log=$dir/check.log
  "$HALLOWMERE" --headless --ticks 120 --seed 1 --store-dir "$dir/stores" >"$log" 2>&1
  if grep -q -F "is damaged" "$dir"/*.log; then
    echo "lane $n: a kill left a damaged store:" >&2
    grep -h -F "is damaged" "$dir"/*.log >&2
    return 1
  fi
  if compgen -G "$dir/stores/*.corrupt-*" >/dev/null; then
    echo "lane $n: a store was moved aside:" >&2
    ls "$dir/stores" >&2
    return 1
  fi
  grep -q -F "Loading characters from device" "$log" || {
    echo "lane $n: the last start did not read the stores" >&2
    return 1
  }
  echo "$midSave" >"$dir/mid-save"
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
echo "$tries kills, $total of them before the saves had ended"
exit $status
