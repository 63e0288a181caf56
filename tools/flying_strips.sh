#!/bin/sh
# Draws a strip of every flying attack, from the launch off a table to the follow-up state, and of
# the four thrown flights, tick by tick, for review after a pose change. Body drops come down on a
# victim lying ahead; the upright attacks fly at a victim standing ahead. Nobody catches.
# Usage: tools/flying_strips.sh [OUT_DIR]   (default build/strips; run from the worktree root)
set -eu
out=${1:-build/strips}
mkdir -p "$out"
while read -r id gap ticks; do
  build/move_strip --move "$id" --gap "$gap" --ticks "$ticks" --cols 10 --px 1 --to-end \
    --out "$out/flying-$id.png" >/dev/null 2>&1
  echo "$id: $out/flying-$id.png"
done <<'MOVES'
1301 110 40
1302 110 40
1303 110 30
1304 110 40
1305 110 40
1306 110 40
1307 110 40
1308 110 40
1309 110 40
1310 110 40
1311 110 40
1312 110 40
1313 110 40
1314 110 40
1315 110 40
1316 110 40
1317 110 40
1318 110 40
1319 110 40
1320 110 40
80 60 30
81 60 30
82 60 30
83 60 30
MOVES
