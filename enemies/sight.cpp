// The sight test of soldiers and slimes, and the turn toward a noise.
#include "enemies/sight.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/game_state.h"
#include "world/block_kinds.h"
#include "world/blocks.h"

namespace {

constexpr double DegreesPerRadian = 180 / 3.141592;
constexpr int NoTurn = 99;
constexpr int NoiseTurnDelay = 15;

struct Point {
    int x, y;
};

// Do the segments p-q and a-b cross, both parameters within [0, 1]?
// Parallel segments never count as crossing.
bool SegmentsCross(Point p, Point q, Point a, Point b) {
    int64_t rx = q.x - p.x, ry = q.y - p.y;
    int64_t sx = b.x - a.x, sy = b.y - a.y;
    int64_t denom = rx * sy - ry * sx;
    if (denom == 0) return false;
    int64_t apx = a.x - p.x, apy = a.y - p.y;
    int64_t tNum = apx * sy - apy * sx;   // along p-q
    int64_t uNum = apx * ry - apy * rx;   // along a-b
    if (denom < 0) {
        denom = -denom;
        tNum = -tNum;
        uNum = -uNum;
    }
    return tNum >= 0 && tNum <= denom && uNum >= 0 && uNum <= denom;
}

// Every block in use except ladders cuts a sight line that crosses one of
// its edges; pickups and decorations count as cover too.
// A crossing point lies on the sight line, so a block whose box lies wholly
// beside the line's own box cannot cut it; most blocks of a room are passed
// over on that test alone.
bool LineBlocked(Point eye, Point target) {
    int minX = std::min(eye.x, target.x), maxX = std::max(eye.x, target.x);
    int minY = std::min(eye.y, target.y), maxY = std::max(eye.y, target.y);
    for (int slot = 0; slot < BlockCount; ++slot) {
        const Block& b = BlockPool[slot];
        if (b.InUse != 1 || b.Kind == BlockKindLadder) continue;
        int left = b.X - ScrollX + b.Left, right = b.X - ScrollX + b.Right;
        int top = b.Y + ScrollY + b.Top, bottom = b.Y + ScrollY + b.Bottom;
        if (std::max(left, right) < minX || std::min(left, right) > maxX || std::max(top, bottom) < minY ||
            std::min(top, bottom) > maxY)
            continue;
        Point tl{left, top}, tr{right, top}, bl{left, bottom}, br{right, bottom};
        if (SegmentsCross(eye, target, tl, tr) || SegmentsCross(eye, target, tr, br) ||
            SegmentsCross(eye, target, br, bl) || SegmentsCross(eye, target, bl, tl))
            return true;
    }
    return false;
}

bool InsideCone(const Enemy& e, Point eye, Point target, int halfAngle) {
    int a = SightLineAngle(target.x - eye.x, target.y - eye.y);
    return a >= e.viewAngle - halfAngle && a <= e.viewAngle + halfAngle;
}

bool LineClear(const Enemy& e, Point eye, Point target, int halfAngle) {
    return InsideCone(e, eye, target, halfAngle) && !LineBlocked(eye, target);
}

// Hiding places, the standing box (unless he already has her in his
// sights), the stealth camouflage, and the goal and results poses.
bool Concealed(const Enemy& e) {
    if (PlayerState == HeroineHidden) return true;
    bool alreadyOnHer = e.phase == PhaseSpotted || e.phase == PhaseAttack;
    if (BoxActive && !WalkingLeft && !WalkingRight && !alreadyOnHer) return true;
    if (EquippedGadget == GadgetStealthCamouflage) return true;
    return PlayerState >= HeroineReachedGoal && PlayerState <= 56;
}

// Lit she is seen, in the dark only during an alert; the optical camouflage
// swaps the two.
bool LightGivesHerAway(int ignoreLight) {
    if (AlertTimer > 0 || ignoreLight) return true;
    if (EquippedGadget == GadgetOpticalCamouflage) return InLightCount == 0;
    return InLightCount > 0;
}

}  // namespace

int SightLineAngle(int dx, int dy) {
    return std::abs(static_cast<int>(std::atan2(static_cast<double>(dy), static_cast<double>(dx)) *
                                     DegreesPerRadian));
}

bool EnemySeesHeroine(int slot, int eyeDx, int eyeDy, int range, int halfAngle, int ignoreLight) {
    Enemy& e = EnemyPool[slot];
    int ex = e.x - ScrollX, ey = e.y + ScrollY;
    double dx = PlayerX - ex, dy = PlayerY - ey;
    if (static_cast<int>(std::sqrt(dx * dx + dy * dy)) >= range) return false;

    Point eye{ex + eyeDx, ey + eyeDy};
    Point upper{PlayerX, PlayerY - (Crouching ? 10 : 30)};
    Point lower{PlayerX, PlayerY + 30};
    // The cheap tests first: the sight lines are the costly part.
    if (Concealed(e) || PlayerHP <= 0 || !LightGivesHerAway(ignoreLight)) return false;
    if (!LineClear(e, eye, upper, halfAngle) && !LineClear(e, eye, lower, halfAngle)) return false;

    if (e.kind < Slime) RaiseAlert(slot, 1);
    e.facing = PlayerX < ex ? 1 : 0;
    return true;
}

void TurnToNoise(int slot) {
    Enemy& e = EnemyPool[slot];
    if (e.turnTarget == NoTurn) return;
    if (e.turnDelay < NoiseTurnDelay) ++e.turnDelay;
    if (e.turnDelay < NoiseTurnDelay) return;
    e.facing = e.turnTarget;
    e.viewAngle = e.facing == 1 ? 180.0f : 0.0f;
    e.turnTarget = NoTurn;
    e.phase = PhasePuzzled;
    e.timer = e.anim = 0;
}
