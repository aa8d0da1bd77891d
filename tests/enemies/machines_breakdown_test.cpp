// Sparks and plasma stun machines for a while; the module breaks cameras,
// drones and the turret for good but leaves laser pointers and tubes alone.
// A broken machine smokes, also while the game is paused; a turret's
// warning shows only while it runs.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "player/heroine.h"
#include "tests/player/heroine_test_room.h"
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

// A deck with a module under her: she switches off the camera above.
heroine_test::RoomPlan ModuleRoom() {
    heroine_test::RoomPlan room;
    room.map.assign(15, "....................");
    room.map[12] = ".....M..............";
    room.map[13] = ".....S..............";
    room.map[14] = "####################";
    room.legend = {{'M', 11}};
    return room;
}

int CountEmbers() {
    int n = 0;
    for (const Effect& fx : EffectPool) n += fx.active && fx.kind == EffectEmber;
    return n;
}

using MachinesInPlay = heroine_test::HeroineRoomTest;

// Broken by the module, a camera smokes; the game paused, its smoke keeps
// gathering (and hangs still) until play goes on. Each wisp is smoke a
// player can see, not a lone pixel.
TEST_F(MachinesInPlay, ABrokenMachineSmokesAlsoWhilePaused) {
    ASSERT_TRUE(heroine_test::PlayRoom(ModuleRoom()));
    SpawnEnemy(FixedCamera, 10, 3, 0, 0, 90, 0, 0, 0, 0, 0);
    harness::RunFrames(3, PadUp);
    ASSERT_EQ(EnemyPool[0].state, EnemyDestroyed);
    harness::RunFrames(60);
    harness::RunFrames(1, heroine_test::Pause);
    ASSERT_EQ(Paused, 1);
    int before = CountEmbers();
    harness::RunFrames(300);
    ASSERT_EQ(Paused, 1);
    EXPECT_GT(CountEmbers(), before) << "smoke gathers while paused";

    for (Effect& fx : EffectPool) fx.active = 0;
    SpawnEffect(EffectEmber, 0, 400, 300, 0, 0);
    ClearScreen();
    UpdateEffects();
    int smoke = 0;
    for (int y = 280; y < 320; ++y)
        for (int x = 380; x < 420; ++x) smoke += BackBufferPixels()[y * 800 + x] != 0;
    EXPECT_GE(smoke, 20) << "a wisp, not a pixel";
}

// The turret sees her and sounds its alarm; paused in the middle of it, it
// shows no "Danger" until play goes on, and then for its two frames.
TEST_F(MachinesInPlay, TheTurretsWarningShowsOnlyWhileItRuns) {
    heroine_test::RoomPlan room = ModuleRoom();
    room.map[12] = "....................";
    ASSERT_TRUE(heroine_test::PlayRoom(room));
    SpawnEnemy(Turret, 15, 13, 0, 1, 100, 0, 0, 0, 0, 0);   // facing her, barrel at her waist
    const Enemy& turret = EnemyPool[0];
    // The warning's colour, or that colour under the pause's half-dark veil.
    auto dangerShown = [&turret] {
        int x0 = turret.x - ScrollX - 20, y0 = turret.y + ScrollY - 40, n = 0;
        for (int y = y0; y < y0 + 20; ++y)
            for (int x = x0; x < x0 + 60; ++x) {
                uint32_t p = BackBufferPixels()[y * 800 + x];
                n += p == 0xFF6060 || p == 0x803030 || p == 0x7F3030;
            }
        return n > 0;
    };
    for (int frame = 0; frame < 10 && turret.substate != 10; ++frame) harness::RunFrames(1);
    ASSERT_EQ(turret.substate, 10) << "it saw her";
    harness::RunFrames(1, heroine_test::Pause);
    ASSERT_EQ(Paused, 1);
    int shown = dangerShown();
    for (int frame = 0; frame < 5; ++frame) {
        harness::RunFrames(1);
        shown += dangerShown();
    }
    EXPECT_EQ(shown, 0) << "no warning while paused";
    harness::RunFrames(1, heroine_test::Pause);   // play goes on from the next frame
    ASSERT_EQ(Paused, 0);
    shown = 0;
    for (int frame = 0; frame < 5; ++frame) {
        harness::RunFrames(1);
        shown += dangerShown();
    }
    EXPECT_EQ(shown, 2);
}

}  // namespace
