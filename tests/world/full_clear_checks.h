// Checks shared by the legs of the full-clear replays: each leg plays rooms by
// recorded input and leaves each by a door, unseen, with its targets shot, and
// the briefing that follows marks those rooms cleared on the map.
#pragma once

#include <vector>

namespace fullclear {

struct RoomExit {
    long frame;      // the frame she is going through the door
    int area, room;  // the room, both counted from 0
    int targets;     // the room's targets
    bool clears;     // all of them shot on this visit (a room walked through again
                     // has its targets back, but the map keeps it cleared)
    const char* name;
};

// Plays on to each exit in turn: she is going out by a door of that room,
// never seen, with at least `leastHP`, and on the visit that clears the room
// every target is down.
void ExpectLeftByDoors(const std::vector<RoomExit>& exits, int leastHP);

// The save record marks every room the exits name as cleared on the map, with
// all its targets as its best.
void ExpectMarkedCleared(const std::vector<int>& saved, const std::vector<RoomExit>& exits);

}  // namespace fullclear
