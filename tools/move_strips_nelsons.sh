#!/bin/sh
# Draws a strip of every move of the nelson, underhook, arm-hold and tombstone sheets, tick by
# tick, and a contact sheet of their key frames, for review after a pose change. A hold is drawn
# through its set-up and its first wrench cycles.
# Usage: tools/move_strips_nelsons.sh [OUT_DIR]   (default build/strips; run from the worktree root)
set -eu
out=${1:-build/strips}
mkdir -p "$out"
keys=""
# move id, ticks drawn
for entry in 306:40 308:40 317:40 318:40 307:30 309:30 310:26 311:40 312:22 313:14 314:22 \
  315:22 319:22 324:40 244:26 329:40 330:30 331:40; do
  id=${entry%%:*}
  ticks=${entry#*:}
  build/move_strip --move "$id" --ticks "$ticks" --cols 10 --px 1 --out "$out/move-$id.png" \
    >/dev/null 2>&1
  build/move_strip --move "$id" --ticks "$ticks" --every 4 --cols 10 --px 1 \
    --out "$out/keys-$id.png" >/dev/null 2>&1
  keys="$keys $out/keys-$id.png"
done
# shellcheck disable=SC2086
build/strip_sheet --out "$out/contact-nelsons.png" --cols 1 $keys >/dev/null
echo "contact sheet $out/contact-nelsons.png"
