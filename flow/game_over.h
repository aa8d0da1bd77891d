// The game-over overlay the frame loop runs over any scene while the heroine
// is down (PlayerState 51 or 57): the screen darkens under the game-over
// jingle and the caption, then fades to black and opens the continue screen.
#pragma once

#include <cstdint>

void GameOverOverlay(uint32_t pad);
