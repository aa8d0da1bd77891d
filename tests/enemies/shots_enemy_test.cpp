// What the enemies fire: aiming at the heroine (also from right on top of
// her), glass on the way, the shield, and the discharges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "enemies/enemy_pool.h"
#include "enemies/shots.h"
#include "platform/platform.h"
#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/player/heroine_test_room.h"
#include "tests/support/game_harness.h"
#include "world/blocks.h"

namespace {

class EnemyShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame(ScenePlay));
        StageWidthScreens = StageHeightScreens = 1;
        PlayerHP = 100;
        PlayerX = 400;
        PlayerY = 300;
    }

    static bool Alive(int kind) {
        for (const Shot& s : ShotPool)
            if (s.active && s.kind == kind) return true;
        return false;
    }
};

// A bullet or flame launched where she stands has no direction to her: it
// must still fly somewhere sensible instead of dividing by zero.
TEST_F(EnemyShotTest, ShotsLaunchedOnTheHeroineDoNotDivideByZero) {
    struct Case {
        const char* what;
        int kind, x, y;
        int hpAfter;
        bool fliesOn;
    };
    const Case cases[] = {
        {"aimed bullet, distance 0", ShotEnemyBullet, 400, 300, 85, false},
        {"flame, distance 0", ShotFlame, 400, 300, 80, true},
        {"flame, distance 3", ShotFlame, 402, 302, 80, true},
    };
    for (const Case& c : cases) {
        ResetStageState();
        PlayerHP = 100;
        PlayerX = 400;
        PlayerY = 300;
        SpawnShot(c.kind, c.x, c.y, 0, 15, 0, 0);
        UpdateShots();
        EXPECT_EQ(PlayerHP, c.hpAfter) << c.what;
        EXPECT_EQ(Alive(c.kind), c.fliesOn) << c.what;
        EXPECT_LT(std::abs(ShotPool[0].x - c.x), 40) << c.what;
        EXPECT_LT(std::abs(ShotPool[0].y - c.y), 40) << c.what;
    }
}

TEST_F(EnemyShotTest, AnAimedBulletFliesAtTwentyTowardHerFeet) {
    SpawnShot(ShotEnemyBullet, 100, 280, 1, 10, 0, 0);
    UpdateShots();
    // (300, 40) to the point below her, about 20 pixels a frame.
    EXPECT_EQ(ShotPool[0].aux2, 19);
    EXPECT_EQ(ShotPool[0].aux3, 2);
    for (int frame = 0; frame < 20 && Alive(ShotEnemyBullet); ++frame) UpdateShots();
    EXPECT_EQ(PlayerHP, 90);
    EXPECT_EQ(PlayerState, HeroineHit);
}

// A rifleman on the left shoots at her across a pane of glass standing just
// in front of her: his line of sight passes over the pane, his bullet goes
// through it low. The pane breaks and the same bullet flies on and hits her.
using EnemyShotInPlay = heroine_test::HeroineRoomTest;

TEST_F(EnemyShotInPlay, ASoldiersBulletBreaksGlassAndFliesOnToHer) {
    heroine_test::RoomPlan room;
    room.map.assign(15, "....................");
    room.map[13] = "........G.S.........";
    room.map[14] = "####################";
    room.legend = {{'G', 82}};
    ASSERT_TRUE(heroine_test::PlayRoom(room));
    SpawnEnemy(Infantry, 2, 13, 0, 0, 0, 0, 0, 0, 0, 0);   // stands, then fires the rifle
    int pane = -1;
    for (int slot = 0; slot < BlockCount; ++slot)
        if (BlockPool[slot].Kind == 82) pane = slot;
    ASSERT_GE(pane, 0);

    int frame = 0;
    while (frame < 300 && BlockPool[pane].InUse == 1) {
        harness::RunFrames(1);
        ++frame;
    }
    ASSERT_EQ(BlockPool[pane].InUse, 0) << "the pane broke";
    EXPECT_EQ(PlayerHP, 100);
    harness::RunFrames(10);
    EXPECT_EQ(PlayerHP, 85) << "the bullet that broke it hit her";
    EXPECT_EQ(PlayerState, HeroineHit);
}

