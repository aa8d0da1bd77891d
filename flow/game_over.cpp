#include "flow/game_over.h"

#include "flow/save_data.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"

namespace {
constexpr int DownFrames = 120;
}

// Stand-in until the game-over overlay and the continue screen exist: the
// screen darkens while the heroine lies down, then the room starts again from
// the progress of the last exit door.
void GameOverOverlay(uint32_t) {
    if (SceneState != ScenePlay) return;
    int fade = PlayerStateTimer * 2;
    SetBlendMode(BlendAlpha, fade > 255 ? 255 : fade);
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    SetBlendMode(BlendOpaque, 0);
    if (PlayerStateTimer < DownFrames) return;
    RestoreCheckpoint();
    SwitchScene(SceneStageLoading);
}
