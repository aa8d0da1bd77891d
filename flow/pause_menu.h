// The pause overlay of the play scene, run while Paused is set: the pause
// menu (resume, restart the room, back to the title or the editor), the
// quick-select rings of ammunition and gadgets, and the silent freeze of a
// story event.
#pragma once

#include <cstdint>

// Pause modes (PauseMode).
enum PauseModeId {
    PauseMenuMode = 0,
    PauseAmmoRing = 1,
    PauseGadgetRing = 2,
    PauseStoryEvent = 4,   // the event script holds play; nothing is drawn or read
};

// Called by the play scene once per frame while Paused, over the veiled
// frame; runs the mode PauseMode names.
void PauseHandler(uint32_t pad);
