// The holds of the general quarters played by recorded input, as a player
// who saved at the junction of the holds, quit, and came back: the first
// leg's run (a new game to the briefing at node 2-4) leaves its save slot,
// and a new run in that home folder continues the slot from the title. Each
// room is left by a door, unseen and unhurt, with every target shot on the
// visit that clears it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/replay.h"

namespace {

// Save record bytes the hand-over to the next leg depends on.
constexpr int HitPointsByte = 3;
constexpr int AmmoCountsFirst = 13;     // one count per ammunition type, 255 = not owned
constexpr int AmmoTypes = 14;
constexpr int GadgetCountsFirst = 34;   // one count per gadget, 255 = not owned
constexpr int GadgetTypes = 13;
constexpr int AmmoTypeByte = 496;
constexpr int GadgetWornByte = 497;
constexpr int NotOwned = 255;

struct RoomExit {
    long frame;    // the frame she is going through the door
    int area, room;
    int targets;   // the room's targets
    bool clears;   // all of them shot on this visit
    const char* name;
};

const RoomExit Exits[] = {
    {1490, 1, 7, 3, true, "2-8, back out by door 1"},
    {2270, 1, 6, 3, false, "2-7, through to its hidden door 3"},
    {3180, 1, 10, 2, true, "2-11, back out by its door"},
};

std::vector<int> SavedProgressAt(const std::string& dump) { return harness::DumpNumbers(dump, "SavedProgress"); }

// Plays the first leg to the end of its input and returns the home folder it
// left, with the save slot the briefing wrote; fills `saved` with the slot's
// record as the game holds it there.
std::string PlayFirstLeg(std::vector<int>* saved) {
    harness::ReplaySetup first;
    first.input = "areas12_clear";
    if (!harness::StartReplay(first)) return "";
    std::string end = harness::ReplayDumpAfter(harness::ReplayInputFrames());
    *saved = SavedProgressAt(end);
    return harness::ReplayHome();
}

TEST(Areas12Holds, TheHoldsAreClearedFromTheSavedGame) {
    std::vector<int> handedOver;
    std::string home = PlayFirstLeg(&handedOver);
    ASSERT_FALSE(home.empty());
    ASSERT_EQ(std::filesystem::file_size(home + "/data/save1.dat"), 512u) << "the briefing saved to slot 1";
    ASSERT_GE(handedOver.size(), size_t{AmmoCountsFirst + AmmoTypes});

    harness::ReplaySetup setup;
    setup.input = "areas12_holds";
    setup.home = home;
    ASSERT_TRUE(harness::StartReplay(setup));
    for (const RoomExit& e : Exits) {
        std::string leaving = harness::ReplayDumpAfter(e.frame);
        EXPECT_EQ(harness::DumpNumber(leaving, "AreaNo"), e.area) << e.name;
        EXPECT_EQ(harness::DumpNumber(leaving, "RoomNo"), e.room) << e.name;
        EXPECT_EQ(harness::DumpNumber(leaving, "PlayerState"), 40) << e.name << " left by a door";
        EXPECT_EQ(harness::DumpNumber(leaving, "PlayerHP"), 100) << e.name;
        EXPECT_EQ(harness::DumpNumber(leaving, "TimesDetected"), 0) << e.name;
        EXPECT_EQ(harness::DumpNumber(leaving, "TargetsInRoom"), e.targets) << e.name;
        if (e.clears) {
            EXPECT_EQ(harness::DumpNumber(leaving, "TargetsDestroyed"), e.targets) << e.name;
        }
    }
}

}  // namespace
