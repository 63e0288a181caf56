#!/bin/sh
# Draws a strip of every move of the listed sheet families, tick by tick, and a contact sheet of
# each family's key frames, so the lifts can be reviewed again after a pose change. The move ids
# and their last ticks are read from the sheets themselves (src/combat/standing/sheets_FAMILY.cpp).
# Usage: tools/move_strips.sh [OUT_DIR [FAMILY...]]   (run from the worktree root)
#   OUT_DIR defaults to build/strips, the families to the list below; add a family's name there
#   when its sheet file is written.
set -eu
families="carries powerbombs suplexes"
out=${1:-build/strips}
[ $# -gt 1 ] && shift && families="$*"
mkdir -p "$out"
for family in $families; do
  src=src/combat/standing/sheets_$family.cpp
  if [ ! -f "$src" ]; then
    echo "move_strips: no sheet file $src" >&2
    exit 1
  fi
  keys=""
  # Each sheet row `{kNameIds, LAST, ...}` names its id array and the last tick it reaches.
  grep -o '{k[A-Za-z]*Ids, [0-9]*' "$src" | tr -d '{,' | while read -r name last; do
    ids=$(awk -v n="$name[]" '$3 == n { on = 1; sub(/.*= \{/, "") }
      on { s = $0; sub(/\}.*/, "", s); print s; if ($0 ~ /\}/) exit }' "$src" | tr -c '0-9\n' ' ')
    # A strip runs to a few ticks past the move's end (the sheets that skip ahead end sooner
    # than their last tick); the key frames are eight spread over the same run.
    ticks=$((last + 6))
    [ "$ticks" -gt 200 ] && ticks=200
    for id in $ids; do
      build/move_strip --move "$id" --ticks "$ticks" --to-end --cols 10 --px 1 \
        --out "$out/move-$id.png" >/dev/null 2>&1
      build/move_strip --move "$id" --ticks "$ticks" --to-end --keys 8 --cols 8 --px 1 \
        --out "$out/keys-$id.png" >/dev/null 2>&1
      echo "$id $ticks"
    done
  done >"$out/$family.list"
  for id in $(cut -d' ' -f1 "$out/$family.list"); do keys="$keys $out/keys-$id.png"; done
  # shellcheck disable=SC2086
  build/strip_sheet --out "$out/contact-$family.png" --cols 1 $keys >/dev/null
  echo "$family: $(wc -l <"$out/$family.list") moves, contact sheet $out/contact-$family.png"
done
