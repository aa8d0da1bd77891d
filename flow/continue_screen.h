// The continue screen after a game over (scene 11): try the room again from
// the last exit door, or give up to the title (or, in an editor test play,
// go back to the editor).
#pragma once

#include <cstdint>

void ContinueScreen(uint32_t pad);
