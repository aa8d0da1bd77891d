// The bomb soldier, the mechanical flower, slimes and fairies: each enemy of
// those kinds goes to its kind's handler.
#include "enemies/creatures_kinds.h"
#include "enemies/enemy_kinds.h"
#include "platform/platform.h"
#include "shell/game_state.h"

void UpdateCreature(int slot) {
    bool live = !Paused;
    switch (EnemyPool[slot].kind) {
    case BombSoldier: RunBombSoldier(slot, live); break;
    case MechanicalFlower: RunMechanicalFlower(slot, live); break;
    case Slime: RunSlime(slot, live); break;
    case Fairy: RunFairy(slot, live); break;
    default: break;
    }
}

void DrawCreatureCell(const Enemy& e, int image, int srcX, int srcY, int width, int height, int dx, int dy) {
    DrawImageRegion(e.x + dx - ScrollX, e.y + dy + ScrollY, srcX, srcY, width, height, image, 1, e.facing);
}
