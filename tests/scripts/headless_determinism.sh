#!/usr/bin/env bash
# The headless runner gives the same screenshot and state dump for the same
# arguments, and reaches the title menu from a cold start.
set -euo pipefail
game_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() {
  "$game_dir/kagebashiri-headless" --frames 460 --seed 7 \
    --screenshot "$work/$1.png" --dump "$work/$1.json"
}
run first
run second
cmp "$work/first.png" "$work/second.png"
cmp "$work/first.json" "$work/second.json"
grep -q '"SceneState": 5,' "$work/first.json" || { echo "the title was not reached"; exit 1; }
echo "identical runs, title reached"
