// Scenes 52 and 54: the one frame between a test play and what follows it.
// Both rebuild the editor's stage from the room image the test play ran on;
// 54 then opens the editing screen on the map, 52 starts the test play again.
#include "editor/stage_editor.h"
#include "editor/test_play.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"

void StageEditor::ReturnFromTestPlay(uint32_t) {
    RebuildEditorFromRoomImage(*this);
    mode = EditorModeMap;
    SwitchScene(SceneEditor);
}

void StageEditor::RestartTestPlay(uint32_t) {
    RebuildEditorFromRoomImage(*this);
    StartTestPlay(*this);
}
