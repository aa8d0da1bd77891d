#include "flow/game_over.h"

// The overlay is not built yet: while the heroine is down, nothing more happens.
void GameOverOverlay(uint32_t) {}
