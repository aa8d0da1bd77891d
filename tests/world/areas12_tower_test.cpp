// The last leg of the general quarters, played by recorded input from the
// save slot the earlier legs leave at the briefing of node 2-5: the great
// salon 2-9 and the control room 2-10 with every target shot, each left by
// its far door unseen and unhurt, the blue card key from the crew roster's
// event, and on from the briefing at node 2-7 into the connecting bridge 3-1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/replay.h"
#include "tests/world/full_clear_checks.h"

namespace {

using fullclear::RoomExit;

constexpr int BlueCardKey = 62;   // story item byte of the connecting bridge's card key

const std::vector<RoomExit> Exits = {
    {2965, 1, 8, 3, true, "2-9, by door 2"},
    {4545, 1, 9, 2, true, "2-10, by door 2 after the crew roster's words"},
};

// The briefing after the control room: node 2-7, the junction before the
// connecting bridge (area and node, both counted from 0).
constexpr int BridgeArea = 1, BridgeNode = 6;

// The home folder the run continues in: the save slot a player leaves who
// played the new game's first leg and the holds, quitting at each briefing
// (node 2-4, then node 2-5, with 2-7, 2-8 and 2-11 behind her).
harness::ReplaySetup TowerStart() {
    harness::ReplaySetup setup;
    setup.input = "areas12_tower";
    setup.home = harness::PlayWholeReplay("areas12_holds", harness::PlayWholeReplay("areas12_clear"));
    return setup;
}

TEST(Areas12Tower, TheSalonAndTheControlRoomAreLeftByTheirFarDoorsWithAllTargetsDown) {
    ASSERT_TRUE(harness::StartReplay(TowerStart()));
    fullclear::ExpectLeftByDoors(Exits, 100);

    std::string briefing = harness::ReplayDumpAfter(Exits.back().frame + 55);
    EXPECT_TRUE(harness::DumpHas(briefing, "SceneState\": 12,"));
    EXPECT_EQ(harness::DumpNumber(briefing, "MissionArea"), BridgeArea) << "at node 2-7";
    EXPECT_EQ(harness::DumpNumber(briefing, "MissionRoom"), BridgeNode) << "at node 2-7";
    std::vector<int> saved = harness::DumpNumbers(briefing, "SavedProgress");
    ASSERT_GT(saved.size(), size_t{BlueCardKey});
    EXPECT_EQ(saved[BlueCardKey], 1) << "the connecting bridge's card key is hers";
    fullclear::ExpectMarkedCleared(saved, Exits);

    // From node 2-7 on over to the connecting bridge: she stands in 3-1,
    // playing, where the general quarters' clear ends.
    std::string bridge = harness::ReplayDumpAfter(harness::ReplayInputFrames());
    EXPECT_TRUE(harness::DumpHas(bridge, "SceneState\": 10,"));
    EXPECT_EQ(harness::DumpNumber(bridge, "AreaNo"), 2);
    EXPECT_EQ(harness::DumpNumber(bridge, "RoomNo"), 0);
    EXPECT_EQ(harness::DumpNumber(bridge, "PlayerState"), 0) << "standing free at the door she came in by";
    EXPECT_EQ(harness::DumpNumber(bridge, "TimesDetected"), 0);
}

}  // namespace
