// Cameras: the work, flicker and dark stretches of a failing camera, the
// sweep of a rotating one, and the pause after a sighting.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/enemies/machines_test_room.h"

namespace {

using machines_test::EnemyRoomTest;

class MachineCameraTest : public EnemyRoomTest {
protected:
    void SetUp() override {
        EnemyRoomTest::SetUp();
        PlayerX = 380;   // right under a camera in column 9 looking down
    }
};

// With a period of 60 the camera works 60 frames, sees only on the flicker
// frames 63, 73, 83 and 93, is blind from 100 to 160, and starts again.
TEST_F(MachineCameraTest, AFailingCameraWorksFlickersAndGoesDark) {
    int camera = Spawn(FixedCamera, 9, 1, 0, 90, 60);
    std::vector<int> seenOn;
    for (int frame = 1; frame < 2 * 161; ++frame) {
        RunEnemies(1);
        if (EnemyPool[camera].detectCooldown == 100) seenOn.push_back(frame);
        EnemyPool[camera].detectCooldown = 0;
    }
    std::vector<int> expected;
    for (int start : {0, 161}) {
        for (int f = (start == 0 ? 1 : start); f <= start + 59; ++f) expected.push_back(f);
        for (int f : {63, 73, 83, 93}) expected.push_back(start + f);
    }
    EXPECT_EQ(seenOn, expected);
}

TEST_F(MachineCameraTest, ARotatingCameraSweepsTheLowerHalfAndHoldsAfterASighting) {
    InLightCount = 0;
    int camera = Spawn(RotatingCamera, 9, 1, 1, 90);   // facing 1: toward larger angles first
    Enemy& e = EnemyPool[camera];
    RunEnemies(1);
    EXPECT_GT(e.viewAngle, 90.0f);
    float lowest = 90, highest = 90;
    for (int frame = 0; frame < 1300; ++frame) {
        RunEnemies(1);
        lowest = std::min(lowest, e.viewAngle);
        highest = std::max(highest, e.viewAngle);
    }
    EXPECT_NEAR(highest, 150.0f, 0.3f);
    EXPECT_NEAR(lowest, 29.9f, 0.2f);

    ResetStageState();
    PlayerX = 380;
    PlayerY = 400;
    InLightCount = 1;
    camera = Spawn(RotatingCamera, 9, 1, 0, 90);
    RunEnemies(1);
    ASSERT_EQ(EnemyPool[camera].detectCooldown, 100);
    float held = EnemyPool[camera].viewAngle;
    InLightCount = 0;
    RunEnemies(100);
    EXPECT_EQ(EnemyPool[camera].viewAngle, held) << "still for 100 frames";
    RunEnemies(1);
    EXPECT_LT(EnemyPool[camera].viewAngle, held);
}

// A gun camera that keeps her in view fires one bullet every 100 frames.
TEST_F(MachineCameraTest, AGunCameraFiresOnceThenWaitsAHundredFrames) {
    Spawn(FixedGunCamera, 9, 1, 0, 90);
    std::vector<int> firedOn;
    for (int frame = 1; frame <= 210; ++frame) {
        RunEnemies(1);
        if (CountShots(ShotEnemyBullet) > 0) firedOn.push_back(frame);
        ClearShots();
    }
    EXPECT_EQ(firedOn, (std::vector<int>{1, 101, 201}));
}

}  // namespace
