// Scene 49's buttons: the fifteen stage slots and, for a chosen slot, "プレイ",
// "編集" and "新規作成".
#pragma once

class StageEditor;

void BuildStageListButtons(StageEditor& editor);

// "プレイ" on the chosen slot: loads its stage and test-plays it, coming back
// to the stage list afterwards. Returns false, leaving the slot menu open,
// when the stage cannot be loaded.
bool PlayStageFromList(StageEditor& editor);
