#!/usr/bin/env bash
# The state dump tells the pause mode and, in a ring, its rows and the kind
# highlighted: here the ammunition ring of the first room, held open and
# stepped up once from the tranquilliser to the metal rounds.
set -euo pipefail
game_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/ring.input" <<'INPUT'
40 0        # she lands in the room
3 0x200     # D held: the ring opens
1 0x208     # up with D still held: one row up
2 0x200
INPUT
"$game_dir/kagebashiri-headless" --room 0 0 --frames 46 --input "$work/ring.input" --dump "$work/ring.json"
tr -d ' \n' < "$work/ring.json" > "$work/ring.flat"
grep -q '"pause":{"Paused":1,"PauseMode":1,"MenuCursor":1,"RingKinds":\[0,2\],"RingSelection":2}' "$work/ring.flat" \
  || { echo "the ring is not in the dump as expected"; grep -A7 '"pause"' "$work/ring.json"; exit 1; }
echo "pause mode and ring selection dumped"
