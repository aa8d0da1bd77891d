// The slime lurks until it sees the heroine, light or dark, then crawls
// after her, looking again every ten frames with a wider eye, and hurts her
// by touch. Metal, armour-piercing and laser rounds and blasts make it melt.
#include "enemies/creatures_kinds.h"
#include "enemies/sight.h"
#include "platform/platform.h"
#include "shell/assets.h"

namespace {

enum SlimeSubstate { Lurking = 0, Chasing = 1 };

constexpr int LurkCycle = 42;
constexpr int ChaseCycle = 60;
constexpr int SightRange = 350;
constexpr int LurkingHalfAngle = 25, ChasingHalfAngle = 80;
constexpr int FadeStep = 10;
constexpr int GoneAbove = 240;

void DrawActive(const Enemy& e) {
    int cx, cy;
    if (e.substate == Chasing) {
        static const int cells[9][2] = {{40, 40}, {80, 40}, {120, 40}, {160, 40}, {200, 40},
                                        {0, 80},  {40, 80}, {200, 40}, {160, 40}};
        int frame = e.anim / 6;
        cx = frame < 9 ? cells[frame][0] : 80;
        cy = frame < 9 ? cells[frame][1] : 80;
    } else {
        int frame = e.anim / 6;
        cx = frame < 6 ? frame * 40 : 0;
        cy = frame < 6 ? 0 : 40;
    }
    DrawCreatureCell(e, EnemySheet[SheetSlime], cx, cy, 40, 40, -20, -15);
}

// The slime looks the way it faces, like a soldier. Its view angle is set
// from its facing before each look; left at 0 from its creation, a slime
// facing left would look behind itself and never find her ahead of it.
bool SeesHeroine(int slot, int halfAngle) {
    Enemy& e = EnemyPool[slot];
    e.viewAngle = e.facing == 1 ? 180.0f : 0.0f;
    return EnemySeesHeroine(slot, 0, 0, SightRange, halfAngle, 1);
}

void Hunt(int slot, Enemy& e) {
    Crawl(e, false);
    if (e.substate == Chasing) e.x += e.facing == 1 ? -1 : 1;
    e.anim += 1;
    if (e.substate == Lurking) {
        if (e.anim > LurkCycle) e.anim = 0;
        if (e.anim % 10 == 5 && SeesHeroine(slot, LurkingHalfAngle)) e.substate = Chasing;
    } else {
        if (e.anim > ChaseCycle) e.anim = 0;
        if (e.anim % 10 == 5 && !SeesHeroine(slot, ChasingHalfAngle)) e.substate = Lurking;
    }
    HurtOnTouch(e);
}

void Melt(Enemy& e, bool live) {
    if (e.anim == 0) e.cycle = 0;
    SetBlendMode(BlendAlpha, 255 - e.cycle);
    DrawCreatureCell(e, EnemySheet[SheetSlime], e.anim < 10 ? 120 : 160, 80, 40, 40, -20, -20);
    SetBlendMode(BlendOpaque, 0);
    if (!live) return;
    e.anim += 1;
    e.cycle += FadeStep;
    if (e.cycle > GoneAbove) e.state = EnemyFree;
}

}  // namespace

void RunSlime(int slot, bool live) {
    Enemy& e = EnemyPool[slot];
    if (e.state == EnemyDestroyed) {
        Melt(e, live);
        return;
    }
    if (e.state != EnemyActive) return;
    DrawActive(e);
    if (live) Hunt(slot, e);
}
