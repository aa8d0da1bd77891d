#include "flow/test_play_exits.h"

#include "editor/stage_editor.h"
#include "editor/test_play.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"

namespace {

// The editor works on a still room: camera and heroine back to the corner.
// The new editor keeps the slot of the stage that was played.
void StartFreshEditor(int scene) {
    PlayerState = HeroineFree;
    Paused = 0;
    StageEditor* editor = new StageEditor();
    editor->stageNumber = TestPlayStageNumber;
    StartStageEditor(editor);
    ScrollX = ScrollY = 0;
    PlayerX = PlayerY = 0;
    SwitchScene(scene);
}

}  // namespace

void RestartTestPlay() { StartFreshEditor(SceneTestPlayRestart); }

void ReturnToEditor(bool stopMusic) {
    if (PlayFromStageList) {
        PlayFromStageList = 0;
        StartFreshEditor(SceneEditorStageList);
    } else {
        StartFreshEditor(SceneTestPlayReturn);
    }
    if (stopMusic) StopMusic();
}
