// The whole road from a cold start into the ship, played in-process as the
// headless runner plays it: logo, title, a new mission in the first save slot, its opening, the first room of the
// stern walked and jumped through by recorded input, its exit door, the
// briefing, and the next room at its arrival door.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/replay.h"

namespace {

TEST(SternWalk, FromTheTitleThroughTheFirstRoomIntoTheNext) {
    constexpr int AtTheDoor = 6899;  // the frame she is at the first room's exit door
    harness::ReplaySetup setup;
    setup.input = "stern_walk";
    ASSERT_TRUE(harness::StartReplay(setup));
    std::string leaving = harness::ReplayDumpAfter(AtTheDoor);
    ASSERT_FALSE(leaving.empty());
    EXPECT_TRUE(harness::DumpHas(leaving, "SceneState\": 10,"));
    EXPECT_TRUE(harness::DumpHas(leaving, "PlayerState\": 40,")) << "leaving by the door";
    EXPECT_TRUE(harness::DumpHas(leaving, "PlayerHP\": 100,")) << "unhurt past the spikes";
    EXPECT_TRUE(harness::DumpHas(leaving, "TimesDetected\": 0,")) << "unseen by the guards";

    // On the briefing's mission map, the stairwell chosen.
    std::string briefing = harness::ReplayDumpAfter(AtTheDoor + 96);
    EXPECT_TRUE(harness::DumpHas(briefing, "SceneState\": 12,"));
    EXPECT_TRUE(harness::DumpHas(briefing, "subScreen\": 1,"));
    EXPECT_TRUE(harness::DumpHas(briefing, "destinationChosen\": 1,"));
    EXPECT_TRUE(harness::DumpHas(briefing, "RoomNo\": 1,"));

    std::string next = harness::ReplayDumpAfter(AtTheDoor + 200);
    EXPECT_TRUE(harness::DumpHas(next, "SceneState\": 10,"));
    EXPECT_TRUE(harness::DumpHas(next, "RoomNo\": 1,")) << "in the stairwell";
    EXPECT_TRUE(harness::DumpHas(next, "PlayerX\": 100,")) << "at the stairwell's first door";
}

}  // namespace
