// A room seen cell by cell, the way the ship checker needs it: which cells
// stop her body, which tops she can stand on, which hurt, where the ladders,
// pipes and jump pads are, where her start cell and the exit doors stand,
// and which shutters close which cells. Glass and breakable boxes stop
// nobody for good (her rounds break them), so they count as open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/room_image.h"

namespace shipcheck {

struct DoorCell {
    int number;      // 1..9
    int col, row;    // the door's upper cell (the one holding its number)
};

struct RoomCells {
    std::string name;                 // "1-1", "m_3-5"
    int widthCells = 0, heightCells = 0;
    uint8_t value[MapColumns][MapRows] = {};
    uint8_t solid[MapColumns][MapRows] = {};     // a block stops her here
    uint8_t standTop[MapColumns][MapRows] = {};  // a solid cell whose top she can stand on
    uint8_t hurts[MapColumns][MapRows] = {};     // spikes and electric blocks
    uint8_t ladder[MapColumns][MapRows] = {};
    uint8_t pipe[MapColumns][MapRows] = {};
    uint8_t pad[MapColumns][MapRows] = {};       // jump pad kind (83..85) under this cell's top
    uint8_t shutter[MapColumns][MapRows] = {};   // shutter kind (58, 66..74) closing this cell
    std::vector<DoorCell> doors;
    bool hasStart = false;
    int startCol = 0, startRow = 0;
};

// Builds the cell view of a room image. The first heroine's start cell is 95,
// the second's 96; either counts as the room's start.
void ReadRoomCells(const std::string& name, const uint8_t* image, RoomCells* room);

// Cells outside the room (beyond its width and height in screens) stop her
// at the sides and the top; below the room she has fallen out of it.
bool InRoom(const RoomCells& room, int col, int row);

}  // namespace shipcheck
