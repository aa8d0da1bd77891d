// The pause overlay of the play scene: the pause menu and the quick-select
// rings of ammunition and gadgets, run while Paused is set.
#pragma once

#include <cstdint>

void RunPauseOverlay(uint32_t pad);
