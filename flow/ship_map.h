// The ship map of the briefing: its junctions (nodes) with their map
// positions, the rooms next to them and the rooms reachable from them in each
// direction, and its rooms with their names and map markers.
#pragma once

#include <cstdint>

#include "shell/save_record.h"

constexpr int NoDestination = 255;

struct ShipNode {
    int x, y;               // position on the 1600-pixel map
    int icon;               // icon kind on the status panel sheet
    int exitKind;           // which keys move away from it
    int16_t adjacentRooms[4];   // room codes area x 100 + room, both from 1; 0 = none
    uint8_t destinations[6];    // N0..N5: room from 1 within the area, or area x 10 + room
                                // (both from 1) when 15 or more; 255 = none
};

struct ShipRoom {
    const char* name;       // Shift-JIS
    int markerX, markerY;
    int markerKind;
};

extern const ShipNode ShipNodes[ShipNodeCount];
extern const ShipRoom ShipRooms[ShipRoomCount];

// Index of node (area, node) and of room (area, room) in the tables; -1 when
// there is no such node or room.
int ShipNodeIndex(int area, int node);
int ShipRoomIndex(int area, int room);

// The room a destination byte of a node in the given area names: area and
// room, both from 0. False for "no destination".
bool DestinationRoom(int nodeArea, int destination, int* area, int* room);
