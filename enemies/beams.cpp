// The beam test of cameras, drones, the turret and laser pointers.
#include "enemies/beams.h"

#include <cmath>

#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "enemies/shots.h"
#include "platform/platform.h"
#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/game_state.h"
#include "world/block_kinds.h"
#include "world/blocks.h"

namespace {

constexpr float StepLength = 10;
constexpr float Reach = 600;
constexpr int MaxSteps = 70;     // 61 steps pass the reach; a bound against odd end points
constexpr float ProbeHalf = 5;   // the marching point tests a 10 x 10 square
constexpr int EndDotRadius = 2;
// The heroine's box for beams: 10 pixels either side, 23 up and down.
constexpr int BoxHalfWidth = 10, BoxHalfHeight = 23;

struct Point {
    double x, y;
};

struct BeamEnd {
    float x, y;
    bool ranOut;   // stopped by its reach, not by something in the way
};

bool SolidBlockInTheWay(float bx, float by) {
    for (int slot = 0; slot < BlockCount; ++slot) {
        const Block& b = BlockPool[slot];
        if (!IsSolid(b) || b.Kind == BlockKindLadder) continue;
        float left = static_cast<float>(b.X + b.Left), right = static_cast<float>(b.X + b.Right);
        float top = static_cast<float>(b.Y + b.Top), bottom = static_cast<float>(b.Y + b.Bottom);
        if (left < bx + ProbeHalf && bx - ProbeHalf < right && top < by + ProbeHalf && by - ProbeHalf < bottom)
            return true;
    }
    return false;
}

bool CutShort(float bx, float by) {
    if (SolidBlockInTheWay(bx, by)) return true;
    int x = static_cast<int>(bx), y = static_cast<int>(by);
    Box probe{x - 5, y - 5, x + 5, y + 5};
    return ShieldCovers(probe) || GasCloudCovers(probe);
}

// Steps of 10 pixels toward the end point, in single precision as the
// machines always have.
BeamEnd March(float x0, float y0, float x1, float y1) {
    float dx = x1 - x0, dy = y1 - y0;
    float length = std::sqrt(dx * dx + dy * dy);
    if (!(length >= 1)) return {x0, y0, false};   // no direction to look in
    float stepX = (dx / 20) / ((length * 0.01f) / 2);
    float stepY = (dy / 20) / ((length * 0.01f) / 2);
    float bx = x0, by = y0;
    for (int step = 0; step < MaxSteps; ++step) {
        bx += stepX;
        by += stepY;
        if (CutShort(bx, by)) return {bx, by, false};
        float rx = bx - x0, ry = by - y0;
        if (rx * rx + ry * ry > Reach * Reach) return {bx, by, true};
    }
    return {bx, by, true};
}

// Laser-pointer beams show only through the goggles; every other beam only
// without them.
void DrawBeam(const Enemy& e, float x0, float y0, const BeamEnd& end) {
    bool laser = e.kind == LaserPointer;
    if (laser != (EquippedGadget == GadgetGoggles)) return;
    uint32_t colour = laser ? MakeColour(128, 255, 128) : MakeColour(255, 128, 128);
    int ex = static_cast<int>(end.x) - ScrollX, ey = static_cast<int>(end.y) + ScrollY;
    DrawLine(static_cast<int>(x0) - ScrollX, static_cast<int>(y0) + ScrollY, ex, ey, colour, 1);
    if (end.ranOut) DrawCircle(ex, ey, EndDotRadius, colour, 1);
}

// Do the segments p-q and a-b cross, both parameters within [0, 1]?
bool SegmentsCross(Point p, Point q, Point a, Point b) {
    double rx = q.x - p.x, ry = q.y - p.y, sx = b.x - a.x, sy = b.y - a.y;
    double denom = rx * sy - ry * sx;
    if (denom == 0) return false;
    double apx = a.x - p.x, apy = a.y - p.y;
    double t = (apx * sy - apy * sx) / denom;
    double u = (apx * ry - apy * rx) / denom;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

// Her box on screen. Crouching she keeps only its lower half: the sides
// shrink with the top, so a level beam at chest height passes over a
// crouching heroine instead of still catching the sides of a standing box.
bool CrossesHeroine(Point from, Point to) {
    double left = PlayerX - BoxHalfWidth, right = PlayerX + BoxHalfWidth;
    double top = Crouching ? PlayerY : PlayerY - BoxHalfHeight, bottom = PlayerY + BoxHalfHeight;
    Point tl{left, top}, tr{right, top}, bl{left, bottom}, br{right, bottom};
    return SegmentsCross(from, to, tl, bl) || SegmentsCross(from, to, tr, br) || SegmentsCross(from, to, tl, tr) ||
           SegmentsCross(from, to, bl, br);
}

// Hiding places, the box standing still, the stealth camouflage, and the
// goal and results poses hide her from every beam.
bool Concealed() {
    if (PlayerState == HeroineHidden) return true;
    if (BoxActive && !WalkingLeft && !WalkingRight) return true;
    if (EquippedGadget == GadgetStealthCamouflage) return true;
    return PlayerState >= HeroineReachedGoal && PlayerState <= 56;
}

}  // namespace

bool BeamSeesHeroine(int slot, double x0, double y0, double x1, double y1, int noAlert) {
    Enemy& e = EnemyPool[slot];
    float fx0 = static_cast<float>(x0), fy0 = static_cast<float>(y0);
    BeamEnd end = March(fx0, fy0, static_cast<float>(x1), static_cast<float>(y1));
    DrawBeam(e, fx0, fy0, end);

    if (Concealed()) return false;
    Point from{static_cast<double>(fx0) - ScrollX, static_cast<double>(fy0) + ScrollY};
    Point to{static_cast<double>(end.x) - ScrollX, static_cast<double>(end.y) + ScrollY};
    // A beam never finds her in the dark, alert or not, camouflage or not.
    if (InLightCount <= 0 || !CrossesHeroine(from, to)) return false;
    if (PlayerHP <= 0 || e.detectCooldown != 0) return false;
    // The optical camouflage hides her from beams in light until an alert runs.
    if (EquippedGadget == GadgetOpticalCamouflage && AlertTimer <= 0) return false;

    if (!noAlert) RaiseAlert(slot, 0);
    return true;
}
