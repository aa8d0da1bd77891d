/*
 * Turns a raw room image into a RoomCells. It reads the room's size in screens, then scans every
 * cell of the fixed map grid. Each value is sorted into exit doors, the start cell, ladders, pipes
 * or solid blocks. The hit box of a solid block is spread over every cell it covers through
 * MarkSolid, which also records standable tops, hurting cells, shutters and jump pads. Empty
 * cells, light kinds, and glass, breakable and steel blocks leave no mark.
 */
#include "tools/shipcheck/room_cells.h"

#include "world/block_kinds.h"

namespace shipcheck {

namespace {

// The plain shutter, plus nine story shutters starting at StoryShutterFirst.
bool IsShutter(int v) { return v == BlockKindShutter || (v >= StoryShutterFirst && v <= StoryShutterFirst + 8); }
bool IsPad(int v) { return v >= BlockKindJumpPadLow && v <= BlockKindJumpPadHigh; }
// The four spike kinds starting at BlockKindSpikesUp, plus the electric block.
bool Hurts(int v) { return (v >= BlockKindSpikesUp && v <= BlockKindSpikesUp + 3) || v == BlockKindElectric; }

// Marks the cells a solid block's hit box covers; the top row of a box that
// starts at its cell's top edge is somewhere to stand.
void MarkSolid(RoomCells* room, int col, int row, int v, const BlockKindInfo& k) {
    // An empty or inverted box marks nothing.
    if (k.right <= k.left || k.bottom <= k.top) return;
    // The pixel bounds are inclusive (right - 1), so a box exactly one cell wide covers only its
    // own column. A box offset past its cell's edge spills into the neighbour cell.
    int x0 = col * CellSize + k.left, x1 = col * CellSize + k.right - 1;
    int y0 = row * CellSize + k.top, y1 = row * CellSize + k.bottom - 1;
    for (int c = x0 / CellSize; c <= x1 / CellSize; ++c)
        for (int r = y0 / CellSize; r <= y1 / CellSize; ++r) {
            // Covered cells beyond the map grid are dropped.
            if (c >= MapColumns || r >= MapRows) continue;
            room->solid[c][r] = 1;
            if (Hurts(v)) room->hurts[c][r] = 1;
            if (IsShutter(v)) room->shutter[c][r] = static_cast<uint8_t>(v);
            // Only the box's top row can be stood on, and only when that top lies on a cell
            // boundary. A box that starts partway down its cell gives no standable top, and
            // neither does a hurting block.
            if (r == y0 / CellSize && y0 % CellSize == 0 && !Hurts(v)) room->standTop[c][r] = 1;
            // A jump pad is recorded on its top row whether or not the top is aligned to a cell
            // boundary.
            if (r == y0 / CellSize && IsPad(v)) room->pad[c][r] = static_cast<uint8_t>(v);
        }
}

}  // namespace

bool InRoom(const RoomCells& room, int col, int row) {
    return col >= 0 && col < room.widthCells && row >= 0 && row < room.heightCells;
}

// The room is reset first, so a RoomCells can be reused without keeping old marks.
void ReadRoomCells(const std::string& name, const uint8_t* image, RoomCells* room) {
    *room = RoomCells{};
    room->name = name;
    room->widthCells = image[RoomWidthOffset] * CellsPerScreenX;
    room->heightCells = image[RoomHeightOffset] * CellsPerScreenY;
    // The whole fixed grid is scanned, including cells beyond widthCells and heightCells.
    for (int r = 0; r < MapRows; ++r)
        for (int c = 0; c < MapColumns; ++c) {
            int v = image[RoomCellOffset(c, r)];
            room->value[c][r] = static_cast<uint8_t>(v);
            // Value 0 and light kinds are skipped before any other test.
            if (v == 0 || v >= LightKindFirst) continue;
            if (v >= ExitDoorFirst && v <= ExitDoorLast) {
                // The door's value is stored as its number, at the cell that holds it.
                room->doors.push_back({v, c, r});
            } else if (v == StartCellFirstHeroine || v == StartCellSecondHeroine) {
                // If several start cells exist, the last one in the row-by-row scan wins.
                room->hasStart = true;
                room->startCol = c;
                room->startRow = r;
            } else if (v == BlockKindLadder) {
                room->ladder[c][r] = 1;
            } else if (v >= BlockKindPipeFirst && v <= BlockKindPipeLast) {
                room->pipe[c][r] = 1;
            } else if (v == BlockKindGlass || v == BlockKindBreakable || v == BlockKindSteel) {
                // Her rounds break them: they close no way for good.
            } else {
                const BlockKindInfo& k = BlockKindOf(v);
                // Non-solid kinds, and kinds placed at the heroine's start, mark nothing.
                if (k.solid && k.placement != PlaceHeroineStart) MarkSolid(room, c, r, v, k);
            }
        }
}

}  // namespace shipcheck
