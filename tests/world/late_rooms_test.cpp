// The research facility, the power plant and the bow as a new game loads
// them: where she stands, the targets of each area, the story's pieces in
// the rooms that need them, and the helipad's ending reached on foot.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "player/heroine.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"
#include "world/blocks.h"

namespace {

// Loads the first heroine's room (area and room from 0) as the briefing does.
void EnterRoom(int area, int room) {
    ASSERT_TRUE(harness::EnterNewCampaignRoom(0, area, room));
}

std::string RoomName(int area, int room) { return std::to_string(area + 1) + "-" + std::to_string(room + 1); }

int BlocksOfKind(int kind) {
    int n = 0;
    for (int i = 0; i < BlockCount; ++i) n += BlockPool[i].InUse && BlockPool[i].Kind == kind;
    return n;
}

// After a second in each room she stands unhurt where she started, and each
// room holds its share of its area's targets (16, 18 and 17).
TEST(LateRooms, SheStandsUnhurtAtEachStartAndTheTargetsAddUp) {
    const int targets[3][8] = {{2, 2, 3, 3, 2, 2, 2, 0}, {2, 2, 2, 3, 3, 2, 3, 1}, {2, 3, 2, 3, 2, 1, 2, 2}};
    const int rooms[3] = {7, 8, 8};
    const int areaTargets[3] = {16, 18, 17};
    for (int a = 0; a < 3; ++a) {
        int sum = 0;
        for (int r = 0; r < rooms[a]; ++r) {
            EnterRoom(5 + a, r);
            harness::RunFrames(60);
            std::string name = RoomName(5 + a, r);
            ASSERT_EQ(SceneState, ScenePlay) << name;
            EXPECT_EQ(PlayerHP, PlayerMaxHP) << name;
            EXPECT_EQ(Falling, 0) << name;
            EXPECT_EQ(TargetsInRoom, targets[a][r]) << name;
            sum += TargetsInRoom;
        }
        EXPECT_EQ(sum, areaTargets[a]) << "area " << 6 + a;
    }
}

// The figures of the room scenes, the event and scene triggers, the story
// shutters and the crystal stand where the story's events and keys need them.
TEST(LateRooms, StoryPiecesStandWhereTheStoryNeedsThem) {
    struct Case {
        int area, room, kind;
    } cases[] = {{5, 0, 132}, {5, 0, 133}, {5, 0, 17}, {5, 0, 71}, {5, 2, 15},  {5, 3, 73},
                 {5, 4, 188}, {5, 5, 134}, {5, 5, 135}, {5, 5, 17}, {5, 5, 15},  {6, 0, 15},
                 {6, 5, 15},  {7, 0, 68},  {7, 1, 69},  {7, 3, 72}, {7, 4, 15},  {7, 5, 17}};
    for (const auto& c : cases) {
        EnterRoom(c.area, c.room);
        EXPECT_EQ(BlocksOfKind(c.kind), 1) << RoomName(c.area, c.room) << " kind " << c.kind;
    }
}

// On the helipad she walks to the ladder, climbs to the landing deck and
// walks out onto the pad: the ending's cut-scene starts there.
TEST(LateRooms, ClimbingOntoTheHelipadStartsTheEnding) {
    EnterRoom(7, 5);
    harness::RunFrames(20);
    for (int f = 0; f < 300 && ScrollX + PlayerX < 540; ++f) harness::RunFrames(1, PadRight);   // to the ladder
    harness::RunFrames(60, PadUp);
    EXPECT_EQ(ActiveCutscene, nullptr) << "not before she reaches the pad";
    for (int f = 0; f < 400 && !ActiveCutscene; ++f) harness::RunFrames(1, PadRight);
    EXPECT_NE(ActiveCutscene, nullptr);
    EXPECT_EQ(PlayerHP, PlayerMaxHP);
}

}  // namespace
