#include "enemies/enemy_kinds.h"

// Stand-in until the soldiers exist: they neither act nor draw.
void UpdateInfantry(int) {}
