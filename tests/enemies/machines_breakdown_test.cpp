// Sparks and plasma stun machines for a while; the module breaks cameras,
// drones and the turret for good but leaves laser pointers and tubes alone.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "tests/enemies/machines_test_room.h"

namespace {

using machines_test::EnemyRoomTest;

class MachineBreakdownTest : public EnemyRoomTest {
protected:
    // Fires a round from the left at the machine and lets it fly until it is spent.
    static void Shoot(const Enemy& e, int ammo) {
        SpawnShot(ammo, e.x - 40, e.y, 0, 10, 0, 0);
        for (int i = 0; i < 10; ++i) UpdateShots();
    }
    // What changes every frame a machine is free to act: a rotating
    // camera's angle, a drone's position, the turret's hold count.
    static double Activity(const Enemy& e) {
        if (e.kind == RotatingCamera || e.kind == RotatingGunCamera) return e.viewAngle;
        if (e.kind == Turret) return e.timer;
        return e.x;
    }
    static int LitPixels() {
        int n = 0;
        const uint32_t* p = BackBufferPixels();
        for (int i = 0; i < 800 * 600; ++i) n += p[i] != 0;
        return n;
    }
};

TEST_F(MachineBreakdownTest, SparksAndPlasmaStunMachinesForTheirTimes) {
    InLightCount = 0;
    struct Case {
        int kind, ammo, frozenFrames;
    };
    const Case cases[] = {
        {RotatingCamera, AmmoSpark, 200},      {RotatingCamera, AmmoPlasma, 400},
        {HorizontalUad, AmmoSpark, 200},       {HorizontalUad, AmmoPlasma, 400},
        {RotatingGunCamera, AmmoSpark, 0},     {RotatingGunCamera, AmmoPlasma, 250},
        {HorizontalGunUad, AmmoSpark, 0},      {HorizontalGunUad, AmmoPlasma, 250},
        {Turret, AmmoPlasma, 250},
    };
    for (const Case& c : cases) {
        ResetStageState();
        Enemy& e = EnemyPool[Spawn(c.kind, 10, 7, 0, c.kind == Turret ? 255 : 150)];
        Shoot(e, c.ammo);
        int frozen = 0;
        for (;;) {
            double before = Activity(e);
            RunEnemies(1);
            if (Activity(e) != before) break;
            if (++frozen > 1000) break;
        }
        EXPECT_EQ(frozen, c.frozenFrames) << "kind " << c.kind << ", ammunition " << c.ammo;
    }
}

TEST_F(MachineBreakdownTest, TheModuleSparesLaserPointersAndTubes) {
    PlayerX = 380;
    int camera = Spawn(FixedCamera, 9, 1, 0, 90);
    Spawn(Turret, 15, 10, 1, 100);
    Spawn(LaserPointer, 2, 10, 0, 0);
    Spawn(DischargeTubeUp, 18, 10, 0, 0, 5);
    EXPECT_EQ(SwitchOffMachines(), 2);

    RunEnemies(5);
    EXPECT_EQ(EnemyPool[camera].detectCooldown, 0) << "the broken camera sees nothing";
    EXPECT_EQ(CountShots(ShotTurretBullet), 0);
    EXPECT_EQ(AlertTimer, AlertLength) << "the pointer still calls the alarm";
    EXPECT_EQ(CountShots(ShotSmallDischarge), 1) << "the tube still discharges";
}

// A broken camera or drone hangs where it was and smoulders; a broken
// turret is gone from the screen.
TEST_F(MachineBreakdownTest, BrokenMachinesSmoulderAndTheTurretVanishes) {
    LoadEnemySheets(1);
    InLightCount = 0;
    for (int kind : {FixedCamera, HorizontalUad, Turret}) {
        ResetStageState();
        Enemy& e = EnemyPool[Spawn(kind, 10, 7, 0, 60)];
        int x = e.x, y = e.y;
        SwitchOffMachines();
        for (int frame = 0; frame < 300; ++frame) RunEnemies(1);
        ClearScreen();
        RunEnemies(1);
        int embers = 0;
        for (const Effect& fx : EffectPool) embers += fx.active && fx.kind == EffectEmber;
        if (kind == Turret) {
            EXPECT_EQ(LitPixels(), 0);
            EXPECT_EQ(embers, 0);
        } else {
            EXPECT_GT(LitPixels(), 0) << "kind " << kind << " still drawn";
            EXPECT_GT(embers, 0) << "kind " << kind;
            EXPECT_EQ(e.x, x);
            EXPECT_EQ(e.y, y);
        }
    }
}

}  // namespace
