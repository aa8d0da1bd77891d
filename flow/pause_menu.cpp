#include "flow/pause_menu.h"

#include "shell/game_state.h"

// Stand-in until the pause menu and the rings exist: the overlay shows only
// the veil, and pressing the pause or confirm key again resumes play. A story
// pause (mode 4) is left to the story object that set it.
void RunPauseOverlay(uint32_t) {
    if (PauseMode == 4) return;
    bool pressed = ActionFlags[5] || ActionFlags[1] || ActionFlags[6] || ActionFlags[7];
    if (!pressed) {
        KeyLatch = 0;
        return;
    }
    if (KeyLatch) return;
    KeyLatch = 1;
    Paused = 0;
    PauseMode = 0;
}
