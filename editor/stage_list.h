// Scene 49's buttons: the fifteen stage slots and, for a chosen slot, "プレイ",
// "編集" and "新規作成".
#pragma once

class StageEditor;

void BuildStageListButtons(StageEditor& editor);
