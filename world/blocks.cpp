#include "world/blocks.h"

#include <cstring>

#include "shell/game_state.h"
#include "world/block_behaviour.h"

Block BlockPool[BlockPoolSize];
int BlockCount = 0;
Light LightPool[LightPoolSize];

namespace {

struct HitBox {
    uint8_t solid;
    int left, top, right, bottom;
};

// Solid flag and hit box of a freshly placed block, by kind.
HitBox HitBoxForKind(int k) {
    auto in = [k](int lo, int hi) { return k >= lo && k <= hi; };
    if (in(1, 13) || in(15, 18)) return {0, 0, 0, 0, 0};          // doors, devices, triggers
    if (k == 14) return {1, 0, 0, 0, 0};
    if (k == 20) return {0, 5, 5, 35, 65};                         // target
    if (in(21, 29)) return {1, 0, 0, 40, 40};
    if (in(30, 34)) return {1, 0, 0, 40, 20};
    if (in(35, 37) || k == 56 || k == 57 || k == 75 || k == 76 || k == 78) return {1, 0, 0, 80, 40};
    if (in(38, 40)) return {1, 0, 0, 120, 40};
    if (in(41, 43) || k == 58 || k == 66 || in(69, 74) || k == 82 || k == 90) return {1, 0, 0, 40, 80};
    if (in(44, 46) || k == 67 || k == 68) return {1, 0, 0, 40, 120};
    if (in(47, 55)) return {1, 0, 0, 80, 80};
    if (k == 59 || k == 60 || k == 77 || in(79, 81) || k == 89 || k == 91) return {1, 0, 0, 40, 40};
    if (k == 61 || k == 62) return {1, 0, 0, 80, 20};
    if (k == 64) return {0, 0, 0, 0, 0};                           // hiding space
    if (k == 65) return {0, 0, 0, 40, 40};                         // ladder
    if (in(83, 85)) return {1, 0, 0, 80, 40};                      // jump pads
    if (k == 86) return {0, 30, 20, 40, 25};                       // pipe ends and pipe
    if (k == 87) return {0, 0, 20, 40, 25};
    if (k == 88) return {0, 0, 20, 20, 25};
    if (in(99, 120) || in(130, 139) || in(141, 189)) return {0, 0, 0, 0, 0};
    return {1, 0, 0, 0, 0};
}

}  // namespace

void PlaceBlock(int kind, int column, int row, int) {
    int slot = 0;
    while (slot < BlockPoolSize && BlockPool[slot].InUse != 0) ++slot;
    if (slot == BlockPoolSize) return;

    Block& b = BlockPool[slot];
    b = Block{};
    b.Kind = kind;
    b.Column = column;
    b.Row = row;
    b.X = b.HomeX = CellSize * column;
    b.Y = b.HomeY = CellSize * row;
    b.InUse = 1;
    HitBox box = HitBoxForKind(kind);
    b.Solid = box.solid;
    b.Left = box.left;
    b.Top = box.top;
    b.Right = box.right;
    b.Bottom = box.bottom;
    InitialiseBlock(b);
    if (slot >= BlockCount) BlockCount = slot + 1;
}

void PlaceLight(int kind, int column, int row, int) {
    for (auto& light : LightPool) {
        if (light.InUse != 0) continue;
        light = Light{};
        light.Kind = kind;
        light.Column = column;
        light.Row = row;
        light.X = light.HomeX = CellSize * column;
        light.Y = light.HomeY = CellSize * row;
        light.InUse = 1;
        return;
    }
}

void BlockPass() {
    for (int slot = 0; slot < BlockCount; ++slot)
        if (BlockPool[slot].InUse > 0) UpdateBlock(slot);
}

void LightPass() {
    for (int slot = 0; slot < LightPoolSize; ++slot)
        if (LightPool[slot].InUse > 0) UpdateLight(slot);
}

void ClearBlocksAndLights() {
    std::memset(BlockPool, 0, sizeof BlockPool);
    std::memset(LightPool, 0, sizeof LightPool);
    BlockCount = 0;
}
