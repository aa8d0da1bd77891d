// The camera's rules: its placement when a room starts, the dead zones of
// the heroine's steps, following her fall in a tall room, and the night
// sky's drift.
#include <gtest/gtest.h>

#include <algorithm>

#include "player/heroine.h"
#include "shell/game_state.h"
#include "tests/player/heroine_test_room.h"
#include "tests/support/game_harness.h"
#include "world/camera.h"

namespace {

void Room(int widthScreens, int heightScreens) {
    StageWidthScreens = static_cast<uint8_t>(widthScreens);
    StageHeightScreens = static_cast<uint8_t>(heightScreens);
    ScrollX = ScrollY = 0;
}

TEST(StartCamera, ClampsToTheRoomAndKeepsHerWorldPosition) {
    struct Case {
        int w, h, worldX, worldY;
        int scrollX, scrollY;
    } cases[] = {
        {1, 1, 300, 400, 0, 0},          // one screen: no scrolling at all
        {3, 1, 2300, 400, 1600, 0},      // near the right end of a three-screen room
        {3, 1, 100, 400, 0, 0},          // near the left end
        {2, 2, 500, 1100, 200, -600},    // near the bottom of a two-screen-high room
        {2, 3, 500, 100, 200, 0},        // near the top of a three-screen-high room
        {3, 3, 1300, 900, 1000, -600},   // in the middle: no clamp
    };
    for (const auto& c : cases) {
        Room(c.w, c.h);
        PlayerX = c.worldX;
        PlayerY = c.worldY;
        StartCamera();
        EXPECT_EQ(ScrollX, c.scrollX) << c.w << "x" << c.h;
        EXPECT_EQ(ScrollY, c.scrollY) << c.w << "x" << c.h;
        EXPECT_EQ(PlayerX + ScrollX, c.worldX) << "world x kept";
        EXPECT_EQ(PlayerY - ScrollY, c.worldY) << "world y kept";
    }
}

TEST(MoveHeroineX, OneScreenRoomsNeverScroll) {
    Room(1, 1);
    PlayerX = 700;
    for (int i = 0; i < 40; ++i) MoveHeroineX(4);
    EXPECT_EQ(ScrollX, 0);
    EXPECT_EQ(PlayerX, 780);       // stops at the right edge
    PlayerX = 20;
    for (int i = 0; i < 40; ++i) MoveHeroineX(-4);
    EXPECT_EQ(ScrollX, 0);
    EXPECT_EQ(PlayerX, 4);         // the step that starts at 8 still moves her
}

TEST(MoveHeroineX, TheCameraOvershootsByOneStepAtItsEnd) {
    Room(2, 1);
    PlayerX = 400;
    ScrollX = 800;                 // exactly at its maximum
    MoveHeroineX(4);
    EXPECT_EQ(ScrollX, 804);       // one more camera step
    EXPECT_EQ(PlayerX, 400);
    MoveHeroineX(4);
    EXPECT_EQ(ScrollX, 804);       // then she moves on screen
    EXPECT_EQ(PlayerX, 404);
}

TEST(MoveHeroineX, TheCameraFollowsFromTheMiddleOfTheScreen) {
    Room(2, 1);
    PlayerX = 388;
    MoveHeroineX(4);
    EXPECT_EQ(PlayerX, 392);
    MoveHeroineX(4);
    EXPECT_EQ(PlayerX, 392);
    EXPECT_EQ(ScrollX, 4);
    MoveHeroineX(-4);              // at 392 she moves back on screen first
    EXPECT_EQ(PlayerX, 388);
    MoveHeroineX(-4);
    EXPECT_EQ(ScrollX, 0);
}

// A room two screens high: she starts on a deck high on the left and walks
// off its end; the floor lies at the bottom of the lower screen.
using CameraInPlay = heroine_test::HeroineRoomTest;

TEST_F(CameraInPlay, FollowsAFallFromALedgeDownToTheFloor) {
    heroine_test::RoomPlan room;
    room.heightScreens = 2;
    room.map.assign(30, "....................");
    room.map[5] = "..S.................";
    room.map[6] = "######..............";
    room.map[29] = "####################";
    ASSERT_TRUE(heroine_test::PlayRoom(room));
    harness::RunFrames(5);
    ASSERT_EQ(ScrollY, 0);
    ASSERT_EQ(Falling, 0);

    int lowestOnScreen = 0;
    for (int frame = 0; frame < 200 && PlayerState == HeroineFree; ++frame) {
        harness::RunFrames(1, frame < 60 ? PadRight : 0);
        lowestOnScreen = std::max(lowestOnScreen, PlayerY);
    }
    EXPECT_EQ(PlayerState, HeroineFree) << "she lands alive";
    EXPECT_EQ(PlayerHP, 100);
    EXPECT_EQ(ScrollY, -600) << "the camera went down with her";
    EXPECT_EQ(PlayerY, 29 * 40 - 600 - 38) << "standing on the floor";
    EXPECT_LT(lowestOnScreen, 600) << "she never left the screen";
}

TEST(NightSky, DriftsEverySecondFrameAndHoldsStillWhilePaused) {
    AreaNo = 0;
    RoomNo = 0;
    Paused = 0;
    ResetSky();
    for (int i = 0; i < 10; ++i) DrawBackground();
    EXPECT_EQ(SkyX1, -5);
    EXPECT_EQ(SkyX2, 795);
    Paused = 1;
    for (int i = 0; i < 10; ++i) DrawBackground();
    EXPECT_EQ(SkyX1, -5);
    Paused = 0;
    for (int i = 0; i < 1600; ++i) DrawBackground();
    EXPECT_EQ(SkyX1, 800 - 5);     // past -799 a half jumps back to the right
}

}  // namespace
