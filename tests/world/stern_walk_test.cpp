// The whole road from a cold start into the ship, played in-process as the
// headless runner plays it: logo, title, a new mission in the first save slot, its opening, the first room of the
// stern walked and jumped through by recorded input, its exit door, the
// briefing, and the next room at its arrival door.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/replay.h"

namespace {

// The dump after the frames of the recorded walk from a cold start.
std::string DumpAfter(long frames) {
    harness::PlayReplayTo(frames);
    return harness::ReplayDump();
}

bool Has(const std::string& dump, const std::string& keyAndValue) {
    return dump.find("\"" + keyAndValue) != std::string::npos;
}

TEST(SternWalk, FromTheTitleThroughTheFirstRoomIntoTheNext) {
    constexpr int AtTheDoor = 6899;  // the frame she is at the first room's exit door
    harness::ReplaySetup setup;
    setup.input = "stern_walk";
    ASSERT_TRUE(harness::StartReplay(setup));
    std::string leaving = DumpAfter(AtTheDoor);
    ASSERT_FALSE(leaving.empty());
    EXPECT_TRUE(Has(leaving, "SceneState\": 10,"));
    EXPECT_TRUE(Has(leaving, "PlayerState\": 40,")) << "leaving by the door";
    EXPECT_TRUE(Has(leaving, "PlayerHP\": 100,")) << "unhurt past the spikes";
    EXPECT_TRUE(Has(leaving, "TimesDetected\": 0,")) << "unseen by the guards";

    // On the briefing's mission map, the stairwell chosen.
    std::string briefing = DumpAfter(AtTheDoor + 96);
    EXPECT_TRUE(Has(briefing, "SceneState\": 12,"));
    EXPECT_TRUE(Has(briefing, "subScreen\": 1,"));
    EXPECT_TRUE(Has(briefing, "destinationChosen\": 1,"));
    EXPECT_TRUE(Has(briefing, "RoomNo\": 1,"));

    std::string next = DumpAfter(AtTheDoor + 200);
    EXPECT_TRUE(Has(next, "SceneState\": 10,"));
    EXPECT_TRUE(Has(next, "RoomNo\": 1,")) << "in the stairwell";
    EXPECT_TRUE(Has(next, "PlayerX\": 100,")) << "at the stairwell's first door";
}

}  // namespace
