// Drones and the turret: runs, turns and waits, and what a sighting makes
// them do.
#include <gtest/gtest.h>

#include <vector>

#include "tests/enemies/machines_test_room.h"

namespace {

using machines_test::EnemyRoomTest;

class DroneAndTurretTest : public EnemyRoomTest {};

// A run of 20 is 21 pixels; 100 frames of waiting at its end, then back.
TEST_F(DroneAndTurretTest, DronesFlyTheirRunWaitAndComeBack) {
    InLightCount = 0;
    struct Case {
        int kind, facing, param2;
        int dx, dy;   // direction of the first run
    };
    const Case cases[] = {{HorizontalUad, 0, 0, 1, 0}, {HorizontalGunUad, 1, 0, -1, 0},
                          {VerticalUad, 0, 0, 0, 1}, {VerticalGunUad, 0, 1, 0, -1}};
    for (const Case& c : cases) {
        ResetStageState();
        int slot = Spawn(c.kind, 10, 7, c.facing, 20, c.param2);
        Enemy& e = EnemyPool[slot];
        int x0 = e.x, y0 = e.y;
        RunEnemies(21);
        EXPECT_EQ(e.x, x0 + 21 * c.dx) << "kind " << c.kind;
        EXPECT_EQ(e.y, y0 + 21 * c.dy) << "kind " << c.kind;
        RunEnemies(100);
        EXPECT_EQ(e.x, x0 + 21 * c.dx) << "waiting";
        EXPECT_EQ(e.y, y0 + 21 * c.dy) << "waiting";
        RunEnemies(1 + 21);
        EXPECT_EQ(e.x, x0) << "kind " << c.kind << " back";
        EXPECT_EQ(e.y, y0) << "kind " << c.kind << " back";
        if (c.dx != 0) {
            EXPECT_EQ(e.viewAngle, c.facing == 0 ? 150.0f : 30.0f) << "looks the way it flies";
        }
    }
}

// A plain drone hangs still for 100 frames after a sighting; a gun drone
// fires once and holds as long.
TEST_F(DroneAndTurretTest, ASightingStopsADroneForAHundredFrames) {
    PlayerX = 380;
    for (int kind : {HorizontalUad, HorizontalGunUad}) {
        ResetStageState();
        PlayerX = 380;
        PlayerY = 400;
        Enemy& e = EnemyPool[Spawn(kind, 0, 5, 0, 200)];
        RunEnemies(1);
        int x = e.x;
        std::vector<int> firedOn;
        for (int frame = 2; frame <= 103; ++frame) {
            RunEnemies(1);
            if (CountShots(ShotEnemyBullet) > 0) firedOn.push_back(frame);
            ClearShots();
            if (frame == 101) {
                EXPECT_EQ(e.x, x) << "kind " << kind << " still";
            }
        }
        EXPECT_EQ(e.x, x + 1) << "kind " << kind << " moves on";
        EXPECT_EQ(firedOn, kind == HorizontalGunUad ? (std::vector<int>{2, 103}) : std::vector<int>{});
    }
}

TEST_F(DroneAndTurretTest, TheTurretTurnsEveryHoldTimeWhileNobodyIsInSight) {
    InLightCount = 0;
    Enemy& e = EnemyPool[Spawn(Turret, 15, 10, 1, 30)];
    std::vector<int> turnedOn;
    int facing = e.facing;
    for (int frame = 1; frame <= 100; ++frame) {
        RunEnemies(1);
        if (e.facing != facing) turnedOn.push_back(frame);
        facing = e.facing;
    }
    EXPECT_EQ(turnedOn, (std::vector<int>{31, 62, 93}));
}

// Seen on frame 1, "Danger" on frames 2 and 3, then a shot every 51 frames
// while the beam ahead still finds her.
TEST_F(DroneAndTurretTest, TheTurretWarnsThenFiresEveryFiftyOneFrames) {
    PlayerX = 380;
    Enemy& e = EnemyPool[Spawn(Turret, 15, 10, 1, 100)];
    std::vector<int> firedOn, warnedOn;
    for (int frame = 1; frame <= 110; ++frame) {
        RunEnemies(1);
        if (e.substate == 10) warnedOn.push_back(frame);
        if (CountShots(ShotTurretBullet) > 0) firedOn.push_back(frame);
        ClearShots();
    }
    EXPECT_EQ(warnedOn, (std::vector<int>{1, 2}));
    EXPECT_EQ(firedOn, (std::vector<int>{4, 55, 106}));

    InLightCount = 0;   // out of sight: it goes back to watching after the next shot
    RunEnemies(51);
    EXPECT_EQ(e.substate, 0);
}

}  // namespace
