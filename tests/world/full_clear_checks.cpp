/*
 * Checks each exit against the replay's state dump just after that exit's frame, read back field
 * by field by name, then checks the saved record at offsets built from each room's index across
 * the whole ship.
 */
#include "tests/world/full_clear_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/save_record.h"
#include "tests/support/replay.h"

namespace fullclear {
namespace {

constexpr int LeftByDoor = 40;   // PlayerState while she goes through a door
constexpr int RoomCleared = 3;   // map state of a room with every target destroyed

// Adds the room to its area's first index, so each room of the ship has its own byte in the save
// record's per-room runs.
int ShipRoom(const RoomExit& e) { return FirstRoomOfArea[e.area] + e.room; }

}  // namespace

void ExpectLeftByDoors(const std::vector<RoomExit>& exits, int leastHP) {
    for (const RoomExit& e : exits) {
        std::string leaving = harness::ReplayDumpAfter(e.frame);
        EXPECT_EQ(harness::DumpNumber(leaving, "AreaNo"), e.area) << e.name;
        EXPECT_EQ(harness::DumpNumber(leaving, "RoomNo"), e.room) << e.name;
        EXPECT_EQ(harness::DumpNumber(leaving, "PlayerState"), LeftByDoor) << e.name << " left by a door";
        EXPECT_GE(harness::DumpNumber(leaving, "PlayerHP"), leastHP) << e.name;
        EXPECT_EQ(harness::DumpNumber(leaving, "TimesDetected"), 0) << e.name;
        EXPECT_EQ(harness::DumpNumber(leaving, "TargetsInRoom"), e.targets) << e.name;
        if (e.clears) {
            EXPECT_EQ(harness::DumpNumber(leaving, "TargetsDestroyed"), e.targets) << e.name;
        }
    }
}

void ExpectMarkedCleared(const std::vector<int>& saved, const std::vector<RoomExit>& exits) {
    // A shorter record would make the indexing below read past its end, so the test stops here.
    ASSERT_EQ(saved.size(), size_t{ProgressBytes});
    for (const RoomExit& e : exits) {
        // Every exit's room is checked, not only the visits that cleared it.
        EXPECT_EQ(saved[SaveRoomStatesFirst + ShipRoom(e)], RoomCleared) << e.name << " marked cleared on the map";
        EXPECT_EQ(saved[SaveBestTargetsFirst + ShipRoom(e)], e.targets) << e.name << " best targets";
    }
}

}  // namespace fullclear
