#!/usr/bin/env bash
# Runs one scenario: run_scenario.sh HALLOWMERE_BINARY SCENARIO_FILE
#
# The scenario file is bash that calls the helpers below. Every scenario gets a fresh store
# folder ($STORE_DIR) and work folder ($WORK) of its own, removed afterwards; the game keeps its
# drawn pictures in $WORK/cache.
#   run_game ARGS...        the binary, headless, on $STORE_DIR; sets $STATUS and $LOG
#   run_plain ARGS...       the binary with exactly these arguments; sets $STATUS and $LOG
#   expect_status N         the last run's exit status
#   expect_log_in_order T...  each text appears in the last run's log, in this order
#   expect_no_log T         the text appears nowhere in the last run's log
#   log_in_order T...       whether each text appears in the last run's log, in this order
#   run_tries "V..." ATTEMPT  for each value V in turn, from the same stores each time, calls the
#                           scenario's function ATTEMPT V (which runs the game and returns whether
#                           its log holds what the scenario wants) until one holds; sets $TRY. A
#                           seeded fight's events move with every change to the fighters, so a
#                           scenario that needs one tries a few seeds or input timings for it.
#   ticks_run               the tick count the last run ended at
#   store_number STORE KEY  a number from the store's file in $STORE_DIR
#   store_row STORE KEY ROW  entry ROW (0 first) of a table of the store's file, as written
#   expect_equal GOT WANT WHAT
#   fail MESSAGE
set -u

HALLOWMERE=$1
SCENARIO=$2
WORK=$(mktemp -d "${TMPDIR:-/tmp}/hallowmere-scenario-XXXXXX") || exit 1
STORE_DIR=$WORK/stores
mkdir -p "$STORE_DIR"
# Drawn pictures are kept in the scenario's own folder, not the user's cache.
export XDG_CACHE_HOME=$WORK/cache
trap 'rm -rf "$WORK"' EXIT
RUNS=0
STATUS=
LOG=

fail() {
  echo "FAILED ($(basename "$SCENARIO")): $1" >&2
  if [[ -n $LOG && -f $LOG ]]; then
    echo "--- last lines of $(basename "$LOG")" >&2
    tail -n 40 "$LOG" >&2
  fi
  exit 1
}

run_plain() {
  RUNS=$((RUNS + 1))
  LOG=$WORK/run$RUNS.log
  "$HALLOWMERE" "$@" >"$LOG" 2>&1
  STATUS=$?
  echo "run $RUNS: hallowmere $* -> status $STATUS"
}

run_game() { run_plain --headless --store-dir "$STORE_DIR" "$@"; }

expect_status() {
  [[ $STATUS == "$1" ]] || fail "exit status $STATUS, wanted $1"
}

# Prints the text not found and the line searched after; returns 1 then.
first_missing_in_order() {
  local after=0 text found
  for text in "$@"; do
    found=$(tail -n +"$((after + 1))" "$LOG" | grep -n -F -m 1 -- "$text" | cut -d: -f1)
    if [[ -z $found ]]; then
      echo "\"$text\" not logged after line $after"
      return 1
    fi
    after=$((after + found))
  done
}

log_in_order() { first_missing_in_order "$@" >/dev/null; }

expect_log_in_order() {
  local missing
  missing=$(first_missing_in_order "$@") || fail "$missing"
}

run_tries() {
  local values=$1 attempt=$2
  rm -rf "$WORK/stores-before"
  cp -a "$STORE_DIR" "$WORK/stores-before"
  for TRY in $values; do
    rm -rf "$STORE_DIR"
    cp -a "$WORK/stores-before" "$STORE_DIR"
    "$attempt" "$TRY" && return 0
  done
  return 0
}

expect_no_log() {
  if grep -q -F -- "$1" "$LOG"; then fail "\"$1\" was logged"; fi
}

ticks_run() {
  grep -o 'Run ended after [0-9]* ticks' "$LOG" | tail -n 1 | grep -o '[0-9][0-9]*'
}

store_number() {
  local file=$STORE_DIR/$1.json
  [[ -f $file ]] || fail "no store file $1.json"
  grep -o "\"$2\": *-\?[0-9][0-9.eE+-]*" "$file" | head -n 1 | sed 's/.*: *//'
}

store_row() {
  local file=$STORE_DIR/$1.json
  [[ -f $file ]] || fail "no store file $1.json"
  # The stores write one entry to a line: the table's name, then its entries from row 0.
  awk -v key="\"$2\":" -v row="$3" '
    index($0, key) { inside = 1; n = -1; next }
    inside && /^ *[]}]/ { exit }
    inside { n++; if (n == row) { gsub(/[ ,]/, ""); print; exit } }' "$file"
}

expect_equal() {
  [[ $1 == "$2" ]] || fail "$3: got \"$1\", wanted \"$2\""
}

# shellcheck source=/dev/null
source "$SCENARIO"
echo "passed: $(basename "$SCENARIO")"
