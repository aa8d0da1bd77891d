#!/usr/bin/env bash
# Settings changed in the customise and key configuration screens are in
# "pre.dat" of the home folder and come back in the next run.
set -euo pipefail
game_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"

cat > "$work/customise.input" <<'INPUT'
2 0       # the customise screen sets up
1 0x4     # right: music from 100 round to 0
1 0
1 0x1     # down four times to the key configuration
1 0
1 0x1
1 0
1 0x1
1 0
1 0x1
1 0
1 0x10    # Z: open it
3 0
1 0x20    # X takes action 1 (confirm); Z takes X's jump
1 0
1 0x8     # up over the top to cancel, up again to accept
1 0
1 0x8
1 0
1 0x10    # Z still confirms until the map is accepted
2 0
1 0x8     # back in the customise screen: up to its last entry
1 0
1 0x20    # X confirms now: write and leave for the title
5 0
INPUT

"$game_dir/kagebashiri-headless" --home "$work/home" --scene 30 --frames 40 \
  --input "$work/customise.input" --dump "$work/first.json"
grep -q '"SceneState": 5,' "$work/first.json" || { echo "the customise screen did not lead back to the title"; exit 1; }
test "$(stat -c %s "$work/home/pre.dat")" = 50 || { echo "pre.dat is not 50 bytes"; exit 1; }

"$game_dir/kagebashiri-headless" --home "$work/home" --scene 5 --frames 2 --dump "$work/second.json"
grep -q '"MusicVolume": 0,' "$work/second.json" || { echo "the music volume was not kept"; exit 1; }
grep -q '"KeyMap": \[2, 1, 3, 4, 5, 6, 7, 8\]' "$work/second.json" || { echo "the key map was not kept"; exit 1; }
echo "settings kept across runs"
