// The whole ship as the checker reads it: both heroines' room files, the
// three stage tables, the story scripts that exist, the rooms not built yet
// and the doors a room only lets her through one way.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/save_record.h"
#include "tools/shipcheck/room_cells.h"
#include "world/stage_tables.h"

namespace shipcheck {

constexpr int Heroines = 2;

struct ShipRoomFile {
    bool present = false;
    std::vector<uint8_t> image;
    RoomCells cells;
};

struct Ship {
    ShipRoomFile rooms[Heroines][ShipRoomCount];   // by heroine and room index
    uint8_t door[AreaCount][MaxRoomsPerArea][5] = {};
    uint8_t event[AreaCount][MaxRoomsPerArea][2] = {};
    uint8_t cinema[AreaCount][MaxRoomsPerArea][2] = {};
    std::set<std::string> unbuilt;                  // room names ("2-4", "m_3-5") still to build
    std::map<int, std::vector<int>> scriptKeyItems; // event scripts that exist, with the key-item bytes they hand out
    std::set<std::string> oneWay;                   // "ROOM FROM TO": door TO is not meant to be reached from door FROM
};

// "1-1" for the first heroine's first room, "m_2-10" for the second
// heroine's tenth room of area 2.
std::string RoomName(int heroine, int area, int room);
int RoomArea(int roomIndex);
int RoomInArea(int roomIndex);

// The room is built: it has a file and is not on the unbuilt list.
bool Built(const Ship& ship, int heroine, int roomIndex);

// Reads the compiled ship from a content folder (bin/ rooms and tables,
// evx/ scripts), the unbuilt list and the one-way list (plain text, one
// entry a line, '#' comments). Problems reading them are added to errors.
void LoadShip(const std::string& contentDir, const std::string& unbuiltList, const std::string& oneWayList,
              Ship* ship, std::vector<std::string>* errors);

// Puts a room image into the ship in place of its file (the checker's tests
// plant breaches this way).
void SetRoom(Ship* ship, int heroine, int roomIndex, const std::vector<uint8_t>& image);

}  // namespace shipcheck
