/*
 * Draws any editor cell code with the game's own pictures by sending it to one of four kinds:
 * start markers, blocks and pickups, lights, or enemy icons. Blocks and lights borrow the last
 * slot of the game's block or light pool. The slot is set up from the code and world cell, run
 * through that pool's own update so it draws itself, and then reset to a default value. Screen
 * positions are the world cell minus the scroll, times CellSize; enemy icons and start markers
 * offset their sheet frames from that corner.
 */
#include "editor/editor_draw.h"

#include "editor/editor_state.h"
#include "editor/stage_editor.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "world/block_behaviour.h"
#include "world/block_kinds.h"
#include "world/blocks.h"

namespace {

// The editor draws through the last slot of each pool: its pools are empty
// while the editor screen is shown.
constexpr int ScratchBlock = BlockPoolSize - 1;
constexpr int ScratchLight = LightPoolSize - 1;

void DrawBlockAt(int code, int column, int row) {
    Block& b = BlockPool[ScratchBlock];
    // UpdateBlock works by pool index, so the slot must be filled first; resetting it afterwards
    // leaves nothing behind for the next cell drawn through it.
    SetUpBlock(b, code, column, row);
    UpdateBlock(ScratchBlock);
    b = Block{};
}

void DrawLightAt(int code, int column, int row) {
    Light& light = LightPool[ScratchLight];
    SetUpLight(light, code, column, row);
    UpdateLight(ScratchLight);
    light = Light{};
}

// The frame of a camera's icon by its first view angle.
void CameraFrame(int angle, int* sx, int* sy) {
    // The thresholds 45, 60, 75, 105, 120 and 130 pick one of seven 80 x 80 frames laid out three
    // to a row. For example, angle 90 falls in 75..104 and picks (80, 80). Frame (0, 0) is never
    // chosen.
    if (angle < 45) *sx = 80, *sy = 0;
    else if (angle < 60) *sx = 160, *sy = 0;
    else if (angle < 75) *sx = 0, *sy = 80;
    else if (angle < 105) *sx = 80, *sy = 80;
    else if (angle < 120) *sx = 160, *sy = 80;
    else if (angle < 130) *sx = 0, *sy = 160;
    else *sx = 80, *sy = 160;
}

}  // namespace

void DrawEnemyIcon(int slot, int x, int y) {
    // Slots outside 0..EnemySetupCount-1 draw nothing.
    if (slot < 0 || slot >= EnemySetupCount) return;
    const EditorEnemySlot& e = EditorEnemySlots[slot];
    // Only a facing of 1 is drawn mirrored.
    int mirrored = e.facing == 1;
    int sx = 0, sy = 0;
    switch (e.kind) {
    case 1:
    case 2: DrawImageRegion(x - 40, y - 55, 0, 0, 120, 108, EnemySheet[SheetInfantry1], 1, mirrored); break;
    case 3:
    case 4:
    case 5:
    case 6:
        CameraFrame(e.param1, &sx, &sy);
        // Kinds 3 and 4 use the camera sheet and 5 and 6 the gun-camera sheet; all four pick their
        // frame from param1 read as a view angle.
        DrawImageRegion(x - 20, y - 25, sx, sy, 80, 80, EnemySheet[e.kind <= 4 ? SheetCamera : SheetGunCamera], 1, 0);
        break;
    case 7:
    case 8:
    case 9:
    case 10: DrawImageRegion(x - 20, y - 25, 0, 0, 80, 80, EnemySheet[SheetDrone], 1, mirrored); break;
    case 11: DrawImageRegion(x - 30, y - 5, 0, 0, 100, 40, EnemySheet[SheetTurret], 1, mirrored); break;
    case 12: DrawImageRegion(x, y + 9, 160, 0, 40, 40, EnemySheet[SheetBomb], 1, 0); break;
    case 13: DrawImageRegion(x + 10, y - 3, 0, 0, 40, 40, EnemySheet[SheetFlower], 1, mirrored); break;
    case 14: DrawImageRegion(x, y - 10, 0, 0, 40, 40, EnemySheet[SheetLaserPointer], 1, mirrored); break;
    case 15: DrawImageRegion(x, y, 0, 0, 40, 40, EnemySheet[SheetDischargeTube], 1, 0); break;
    case 16: DrawImageRegion(x, y, 0, 120, 40, 40, EnemySheet[SheetDischargeTube], 1, 0); break;
    case 17: DrawImageRegion(x, y + 8, 0, 0, 40, 40, EnemySheet[SheetSlime], 1, mirrored); break;
    case 18:
        // Two sheets at the same spot; the second is drawn over the first.
        DrawImageRegion(x - 30, y - 50, 0, 0, 120, 108, EnemySheet[SheetFairy2], 1, mirrored);
        DrawImageRegion(x - 30, y - 50, 0, 0, 120, 108, EnemySheet[SheetFairy1], 1, mirrored);
        break;
    // Unknown kinds, including 0, draw nothing.
    default: break;
    }
}

void DrawStartMarker(const StageEditor& editor, int look, int x, int y) {
    // Looks sit side by side 120 pixels apart, so look 1 starts at source x 120; the frame is
    // drawn 40 left and 55 up so the figure stands over its cell.
    DrawImageRegion(x - 40, y - 55, look * 120, 0, 120, 108, editor.startMarkerSheet, 1, 0);
}

void DrawEditorCell(const StageEditor& editor, int code, int column, int row) {
    int x = (column - ScrollX) * CellSize;
    int y = (row - ScrollY) * CellSize;
    // Start codes are tested first. Blocks, pickups and lights get the world cell, which their
    // setup takes; markers and enemies get the screen position. A code in none of the ranges draws
    // nothing.
    if (code == StartCellFirstHeroine || code == StartCellSecondHeroine)
        DrawStartMarker(editor, code - StartCellFirstHeroine, x, y);
    else if ((code >= 1 && code <= BlockKindGoal) || (code >= PickupFirst && code <= PickupLast))
        DrawBlockAt(code, column, row);
    else if (code >= LightKindFirst && code <= LightKindLast)
        DrawLightAt(code, column, row);
    else if (code >= EnemyCellFirst && code < EnemyCellFirst + EnemySetupCount)
        DrawEnemyIcon(code - EnemyCellFirst, x, y);
}
