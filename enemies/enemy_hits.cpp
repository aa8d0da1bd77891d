#include "enemies/enemy_hits.h"

// Stand-in until the enemies react to rounds: every shot flies through them.
bool HitEnemiesWithShot(int) { return false; }
