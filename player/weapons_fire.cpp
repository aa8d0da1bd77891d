// Firing the gun: the sound and the round used up when the trigger is
// released, then the round leaving the muzzle (placed by the aim angle), and
// the noise the shot makes.
#include <cmath>

#include "enemies/shots.h"
#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr double DegreesToRadians = 3.141592 / 180;
constexpr int ShotSpeed = 20;
constexpr int ShotNoiseRadius = 400;
constexpr int WireReleaseFrame = 12;

// Muzzle offsets per aim band: facing left, then facing right.
struct MuzzleRow {
    MuzzleOffset left, right;
};
const MuzzleRow BulletMuzzles[7] = {
    {{-21, 19}, {19, 19}},   // below -44
    {{-30, 8}, {28, 8}},     // -44 .. -30
    {{-35, -3}, {34, -3}},   // -29 .. -15
    {{-35, -20}, {35, -20}}, // -14 .. 14
    {{-30, -32}, {30, -32}}, // 15 .. 29
    {{-21, -43}, {20, -43}}, // 30 .. 44
    {{-8, -49}, {8, -49}},   // 45 and above
};
const MuzzleRow SparkMuzzles[7] = {
    {{-20, 24}, {17, 24}},
    {{-27, 13}, {25, 13}},
    {{-30, 0}, {30, 0}},
    {{-30, -14}, {30, -14}},
    {{-30, -27}, {30, -27}},
    {{-20, -36}, {20, -36}},
    {{-10, -47}, {10, -47}},
};

int AimBand(int angle) {
    if (angle < -44) return 0;
    if (angle < -29) return 1;
    if (angle < -14) return 2;
    if (angle < 15) return 3;
    if (angle < 30) return 4;
    if (angle < 45) return 5;
    return 6;
}

bool SuppressorWorn() { return EquippedGadget == GadgetSuppressor; }

int FireSound(int type) {
    if (SuppressorWorn()) return SoundSuppressedShot;
    switch (type) {
    case AmmoMetal: return SoundMetalShot;
    case AmmoArmourPiercing:
    case AmmoGas: return SoundHeavyShot;
    case AmmoTranquilliser:
    case AmmoStrongTranquilliser:
    case AmmoRingAirHole: return SoundTranquilliserShot;
    case AmmoSpark:
    case AmmoPlasma:
    case AmmoShield: return SoundSpark;
    case AmmoPulse: return SoundPulseShot;
    default: return SoundLaser;
    }
}

int WorldX() { return PlayerX + ScrollX; }
int WorldY() { return PlayerY - ScrollY; }

// The hook goes straight up from above her hands; it makes no noise.
void ReleaseWire() {
    int dx = PlayerFacing == 1 ? -4 : 4;
    SpawnShot(AmmoWire, WorldX() + dx, WorldY() - 40, PlayerFacing, 0, 0, 0);
}

}  // namespace

MuzzleOffset MuzzleFor(int aimAngle, int facing, bool sparkTable) {
    const MuzzleRow& row = (sparkTable ? SparkMuzzles : BulletMuzzles)[AimBand(aimAngle)];
    return facing == 1 ? row.left : row.right;
}

void FireWeapon() {
    PlayerState = HeroineFree;
    int type = AmmoType;
    if (type < 0 || type >= AmmoTypeCount || AmmoCounts[type] <= 0) return;
    if (type == AmmoWire) {
        PlayerState = HeroineOnWire;
        WireState = 1;
        WireClimbSteps = 0;
        WireAnchorY = PlayerY;
        PlaySoundEffect(SoundWireShot);
        return;
    }
    FireCounter += 1;
    PlaySoundEffect(FireSound(type));
    if (EquippedGadget != GadgetInfiniteRibbon) AmmoCounts[type] -= 1;
}

void ReleaseShot() {
    if (WireState != 0) {
        if (WireState == 1 && FireCounter == WireReleaseFrame) ReleaseWire();
        return;
    }
    int type = AmmoType;
    if (type < 0 || type >= AmmoWire) return;

    MuzzleOffset muzzle;
    double vx = 0, vy = ShotSpeed;
    if (WallCling) {
        // Wedged between two walls she can only fire straight down.
        muzzle = type == AmmoShield ? MuzzleOffset{5, 28} : MuzzleOffset{0, 30};
    } else {
        if (type == AmmoShield) muzzle = PlayerFacing == 1 ? MuzzleOffset{-30, -14} : MuzzleOffset{30, -14};
        else muzzle = MuzzleFor(AimAngle, PlayerFacing, type >= AmmoSpark && type <= AmmoPulse);
        double a = AimAngle * DegreesToRadians;
        vx = ShotSpeed * std::cos(a);   // along her facing: the shot's direction mirrors it
        vy = -ShotSpeed * std::sin(a);
    }
    SpawnShot(type, WorldX() + muzzle.dx, WorldY() + muzzle.dy, PlayerFacing, vx, vy, WallCling ? 1 : 0);
    if (!SuppressorWorn()) SpawnNoise(WorldX(), WorldY(), ShotNoiseRadius);
}
