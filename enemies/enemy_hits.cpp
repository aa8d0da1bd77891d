// What the heroine's rounds do to each kind of enemy. Tranquillisers put
// soldiers to sleep (the strong one also the reinforced kind), the
// ring-air-hole round knocks them out for good, metal and the special rounds
// set off bombs and kill creatures, and sparks and plasma stun machines and
// wake walking bombs. A round that does nothing to an enemy flies on through.
#include "enemies/enemy_hits.h"

#include "enemies/enemy_pool.h"
#include "enemies/shots.h"
#include "platform/platform.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int SparkMargin = 10;
constexpr int CameraAndDroneStun = 200;
constexpr int PlasmaCameraAndDroneStun = 400;
constexpr int PlasmaMachineStun = 250;

bool IsSparkRound(int ammo) { return ammo == AmmoSpark || ammo == AmmoPlasma; }
bool IsBullet(int ammo) {
    return ammo == AmmoTranquilliser || ammo == AmmoStrongTranquilliser || ammo == AmmoMetal ||
           ammo == AmmoArmourPiercing || ammo == AmmoLaser || ammo == AmmoRingAirHole;
}
bool IsSoldier(const Enemy& e) { return e.kind == Infantry || e.kind == ReinforcedInfantry; }
// Surveillance cameras and unarmed drones take the longer spark stun.
bool IsCameraOrDrone(const Enemy& e) {
    return e.kind == FixedCamera || e.kind == RotatingCamera || e.kind == HorizontalUad || e.kind == VerticalUad;
}

// Bullets touch only soldiers, creatures and bombs; sparks only bombs and machines.
bool Reachable(const Enemy& e, int ammo) {
    if (e.state != EnemyActive) return false;
    return IsSparkRound(ammo) ? e.hitClass < 1 : e.hitClass >= 0;
}

bool Touches(const Enemy& e, const Shot& s) {
    const EnemyHitBox& h = EnemyHitBoxes[e.kind];
    int margin = IsSparkRound(s.kind) ? SparkMargin : 0;
    return e.x + h.left - margin < s.x + 10 && s.x < e.x + h.right + margin && e.y + h.top - margin < s.y + 6 &&
           s.y < e.y + h.bottom + margin;
}

void Kill(Enemy& e) {
    e.state = EnemyDestroyed;
    e.anim = 0;
}

void Stun(Enemy& e, int frames) {
    e.stunTimer = static_cast<int16_t>(frames);
    e.cycle = e.substate;
}

// A dormant bomb hit by a spark starts walking away from the heroine.
void WakeBomb(Enemy& e) {
    if (e.substate != 0) return;
    e.facing = PlayerX >= e.x - ScrollX ? 1 : 0;
    e.substate = 1;
}

// Returns true when the round ends on this enemy.
bool ReactToBullet(Enemy& e, const Shot& s) {
    switch (s.kind) {
    case AmmoTranquilliser:
    case AmmoStrongTranquilliser:
        if (e.kind == Infantry || (e.kind == ReinforcedInfantry && s.kind == AmmoStrongTranquilliser)) {
            e.state = EnemyAsleep;
            e.anim = 0;
            return true;
        }
        return false;
    case AmmoRingAirHole:
        if (!IsSoldier(e)) return false;
        e.state = EnemyKnockedOut;
        e.anim = 0;
        SpawnEffect(EffectHit, s.direction, s.x - 5, s.y, 0, 0);
        PlaySoundEffect(SoundExplosion);
        return true;
    case AmmoMetal:
        // Metal sets off bombs and bursts slimes; fairies shrug it off.
        if (e.kind == BombSoldier || e.kind == Slime) Kill(e);
        return false;
    default:   // armour-piercing and laser
        if (e.kind == BombSoldier || e.kind == MechanicalFlower || e.kind == Slime || e.kind == Fairy) Kill(e);
        return false;
    }
}

// Sparks and plasma end on whatever bomb or machine they touch.
void ReactToSpark(Enemy& e, const Shot& s) {
    if (e.kind == BombSoldier) {
        WakeBomb(e);
        return;
    }
    if (IsCameraOrDrone(e)) Stun(e, s.kind == AmmoPlasma ? PlasmaCameraAndDroneStun : CameraAndDroneStun);
    else if (s.kind == AmmoPlasma) Stun(e, PlasmaMachineStun);
}

}  // namespace

bool HitEnemiesWithShot(int shotSlot) {
    const Shot& s = ShotPool[shotSlot];
    if (!IsBullet(s.kind) && !IsSparkRound(s.kind)) return false;
    for (Enemy& e : EnemyPool) {
        if (e.kind <= NoEnemy || e.kind >= EnemyKindCount) continue;
        if (!Reachable(e, s.kind) || !Touches(e, s)) continue;
        if (IsSparkRound(s.kind)) {
            ReactToSpark(e, s);
            return true;
        }
        if (ReactToBullet(e, s)) return true;
    }
    return false;
}
