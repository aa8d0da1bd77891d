#include "flow/pause_menu.h"

#include "flow/menu_glow.h"
#include "flow/pause_rings.h"
#include "flow/save_data.h"
#include "flow/test_play_exits.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"
#include "shell/scene_numbers.h"

namespace {

enum PauseEntry { EntryResume = 0, EntryRestart = 1, EntryLeave = 2 };
constexpr int PauseEntryCount = 3;

const char* PauseEntryLabel(int i) {
    switch (i) {
    case EntryResume: return "Cancel";
    case EntryRestart: return "ReStart";
    default: return EditorTestPlay ? "Back to Edit" : "Back to Title";
    }
}

void DrawPauseMenu() {
    for (int i = 0; i < PauseEntryCount; ++i) DrawPauseEntry(i, PauseEntryLabel(i), i == MenuCursor);
}

void Resume() { Paused = 0; }

// The room starts again from the last exit door; giving up counts as being
// put down once.
void RestartRoom() {
    RestoreCheckpoint();
    PlaySoundEffect(SoundCursorConfirm);
    SwitchScene(SceneStageLoading);
    ++TimesIncapacitated;
}

void BackToTitle() {
    PlaySoundEffect(SoundCursorConfirm);
    // Play is over: nothing may stay frozen behind the title and the screens
    // that follow it.
    Paused = 0;
    SwitchScene(SceneTitle);
}

void ChoosePauseEntry() {
    switch (MenuCursor) {
    case EntryResume:
        PlaySoundEffect(SoundCursorCancel);
        Resume();
        break;
    case EntryRestart:
        if (EditorTestPlay) RestartTestPlay();
        else RestartRoom();
        break;
    case EntryLeave:
        if (EditorTestPlay) {
            PlaySoundEffect(SoundCursorConfirm);
            ReturnToEditor(true);
        } else {
            BackToTitle();
        }
        break;
    }
    MenuCursor = 0;
}

// Opening the menu closed the latch, so the pause key has to be let go of
// before a second press closes the menu again. The menu always opens on
// "Cancel", whatever a screen before the room left in the shared cursor, so
// a hasty confirm never throws the room away.
void PauseMenu(uint32_t pad) {
    if (SceneSubState == 0) {
        SceneSubState = 1;
        MenuCursor = EntryResume;
    }
    DrawPauseMenu();
    bool up = pad & PadUp, down = pad & PadDown;
    bool confirm = ActionFlags[1], pauseKey = ActionFlags[5];
    if (!up && !down && !confirm && !pauseKey) {
        ReleaseKeyLatch();
        return;
    }
    if (!LatchPress()) return;
    if (up) {
        PlaySoundEffect(SoundCursorMove);
        MenuCursor = MenuCursor == 0 ? PauseEntryCount - 1 : MenuCursor - 1;
    } else if (down) {
        PlaySoundEffect(SoundCursorMove);
        MenuCursor = MenuCursor == PauseEntryCount - 1 ? 0 : MenuCursor + 1;
    } else if (confirm) {
        ChoosePauseEntry();
    } else {
        MenuCursor = 0;
        Resume();
    }
}

}  // namespace

void PauseHandler(uint32_t pad) {
    switch (PauseMode) {
    case PauseMenuMode: PauseMenu(pad); break;
    case PauseAmmoRing: AmmoRing(pad); break;
    case PauseGadgetRing: GadgetRing(pad); break;
    default: break;   // a story event: the script lifts the pause
    }
}