// The flame's first frame shows the fire picture turned to 0 and to 350
// degrees, five additive passes each, around the flame's centre.
TEST_F(EnemyShotTest, AFlamesFirstFrameShowsItsSpinsAtZeroAnd350Degrees) {
    LoadSceneImages();
    constexpr double Radians = 3.141592 / 180;
    auto screen = [] { return std::vector<uint32_t>(BackBufferPixels(), BackBufferPixels() + 800 * 600); };
    SpawnShot(ShotFlame, 200, 150, 0, 0, 0, 0);
    ClearScreen();
    UpdateShots();
    std::vector<uint32_t> drawn = screen();
    const Shot& flame = ShotPool[0];
    int cx = flame.x + 10, cy = flame.y + 10;   // where it stands after its first step

    ClearScreen();
    SetBlendMode(BlendAdd, 64);
    for (int angle : {0, 350})
        for (int pass = 0; pass < 5; ++pass) DrawImageRotated(cx, cy, 1.0, angle * Radians, SceneImage[ImgFire], 1, 0);
    SetBlendMode(BlendOpaque, 0);
    EXPECT_TRUE(drawn == screen());
}

// A shield between the gunner and the heroine takes bullets; pellets and
// flames go through it.
TEST_F(EnemyShotTest, TheShieldStopsBulletsButNotPelletsOrFlames) {
    struct Case {
        const char* what;
        int kind, a, b;
        bool stopped;
    };
    const Case cases[] = {
        {"turret bullet", ShotTurretBullet, 0, 0, true},
        {"aimed bullet", ShotEnemyBullet, 15, 0, true},
        {"shotgun pellet", ShotPellet, 20, 0, false},
        {"flame", ShotFlame, 0, 0, false},
    };
    for (const Case& c : cases) {
        ResetStageState();
        PlayerHP = 100;
        PlayerX = 650;
        PlayerY = 300;
        SpawnShot(AmmoShield, 500, 300, 0, 0, 0, 0);
        SpawnShot(c.kind, 400, 300, 0, c.a, c.b, 0);
        for (int frame = 0; frame < 80; ++frame) UpdateShots();
        EXPECT_EQ(PlayerHP == 100, c.stopped) << c.what;
        EXPECT_TRUE(ShotPool[0].active) << "the shield outlasts the " << c.what;
    }
}

TEST_F(EnemyShotTest, ADischargeShocksOnlyAHeroineWhoCanBeHit) {
    struct Case {
        const char* what;
        int state;
        int16_t flash;
        uint8_t hidden;
        bool shocked;
    };
    const Case cases[] = {
        {"standing in it", HeroineFree, 0, 0, true},
        {"flashing from a hit", HeroineFree, 5, 0, false},
        {"hidden", HeroineHidden, 0, 1, false},
        {"already reeling", HeroineKnockedBack, 0, 0, false},
        {"down", HeroineDown, 0, 0, false},
        {"leaving by a door", HeroineLeavingByDoor, 0, 0, false},
    };
    for (const Case& c : cases) {
        ResetStageState();
        PlayerHP = 100;
        PlayerX = 420;
        PlayerY = 300;
        PlayerState = c.state;
        DamageFlash = c.flash;
        PlayerHidden = c.hidden;
        SpawnShot(ShotSmallDischarge, 400, 300, 0, 15, 100, 0);
        UpdateShots();
        EXPECT_EQ(PlayerHP, c.shocked ? 80 : 100) << c.what;
        EXPECT_EQ(PlayerState, c.shocked ? HeroineKnockedBack : c.state) << c.what;
        EXPECT_TRUE(ShotPool[0].active) << "the discharge goes on: " << c.what;
    }
}

TEST_F(EnemyShotTest, ADischargeEndsAfterItsLifetime) {
    PlayerX = 0;
    SpawnShot(ShotLargeDischarge, 400, 300, 0, 16, 30, 0);
    for (int frame = 0; frame < 30; ++frame) UpdateShots();
    EXPECT_TRUE(Alive(ShotLargeDischarge));
    UpdateShots();
    EXPECT_FALSE(Alive(ShotLargeDischarge));
}

}  // namespace
