#!/bin/sh
# Draws one contact sheet of the key frames of every move the standing catalogue's sheets tell,
# family after family in the catalogue's order, each move a row of eight cells labelled with its
# state and tick: the whole catalogue to review at a glance after a pose or sheet change.
# Usage: tools/move_contact.sh [OUT.png]   (default build/strips/contact-all.png; run from the
#   worktree root after building move_strip and strip_sheet)
set -eu
out=${1:-build/strips/contact-all.png}
dir=$(dirname "$out")/contact-parts
mkdir -p "$dir"
families="carries powerbombs suplexes holds leaps takedowns nelsons reverse gutwrench jumping"
tools/move_strips.sh "$dir" $families >/dev/null
keys=""
for family in $families; do
  for id in $(cut -d' ' -f1 "$dir/$family.list"); do keys="$keys $dir/keys-$id.png"; done
done
# shellcheck disable=SC2086
build/strip_sheet --out "$out" --cols 2 $keys >/dev/null
echo "contact sheet of $(echo $keys | wc -w) moves: $out"
