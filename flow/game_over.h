// The game-over overlay the frame loop runs while the heroine is down.
#pragma once

#include <cstdint>

void GameOverOverlay(uint32_t pad);
