// The laser pointer: a wall emitter whose beam only the goggles show. It
// sounds the alarm itself and, like the tubes, shrugs off sparks, plasma
// and the module. It may be set to fail now and then.
#include <cmath>

#include "enemies/beams.h"
#include "enemies/machines_kinds.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int BlinkFrames = 55;
constexpr int CycleTail = 150;   // the cycle runs to period + 150
constexpr int BackOnAfter = 140; // and the pointer is back on after period + 140
constexpr int FlickerFrames = 40;

bool Operating(int period, int count) {
    return period == 0 || count < period || count > period + BackOnAfter ||
           (count < period + FlickerFrames && count % 10 == 3);
}

void Draw(const Enemy& e) {
    int cx = e.anim < 40 ? 0 : e.anim < 45 ? 40 : e.anim < 50 ? 0 : 40;
    int cy = e.anim < 45 ? 0 : 40;
    DrawImageRegion(e.x - 20 - ScrollX, e.y - 30 + ScrollY, cx, cy, 40, 40, EnemySheet[SheetLaserPointer], 1, 0);
}

void Watch(int slot, Enemy& e) {
    if (++e.anim > BlinkFrames) e.anim = 0;
    if (e.param2 == 0) e.cycle = 0;
    else if (++e.cycle > e.param2 + CycleTail) e.cycle = 0;
    e.substate = 0;
    if (e.detectCooldown > 0) e.detectCooldown -= 1;
    if (!Operating(e.param2, e.cycle)) return;
    double a = e.viewAngle * DegreesToRadians;
    double x1 = e.x + std::cos(a) * BeamLength, y1 = e.y + std::sin(a) * BeamLength;
    if (BeamSeesHeroine(slot, e.x, e.y - 15, x1, y1, 0)) e.detectCooldown = SightingCooldown;
}

}  // namespace

void RunLaserPointer(int slot, bool live) {
    Enemy& e = EnemyPool[slot];
    if (e.state != EnemyActive) return;
    if (live) Watch(slot, e);
    Draw(e);
}
