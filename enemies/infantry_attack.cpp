// Soldiers under fire and firing: the rifle, the carried weapons (shotgun,
// submachine gun, machine gun), cowering, the re-check that keeps him on her
// or sends him searching, and the sniper's instant shot.
#include <cmath>

#include "enemies/infantry.h"
#include "enemies/shots.h"
#include "enemies/sight.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "world/blocks.h"

namespace {

constexpr int FireAt = 31;            // anim of the (first) shot of a cycle
constexpr int RifleRecheckAt = 100;
constexpr int CycleRestart = 30;      // a successful re-check: the next shot one frame later
constexpr int RifleDamage = 15, SubmachineDamage = 10, MachineGunDamage = 30;
constexpr int PelletSpeed = 20;
constexpr int CowerLoopStart = 24, CowerLoopEnd = 39;
constexpr int SnipeLoopStart = 40, SnipeLoopEnd = 50;
constexpr int SnipeRecoverFrames = 60;
constexpr int SnipeDamage = 15;

enum Weapon { WeaponRifle = 0, WeaponShotgun = 1, WeaponSubmachineGun = 2, WeaponMachineGun = 3 };

int MuzzleX(const Enemy& e) { return e.facing == 1 ? e.x - 60 : e.x + 60; }

// A bullet that turns toward where she stands when it first moves.
void FireAimed(const Enemy& e, int damage) { SpawnShot(ShotEnemyBullet, MuzzleX(e), e.y - 40, e.facing, damage, 0, 0); }

// Five pellets in a fan of +-40 degrees, and the spent shell flying back.
void FireShotgun(const Enemy& e) {
    PlaySoundEffect(SoundSp12);
    const double fan[] = {0, -0.34906578, -0.69813156, 0.34906578, 0.69813156};
    for (double a : fan)
        SpawnShot(ShotPellet, MuzzleX(e), e.y - 40, e.facing, std::cos(a) * PelletSpeed, std::sin(a) * PelletSpeed, 0);
    SpawnShot(ShotCasing, e.x - 62, e.y - 57, e.facing == 1 ? 0 : 1, 0, 0, 0);
}

// Losing sight of her, he turns back unless there is floor one step ahead.
void TurnBackUnlessFloorAhead(Enemy& e) {
    Box strip{0, e.y + 28, 0, e.y + 48};
    bool floor = false;
    for (int slot = 0; slot < BlockCount && !floor; ++slot) {
        const Block& b = BlockPool[slot];
        if (!IsSolid(b)) continue;
        Box bb{b.X + b.Left, b.Y + b.Top, b.X + b.Right, b.Y + b.Bottom};
        if (!(bb.top < strip.bottom && strip.top < bb.bottom)) continue;
        if (e.facing == 1) floor = bb.left < e.x - 30 && e.x - 50 < bb.right;
        else floor = bb.left < e.x + 30 && bb.right > e.x + 50;
    }
    if (!floor) TurnAround(e);
}

// Still there? Fire again soon; gone: search, facing where the floor goes on.
void Recheck(int slot) {
    Enemy& e = EnemyPool[slot];
    e.anim = 0;
    if (EnemySeesHeroine(slot, WatchEyeDx, WatchEyeDy, RecheckRange, RecheckHalfAngle, 0)) {
        e.anim = CycleRestart;
        return;
    }
    e.timer = e.anim = 0;
    e.substate = 0;
    e.phase = PhaseSearch;
    TurnBackUnlessFloorAhead(e);
}

void FireRifle(int slot) {
    Enemy& e = EnemyPool[slot];
    if (e.anim == FireAt) {
        PlaySoundEffect(SoundSuppressedShot);
        FireAimed(e, RifleDamage);
    }
    if (e.anim == RifleRecheckAt) Recheck(slot);
}

int CarriedCycle(int weapon) {
    switch (weapon) {
    case WeaponShotgun: return 150;
    case WeaponSubmachineGun: return 100;
    case WeaponMachineGun: return 130;
    default: return 0;   // nothing to fire: he only keeps re-checking
    }
}

void FireCarried(int slot) {
    Enemy& e = EnemyPool[slot];
    if (e.anim == 1) e.aux = static_cast<int16_t>(CarriedCycle(e.weapon));
    switch (e.weapon) {
    case WeaponShotgun:
        if (e.anim == FireAt) FireShotgun(e);
        break;
    case WeaponSubmachineGun:
        if (e.anim == FireAt || e.anim == FireAt + 5 || e.anim == FireAt + 10) {
            PlaySoundEffect(SoundMetalShot);
            FireAimed(e, SubmachineDamage);
        }
        break;
    case WeaponMachineGun:
        if (e.anim == FireAt) {
            PlaySoundEffect(SoundHeavyShot);
            FireAimed(e, MachineGunDamage);
        }
        break;
    default: break;
    }
    if (e.anim >= e.aux) Recheck(slot);
}

}  // namespace

void AdvanceAttack(int slot) {
    Enemy& e = EnemyPool[slot];
    switch (CurrentBehaviour(e)) {
    case AttackRifle: FireRifle(slot); break;
    case AttackCarriedWeapon: FireCarried(slot); break;
    case AttackCower:
        if (e.anim > CowerLoopEnd) e.anim = CowerLoopStart;
        break;
    default: break;   // stands there doing nothing
    }
}

// The sniper waits in a short loop; the moment she crosses his thin line he
// hits her: no bullet travels, nothing can be dodged.
void AdvanceSnipe(int slot) {
    Enemy& e = EnemyPool[slot];
    if (e.substate == SnipeFired) {
        if (e.anim > SnipeRecoverFrames) {
            e.substate = SnipeAiming;
            e.anim = SnipeLoopStart;
        }
        return;
    }
    if (e.anim > SnipeLoopEnd) e.anim = SnipeLoopStart;
    if (e.anim > SnipeLoopStart &&
        EnemySeesHeroine(slot, 0, SniperEyeDy, SniperRange, SniperHalfAngle, 0)) {
        e.substate = SnipeFired;
        e.anim = 0;
        PlaySoundEffect(SoundSniper);
        DamagePlayer(SnipeDamage, HeroineHit);
    }
}
