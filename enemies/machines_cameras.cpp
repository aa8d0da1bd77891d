// Ceiling cameras: fixed ones stare along one angle, rotating ones sweep the
// lower half between 30 and 150 degrees. Surveillance cameras sound the
// alarm, gun cameras fire one aimed bullet instead; after a sighting either
// ignores her for 100 frames. A camera may be set to fail now and then: it
// works, flickers, goes dark and starts again.
#include <cmath>

#include "enemies/beams.h"
#include "enemies/machines_kinds.h"
#include "enemies/shots.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr float SweepStep = 0.2f;
constexpr float SweepLowest = 30, SweepHighest = 150;
constexpr int FlickerFrames = 40;

bool HasGun(const Enemy& e) { return e.kind == FixedGunCamera || e.kind == RotatingGunCamera; }

// With a period p the camera works for p frames, then flickers for 40 (on
// only at the 3rd frame of every 10), and is dark for the rest of its cycle.
bool Operating(int period, int count) {
    return period == 0 || count < period || count > 2 * period + FlickerFrames ||
           (count < period + FlickerFrames && count % 10 == 3);
}

// Seven pictures of the camera, by the angle it looks along.
void DrawCamera(const Enemy& e) {
    struct Cell {
        float below;
        int x, y;
    };
    static const Cell cells[] = {{45, 80, 0}, {60, 160, 0}, {75, 0, 80}, {105, 80, 80}, {120, 160, 80}, {135, 0, 160}};
    int cx = 80, cy = 160;
    for (const Cell& c : cells)
        if (e.viewAngle < c.below) {
            cx = c.x;
            cy = c.y;
            break;
        }
    int image = EnemySheet[HasGun(e) ? SheetGunCamera : SheetCamera];
    DrawImageRegion(e.x - 38 - ScrollX, e.y - 50 + ScrollY, cx, cy, 80, 80, image, 1, 0);
}

// Looks along the view angle. The fixed camera aims at the exact end point,
// the rotating one at whole pixels.
void Watch(int slot, bool wholePixels) {
    Enemy& e = EnemyPool[slot];
    double a = e.viewAngle * DegreesToRadians;
    double dx = std::cos(a) * BeamLength, dy = std::sin(a) * BeamLength;
    if (wholePixels) {
        dx = std::trunc(dx);
        dy = std::trunc(dy);
    }
    if (!BeamSeesHeroine(slot, e.x, e.y, e.x + dx, e.y + dy, HasGun(e))) return;
    e.detectCooldown = SightingCooldown;
    if (HasGun(e)) SpawnShot(ShotEnemyBullet, e.x, e.y - 10, e.facing, MachineBulletDamage, 0, 0);
    else PlaySoundEffect(SoundNotice);
}

void RunFixed(int slot, Enemy& e) {
    if (e.param2 == 0) e.cycle = 0;
    else if (++e.cycle > 2 * e.param2 + FlickerFrames) e.cycle = 0;
    e.substate = 0;
    if (e.detectCooldown > 0) e.detectCooldown -= 1;
    if (Operating(e.param2, e.cycle)) Watch(slot, false);
}

// The sweep holds still while a sighting is fresh.
void RunRotating(int slot, Enemy& e) {
    if (e.param2 == 0) e.aux = 0;
    else if (++e.aux > 2 * e.param2) e.aux = 0;
    e.substate = 0;
    if (e.detectCooldown == 0) {
        if (e.cycle == 0) {
            e.viewAngle -= SweepStep;
            if (e.viewAngle < SweepLowest) e.cycle = 1;
        } else {
            e.viewAngle += SweepStep;
            if (e.viewAngle >= SweepHighest) e.cycle = 0;
        }
    }
    if (e.detectCooldown > 0) e.detectCooldown -= 1;
    if (Operating(e.param2, e.aux)) Watch(slot, true);
}

}  // namespace

void RunCamera(int slot, bool live) {
    Enemy& e = EnemyPool[slot];
    if (e.state == EnemyDestroyed) {
        DrawCamera(e);   // hangs dead at its last angle
        Smoulder(e, live);
        return;
    }
    if (e.state != EnemyActive) return;
    bool rotating = e.kind == RotatingCamera || e.kind == RotatingGunCamera;
    if (!rotating) DrawCamera(e);
    if (live && !StunHolds(e, live)) {
        if (rotating) RunRotating(slot, e);
        else RunFixed(slot, e);
    }
    if (rotating) DrawCamera(e);
    DrawStunSparks(e);
}
