// What each kind of block does every frame: its drawing, its timers and its
// effect on the heroine; and the same for lights.
#pragma once

#include "world/blocks.h"

// Kind-specific starting values of a block just placed (timers, phases).
void InitialiseBlock(Block& block);
// Updates and draws the block in the slot. In the editor (scene 50) it only draws.
void UpdateBlock(int slot);
// Updates and draws the light in the slot.
void UpdateLight(int slot);
// The image of a tile sheet group in the current area (a sheet is named after
// its first kind; the decoration sheets are 100 and 110, the item sheet
// ItemSheetGroup); -1 for a group without a sheet.
int TileSheetOf(int group);
// True while blocks only draw, as in the stage editor's map.
bool BlocksOnlyDraw();
