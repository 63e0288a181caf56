#!/usr/bin/env bash
# The input size limit for fuzzing on a corpus folder: its largest seed (symbolic links to the
# shipped data followed) and half again, so that mutations may grow it; never below 4 KiB.
set -euo pipefail
largest=$(find -L "$1" -type f -printf '%s\n' | sort -n | tail -n 1)
echo $(((${largest:-0} * 3 / 2) > 4096 ? ${largest:-0} * 3 / 2 : 4096))
