// The bomb soldier sleeps where it was put until a spark or plasma round
// wakes it; then it walks away from the heroine, turning at walls and at the
// room's sides. A metal, armour-piercing or laser round or a nearby blast
// sets it off: four frames later it explodes, which can set off the next.
#include "enemies/creatures_kinds.h"
#include "enemies/shots.h"
#include "platform/platform.h"
#include "shell/assets.h"

namespace {

enum BombSubstate { Dormant = 0, Waking = 1, Walking = 2 };

constexpr int WakingFrames = 5;    // waking ends once its count passes this
constexpr int WalkCycle = 30;
constexpr int ExplodesAt = 4;
constexpr int GoneAfter = 14;

void DrawActive(const Enemy& e) {
    static const int walkColumns[6] = {0, 40, 80, 120, 80, 40};
    int column = e.substate == Walking ? walkColumns[(e.anim / 5) % 6] : 160;
    DrawCreatureCell(e, EnemySheet[SheetBomb], column, 0, 40, 40, -20, -10);
}

void DrawExploding(const Enemy& e) {
    struct Cell {
        int below, x, y;
    };
    static const Cell cells[3] = {{2, 80, 40}, {4, 120, 40}, {9, 0, 80}};
    int cx = 40, cy = 80;
    for (const Cell& c : cells)
        if (e.anim < c.below) {
            cx = c.x;
            cy = c.y;
            break;
        }
    DrawCreatureCell(e, EnemySheet[SheetBomb], cx, cy, 40, 40, -20, -10);
}

void Explode(Enemy& e, bool live) {
    DrawExploding(e);
    if (!live) return;
    e.anim += 1;
    if (e.anim == ExplodesAt) {
        SpawnShot(ShotExplosion, e.x, e.y, 0, 0, 0, 0);
        PlaySoundEffect(SoundBombExplosion);
        SpawnNoise(e.x, e.y, CreatureNoiseRadius);
    }
    if (e.anim > GoneAfter) e.state = EnemyFree;
}

void Move(Enemy& e) {
    Crawl(e, true);
    if (e.substate == Walking) e.x += e.facing == 1 ? -1 : 1;
    e.anim += 1;
    switch (e.substate) {
    case Dormant: e.anim = 0; break;
    case Waking:
        if (e.anim > WakingFrames) {
            e.substate = Walking;
            e.anim = 0;
        }
        break;
    default:
        if (e.anim > WalkCycle) e.anim = 0;
        break;
    }
}

}  // namespace

void RunBombSoldier(int slot, bool live) {
    Enemy& e = EnemyPool[slot];
    if (e.state == EnemyDestroyed) {
        Explode(e, live);
        return;
    }
    if (e.state != EnemyActive) return;
    DrawActive(e);
    if (live) Move(e);
}
