#include "enemies/enemy_kinds.h"

// Stand-in until the creatures exist: they neither act nor draw.
void UpdateCreature(int) {}
