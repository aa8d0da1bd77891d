#include "flow/pause_menu.h"

#include "shell/game_state.h"
#include "shell/menu_input.h"

// Stand-in until the pause menu and the rings exist: the overlay shows only
// the veil, and pressing the pause or confirm key again resumes play. A story
// pause (mode 4) is left to the story object that set it.
void RunPauseOverlay(uint32_t) {
    if (PauseMode == 4) return;
    bool pressed = ActionFlags[5] || ActionFlags[1] || ActionFlags[6] || ActionFlags[7];
    if (!pressed) {
        ReleaseKeyLatch();
        return;
    }
    if (!LatchPress()) return;
    Paused = 0;
    PauseMode = 0;
}
