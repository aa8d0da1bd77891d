/*
 * Lists every room a briefing-map junction can lead to by a breadth-first search over the map
 * cursor's positions, starting from (0, 0). Press models one key: it moves the cursor according to
 * the node's exit kind and picks a byte from the node's destinations. FixedRooms replaces that
 * choice for the junction and direction pairs it lists. Otherwise DestinationRoom turns the byte
 * into an area and room. A cursor position is queued only the first time it is seen, so the search
 * ends after at most six positions.
 */
#include "tools/shipcheck/map_ways.h"

#include "flow/briefing_pages.h"
#include "flow/ship_map.h"

namespace shipcheck {

namespace {

// The enumerator values index DirectionNames, so the two must stay in the same order.
enum Direction { GoLeft, GoRight, GoUp, GoDown };
const char* const DirectionNames[] = {"left", "right", "up", "down"};

// Junctions whose room in one direction is fixed, as the briefing keeps them.
struct FixedRoom {
    int nodeArea, node;
    Direction direction;
    int area, room;
};
constexpr FixedRoom FixedRooms[] = {
    {0, 3, GoLeft, 0, 3}, {1, 6, GoLeft, 1, 9}, {4, 5, GoLeft, 0, 4},
    {3, 9, GoLeft, 3, 1}, {6, 3, GoLeft, 6, 6}, {2, 5, GoUp, 2, 3},
};

// col is 0..1 and row is 0..2, which matches the seen[2][3] grid.
struct Cursor {
    int col, row;
};

// The briefing's press: new cursor and destination byte by exit kind.
Cursor Press(const ShipNode& n, Cursor c, Direction d, int* destination) {
    const uint8_t* b = n.destinations;
    int kind = n.exitKind;
    switch (d) {
    case GoLeft:
        c.col = 0;
        *destination = kind == 5 ? b[c.row == 0 ? 0 : c.row == 1 ? 2 : 4] : b[c.row == 0 ? 0 : 2];
        break;
    case GoRight:
        // For kind 5 the column stays 0 and the bytes are 0, 2 and 5. For other kinds the cursor
        // moves to column 1 and picks byte 1 or 3.
        c.col = kind == 5 ? 0 : 1;
        *destination = kind == 5 ? b[c.row == 0 ? 0 : c.row == 1 ? 2 : 5] : b[c.row == 0 ? 1 : 3];
        break;
    case GoUp:
        if (kind == 4) c.col = 0;
        // For kind 5 the cursor steps up one row, stopping at 0. Every other kind jumps to row 0.
        c.row = kind == 5 ? (c.row > 0 ? c.row - 1 : 0) : 0;
        *destination = c.row == 1 ? b[2] : b[c.col == 0 ? 0 : 1];
        break;
    case GoDown:
        // For example, kind 5 at row 1 steps to row 2 and picks byte 4. Other kinds go to row 1
        // and pick byte 2 or 3 by column.
        c.row = kind == 5 ? (c.row < 2 ? c.row + 1 : 2) : 1;
        *destination = c.row == 2 ? b[4] : b[c.col == 0 ? 2 : 3];
        break;
    }
    return c;
}

}  // namespace

std::vector<MapWay> WaysFromNode(int area, int node) {
    std::vector<MapWay> ways;
    int index = ShipNodeIndex(area, node);
    // A node the map does not know gives no ways.
    if (index < 0) return ways;
    const ShipNode& n = ShipNodes[index];
    // Every cursor the presses can reach, from the map's opening (0, 0).
    struct Visit {
        Cursor cursor;
        std::string keys;
    };
    // open is both the queue and the visited list. It is read by index because push_back inside
    // the loop can reallocate it, which would break a range-for.
    std::vector<Visit> open{{{0, 0}, ""}};
    bool seen[2][3] = {};
    seen[0][0] = true;
    for (size_t i = 0; i < open.size(); ++i)
        for (Direction d : {GoLeft, GoRight, GoUp, GoDown}) {
            bool sideways = d == GoLeft || d == GoRight;
            if (sideways ? !ExitAllowsSideways(n.exitKind) : !ExitAllowsUpDown(n.exitKind)) continue;
            int destination = 0;
            Cursor c = Press(n, open[i].cursor, d, &destination);
            // doorIndex is 2*row + col for rows 0 and 1, and 4 for row 2. For example, cursor (1,
            // 1) gives door 3.
            MapWay way{"", 0, 0, c.row >= 2 ? 4 : 2 * c.row + (c.col ? 1 : 0)};
            bool fixed = false;
            for (const FixedRoom& f : FixedRooms)
                if (f.nodeArea == area && f.node == node && f.direction == d) way.area = f.area, way.room = f.room, fixed = true;
            // A press whose destination resolves to no room is dropped, and its cursor is not
            // queued, so nothing beyond it is explored.
            if (!fixed && !DestinationRoom(area, destination, &way.area, &way.room)) continue;
            std::string keys = open[i].keys + (open[i].keys.empty() ? "" : ", ") + DirectionNames[d];
            way.keys = keys;
            ways.push_back(way);
            // Every resolved press is recorded, even onto a cursor already seen, so one room can
            // appear under several key sequences. Only exploration is deduplicated.
            if (!seen[c.col][c.row]) {
                seen[c.col][c.row] = true;
                open.push_back({c, keys});
            }
        }
    return ways;
}

}  // namespace shipcheck
