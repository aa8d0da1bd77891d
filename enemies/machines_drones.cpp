// Drones shuttle along a run, wait 100 frames at each end and turn back,
// watching with a beam slanted 60 degrees below the horizontal. A plain
// drone that sees the heroine sounds the alarm and hangs still for 100
// frames; a gun drone fires one aimed bullet and holds for 100 frames.
#include <cmath>

#include "enemies/beams.h"
#include "enemies/machines_kinds.h"
#include "enemies/shots.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

enum DroneSubstate { Patrol = 0, Pausing = 1, Firing = 2 };
enum VerticalDirection { MovingUp = 2, MovingDown = 3 };

constexpr int EndOfRunWait = 100;
constexpr int PauseAfterSighting = 100;
constexpr float LookRight = 30, LookLeft = 150;

bool HasGun(const Enemy& e) { return e.kind == HorizontalGunUad || e.kind == VerticalGunUad; }
bool Horizontal(const Enemy& e) { return e.kind == HorizontalUad || e.kind == HorizontalGunUad; }

void Draw(const Enemy& e) {
    DrawImageRegion(e.x - 40 - ScrollX, e.y - 40 + ScrollY, 0, 0, 80, 80, EnemySheet[SheetDrone], 1, e.facing);
}

// One pixel along the run; at its end a wait, then back the other way.
// Horizontal drones look the way they fly.
void Fly(Enemy& e) {
    int32_t& run = Horizontal(e) ? e.workA : e.workB;
    if (run <= e.param1) {
        if (Horizontal(e)) e.x += e.facing == 1 ? -1 : 1;
        else e.y += e.uadDirection == MovingUp ? -1 : 1;
        run += 1;
        return;
    }
    if (++e.cycle <= EndOfRunWait) return;
    if (Horizontal(e)) {
        e.facing = e.facing == 1 ? 0 : 1;
        e.viewAngle = e.facing == 1 ? LookLeft : LookRight;
    } else {
        e.uadDirection = e.uadDirection == MovingUp ? MovingDown : MovingUp;
    }
    run = 0;
    e.cycle = 0;
}

void FlyAndWatch(int slot, Enemy& e) {
    Fly(e);
    double a = e.viewAngle * DegreesToRadians;
    double x1 = e.x + std::trunc(std::cos(a) * BeamLength), y1 = e.y + std::trunc(std::sin(a) * BeamLength);
    if (!BeamSeesHeroine(slot, e.x, e.y - 20, x1, y1, HasGun(e))) return;
    PlaySoundEffect(SoundNotice);
    e.substate = HasGun(e) ? Firing : Pausing;
    e.timer = 0;
}

void HoldAfterSighting(Enemy& e) {
    if (e.substate == Firing && e.timer == 0)
        SpawnShot(ShotEnemyBullet, e.x, e.y - 10, e.facing, MachineBulletDamage, 0, 0);
    if (++e.timer >= PauseAfterSighting) {
        e.timer = 0;
        e.substate = Patrol;
    }
}

}  // namespace

void RunDrone(int slot, bool live) {
    Enemy& e = EnemyPool[slot];
    if (e.state == EnemyDestroyed) {
        Draw(e);
        Smoulder(e, live);
        return;
    }
    if (e.state != EnemyActive) return;
    if (live && !StunHolds(e, live)) {
        if (e.substate == Patrol) FlyAndWatch(slot, e);
        else HoldAfterSighting(e);
    }
    Draw(e);
    DrawStunSparks(e);
}
