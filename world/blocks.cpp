/*
 * Owns the block and light pools. Placing a cell fills the first free slot from the kind table,
 * the per-frame passes visit the slots in use, and a room reset zeroes both pools. BlockCount only
 * grows between clears, so the block pass stops just past the highest slot filled since the last
 * clear.
 */
#include "world/blocks.h"

#include <cstring>

#include "shell/game_state.h"
#include "world/block_behaviour.h"
#include "world/block_kinds.h"

Block BlockPool[BlockPoolSize];
int BlockCount = 0;
Light LightPool[LightPoolSize];

void SetUpBlock(Block& b, int kind, int column, int row) {
    // Zeroing first wipes every counter left by a previous occupant. Only then does the kind's row
    // set the solid flag and hit box, so InitialiseBlock sees them.
    b = Block{};
    b.Kind = kind;
    b.Column = column;
    b.Row = row;
    b.X = b.HomeX = CellSize * column;
    b.Y = b.HomeY = CellSize * row;
    b.InUse = 1;
    const BlockKindInfo& info = BlockKindOf(kind);
    b.Solid = info.solid;
    b.Left = info.left;
    b.Top = info.top;
    b.Right = info.right;
    b.Bottom = info.bottom;
    InitialiseBlock(b);
}

void SetUpLight(Light& light, int kind, int column, int row) {
    light = Light{};
    light.Kind = kind;
    light.Column = column;
    light.Row = row;
    light.X = light.HomeX = CellSize * column;
    light.Y = light.HomeY = CellSize * row;
    light.InUse = 1;
}

void PlaceBlock(int kind, int column, int row, int) {
    int slot = 0;
    while (slot < BlockPoolSize && BlockPool[slot].InUse != 0) ++slot;
    if (slot == BlockPoolSize) return;

    SetUpBlock(BlockPool[slot], kind, column, row);
    // BlockCount stays one past the highest slot ever filled; filling slot 4 while BlockCount is
    // 10 leaves it at 10.
    if (slot >= BlockCount) BlockCount = slot + 1;
}

void PlaceLight(int kind, int column, int row, int) {
    for (auto& light : LightPool) {
        if (light.InUse != 0) continue;
        SetUpLight(light, kind, column, row);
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
