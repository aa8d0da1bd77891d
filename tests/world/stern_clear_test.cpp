// A new game played by recorded input through the stern's rooms on the
// story's way up to the crew square: each room left by its far door unhurt
// and unseen, and the briefing at the junction before the crew square.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/replay.h"

namespace {

TEST(SternClear, ANewGameCrossesTheFirstThreeRoomsUnseen) {
    harness::ReplaySetup setup;
    setup.input = "stern_clear";
    ASSERT_TRUE(harness::StartReplay(setup));
    struct Exit {
        long frame;
        int room;
    } exits[] = {{6899, 0}, {7531, 1}, {8596, 2}};
    for (const Exit& e : exits) {
        std::string leaving = harness::ReplayDumpAfter(e.frame);
        EXPECT_TRUE(harness::DumpHas(leaving, "RoomNo\": " + std::to_string(e.room) + ",")) << e.frame;
        EXPECT_TRUE(harness::DumpHas(leaving, "PlayerState\": 40,")) << "room " << e.room << " left by its door";
        EXPECT_TRUE(harness::DumpHas(leaving, "PlayerHP\": 100,")) << "room " << e.room;
        EXPECT_TRUE(harness::DumpHas(leaving, "TimesDetected\": 0,")) << "room " << e.room;
    }
    std::string briefing = harness::ReplayDumpAfter(8656);
    EXPECT_TRUE(harness::DumpHas(briefing, "SceneState\": 12,"));
    EXPECT_TRUE(harness::DumpHas(briefing, "MissionRoom\": 2,")) << "at the junction of 1-3 and 1-4";
}

}  // namespace
