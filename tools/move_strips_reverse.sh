#!/bin/sh
# Draws a strip and the key frames of every reverse move, side slam, gutwrench lift,
# neckbreaker and jumping move, and a contact sheet of each of the three families, for review
# after a pose change (tools/move_strips.sh reads the move ids from the sheets).
# Usage: tools/move_strips_reverse.sh [OUT_DIR]   (default build/strips; run from the worktree root)
set -eu
exec tools/move_strips.sh "${1:-build/strips}" reverse gutwrench jumping
