// The holds of the general quarters played by recorded input, as a player
// who saved at the junction of the holds, quit, and came back: the first
// leg's run (a new game to the briefing at node 2-4) leaves its save slot,
// and a new run in that home folder continues the slot from the title. Each
// room is left by a door, unseen and unhurt, with every target shot on the
// visit that clears it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/replay.h"
#include "tests/world/full_clear_checks.h"

namespace {

// Save record bytes the hand-over to the next leg depends on.
constexpr int HitPointsByte = 3;
constexpr int AmmoCountsFirst = 13;     // one count per ammunition type, 255 = not owned
constexpr int AmmoTypes = 14;
constexpr int GadgetCountsFirst = 34;   // one count per gadget, 255 = not owned
constexpr int GadgetTypes = 13;
constexpr int AmmoTypeByte = 496;
constexpr int GadgetWornByte = 497;
constexpr int TimesDetectedBytes = 490;  // two bytes, big-endian
constexpr int NotOwned = 255;

using fullclear::RoomExit;

const std::vector<RoomExit> Exits = {
    {1490, 1, 7, 3, true, "2-8, back out by door 1"},
    {2270, 1, 6, 3, false, "2-7, through to its hidden door 3"},
    {3180, 1, 10, 2, true, "2-11, back out by its door"},
    {4545, 1, 6, 3, true, "2-7 again, from door 3 up to door 2"},
};

// Where the run ends: the briefing at node 2-5, the salon stairs (area and
// node counted from 0), a moment after it opened and saved.
constexpr long BriefingFrame = 4650;
constexpr int FinalArea = 1, FinalNode = 4;

// The next leg starts with at least this many of every round she owns.
constexpr int RoundsHandedOn = 5;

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
    ASSERT_GE(handedOver.size(), size_t{GadgetWornByte + 1});
    std::vector<uint8_t> slot = harness::ReadFileBytes(home + "/data/save1.dat");
    ASSERT_EQ(slot.size(), handedOver.size()) << "the briefing saved to slot 1";
    for (int byte : {HitPointsByte, AmmoCountsFirst + 2, AmmoTypeByte, GadgetWornByte})
        ASSERT_EQ(slot[byte], handedOver[byte]) << "slot 1 holds the game as saved, byte " << byte;

    harness::ReplaySetup setup;
    setup.input = "areas12_holds";
    setup.home = home;
    ASSERT_TRUE(harness::StartReplay(setup));
    fullclear::ExpectLeftByDoors(Exits, 100);

    std::string briefing = harness::ReplayDumpAfter(BriefingFrame);
    EXPECT_TRUE(harness::DumpHas(briefing, "SceneState\": 12,"));
    EXPECT_EQ(harness::DumpNumber(briefing, "MissionArea"), FinalArea) << "at node 2-5";
    EXPECT_EQ(harness::DumpNumber(briefing, "MissionRoom"), FinalNode) << "at node 2-5";
    std::vector<int> saved = SavedProgressAt(briefing);
    fullclear::ExpectMarkedCleared(saved, Exits);

    // What the next leg continues from: unhurt, the same rounds and gadget
    // at hand, nothing new owned, and enough of every round she has.
    EXPECT_EQ(saved[HitPointsByte], 100);
    EXPECT_EQ(saved[TimesDetectedBytes] * 256 + saved[TimesDetectedBytes + 1], 0) << "never seen";
    EXPECT_EQ(saved[AmmoTypeByte], handedOver[AmmoTypeByte]);
    EXPECT_EQ(saved[GadgetWornByte], handedOver[GadgetWornByte]);
    for (int type = 0; type < AmmoTypes; ++type) {
        int byte = AmmoCountsFirst + type;
        EXPECT_EQ(saved[byte] == NotOwned, handedOver[byte] == NotOwned) << "ammunition type " << type;
        if (saved[byte] != NotOwned) {
            EXPECT_GE(saved[byte], RoundsHandedOn) << "ammunition type " << type;
        }
    }
    for (int gadget = 0; gadget < GadgetTypes; ++gadget) {
        int byte = GadgetCountsFirst + gadget;
        EXPECT_EQ(saved[byte] == NotOwned, handedOver[byte] == NotOwned) << "gadget " << gadget;
    }
}

}  // namespace
