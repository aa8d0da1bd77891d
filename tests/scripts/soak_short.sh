#!/usr/bin/env bash
# Two minutes of frames of seeded random input from a cold start, across every
# screen the input reaches: no crash, no screen stuck, no memory growth.
set -euo pipefail
game_dir="$1"
"$game_dir/kagebashiri-soak" --frames 7200 --seed 7 --stuck-frames 6000
