// The play scene: loading a room from the test ship, the exit fade and the
// hand-over to the briefing with its progress bookkeeping.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/platform.h"
#include "player/heroine.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"
#include "world/blocks.h"
#include "world/play_scene.h"

namespace {

// Loads the first heroine's room like the briefing does and runs its first frame.
void EnterRoom(int area, int room) {
    ASSERT_TRUE(harness::StartGame(SceneStageLoading));
    Heroine = 0;
    NewCampaign();
    AreaNo = static_cast<uint8_t>(area);
    RoomNo = static_cast<uint8_t>(room);
    harness::RunFrames(2);
}

TEST(TestShip, EveryRoomLoadsIntoThePlayScene) {
    struct Case {
        int heroine, area, room;
    } cases[] = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {1, 0, 0}, {1, 0, 1},
                 {1, 0, 2}, {1, 0, 3}, {1, 0, 4}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0},
                 {0, 5, 0}, {0, 6, 0}, {0, 7, 0}};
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

int BlocksOfKind(int kind) {
    int n = 0;
    for (int i = 0; i < BlockCount; ++i) n += BlockPool[i].InUse && BlockPool[i].Kind == kind;
    return n;
}

// The research facility, the power plant and the bow: after a second in each
// room she stands unhurt on the start cell's floor, and the room holds its
// share of the area's targets (18, 20 and 20).
TEST(LateRooms, SheStandsUnhurtAtEachStartAndTheTargetsAddUp) {
    const int targets[3][8] = {{3, 2, 3, 3, 2, 3, 2, 0}, {3, 2, 3, 3, 3, 2, 3, 1}, {3, 3, 3, 3, 3, 1, 2, 2}};
    const int rooms[3] = {7, 8, 8};
    for (int a = 0; a < 3; ++a) {
        int sum = 0;
        for (int r = 0; r < rooms[a]; ++r) {
            EnterRoom(5 + a, r);
            harness::RunFrames(60);
            std::string name = std::to_string(6 + a) + "-" + std::to_string(r + 1);
            ASSERT_EQ(SceneState, ScenePlay) << name;
            EXPECT_EQ(PlayerHP, PlayerMaxHP) << name;
            EXPECT_EQ(Falling, 0) << name;
            EXPECT_EQ(TargetsInRoom, targets[a][r]) << name;
            sum += TargetsInRoom;
        }
        EXPECT_EQ(sum, a == 0 ? 18 : 20) << "area " << 6 + a;
    }
}

// The story's figures, triggers, shutters and the crystal stand in the rooms
// whose events and scenes need them, as a new game loads those rooms.
TEST(LateRooms, StoryPiecesStandWhereTheStoryNeedsThem) {
    struct Case {
        int area, room, kind;
    } cases[] = {{5, 0, 132}, {5, 0, 133}, {5, 0, 17}, {5, 0, 71}, {5, 2, 15},  {5, 3, 73},
                 {5, 4, 188}, {5, 5, 134}, {5, 5, 135}, {5, 5, 17}, {5, 5, 15},  {6, 0, 15},
                 {6, 5, 15},  {7, 0, 68},  {7, 1, 69},  {7, 3, 72}, {7, 4, 15},  {7, 5, 17}};
    for (const auto& c : cases) {
        EnterRoom(c.area, c.room);
        EXPECT_EQ(BlocksOfKind(c.kind), 1) << c.area + 1 << "-" << c.room + 1 << " kind " << c.kind;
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
