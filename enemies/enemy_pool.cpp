/*
 * Holds the 30-slot enemy pool, the per-kind hit-box and name tables, and the operations that
 * fill, run and empty it. SpawnEnemy puts a fresh record in the lowest free slot at a map cell's
 * centre and sets the fields its kind needs. UpdateEnemies then sends each occupied slot, once per
 * frame and in slot order, to the infantry, creature or machine handler, tinting all of that
 * drawing green while the goggles are equipped. SwitchOffMachines breaks cameras, drones and the
 * turret at once, and ClearEnemies zeroes the pool, which leaves every slot EnemyFree because that
 * state is 0.
 */
#include "enemies/enemy_pool.h"

#include <cstring>

#include "enemies/enemy_kinds.h"
#include "platform/platform.h"
#include "player/weapons.h"
#include "shell/game_state.h"

Enemy EnemyPool[EnemyPoolSize];

// Indexed by kind number, so the row order must follow EnemyKind; the offsets are added to the
// enemy's world position.
const EnemyHitBox EnemyHitBoxes[EnemyKindCount] = {
    {0, 0, 0, 0},        // 0: no kind
    {-15, -55, 15, 20},  // infantry
    {-15, -55, 15, 20},  // reinforced infantry
    {-20, -10, 20, 20},  // fixed camera
    {-20, -10, 20, 20},  // rotating camera
    {-20, -10, 20, 20},  // fixed gun camera
    {-20, -10, 20, 20},  // rotating gun camera
    {-20, -10, 20, 20},  // horizontal drone
    {-20, -10, 20, 20},  // vertical drone
    {-20, -10, 20, 20},  // horizontal gun drone
    {-20, -10, 20, 20},  // vertical gun drone
    {-20, -10, 20, 20},  // turret
    {-14, 0, 14, 24},    // bomb soldier
    {-10, -10, 10, 20},  // mechanical flower
    {-10, -10, 10, 20},  // laser pointer
    {-10, -10, 10, 20},  // discharge tube, up
    {-10, -10, 10, 20},  // discharge tube, down
    {-15, -2, 15, 19},   // slime
    {-15, -40, 15, 20},  // fairy
};

// One name per kind number, in the same order as the hit-box table.
const char* const EnemyKindNames[EnemyKindCount] = {
    "", "歩兵", "強化・歩兵", "固定監視カメラ", "旋回監視カメラ", "固定ガンカメラ", "旋回ガンカメラ",
    "横UAD", "縦UAD", "横ガンUAD", "縦ガンUAD", "タレット", "ボム兵", "マダツボミ",
    "レーザーポインタ", "放電管-上向き", "放電管-下向き", "スライム", "妖精",
};

void SpawnEnemy(int kind, int column, int row, int weapon, int facing, int param1, int param2,
                int initialBehaviour, int normalBehaviour, int attackBehaviour, int alertBehaviour) {
    // Kind 0 is an empty enemy: it holds a slot (one fewer for reinforcements)
    // but is never run or drawn. Unknown kinds would index past the tables.
    if (kind < 0 || kind >= EnemyKindCount) return;
    // A kind-0 enemy also gets here and is set active, so it holds a slot even though nothing runs
    // it.
    int slot = 0;
    while (slot < EnemyPoolSize && EnemyPool[slot].state != EnemyFree) ++slot;
    if (slot == EnemyPoolSize) return;

    Enemy& e = EnemyPool[slot];
    // Resetting the whole record keeps values from the slot's previous occupant from leaking into
    // the new enemy.
    e = Enemy{};
    e.kind = kind;
    // Cells are 40 pixels square: column 2, row 3 gives the position (100, 140).
    e.x = column * 40 + 20;
    e.y = row * 40 + 20;
    e.state = EnemyActive;
    e.facing = facing;
    e.weapon = static_cast<uint8_t>(weapon);
    e.param1 = param1;
    e.param2 = param2;
    e.alpha = 255;
    e.turnTarget = 99;
    // Bullets reach hitClass 0 and above and sparks reach hitClass below 1, so the bomb soldier
    // (0) is the only kind that both can reach.
    e.hitClass = (kind == Infantry || kind == ReinforcedInfantry || kind == MechanicalFlower ||
                  kind == Slime || kind == Fairy)
                     ? 100
                     : kind == BombSoldier ? 0 : -1;
    switch (kind) {
    case Infantry:
    case ReinforcedInfantry:
        e.behaviours[0] = static_cast<uint8_t>(initialBehaviour);
        e.behaviours[1] = static_cast<uint8_t>(normalBehaviour);
        e.behaviours[2] = static_cast<uint8_t>(attackBehaviour);
        e.behaviours[3] = static_cast<uint8_t>(alertBehaviour);
        // Facing 1 is left, and a view angle of 180 degrees looks left.
        e.viewAngle = facing == 1 ? 180.0f : 0.0f;
        break;
    case FixedCamera:
    case RotatingCamera:
    case FixedGunCamera:
    case RotatingGunCamera:
    case LaserPointer:
        e.viewAngle = static_cast<float>(param1);
        e.cycle = facing == 1 ? 1 : 0;
        break;
    case HorizontalUad:
    case VerticalUad:
    case HorizontalGunUad:
    case VerticalGunUad:
        // With 90 degrees pointing down, 30 looks down to the right and 150 down to the left;
        // param2 of 1 gives direction 2 (up), any other value 3 (down).
        e.viewAngle = facing == 1 ? 150.0f : 30.0f;
        e.uadDirection = param2 == 1 ? 2 : 3;
        break;
    case Turret:
        e.viewAngle = facing == 1 ? 180.0f : 0.0f;
        break;
    default:
        break;
    }
}

void UpdateEnemies() {
    bool goggles = EquippedGadget == GadgetGoggles;
    if (goggles) SetDrawBrightness(32, 255, 32);
    for (int slot = 0; slot < EnemyPoolSize; ++slot) {
        const Enemy& e = EnemyPool[slot];
        // Destroyed, knocked-out and asleep enemies still reach their handlers, which keeps them
        // drawn.
        if (e.state <= EnemyFree) continue;
        switch (e.kind) {
        case Infantry:
        case ReinforcedInfantry: UpdateInfantry(slot); break;
        case BombSoldier:
        case MechanicalFlower:
        case Slime:
        case Fairy: UpdateCreature(slot); break;
        default:
            if (e.kind >= FixedCamera && e.kind <= DischargeTubeDown) UpdateMachine(slot);
            break;   // kind 0 and unknown kinds are neither run nor drawn
        }
    }
    // Restores full brightness so drawing after the enemies is not tinted.
    if (goggles) SetDrawBrightness(255, 255, 255);
}

int SwitchOffMachines() {
    int count = 0;
    for (auto& e : EnemyPool)
        if (e.state != EnemyFree && e.kind >= FixedCamera && e.kind <= Turret) {
            e.state = EnemyDestroyed;
            e.aux = 0;
            ++count;
        }
    return count;
}

void ClearEnemies() { std::memset(EnemyPool, 0, sizeof EnemyPool); }
