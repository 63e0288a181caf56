#!/bin/sh
# Draws a strip of every leap, choke lift and takedown move, tick by tick, for review after a
# pose change: each row below is a move, the tick it is entered at and the ticks drawn (the
# backbreaker's finish is entered where the lifts hand it on).
# Usage: tools/leap_strips.sh [OUT_DIR]   (default build/strips; run from the worktree root)
set -eu
out=${1:-build/strips}
mkdir -p "$out"
while read -r id tick ticks; do
  build/move_strip --move "$id" --tick "$tick" --ticks "$ticks" --cols 10 --px 1 \
    --out "$out/move-$id.png" >/dev/null 2>&1
  echo "$id: $out/move-$id.png"
done <<'MOVES'
281 0 30
282 0 16
283 0 16
284 0 16
294 0 28
295 0 25
296 0 14
297 0 14
298 0 14
299 0 14
300 0 14
301 0 14
302 0 14
303 0 14
334 0 20
332 96 18
337 0 21
338 0 17
339 0 14
340 0 19
341 0 16
342 0 21
343 0 25
344 0 16
345 0 26
346 0 20
347 0 16
348 0 18
MOVES
