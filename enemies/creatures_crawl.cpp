// How the bomb soldier and the slime get about: they fall (up to 12 pixels
// a frame), turn round at walls, and settle on the block under them.
#include "enemies/creatures_kinds.h"
#include "shell/game_state.h"
#include "world/blocks.h"
#include "world/geometry.h"

namespace {

constexpr int MaxFallSpeed = 12;
constexpr int StandHeight = 18;   // a crawler rests 18 pixels above the top of its block
constexpr int SideInset = 5;      // walls are felt 5 pixels inside the hit box
constexpr int KneeHeight = 15;    // and above its lowest 15 pixels

const Block* SolidBlockIn(const Box& probe) {
    for (int slot = 0; slot < BlockCount; ++slot) {
        const Block& b = BlockPool[slot];
        if (IsSolid(b) && Overlaps(probe, {b.X + b.Left, b.Y + b.Top, b.X + b.Right, b.Y + b.Bottom})) return &b;
    }
    return nullptr;
}

void TurnRound(Enemy& e) {
    e.facing = e.facing == 1 ? 0 : 1;
    e.x += e.facing == 1 ? -1 : 1;
}

}  // namespace

void Crawl(Enemy& e, bool turnAtRoomSides) {
    const EnemyHitBox& h = EnemyHitBoxes[e.kind];
    e.y += e.fallSpeed;
    if (e.fallSpeed < MaxFallSpeed) e.fallSpeed += 1;
    e.airborne = 1;

    int left = e.x + h.left + SideInset, right = e.x + h.right - SideInset;
    if (SolidBlockIn({left, e.y + h.top, right, e.y + h.bottom - KneeHeight})) TurnRound(e);
    if (turnAtRoomSides && (e.x < 5 || e.x > StageWidthScreens * 800 - 15)) TurnRound(e);

    left = e.x + h.left + SideInset;
    right = e.x + h.right - SideInset;
    if (const Block* floor = SolidBlockIn({left, e.y + h.top, right, e.y + h.bottom})) {
        e.y = floor->Y - StandHeight;
        e.fallSpeed = 0;
        e.airborne = 0;
    }
}
