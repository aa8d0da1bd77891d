// Editor stage files: the stage list reads every slot's name, the damaged
// stage is opened in the editor, drawn, and played in test play.
#include "tools/fuzz/fuzz_entry.h"

#include <cstddef>
#include <cstdint>

#include "editor/stage_editor.h"
#include "editor/stage_file.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "tools/fuzz/fuzz_game.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartGameOnce();
    fuzz::WriteHomeFile(StageFilePath(1), data, size);
    fuzz::ResetGame(SceneEditorStageList);
    StartStageEditor(new StageEditor());
    fuzz::RunFrames(2);
    // As a player would: the slot, then "play" (test play), then back to the
    // list and "edit".
    fuzz::Click(300, 75);
    fuzz::Click(700, 52);
    fuzz::RunFrames(6, PadRight);
    fuzz::RunFrames(2, PadEsc);
    // Leaving test play hands over to a fresh editor: the first one is gone.
    if (!ActiveStageEditor) StartStageEditor(new StageEditor());
    ReadStageNames(*ActiveStageEditor);
    if (LoadStage(*ActiveStageEditor, 1) == 0) fuzz::RunFrames(3);
    fuzz::RemoveHomeFile(StageFilePath(1));
    return 0;
}
