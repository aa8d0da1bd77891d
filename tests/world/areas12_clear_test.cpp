// A new game played by recorded input through every room of the stern and on
// into the general quarters in the story's order, every target shot: each
// room left by a door with all its targets down, in a state to go on, unseen,
// and at the last briefing the map marking every room played as cleared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/save_record.h"
#include "tests/support/replay.h"
#include "tests/world/full_clear_checks.h"

namespace {

using fullclear::RoomExit;

constexpr int RedCardKey = 61;   // story item byte of the crew square's card key

// What the slot she ends in must hold for the next leg of the clear, which
// continues it, to play the same: the metal rounds chosen, no gadget worn,
// the tranquilliser and metal rounds owned and no other ammunition, and at
// least this many of each.
constexpr int MetalRounds = 2, NoGadget = 0, NotOwned = 255;
constexpr bool AmmoOwned[SavedAmmoTypes] = {true, false, true};
constexpr int LeastRoundsHandedOn = 5;

const std::vector<RoomExit> Exits = {
    {7288, 0, 0, 1, true, "1-1"},
    {8094, 0, 1, 2, true, "1-2"},
    {9380, 0, 2, 3, true, "1-3, by the catwalk door"},
    {10396, 0, 4, 2, true, "1-5"},
    {11010, 0, 2, 3, false, "1-3 again, by the far door"},
    {13642, 0, 3, 2, true, "1-4"},
    {15648, 1, 0, 2, true, "2-1"},
    {17408, 1, 2, 3, true, "2-3, back by its only door"},
    {18383, 1, 3, 2, true, "2-4, by the far door"},
    {18608, 1, 4, 4, false, "2-5, straight back out by door 1 with its metal rounds"},
    {18833, 1, 4, 4, false, "2-5, a second time out by door 1"},
    {19058, 1, 4, 4, false, "2-5, a third time out by door 1"},
    {19283, 1, 4, 4, false, "2-5, a fourth time out by door 1"},
    {20301, 1, 4, 4, true, "2-5 at last, by the far door"},
    {20972, 1, 5, 2, true, "2-6, in by door 2 and out by door 1"},
    {21337, 1, 1, 2, true, "2-2, in and out by door 2"},
    {21937, 1, 5, 2, false, "2-6 again, in by door 1 and out by door 2"},
};

// Where the run ends: the briefing after the last room, and the map node it
// opens on (area and node, both counted from 0).
constexpr int FinalArea = 1, FinalNode = 3;
constexpr const char* FinalPlace = "at node 2-4, the junction of the holds";

TEST(Areas12Clear, EveryRoomIsLeftByADoorWithAllItsTargetsDown) {
    harness::ReplaySetup setup;
    setup.input = "areas12_clear";
    ASSERT_TRUE(harness::StartReplay(setup));
    fullclear::ExpectLeftByDoors(Exits, 50);
    std::string briefing = harness::ReplayDumpAfter(Exits.back().frame + 60);
    EXPECT_TRUE(harness::DumpHas(briefing, "SceneState\": 12,"));
    EXPECT_EQ(harness::DumpNumber(briefing, "MissionArea"), FinalArea) << FinalPlace;
    EXPECT_EQ(harness::DumpNumber(briefing, "MissionRoom"), FinalNode) << FinalPlace;
    std::vector<int> saved = harness::DumpNumbers(briefing, "SavedProgress");
    ASSERT_EQ(saved.size(), size_t{ProgressBytes});
    EXPECT_EQ(saved[RedCardKey], 1) << "the crew square's shutter key is hers";
    fullclear::ExpectMarkedCleared(saved, Exits);
    EXPECT_EQ(saved[SaveHitPoints], 100) << "unhurt";
    EXPECT_EQ(saved[SaveAmmoType], MetalRounds);
    EXPECT_EQ(saved[SaveEquippedGadget], NoGadget);
    for (int type = 0; type < SavedAmmoTypes; ++type) {
        int count = saved[SaveAmmoFirst + type];
        EXPECT_EQ(count != NotOwned, AmmoOwned[type]) << "ammunition type " << type;
        if (AmmoOwned[type]) {
            EXPECT_GE(count, LeastRoundsHandedOn) << "ammunition type " << type;
        }
    }
}

}  // namespace
