#!/usr/bin/env bash
# Rooms of the ship crossed by recorded input, as the briefing would start
# them: each run must leave the room unseen by the door it aims for and come
# to the briefing at the map node behind that door.
set -euo pipefail
game_dir="$1"
replays="$(cd "$(dirname "$0")/../replays" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# area room (both from 0), recording, frames, map node reached (area, node from 0)
crossings=(
  "1 3 hall3_upper_way 893 1 1"    # hall 3 by ledge and pipe to door 2, node 2-2
  "1 6 hold1_climb     808 1 4"    # hold 1 over the containers and up the ladder, node 2-5
)

failed=0
for crossing in "${crossings[@]}"; do
  read -r area room input frames node_area node <<< "$crossing"
  "$game_dir/kagebashiri-headless" --room "$area" "$room" --frames "$frames" \
    --input "$replays/$input.input" --dump "$work/$input.json" > /dev/null
  tr -d ' \n' < "$work/$input.json" > "$work/$input.flat"
  for expected in '"SceneState":12,' "\"MissionArea\":$node_area," "\"MissionRoom\":$node," '"TimesDetected":0,'; do
    if ! grep -q "$expected" "$work/$input.flat"; then
      echo "$input: expected $expected in the dump"
      failed=1
    fi
  done
done
[ "$failed" -eq 0 ] && echo "every recorded crossing reaches its door"
exit "$failed"
