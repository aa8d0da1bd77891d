#include "enemies/enemy_kinds.h"

// Stand-in until the machines exist: they neither act nor draw.
void UpdateMachine(int) {}
