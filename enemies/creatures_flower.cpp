// The mechanical flower breathes fire at a lit heroine in front of it within
// 300 pixels, walls or no walls; in the dark it leaves her alone. Every 300
// frames it turns round. Armour-piercing and laser rounds and blasts burst
// it in an explosion of its own.
#include "enemies/creatures_kinds.h"
#include "enemies/shots.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

enum FlowerSubstate { Idle = 0, Spitting = 1, Resting = 2 };

constexpr int IdleCycle = 31;
constexpr int FlameAt = 8;
constexpr int SpittingFrames = 19;   // each phase ends once its count passes this
constexpr int RestingFrames = 95;
constexpr int TurnAfter = 300;
constexpr int ReachSquared = 300 * 300;
constexpr int GoneAfter = 32;

void DrawActive(const Enemy& e) {
    int cx, cy;
    if (e.substate == Spitting) {
        cx = e.anim < 8 ? 0 : 40;
        cy = 40;
    } else {
        static const int columns[3] = {0, 40, 80};
        cx = e.anim < 24 ? columns[e.anim / 8] : 40;
        cy = 0;
    }
    DrawCreatureCell(e, EnemySheet[SheetFlower], cx, cy, 40, 40, -20, -20);
}

// Only her being in front, within reach and in light counts.
bool HeroineInSight(const Enemy& e) {
    int ex = e.x - ScrollX, ey = e.y + ScrollY;
    bool inFront = e.facing == 1 ? PlayerX < ex : PlayerX >= ex;
    long long dx = ex - PlayerX, dy = ey - PlayerY;
    return inFront && dx * dx + dy * dy <= ReachSquared && InLightCount > 0;
}

void Breathe(Enemy& e) {
    e.anim += 1;
    switch (e.substate) {
    case Idle:
        if (e.anim > IdleCycle) e.anim = 0;
        if (HeroineInSight(e)) {
            e.anim = 0;
            e.substate = Spitting;
        }
        break;
    case Spitting:
        if (e.anim == FlameAt) SpawnShot(ShotFlame, e.x - 30, e.y - 30, e.facing, 0, 0, 0);
        if (e.anim > SpittingFrames) {
            e.substate = Resting;
            e.anim = 0;
        }
        break;
    default:
        if (e.anim > RestingFrames) {
            e.substate = Idle;
            e.anim = 0;
        }
        break;
    }
    if (++e.aux > TurnAfter) {
        e.aux = 0;
        e.facing = e.facing == 1 ? 0 : 1;
    }
}

void Burst(Enemy& e, bool live) {
    static const int frames[4][2] = {{80, 40}, {0, 80}, {40, 80}, {80, 80}};
    const int* cell = frames[e.anim < 24 ? e.anim / 8 : 3];
    DrawCreatureCell(e, EnemySheet[SheetFlower], cell[0], cell[1], 40, 40, -20, -20);
    if (!live) return;
    if (e.anim == 0) {
        PlaySoundEffect(SoundBombExplosion);
        SpawnShot(ShotExplosion, e.x - 20, e.y - 20, 0, 0, 0, 0);
        SpawnNoise(e.x - 20, e.y - 20, CreatureNoiseRadius);
    }
    if (++e.anim > GoneAfter) e.state = EnemyFree;
}

}  // namespace

void RunMechanicalFlower(int slot, bool live) {
    Enemy& e = EnemyPool[slot];
    if (e.state == EnemyDestroyed) {
        Burst(e, live);
        return;
    }
    if (e.state != EnemyActive) return;
    DrawActive(e);
    if (live) Breathe(e);
}
