#!/bin/sh
# Draws a strip of every running attack, tick by tick, thrown at a victim standing ahead, and a
# contact sheet of their key frames, for review after a pose change. Each row below is an
# attack, the gap to its victim (the long leaps start further off) and the ticks drawn.
# Usage: tools/running_attack_strips.sh [OUT_DIR]   (default build/strips; run from the worktree
# root)
set -eu
out=${1:-build/strips}
mkdir -p "$out"
keys=""
while read -r id gap ticks; do
  build/move_strip --move "$id" --gap "$gap" --ticks "$ticks" --cols 10 --px 1 \
    --out "$out/attack-$id.png" >/dev/null 2>&1
  build/move_strip --move "$id" --gap "$gap" --ticks "$ticks" --keys 10 --cols 10 --px 1 \
    --out "$out/attack-keys-$id.png" >/dev/null 2>&1
  keys="$keys $out/attack-keys-$id.png"
  echo "$id: $out/attack-$id.png"
done <<'ATTACKS'
1101 70 30
1102 60 16
1103 70 20
1104 70 20
1105 70 16
1106 100 22
1107 100 22
1108 70 24
1109 90 22
1110 90 22
1111 60 20
1112 100 20
1113 50 14
1114 80 22
1115 50 14
1116 50 14
1117 80 16
1118 80 20
1119 110 24
ATTACKS
# shellcheck disable=SC2086
build/strip_sheet --out "$out/contact-running-attacks.png" --cols 1 $keys >/dev/null
echo "contact sheet: $out/contact-running-attacks.png"
