#!/bin/sh
# Draws a strip of each flight, tick by tick, for review after a pose change: a flier of each
# kind (2 extended arms, 3 missile, 4 wings) flying 100 units beyond the bystander, thrusting
# until there and sinking to a landing, and the leap, each to the end of its landing.
# Usage: tools/flight_strips.sh [OUT_DIR]   (default build/strips; run from the worktree root)
set -eu
out=${1:-build/strips}
mkdir -p "$out"
while read -r state kind ticks; do
  build/move_strip --move "$state" --flight "$kind" --gap 100 --ticks "$ticks" --cols 10 --px 1 \
    --out "$out/flight-$state-$kind.png" >/dev/null 2>&1
  echo "$state (kind $kind): $out/flight-$state-$kind.png"
done <<'STATES'
20 2 50
20 3 50
20 4 50
21 1 30
STATES
