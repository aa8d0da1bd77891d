// Which machines call the alarm and which shoot instead, and that no machine
// ever lengthens an alert that is already running.
#include <gtest/gtest.h>

#include "tests/enemies/machines_test_room.h"

namespace {

using machines_test::EnemyRoomTest;

// Each machine placed so that its beam crosses the heroine at (380, 400) on
// its first frame.
struct Placement {
    // Fields follow Spawn's argument order; Place hands them straight through and leaves param2 at
    // its default of 0.
    int kind, column, row, facing, param1;
};
constexpr Placement FixedCameraAbove{FixedCamera, 9, 1, 0, 90};
constexpr Placement RotatingCameraAbove{RotatingCamera, 9, 1, 0, 90};
constexpr Placement DroneUpLeft{HorizontalUad, 0, 5, 0, 0};        // eye (20, 200), 30 degrees down
constexpr Placement VerticalDroneUpLeft{VerticalUad, 0, 5, 0, 0};
constexpr Placement PointerLeft{LaserPointer, 2, 10, 0, 0};       // level beam at y 405
constexpr Placement GunCameraAbove{FixedGunCamera, 9, 1, 0, 90};
constexpr Placement RotatingGunCameraAbove{RotatingGunCamera, 9, 1, 0, 90};
constexpr Placement GunDroneUpLeft{HorizontalGunUad, 0, 5, 0, 0};
constexpr Placement VerticalGunDroneUpLeft{VerticalGunUad, 0, 5, 0, 0};
constexpr Placement TurretRight{Turret, 15, 10, 1, 100};          // facing left, barrel at y 417

class MachineWatcherTest : public EnemyRoomTest {
protected:
    void SetUp() override {
        EnemyRoomTest::SetUp();
        PlayerX = 380;
    }
    static int Place(const Placement& p) { return Spawn(p.kind, p.column, p.row, p.facing, p.param1); }
    // The machine's own reaction to a sighting.
    static bool Reacted(const Enemy& e) {
        if (e.kind == HorizontalUad || e.kind == VerticalUad) return e.substate == 1;
        return e.detectCooldown == 100;
    }
};

// Each placement runs twice. With an alert already at 700 the machine must still react, yet
// AlertTimer stays 700 and no detection is counted; with no alert, the same sighting sets
// AlertTimer to AlertLength and counts one.
TEST_F(MachineWatcherTest, CamerasDoNotLengthenARunningAlert) {
    for (const Placement& p : {FixedCameraAbove, RotatingCameraAbove, DroneUpLeft, VerticalDroneUpLeft, PointerLeft}) {
        ResetStageState();
        // Position is set again after every ResetStageState so each pass starts with her at (380,
        // 400).
        PlayerX = 380;
        PlayerY = 400;
        int slot = Place(p);
        // Set after the spawn and before the frame, so the machine's only sighting happens inside
        // a running alert.
        AlertTimer = 700;
        RunEnemies(1);
        EXPECT_TRUE(Reacted(EnemyPool[slot])) << "kind " << p.kind << " saw her";
        EXPECT_EQ(AlertTimer, 700) << "kind " << p.kind;
        EXPECT_EQ(TimesDetected, 0);

        ResetStageState();
        PlayerX = 380;
        PlayerY = 400;
        Place(p);
        RunEnemies(1);
        EXPECT_EQ(AlertTimer, AlertLength) << "kind " << p.kind << " starts an alert when none runs";
        EXPECT_EQ(TimesDetected, 1);
        // Cleared so the next placement's first pass can expect 0 again.
        TimesDetected = 0;
    }
}

TEST_F(MachineWatcherTest, GunCamerasGunDronesAndTurretsShootButNeverStartAnAlert) {
    struct Case {
        Placement placement;
        int shotKind;
    };
    const Case cases[] = {{GunCameraAbove, ShotEnemyBullet}, {RotatingGunCameraAbove, ShotEnemyBullet},
                          {GunDroneUpLeft, ShotEnemyBullet}, {VerticalGunDroneUpLeft, ShotEnemyBullet},
                          {TurretRight, ShotTurretBullet}};
    for (const Case& c : cases) {
        ResetStageState();
        PlayerX = 380;
        PlayerY = 400;
        Place(c.placement);
        // Five frames cover the turret's warning on frames 1 and 2 and its shot on frame 4; a
        // count of exactly one also shows that no gun machine fires twice in that span.
        RunEnemies(5);
        EXPECT_EQ(CountShots(c.shotKind), 1) << "kind " << c.placement.kind;
        EXPECT_EQ(AlertTimer, 0) << "kind " << c.placement.kind;
        EXPECT_EQ(TimesDetected, 0);
    }
}

}  // namespace
