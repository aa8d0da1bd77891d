// The enemy pool: every hostile thing in a room (soldiers, cameras, drones,
// the turret, laser pointers, discharge tubes, bombs and creatures) is one
// record of the same shape in a pool of 30 slots, run and drawn in slot order.
#pragma once

#include <cstdint>

constexpr int EnemyPoolSize = 30;
constexpr int EnemyKindCount = 19;   // kind numbers 0..18; 0 is an empty kind

enum EnemyKind {
    NoEnemy = 0,
    Infantry = 1,
    ReinforcedInfantry = 2,
    FixedCamera = 3,
    RotatingCamera = 4,
    FixedGunCamera = 5,
    RotatingGunCamera = 6,
    HorizontalUad = 7,
    VerticalUad = 8,
    HorizontalGunUad = 9,
    VerticalGunUad = 10,
    Turret = 11,
    BombSoldier = 12,
    MechanicalFlower = 13,
    LaserPointer = 14,
    DischargeTubeUp = 15,
    DischargeTubeDown = 16,
    Slime = 17,
    Fairy = 18,
};

enum EnemyState {
    EnemyFree = 0,
    EnemyActive = 1,
    EnemyDestroyed = 2,   // dying, exploding, or a broken machine
    EnemyKnockedOut = 4,
    EnemyAsleep = 5,
};

enum InfantryPhase {
    PhaseInitial = 0, PhaseNormal = 1, PhaseSpotted = 2, PhaseAttack = 3, PhaseSearch = 4,
    PhasePuzzled = 5,
};

struct Enemy {
    int32_t kind;
    int32_t hitClass;       // 100 soldiers and creatures, 0 the bomb soldier, -1 machines
    int32_t x, y;           // world position
    int32_t workA, workB;   // per-kind work values
    uint8_t weapon;         // infantry: 0 rifle, 1 shotgun, 2 submachine gun, 3 machine gun
    uint8_t uadDirection;   // vertical drones: 2 up, 3 down
    int32_t facing;         // 0 right, 1 left (also the mirror flag)
    int16_t state;          // EnemyState
    int32_t param1, param2;
    int16_t cycle;
    int16_t anim;
    int16_t aux;
    int16_t timer;
    int16_t stunTimer;
    int32_t alpha;
    uint8_t phase;          // InfantryPhase
    uint8_t substate;
    uint8_t behaviours[4];  // initial, normal, attack, alert behaviour numbers
    int32_t fallSpeed;
    uint8_t airborne;
    uint8_t climbing;
    float viewAngle;        // degrees: 0 right, 90 down, 180 left
    uint8_t turnTarget;     // facing to take after a heard noise; 99 = none
    uint8_t turnDelay;
    uint8_t climbTiers;
    int16_t detectCooldown;
};

// Hit box (left, top, right, bottom) offsets from the enemy's position, per kind.
struct EnemyHitBox {
    int left, top, right, bottom;
};
extern const EnemyHitBox EnemyHitBoxes[EnemyKindCount];
// Names of the kinds as the stage editor lists them (Shift-JIS).
extern const char* const EnemyKindNames[EnemyKindCount];

extern Enemy EnemyPool[EnemyPoolSize];

// Creates one enemy in the lowest free slot at the centre of the map cell;
// nothing when the pool is full or the kind is not 1..18.
void SpawnEnemy(int kind, int column, int row, int weapon, int facing, int param1, int param2,
                int initialBehaviour, int normalBehaviour, int attackBehaviour, int alertBehaviour);
// Runs and draws every enemy in slot order; once per play frame.
void UpdateEnemies();
// The heroine used a module: every camera, drone and the turret breaks down.
// Returns how many machines were switched off.
int SwitchOffMachines();
// Empties the pool (room reset).
void ClearEnemies();
