// The beam test of cameras, drones, the turret and laser pointers.
#include "enemies/beams.h"

#include <algorithm>
#include <cmath>

#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "enemies/shot_covers.h"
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

// The probe centres of one beam, step by step, up to and including the
// first beyond its reach.
struct BeamPath {
    float x[MaxSteps], y[MaxSteps];
    int steps;
    float minX, minY, maxX, maxY;   // the box every probe centre lies in
};

struct FloatBox {
    float left, top, right, bottom;
};

// The solid blocks near one beam and the shields and gas clouds, gathered
// once per beam: the pools do not change while a beam is marched.
constexpr int ChunkSteps = 8;   // probes per chunk; each chunk narrows the block list again
FloatBox NearBlocks[BlockPoolSize];
FloatBox ChunkBlocks[BlockPoolSize];
Box Covers[ShotPoolSize];

// Steps of 10 pixels toward the end point, in single precision as the
// machines always have. False when there is no direction to look in.
bool PlotPath(float x0, float y0, float x1, float y1, BeamPath* path) {
    float dx = x1 - x0, dy = y1 - y0;
    float length = std::sqrt(dx * dx + dy * dy);
    path->steps = 0;
    path->minX = path->maxX = x0;
    path->minY = path->maxY = y0;
    if (!(length >= 1)) return false;
    float stepX = (dx / 20) / ((length * 0.01f) / 2);
    float stepY = (dy / 20) / ((length * 0.01f) / 2);
    float bx = x0, by = y0;
    for (int step = 0; step < MaxSteps; ++step) {
        bx += stepX;
        by += stepY;
        path->x[step] = bx;
        path->y[step] = by;
        path->steps = step + 1;
        path->minX = std::min(path->minX, bx);
        path->maxX = std::max(path->maxX, bx);
        path->minY = std::min(path->minY, by);
        path->maxY = std::max(path->maxY, by);
        float rx = bx - x0, ry = by - y0;
        if (rx * rx + ry * ry > Reach * Reach) break;
    }
    return true;
}

// A 10 x 10 probe at a centre in [minX, maxX] x [minY, maxY] can only touch
// a box this test keeps: float addition keeps its order, so bx + 5 <= maxX + 5.
bool MayTouch(const FloatBox& b, float minX, float minY, float maxX, float maxY) {
    return b.left < maxX + ProbeHalf && minX - ProbeHalf < b.right && b.top < maxY + ProbeHalf &&
           minY - ProbeHalf < b.bottom;
}

// Every solid block but ladders whose box a probe of the path may touch.
int GatherNearBlocks(const BeamPath& path) {
    int count = 0;
    for (int slot = 0; slot < BlockCount; ++slot) {
        const Block& b = BlockPool[slot];
        if (!IsSolid(b) || b.Kind == BlockKindLadder) continue;
        FloatBox box{static_cast<float>(b.X + b.Left), static_cast<float>(b.Y + b.Top),
                     static_cast<float>(b.X + b.Right), static_cast<float>(b.Y + b.Bottom)};
        if (MayTouch(box, path.minX, path.minY, path.maxX, path.maxY)) NearBlocks[count++] = box;
    }
    return count;
}

int GatherChunkBlocks(const BeamPath& path, int first, int last, int nearCount) {
    float minX = path.x[first], maxX = minX, minY = path.y[first], maxY = minY;
    for (int step = first + 1; step < last; ++step) {
        minX = std::min(minX, path.x[step]);
        maxX = std::max(maxX, path.x[step]);
        minY = std::min(minY, path.y[step]);
        maxY = std::max(maxY, path.y[step]);
    }
    int count = 0;
    for (int i = 0; i < nearCount; ++i)
        if (MayTouch(NearBlocks[i], minX, minY, maxX, maxY)) ChunkBlocks[count++] = NearBlocks[i];
    return count;
}

