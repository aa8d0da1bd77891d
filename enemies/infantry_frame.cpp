// A soldier's frame: his phase while awake, the sleep of a tranquilliser,
// lying knocked out, gravity in every state, and the return to normal duty
// when an alert ends.
#include "enemies/alert.h"
#include "enemies/enemy_kinds.h"
#include "enemies/infantry.h"
#include "enemies/shots.h"
#include "enemies/sight.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "world/blocks.h"

namespace {

constexpr int SleepFrames = 400;        // he wakes when the count passes this
constexpr int KnockedOutLoopEnd = 100;  // the lying animation loops 60..100
constexpr int KnockedOutLoopStart = 60;
constexpr int RestAboveBlock = 18;      // a standing soldier's y above the top of his block

void Sleep(Enemy& e) {
    if (e.anim > 50 && e.anim < 300 && e.anim % 40 == 0) {
        int r = Random(20);
        SpawnShot(ShotSleepText, e.facing == 1 ? e.x + r - 40 : e.x + r + 20, e.y - 20, 0, 0, 0, 0);
    }
    e.anim += 1;
    if (e.anim > SleepFrames) {
        e.anim = 0;
        e.state = EnemyActive;   // back to the phase he was in
    }
}

void LieKnockedOut(Enemy& e) {
    e.anim += 1;
    if (e.anim > KnockedOutLoopEnd) e.anim = KnockedOutLoopStart;
}

// Falls ever faster until his hit box meets a solid block, then stands on
// it; touching several (hoisting himself over a tall wall) he stands on the
// highest.
void ApplyGravity(Enemy& e) {
    e.y += e.fallSpeed;
    e.fallSpeed += 1;
    e.airborne = 1;
    const EnemyHitBox& h = EnemyHitBoxes[e.kind];
    Box body{e.x + h.left, e.y + h.top, e.x + h.right, e.y + h.bottom};
    const Block* floor = nullptr;
    for (int slot = 0; slot < BlockCount; ++slot) {
        const Block& b = BlockPool[slot];
        if (!IsSolid(b) || !Overlaps(body, {b.X + b.Left, b.Y + b.Top, b.X + b.Right, b.Y + b.Bottom})) continue;
        if (!floor || b.Y < floor->Y) floor = &b;
    }
    if (!floor) return;
    e.y = floor->Y - RestAboveBlock;
    e.fallSpeed = 0;
    e.airborne = 0;
}

// The alert is over: back to normal duty, and a sleeper's count starts again.
void ReturnToDuty(Enemy& e) {
    e.timer = e.anim = 0;
    e.substate = 0;
    e.phase = PhaseNormal;
    e.turnTarget = NoNoiseTurn;
}

}  // namespace

void UpdateInfantry(int slot) {
    Enemy& e = EnemyPool[slot];
    bool live = !Paused;
    switch (e.state) {
    case EnemyActive:
        if (live) AdvanceInfantryPhase(slot);
        else if (CurrentBehaviour(e) >= 0) TurnToNoise(slot);   // the turn's delay runs on in a pause
        DrawAwakeSoldier(e);
        break;
    case EnemyAsleep:
        DrawSleepingSoldier(e);
        if (live) Sleep(e);
        break;
    case EnemyKnockedOut:
        DrawKnockedOutSoldier(e);
        if (live) LieKnockedOut(e);
        break;
    default: break;
    }
    if (live && !e.climbing) ApplyGravity(e);
    if (AlertTimer == 1 && e.state != EnemyKnockedOut) ReturnToDuty(e);
}
