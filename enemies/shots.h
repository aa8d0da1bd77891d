// Shots, effects and debris: everything that flies, spreads or fades in a
// room. Shots have game consequences (bullets, sparks, shields, enemy fire,
// discharges, explosions, flames, noises and drifting decorations); effects
// are short animations; debris groups are the fragments of broken blocks.
#pragma once

#include <cstdint>

constexpr int ShotPoolSize = 50;
constexpr int EffectPoolSize = 40;
constexpr int DebrisPoolSize = 30;
constexpr int DebrisFragments = 6;

// Shot kinds beyond the heroine's ammunition types 0..11.
enum ShotKind {
    ShotCasing = 21, ShotEnemyBullet = 22, ShotSparkCasing = 23, ShotSmallDischarge = 24,
    ShotLargeDischarge = 25, ShotTurretBullet = 26, ShotNoise = 27, ShotMusicNote = 28,
    ShotSmoke = 29, ShotSleepText = 30, ShotExplosion = 31, ShotFlame = 32, ShotPellet = 33,
    ShotGasCloud = 36, ShotRisingLabel = 37,
};

struct Shot {
    int32_t kind;
    int32_t x, y;           // world position
    int32_t x0, y0;         // position at creation
    int16_t active;
    int32_t aux1, aux2, aux3;
    int32_t direction;      // 1 moving left, 0 moving right
    int16_t frame;
    int16_t sub1, sub2;
    int16_t turn;           // rotation in degrees
    int32_t alpha;
    int32_t aux4;
    int32_t started;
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
    int32_t kind;           // 0 target, 2 and 3 breakable blocks, 4 glass
    int16_t active;
    uint8_t halfStep;       // toggles for half-speed physics
    uint8_t started;        // the breaking sound was played
    DebrisFragment pieces[DebrisFragments];
};

extern Shot ShotPool[ShotPoolSize];
extern Effect EffectPool[EffectPoolSize];
extern Debris DebrisPool[DebrisPoolSize];

// Starts a shot in the lowest free slot; nothing when all 50 are busy.
void SpawnShot(int kind, double x, double y, int direction, double a, double b, int tag);
// Starts an effect in the lowest free of 40 slots; nothing when full.
void SpawnEffect(int kind, int variantA, int x, int y, int p1, int p2);
// Starts a debris group at (x, y) in the lowest free of 30 groups; nothing when full.
void SpawnDebris(int kind, int x, int y, int spare1 = 0, int spare2 = 0);

// Once per play frame each: move, collide and draw.
void UpdateShots();
void UpdateEffects();
void UpdateDebris();
// Empties the shot and effect pools (room reset) and the debris groups.
void ClearShotsAndEffects();
