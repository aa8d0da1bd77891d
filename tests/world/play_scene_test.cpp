// The play scene: loading a room from the test ship, the exit fade and the
// hand-over to the briefing with its progress bookkeeping.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/platform.h"
#include "player/heroine.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"
#include "world/play_scene.h"

namespace {

// Loads the first heroine's room like the briefing does and runs its first frame.
void EnterRoom(int area, int room) {
    ASSERT_TRUE(harness::EnterNewCampaignRoom(0, area, room));
}

TEST(TestShip, EveryRoomLoadsIntoThePlayScene) {
    struct Case {
        int heroine, area, room;
    } cases[] = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {1, 2, 3}, {1, 2, 4},
                 {1, 2, 5}, {1, 2, 6}, {1, 3, 0}, {1, 3, 1}, {1, 5, 0}, {1, 5, 2}, {1, 5, 3},
                 {1, 5, 5}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0}, {0, 5, 0}, {0, 6, 0},
                 {0, 7, 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(harness::StartGame(SceneStageLoading));
        Heroine = static_cast<uint8_t>(c.heroine);
        NewCampaign();
        AreaNo = static_cast<uint8_t>(c.area);
        RoomNo = static_cast<uint8_t>(c.room);
        harness::RunFrames(2);
        EXPECT_EQ(SceneState, ScenePlay) << c.heroine << ":" << c.area << "-" << c.room;
        EXPECT_GT(PlayerX + PlayerY, 0) << "placed at a start cell";
    }
}

TEST(TestShip, AMissingRoomStopsAtTheFileErrorScreen) {
    EnterRoom(6, 9);   // the test ship has no such room
    EXPECT_EQ(SceneState, SceneFileError);
}

TEST(RoomExit, FadesForFiftyFramesThenOpensTheBriefing) {
    EnterRoom(0, 0);
    MissionArea = 0;
    MissionRoom = 0;
    PlayerState = HeroineLeavingByDoor;
    Frozen = 1;
    harness::RunFrames(49);
    EXPECT_EQ(SceneState, ScenePlay);
    EXPECT_EQ(FadeLevel, 245);
    harness::RunFrames(1);
    EXPECT_EQ(SceneState, SceneBriefing);
    EXPECT_NE(BriefingScreen, nullptr);
    EXPECT_EQ(FadeLevel, 0);
    // The node she arrives at opens its rooms and is marked visited, committed.
    EXPECT_EQ(SavedProgress[RoomStateOffset(0, 0)], 1);
    EXPECT_EQ(SavedProgress[RoomStateOffset(0, 1)], 1);
    EXPECT_EQ(SavedProgress[NodeVisitedOffset(0, 0)], 1);
}

TEST(RoomExit, BestTargetsOnlyGrowAndFinishedRoomsKeepTheirMark) {
    EnterRoom(0, 2);
    MissionArea = 0;
    MissionRoom = 1;                              // opens rooms 1-2 and 1-3
    LiveProgress[BestTargetsOffset(0, 2)] = 5;
    LiveProgress[RoomStateOffset(0, 2)] = 3;      // all targets of 1-3 were destroyed before
    TargetsDestroyed = 2;
    CompleteRoomExit();
    EXPECT_EQ(SavedProgress[BestTargetsOffset(0, 2)], 5);
    EXPECT_EQ(SavedProgress[RoomStateOffset(0, 2)], 3);
    EXPECT_EQ(SavedProgress[RoomStateOffset(0, 1)], 1);

    EnterRoom(0, 2);
    MissionArea = 0;
    MissionRoom = 1;
    LiveProgress[BestTargetsOffset(0, 2)] = 1;
    TargetsDestroyed = 3;
    CompleteRoomExit();
    EXPECT_EQ(SavedProgress[BestTargetsOffset(0, 2)], 3);
}

// A room number from a damaged slot would put the best-targets byte past the
// record: nothing is written there, and the rest of the exit goes on.
TEST(RoomExit, ADamagedRoomNumberWritesNothingPastTheRecord) {
    EnterRoom(0, 0);
    uint8_t imageBefore[RoomImageBytes];
    std::memcpy(imageBefore, RoomImage, sizeof imageBefore);
    uint8_t recordBefore[ProgressBytes];
    std::memcpy(recordBefore, LiveProgress, sizeof recordBefore);
    MissionArea = 0;
    MissionRoom = 0;
    AreaNo = 7;
    RoomNo = 250;
    TargetsDestroyed = 9;
    CompleteRoomExit();
    EXPECT_EQ(SceneState, SceneBriefing);
    for (int i = SaveBestTargetsFirst; i < ProgressBytes; ++i) EXPECT_EQ(SavedProgress[i], recordBefore[i]) << i;
    EXPECT_EQ(std::memcmp(imageBefore, RoomImage, sizeof imageBefore), 0);
    EXPECT_EQ(SavedProgress[NodeVisitedOffset(0, 0)], 1);
}

TEST(StageMusic, FollowsTheAreaAndTheHeroine) {
    ASSERT_TRUE(harness::StartGame(ScenePlay));
    struct Case {
        int heroine, area, room;
        const char* music;
    } cases[] = {{0, 0, 0, "bzx/stage_01.ogg"}, {0, 1, 10, "bzx/stage_06.ogg"},
                 {0, 3, 2, "bzx/stage_0304.ogg"}, {1, 5, 0, "bzx/stage_m.ogg"}};
    for (const auto& c : cases) {
        Heroine = static_cast<uint8_t>(c.heroine);
        AreaNo = static_cast<uint8_t>(c.area);
        RoomNo = static_cast<uint8_t>(c.room);
        PlayStageBgm();
        EXPECT_STREQ(CurrentMusicPath(), c.music);
    }
    Heroine = 0;
}

}  // namespace
