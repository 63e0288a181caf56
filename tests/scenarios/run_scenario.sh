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
#   store_rows STORE KEY    every entry of the table, one a line from row 0, as store_row gives it
#   first_of STORE TYPES COUNT TYPE  the first slot (from 1 to the store's COUNT) whose entry in
#                           the table TYPES is TYPE; of the prop store only one that nobody holds
#                           or carries in a bag
#   set_row STORE KEY ROW VALUE [KEY ROW VALUE]...  sets entries of the store's tables, in
#                           order, in one pass over the file (the character store is large: one
#                           call with every change is much faster than a call for each)
#   staged NAME FUNCTION [ARGS...]  the stores as FUNCTION ARGS leaves them (it stages a world
#                           from a fixed start): made on the first call for NAME and kept, later
#                           calls for NAME copy what was kept
#   shot NAME               where the picture NAME goes: in $SCREEN_SHOTS when it names a folder
#                           (to keep the pictures for review), else in $WORK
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

shot() {
  if [[ -n ${SCREEN_SHOTS:-} ]]; then echo "$SCREEN_SHOTS/$1.png"; else echo "$WORK/$1.png"; fi
}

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

store_rows() {
  local file=$STORE_DIR/$1.json
  [[ -f $file ]] || fail "no store file $1.json"
  awk -v key="\"$2\":" '
    index($0, key) { inside = 1; next }
    inside && /^ *[]}]/ { exit }
    inside { gsub(/[ ,]/, ""); print }' "$file"
}

first_of() {
  local n s types holders=() bags=()
  n=$(store_number "$1" "$3")
  mapfile -t types < <(store_rows "$1" "$2")
  if [[ $1 == Weapons ]]; then
    mapfile -t holders < <(store_rows Weapons weapHolder)
    mapfile -t bags < <(store_rows Weapons weapBag)
  fi
  for ((s = 1; s <= n; s++)); do
    [[ ${types[s]:-} == "$4" ]] || continue
    [[ $1 == Weapons && (${holders[s]:-} != 0 || ${bags[s]:-} != 0) ]] && continue
    echo "$s"
    return
  done
}

set_row() {
  local file=$STORE_DIR/$1.json edits=
  shift
  (($# > 0 && $# % 3 == 0)) || fail "set_row: KEY ROW VALUE triples wanted, got: $*"
  while (($# > 0)); do
    edits+="\"$1\":"$'\t'"$2"$'\t'"$3"$'\n'
    shift 3
  done
  # Each change as if made alone, one after the other: a line naming the key starts its table, a
  # line that closes a table ends it, and the entry keeps its comma. (Values are plain numbers or
  # strings with no key in them.)
  awk -v edits="$edits" '
    BEGIN {
      count = split(edits, lines, "\n") - 1
      for (i = 1; i <= count; i++) {
        split(lines[i], f, "\t")
        key[i] = f[1]; row[i] = f[2]; value[i] = f[3]
      }
    }
    index($0, "\":") {
      for (i = 1; i <= count; i++) {
        if (!index($0, key[i])) continue
        if (!inside[i]) open++
        inside[i] = 1; n[i] = -1; from[i] = NR
      }
    }
    open {
      for (i = 1; i <= count; i++) {
        if (!inside[i] || from[i] == NR) continue
        if (/^ *[]}]/) {
          inside[i] = 0; open--
        } else if (++n[i] == row[i]) {
          comma = ($0 ~ /,[ ]*$/) ? "," : ""
          sub(/[^ ].*/, value[i] comma)
          inside[i] = 0; open--
        }
      }
    }
    { print }' "$file" >"$file.new" && mv "$file.new" "$file"
}

staged() {
  local kept=$WORK/staged/$1
  if [[ -d $kept ]]; then
    rm -rf "$STORE_DIR" && cp -r "$kept" "$STORE_DIR"
    return
  fi
  "${@:2}" || fail "staging $1 failed"
  mkdir -p "$WORK/staged" && cp -r "$STORE_DIR" "$kept"
}

expect_equal() {
  [[ $1 == "$2" ]] || fail "$3: got \"$1\", wanted \"$2\""
}

# shellcheck source=/dev/null
source "$SCENARIO"
echo "passed: $(basename "$SCENARIO")"
