#include "flow/continue_screen.h"

#include "flow/menu_glow.h"
#include "flow/save_data.h"
#include "flow/test_play_exits.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"
#include "shell/scene_numbers.h"

namespace {

enum ContinueEntry { EntryRestart = 0, EntryGiveUp = 1 };
constexpr int ContinueEntryCount = 2;

const char* ContinueEntryLabel(int i) {
    if (i == EntryRestart) return "ReStart";
    return EditorTestPlay ? "to Edit" : "Back to Title";
}

// A confirm still held from cutting the jingle short must not choose for
// the player: the first press counts only once every key was let go.
void ContinueSetUp() {
    SceneInitDone = 1;
    MenuCursor = 0;
    KeyLatch = 1;
}

// The fall was already counted by the game-over overlay.
void ChooseContinueEntry() {
    PlaySoundEffect(SoundCursorConfirm);
    if (MenuCursor == EntryRestart) {
        if (EditorTestPlay) {
            RestartTestPlay();
        } else {
            RestoreCheckpoint();
            SwitchScene(SceneStageLoading);
        }
    } else if (EditorTestPlay) {
        ReturnToEditor(true);
    } else {
        SwitchScene(SceneTitle);
    }
    MenuCursor = 0;
}

}  // namespace

void ContinueScreen(uint32_t pad) {
    if (SceneInitDone == 0) ContinueSetUp();
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    for (int i = 0; i < ContinueEntryCount; ++i) DrawPauseEntry(i, ContinueEntryLabel(i), i == MenuCursor);

    bool up = pad & PadUp, down = pad & PadDown, confirm = ActionFlags[1];
    if (!up && !down && !confirm) {
        ReleaseKeyLatch();
        return;
    }
    if (!LatchPress()) return;
    if (up || down) {
        PlaySoundEffect(SoundCursorMove);
        MenuCursor = MenuCursor == EntryRestart ? EntryGiveUp : EntryRestart;
    } else {
        ChooseContinueEntry();
    }
}