// The probe square at (bx, by) overlaps a wall, a shield or a gas cloud.
bool CutShort(float bx, float by, int blockCount, int coverCount) {
    for (int i = 0; i < blockCount; ++i) {
        const FloatBox& b = ChunkBlocks[i];
        if (b.left < bx + ProbeHalf && bx - ProbeHalf < b.right && b.top < by + ProbeHalf && by - ProbeHalf < b.bottom)
            return true;
    }
    int x = static_cast<int>(bx), y = static_cast<int>(by);
    Box probe{x - 5, y - 5, x + 5, y + 5};
    for (int i = 0; i < coverCount; ++i)
        if (Overlaps(probe, Covers[i])) return true;
    return false;
}

// Walks the path until a probe is cut short; a path that is never cut ends
// at its last probe, stopped by its reach.
BeamEnd March(float x0, float y0, const BeamPath& path) {
    if (path.steps == 0) return {x0, y0, false};
    int nearCount = GatherNearBlocks(path);
    int coverCount = BeamStoppingBoxes(Covers);
    for (int first = 0; first < path.steps; first += ChunkSteps) {
        int last = std::min(path.steps, first + ChunkSteps);
        int blockCount = GatherChunkBlocks(path, first, last, nearCount);
        for (int step = first; step < last; ++step)
            if (CutShort(path.x[step], path.y[step], blockCount, coverCount)) return {path.x[step], path.y[step], false};
    }
    return {path.x[path.steps - 1], path.y[path.steps - 1], true};
}

bool BeamShown(const Enemy& e) { return (e.kind == LaserPointer) == (EquippedGadget == GadgetGoggles); }

// Laser-pointer beams show only through the goggles; every other beam only
// without them.
void DrawBeam(const Enemy& e, float x0, float y0, const BeamEnd& end) {
    bool laser = e.kind == LaserPointer;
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

// Everything but the beam's path that decides whether it finds her.
bool MayFindHeroine(const Enemy& e) {
    if (Concealed()) return false;
    // A beam never finds her in the dark, alert or not, camouflage or not.
    if (InLightCount <= 0) return false;
    if (PlayerHP <= 0 || e.detectCooldown != 0) return false;
    // The optical camouflage hides her from beams in light until an alert runs.
    return !(EquippedGadget == GadgetOpticalCamouflage && AlertTimer <= 0);
}

// Her standing box, in world coordinates, lies more than two pixels clear of
// the box around the beam's path, so no part of the path can cross it (the
// crossing test's rounding is far below a pixel).
bool HeroineFarFromPath(const BeamPath& path) {
    constexpr double Margin = 2;
    double left = PlayerX - BoxHalfWidth + ScrollX, right = PlayerX + BoxHalfWidth + ScrollX;
    double top = PlayerY - BoxHalfHeight - ScrollY, bottom = PlayerY + BoxHalfHeight - ScrollY;
    return right + Margin < path.minX || path.maxX < left - Margin || bottom + Margin < path.minY ||
           path.maxY < top - Margin;
}

}  // namespace

BeamEnd MarchBeam(float x0, float y0, float x1, float y1) {
    BeamPath path;
    PlotPath(x0, y0, x1, y1, &path);
    return March(x0, y0, path);
}

bool BeamSeesHeroine(int slot, double x0, double y0, double x1, double y1, int noAlert) {
    Enemy& e = EnemyPool[slot];
    float fx0 = static_cast<float>(x0), fy0 = static_cast<float>(y0);
    bool shown = BeamShown(e);
    bool mayFind = MayFindHeroine(e);
    // An unseen beam that cannot find her changes nothing: no need to march it.
    if (!shown && !mayFind) return false;
    BeamPath path;
    PlotPath(fx0, fy0, static_cast<float>(x1), static_cast<float>(y1), &path);
    if (!shown && HeroineFarFromPath(path)) return false;
    BeamEnd end = March(fx0, fy0, path);
    if (shown) DrawBeam(e, fx0, fy0, end);

    if (!mayFind) return false;
    Point from{static_cast<double>(fx0) - ScrollX, static_cast<double>(fy0) + ScrollY};
    Point to{static_cast<double>(end.x) - ScrollX, static_cast<double>(end.y) + ScrollY};
    if (!CrossesHeroine(from, to)) return false;

    if (!noAlert) RaiseAlert(slot, 0);
    return true;
}
