// The aim line: from the muzzle to the first solid block or out of the screen.
#include <gtest/gtest.h>

#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"
#include "world/blocks.h"

namespace {

class AimLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame(ScenePlay));
        StageWidthScreens = StageHeightScreens = 2;
        ScrollX = 800;
        ScrollY = -600;
        PlayerX = 400;
        PlayerY = 240;
        AimAngle = 0;
        // On screen: a wall whose face is at x 600 (rows 200..240), and a
        // ladder and a target on the way, which the line passes.
        PlaceBlock(25, 35, 20);   // world (1400, 800)
        PlaceBlock(65, 32, 20);
        PlaceBlock(20, 31, 19);
    }

    void Aim() {
        StartAimLine();
        TraceAimLine();
    }
};

TEST_F(AimLineTest, StopsAtTheFirstSolidBlockOnScreen) {
    Aim();
    EXPECT_EQ(AimProbe.startX, 435);
    EXPECT_EQ(AimProbe.startY, 220);
    EXPECT_EQ(AimProbe.endX, 615) << "the first step that comes within 5 pixels of the wall";
    EXPECT_EQ(AimProbe.endY, 220);

    PlayerFacing = 1;   // away from the wall: on to the edge of the screen
    Aim();
    EXPECT_EQ(AimProbe.startX, 365);
    EXPECT_EQ(AimProbe.endX, -55);

    // Tracing again without a new start gives the same line.
    TraceAimLine();
    EXPECT_EQ(AimProbe.endX, -55);
}

// Straight down has no horizontal part: the line must end once it has left
// the bottom of the screen instead of running on for ever.
TEST_F(AimLineTest, StraightDownAimWhileWedgedEndsBelowTheScreen) {
    WallCling = 1;
    AimAngle = 40;   // ignored while wedged
    Aim();
    EXPECT_EQ(AimProbe.startX, 400);
    EXPECT_EQ(AimProbe.startY, 270);
    EXPECT_EQ(AimProbe.endX, 400);
    EXPECT_EQ(AimProbe.endY, 670);
}

}  // namespace
