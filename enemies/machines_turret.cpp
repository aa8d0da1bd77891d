// The turret sits on the floor and turns left and right, holding each way
// for a set time. A beam along its barrel that finds the heroine shows
// "Danger" for two frames; then it fires every 51 frames for as long as the
// beam in its facing direction still finds her. It never calls the alarm.
#include "enemies/beams.h"
#include "enemies/machines_kinds.h"
#include "enemies/shots.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

enum TurretSubstate { Watching = 0, Alarm = 10, Firing = 11 };

constexpr int AlarmFrames = 1;     // the alarm re-checks once its count passes this
constexpr int FiringFrames = 50;   // and the firing once its count passes this
constexpr int BarrelReach = 47;    // beams leave the barrel end, 3 pixels above the centre
constexpr int MuzzleReach = 50;

bool FacingLeft(const Enemy& e) { return e.facing == 1; }

bool LookLeft(int slot) {
    const Enemy& e = EnemyPool[slot];
    return BeamSeesHeroine(slot, e.x - BarrelReach, e.y - 3, e.x - 800, e.y, 1);
}

bool LookRight(int slot) {
    const Enemy& e = EnemyPool[slot];
    return BeamSeesHeroine(slot, e.x + BarrelReach, e.y - 3, e.x + 800, e.y, 1);
}

// Both barrels look (the second not when the first already found her ahead);
// only the way it faces decides whether it fires again.
void Recheck(int slot, Enemy& e) {
    bool left = LookLeft(slot);
    bool right = left && FacingLeft(e) ? false : LookRight(slot);
    bool ahead = FacingLeft(e) ? left : right;
    e.substate = ahead ? Firing : Watching;
    e.timer = 0;
    e.anim = 0;
}

void Watch(int slot, Enemy& e) {
    if (++e.timer > e.param1) {
        e.timer = 0;
        e.facing = FacingLeft(e) ? 0 : 1;
        e.viewAngle = FacingLeft(e) ? 180.0f : 0.0f;
    }
    if (!(FacingLeft(e) ? LookLeft(slot) : LookRight(slot))) return;
    e.timer = 0;
    e.anim = 0;
    e.substate = Alarm;
}

// The warning shows on the alarm's running frames only: a paused or
// stunned turret holds its alarm without the text.
void SoundAlarm(int slot, Enemy& e) {
    if (e.timer == 0) PlaySoundEffect(SoundNotice);
    ++e.timer;
    DrawText(e.x - 20 - ScrollX, e.y - 40 + ScrollY, "Danger", MakeColour(255, 96, 96));
    if (e.timer > AlarmFrames) Recheck(slot, e);
}

void Fire(int slot, Enemy& e) {
    if (++e.timer == 1) {
        int muzzleX = FacingLeft(e) ? e.x - MuzzleReach : e.x + MuzzleReach;
        SpawnEffect(EffectHit, e.facing, muzzleX, e.y, 0, 0);
        SpawnShot(ShotTurretBullet, muzzleX, e.y, e.facing, 0, 0, 0);
    }
    if (e.timer > FiringFrames) Recheck(slot, e);
}

void Draw(const Enemy& e) {
    int sx = e.x - ScrollX, sy = e.y + ScrollY;
    DrawImageRegion(sx - 50, sy - 20, 0, 0, 100, 40, EnemySheet[SheetTurret], 1, e.facing);
}

}  // namespace

void RunTurret(int slot, bool live) {
    Enemy& e = EnemyPool[slot];
    if (e.state != EnemyActive) return;   // broken by the module: gone
    Draw(e);
    if (live && !StunHolds(e, live)) {
        switch (e.substate) {
        case Alarm: SoundAlarm(slot, e); break;
        case Firing: Fire(slot, e); break;
        default: Watch(slot, e); break;
        }
    }
    DrawStunSparks(e);
}
