#!/usr/bin/env bash
# The headless runner plays from a prepared home folder: a saved game in
# DIR/data/save1.dat shows on the save screen and "開始" continues it at the
# briefing; the dump names the save screen's phase and cursor on the way.
# Usage: headless_home_slots.sh GAME_DIR
set -euo pipefail
game_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/data"

# A used slot: valid mark, 70 hit points, the cargo hold, second heroine on hard.
python3 - "$work/home/data/save1.dat" <<'PY'
import sys
record = bytearray(512)
record[0] = 1; record[3] = 70
record[6], record[7], record[8], record[9] = 4, 1, 4, 2
record[10] = 1; record[12] = 1
record[493] = 4
open(sys.argv[1], "wb").write(record)
PY

run() {   # run NAME FRAMES INPUT
  printf '%b' "$3" > "$work/$1.input"
  "$game_dir/kagebashiri-headless" --scene 9 --home "$work/home" --frames "$2" \
    --input "$work/$1.input" --dump "$work/$1.json"
}
expect() {   # expect NAME PATTERN WHAT
  grep -q "$2" "$work/$1.json" || { echo "FAIL: $3"; grep -A6 '"saveScreen"' "$work/$1.json" || true; exit 1; }
}

# Faded in, slot 1 chosen, its menu open.
run menu 34 '30 0\n1 0x10\n3 0\n'
expect menu '"SceneState": 9,' "still on the save screen"
expect menu '"phase": 2,' "the slot menu is open"
expect menu '"slot": 0,' "slot 1 is highlighted"
expect menu '"slotInUse": \[1, 0, 0\]' "slot 1 holds the prepared game, the others are empty"
[ -s "$work/home/data/save2.dat" ] || { echo "FAIL: the missing slot files were not created"; exit 1; }

# "開始": the fade, then the briefing with the slot's game.
run start 70 '30 0\n1 0x10\n3 0\n1 0x10\n35 0\n'
expect start '"SceneState": 12,' "the briefing opened"
expect start '"SaveSlot": 1,' "the game continues in slot 1"
expect start '"Heroine": 1,' "the saved heroine was loaded"
expect start '"MissionArea": 4,' "the saved place was loaded"
expect start '"TimesIncapacitated": 4,' "the saved counters were loaded"
echo "prepared slot shown and continued"
