// Shots, effects and debris: everything that flies, spreads or fades in a
// room. Shots have game consequences (bullets, sparks, shields, enemy fire,
// discharges, explosions, flames, noises and drifting decorations); effects
// are short animations; debris groups are the fragments of broken blocks.
//
// Positions are world pixels; a shot, effect or fragment at (x, y) is drawn at
// (x - ScrollX, y + ScrollY). Every pool takes the lowest free slot and
// silently drops a newcomer when it is full: nobody may depend on a spawn
// succeeding.
#pragma once

#include <cstdint>

#include "world/geometry.h"

constexpr int ShotPoolSize = 50;
constexpr int EffectPoolSize = 40;
constexpr int DebrisPoolSize = 30;
constexpr int DebrisFragments = 6;

// Shot kinds. The heroine's rounds 0..11 share their numbers with the
// ammunition types (AmmoTypeId in player/weapons.h); the rest follow.
// Kinds 12..20, 34 and 35 are unused: such a shot sits in its slot doing
// nothing until the room is reset.
enum ShotKind {
    ShotCasing = 21,          // spent case of a bullet
    ShotEnemyBullet = 22,     // aimed at the heroine on its first update; a = damage
    ShotSparkCasing = 23,     // spent case of a spark, plasma or pulse round
    ShotSmallDischarge = 24,  // a = 15 (tube pointing up) or 16 (down), b = lifetime
    ShotLargeDischarge = 25,
    ShotTurretBullet = 26,
    ShotNoise = 27,           // a = radius; heard on its first update, gone on its second
    ShotMusicNote = 28,       // a = which note, b = sway
    ShotSmoke = 29,           // a = which puff (above 1: drifts sideways)
    ShotSleepText = 30,       // "Zz.."
    ShotExplosion = 31,
    ShotFlame = 32,
    ShotPellet = 33,          // a, b = velocity (horizontal part along its direction)
    ShotGasCloud = 36,
    ShotRisingLabel = 37,     // "all targets" label rising from the last target
};

// Effect kinds.
enum EffectKind {
    EffectHit = 0,            // hit and muzzle flash
    EffectSparkLaunch = 1,
    EffectBlast = 2,
    EffectImpact = 3,         // spark, plasma or pulse impact; variant = the shot kind
    EffectBlinkMark = 4,
    EffectSparkBurst = 5,
    EffectEmber = 6,          // smoke sinking from a broken machine
    EffectBannerSmall = 7,    // cut-scene banners: screen coordinates, p1 = speed, p2 = alpha
    EffectBannerMedium = 8,
    EffectBannerWide = 9,
    EffectAlertJammer = 10,
    EffectGasPuff = 11,
    EffectSparkParticle = 12, // p1 = sideways speed, p2 = rising speed
};

// Debris kinds: which block broke.
enum DebrisKind {
    DebrisTarget = 0, DebrisUnused = 1, DebrisBreakable = 2, DebrisSteel = 3, DebrisGlass = 4,
};

struct Shot {
    int32_t kind;
    int32_t x, y;           // world position
    int32_t x0, y0;         // position at creation
    int16_t active;
    int32_t aux1, aux2, aux3;
    int32_t direction;      // 1 moving left, 0 moving right
    int16_t frame;          // per-kind counter; nonzero once the first update ran
    int16_t sub1, sub2;
    int16_t turn;           // rotation in degrees
    int32_t alpha;
    int32_t aux4;
    int32_t started;        // an aimed shot has fixed its velocity
    int32_t a, b;           // the two numeric arguments of SpawnShot, truncated
    uint8_t tag;
    double aimAngle;        // the heroine's aim in radians at creation
};

struct Effect {
    int32_t x, y;
    int32_t w1, w2;
    int32_t variantA;
    int32_t kind;
    int16_t active;
    int32_t sub;
    int32_t frame;
    int32_t alpha;
    int32_t p1, p2;
};

struct DebrisFragment {
    int32_t x, y;
    int32_t alpha;
    int32_t fallSpeed;
    int32_t riseSpeed;
    int32_t sideSpeed;
};

struct Debris {
    int32_t kind;           // DebrisKind
    int16_t active;
    uint8_t halfStep;       // toggles for half-speed physics
    uint8_t started;        // the breaking sound was played
    DebrisFragment pieces[DebrisFragments];
};

extern Shot ShotPool[ShotPoolSize];
extern Effect EffectPool[EffectPoolSize];
extern Debris DebrisPool[DebrisPoolSize];

// The cut-scene picture the banner effects (7..9) are cut from; the cut-scene
// that spawns them sets it. -1 draws nothing.
extern int EffectBannerImage;

// Starts a shot in the lowest free slot; nothing when all 50 are busy. The
// real arguments are truncated toward zero; the heroine's present aim is
// recorded with it (for drawing the laser).
void SpawnShot(int kind, double x, double y, int direction, double a, double b, int tag);
// Starts an effect in the lowest free of 40 slots; nothing when full.
void SpawnEffect(int kind, int variantA, int x, int y, int p1, int p2);
// Starts a debris group at (x, y) in the lowest free of 30 groups; nothing
// when full. The spare arguments are ignored.
void SpawnDebris(int kind, int x, int y, int spare1 = 0, int spare2 = 0);
// A noise of the radius at world (x, y): a shot of kind 27 that soldiers
// within earshot hear on its first update.
void SpawnNoise(int x, int y, int radius);

// Once per play frame each: move, collide and draw. While Paused everything
// is drawn and nothing moves.
void UpdateShots();
void UpdateEffects();
void UpdateDebris();
// Empties the shot, effect and debris pools (room reset).
void ClearShotsAndEffects();

// Takes every wire out of the shot pool (she let go of it or was hurt).
void RemoveWireShots();
// True when the world box overlaps a live shield round (its box runs from
// x - 15 to x + 5 and y - 35 to y + 35): enemy bullets and beams stop there.
bool ShieldCovers(const Box& worldBox);
// True when the world box overlaps a live gas cloud (its centre +- 50):
// beams stop there.
bool GasCloudCovers(const Box& worldBox);
