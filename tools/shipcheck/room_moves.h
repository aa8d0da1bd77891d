// Where she can get to inside a room, enemies aside: a search over the spots
// she can hold (standing, on a ladder, hanging from a pipe) linked by the
// moves of her controls: walking, falling, the full jump and its ledge
// catch, ladders, pipes and jump pads. Wedged in a shaft she only holds still
// or slides down, and the jump key lets her drop, so a wedge reaches nothing
// a fall does not. Its reach in cells follows the heroine's own jump,
// gravity and launch numbers; the movement test plays the real heroine
// through small rooms on both sides of each reach to hold the two together.
#pragma once

#include <vector>

#include "tools/shipcheck/room_cells.h"

namespace shipcheck {

// How far her moves carry her, in cells.
struct MoveReach {
    int jumpRise = 3;         // cells her feet rise in a full jump
    int jumpAcross = 3;       // cells across a full jump carries her at that height
    int ledgeRise = 5;        // a ledge whose top is this many cells above her floor can be caught
    int pipeRise = 5;         // a pipe this many rows above the row of her body can be caught
    int padRise[3] = {5, 8, 12};       // jump pads 83, 84, 85: the highest top she lands on
    int padLedgeRise[3] = {7, 10, 13}; // and the highest ledge she catches on the way up
    int padAcross = 4;
};
extern const MoveReach HeroineReach;

enum SpotKind { Standing, OnLadder, OnPipe };

struct Spot {
    SpotKind kind;
    int col, row;   // standing and on a ladder: the cell of her body (her head is the cell above);
                    // on a pipe: the pipe's cell
};

// Which shutters stand open: bit k for story shutter 66 + k; bit 9 for the
// plain shutter that a shutter key opens.
using OpenShutters = unsigned;
constexpr OpenShutters AllShuttersOpen = 0x3ff;

struct RoomReach {
    // Spots reached, indexed [kind][col][row].
    std::vector<uint8_t> reached;
    bool Reached(SpotKind kind, int col, int row) const;
    // She can stand in front of the door (and so go through it).
    bool ReachesDoor(const RoomCells& room, const DoorCell& door) const;
    // She can touch the cell: a pickup there is hers.
    bool Touches(int col, int row) const;
    // She stands (not in the air) inside the zone of a story trigger in the
    // cell: the zone reaches two cells below the trigger's own, and her
    // reach overlaps it from a floor up to three cells below the trigger.
    bool StandsInTrigger(int col, int row) const;
};

// Everything reachable from standing at (col, row).
RoomReach ReachFrom(const RoomCells& room, int col, int row, OpenShutters open,
                    const MoveReach& reach = HeroineReach);

// Where she stands when she comes in at the door: the cell below its number.
Spot ArrivalSpot(const DoorCell& door);
// She has ground under her feet at a standing spot.
bool HasGround(const RoomCells& room, int col, int row, OpenShutters open = 0);

}  // namespace shipcheck
