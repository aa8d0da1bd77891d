#!/usr/bin/env bash
# --stage SLOT test-plays an editor stage as the stage list's play entry
# does: a fresh home holds the example stages, the room comes up in the
# test-play scene, and the pause menu's way back leads to the stage list with
# the slot kept. A slot without a stage leaves the list on screen and says so.
# Usage: headless_stage.sh GAME_DIR
set -euo pipefail
game_dir="$1"
runner="$game_dir/kagebashiri-headless"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

expect() {   # expect NAME PATTERN WHAT
  grep -q "$2" "$work/$1.flat" || { echo "FAIL: $3"; exit 1; }
}
flatten() { tr -d ' \n' < "$work/$1.json" > "$work/$1.flat"; }

# The first example stage, in play.
"$runner" --stage 1 --frames 40 --dump "$work/play.json"
flatten play
expect play '"SceneState":51,' "the stage is in test play"
expect play '"EditorTestPlay":1,"PlayFromStageList":1,' "test play from the list"
expect play '"ActiveStageEditor":0,' "the editor is put away while the stage plays"
expect play '"music":"bzx/stage_01.ogg"' "the music of the stage's atmosphere (the first area's) plays"

# Pause, "Back to Edit": the stage list, slot 1 kept.
cat > "$work/back.input" <<'INPUT'
40 0
1 0x100     # S: pause
1 0
1 0x1       # down
1 0
1 0x1       # down: "Back to Edit"
1 0
1 0x10      # Z
3 0
INPUT
"$runner" --stage 1 --frames 50 --input "$work/back.input" --dump "$work/back.json"
flatten back
expect back '"SceneState":49,' "back on the stage list"
expect back '"PlayFromStageList":0,' "the list flag is cleared"
expect back '"stageNumber":1,' "the slot is kept"

# An empty home has no stage in slot 5.
mkdir -p "$work/empty"
"$runner" --stage 5 --home "$work/empty" --frames 3 --dump "$work/none.json" 2> "$work/none.err"
flatten none
grep -q "stage slot 5 could not be loaded" "$work/none.err" || { echo "FAIL: no word of the missing stage"; exit 1; }
expect none '"SceneState":49,' "the stage list stays"
expect none '"EditorTestPlay":0,' "no test play"
echo "stage slots test-played from the runner"
