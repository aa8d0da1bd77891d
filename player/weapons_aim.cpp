// The aim line: the red line drawn while she aims, from the muzzle along the
// aim to the first solid block or the edge of the screen.
#include <cmath>

#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/game_state.h"
#include "world/block_kinds.h"
#include "world/blocks.h"
#include "world/geometry.h"

AimLine AimProbe;

namespace {

constexpr double DegreesToRadians = 3.141592 / 180;
constexpr int StepLength = 20;
constexpr int Reach = 5;               // the line stops this close to a block
constexpr int ScreenMargin = 50;       // and this far beyond the screen
constexpr int MaxSteps = 200;          // a step is at least 10 pixels: plenty

bool NearSolidBlock(int x, int y) {
    Box probe{x - Reach, y - Reach, x + Reach, y + Reach};
    for (int slot = 0; slot < BlockCount; ++slot) {
        const Block& b = BlockPool[slot];
        if (!IsSolid(b) || b.Kind == BlockKindLadder) continue;
        int left = b.X - ScrollX, top = b.Y + ScrollY;
        if (Overlaps(probe, {left + b.Left, top + b.Top, left + b.Right, top + b.Bottom})) return true;
    }
    return false;
}

// The straight-down aim while wedged has no horizontal part, so the line
// also ends when it leaves the screen at the top or bottom.
bool OffScreen(int x, int y) {
    return x < -ScreenMargin || x > 800 + ScreenMargin || y < -ScreenMargin || y > 600 + ScreenMargin;
}

}  // namespace

void StartAimLine() {
    AimProbe.kind = AmmoType;
    AimProbe.facing = PlayerFacing;
    AimProbe.active = 1;
    if (WallCling) {
        AimProbe.startX = PlayerX;
        AimProbe.startY = PlayerY + 30;
        AimProbe.stepX = 0;
        AimProbe.stepY = StepLength;
    } else {
        MuzzleOffset muzzle = MuzzleFor(AimAngle, PlayerFacing, false);
        AimProbe.startX = PlayerX + muzzle.dx;
        AimProbe.startY = PlayerY + muzzle.dy;
        double a = AimAngle * DegreesToRadians;
        AimProbe.stepX = static_cast<int>(StepLength * std::cos(a));
        AimProbe.stepY = static_cast<int>(-StepLength * std::sin(a));
    }
    AimProbe.x = AimProbe.endX = AimProbe.startX;
    AimProbe.y = AimProbe.endY = AimProbe.startY;
}

void TraceAimLine() {
    AimLine& line = AimProbe;
    line.x = line.startX;
    line.y = line.startY;
    int stepX = line.facing == 1 ? -line.stepX : line.stepX;
    for (int step = 0; step < MaxSteps; ++step) {
        line.x += stepX;
        line.y += line.stepY;
        if (OffScreen(line.x, line.y) || NearSolidBlock(line.x, line.y)) break;
    }
    line.endX = line.x;
    line.endY = line.y;
}
