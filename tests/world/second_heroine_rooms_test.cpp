// The second heroine's rooms as her campaign loads them: where she stands in
// each, the targets of her whole route, the story's pieces in her power plant
// and bow, and her ending on the helipad reached on foot.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "player/heroine.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "story/cutscene.h"
#include "tests/support/game_harness.h"
#include "world/blocks.h"

namespace {

// Loads her room (area and room from 0) as the briefing does, with what a
// new campaign of hers holds.
void EnterHerRoom(int area, int room) {
    ASSERT_TRUE(harness::EnterNewCampaignRoom(1, area, room));
}

std::string HerRoomName(int area, int room) { return "m_" + std::to_string(area + 1) + "-" + std::to_string(room + 1); }

int BlocksOfKind(int kind) {
    int n = 0;
    for (int i = 0; i < BlockCount; ++i) n += BlockPool[i].InUse && BlockPool[i].Kind == kind;
    return n;
}

struct HerRoom {
    int area, room, targets;   // area and room from 0
};

// Every room her map can offer her, with its targets.
const HerRoom HerRooms[] = {
    {2, 3, 4}, {2, 4, 3}, {2, 5, 4}, {2, 6, 4}, {3, 0, 4}, {3, 1, 4}, {5, 0, 4}, {5, 2, 4}, {5, 3, 3},
    {5, 5, 5}, {6, 0, 4}, {6, 1, 0}, {6, 2, 0}, {6, 3, 4}, {6, 4, 4}, {6, 5, 0}, {6, 6, 5}, {7, 0, 4},
    {7, 1, 4}, {7, 2, 4}, {7, 3, 4}, {7, 4, 4}, {7, 5, 4},
};

// After a second in each of her power plant and bow rooms she stands unhurt
// on the floor where she started, and no story shutter bars her way whose key
// she never holds (the red, blue and captain's keys, the vent plan, the
// research pass). Over her whole route the targets make 80, as the unlock
// counts them.
TEST(SecondHeroineRooms, SheStandsUnhurtInEachAndHerTargetsMakeEighty) {
    int total = 0;
    for (const HerRoom& r : HerRooms) {
        EnterHerRoom(r.area, r.room);
        std::string name = HerRoomName(r.area, r.room);
        ASSERT_EQ(SceneState, ScenePlay) << name;
        EXPECT_EQ(TargetsInRoom, r.targets) << name;
        total += TargetsInRoom;
        if (r.area < 6) continue;
        harness::RunFrames(60);
        EXPECT_EQ(PlayerHP, PlayerMaxHP) << name;
        EXPECT_EQ(Falling, 0) << name;
        for (int shutter : {66, 67, 69, 70, 71}) EXPECT_EQ(BlocksOfKind(shutter), 0) << name << " shutter " << shutter;
    }
    EXPECT_EQ(total, 80);
}

// Her story's triggers and the yellow card key's shutter stand in the rooms
// the story plays them in.
TEST(SecondHeroineRooms, StoryPiecesStandWhereHerStoryNeedsThem) {
    struct Case {
        int area, room, kind;
    } cases[] = {{6, 0, 16}, {6, 6, 16}, {7, 0, 68}, {7, 4, 16}, {7, 5, 18}};
    for (const auto& c : cases) {
        EnterHerRoom(c.area, c.room);
        EXPECT_EQ(BlocksOfKind(c.kind), 1) << HerRoomName(c.area, c.room) << " kind " << c.kind;
    }
    EnterHerRoom(6, 5);   // the energy laboratory's scene belongs to the first heroine
    EXPECT_EQ(BlocksOfKind(15) + BlocksOfKind(16), 0);
}

// On her helipad she climbs from the deck to the middle deck and on up to
// the pad, then walks out onto it: her ending starts there, and when the
// helicopter has come down she stands on screen beside it, level with its
// body, under the open sky (not left below the picture as the camera rises).
TEST(SecondHeroineRooms, ClimbingOntoTheHelipadStartsHerEndingBesideTheHelicopter) {
    EnterHerRoom(7, 5);
    harness::RunFrames(20);
    for (int f = 0; f < 300 && ScrollX + PlayerX < 660; ++f) harness::RunFrames(1, PadRight);   // to the first ladder
    harness::RunFrames(180, PadUp);
    for (int f = 0; f < 300 && ScrollX + PlayerX > 500; ++f) harness::RunFrames(1, PadLeft);    // to the second
    harness::RunFrames(150, PadUp);
    ASSERT_EQ(ActiveCutscene, nullptr) << "not before she reaches the pad";
    for (int f = 0; f < 600 && !ActiveCutscene; ++f) harness::RunFrames(1, PadRight);
    ASSERT_NE(ActiveCutscene, nullptr);
    EXPECT_EQ(ActiveCutscene->kind, CutsceneEndingSecond);
    EXPECT_EQ(PlayerHP, PlayerMaxHP);
    for (int f = 0; f < 2000 && ActiveCutscene && ActiveCutscene->step < 3; ++f) harness::RunFrames(1);
    ASSERT_NE(ActiveCutscene, nullptr);
    const int helicopterTop = ActiveCutscene->actorY[1], helicopterBottom = helicopterTop + 177;
    EXPECT_GT(PlayerY, helicopterTop);
    EXPECT_LT(PlayerY, helicopterBottom);
}

}  // namespace
