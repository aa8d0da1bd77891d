// What the enemies fire: aiming at the heroine (also from right on top of
// her), the shield, and the discharges.
#include <gtest/gtest.h>

#include <cstdlib>

#include "enemies/shots.h"
#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"

namespace {

// Fresh play scene on one screen with the heroine at full health at (400, 300), the point the
// first cases spawn on.
class EnemyShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame(ScenePlay));
        StageWidthScreens = StageHeightScreens = 1;
        PlayerHP = 100;
        PlayerX = 400;
        PlayerY = 300;
    }

    // True if any active shot of the kind is left anywhere in the pool.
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
    // The aimed bullet hits for 15 and is spent; the flame hits for 20 and keeps burning, both
    // when spawned exactly on her and at (402, 302).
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
        // ShotPool[0] is the shot just spawned; staying within 40 pixels after one update shows
        // its step did not blow up on the zero distance.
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
    // At 19 a frame the 300 pixels take about 16 updates; the loop stops as soon as the bullet is
    // spent on her, and this bullet costs 10 HP.
    for (int frame = 0; frame < 20 && Alive(ShotEnemyBullet); ++frame) UpdateShots();
    EXPECT_EQ(PlayerHP, 90);
    EXPECT_EQ(PlayerState, HeroineHit);
}

// A shield between the gunner and the heroine takes bullets; pellets and
// flames go through it.
TEST_F(EnemyShotTest, TheShieldStopsBulletsButNotPelletsOrFlames) {
    struct Case {
        const char* what;
        int kind, a, b;
        bool stopped;
    };
    // The shield, spawned first into ShotPool[0] at x 500, stands between the gunner's shot from x
    // 400 and her at x 650.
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
        // Her HP left at 100 is the sign that the shield took the shot.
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
    // Only a free heroine with no damage flash is shocked, for 20 HP and a knock-back; a flash,
    // hiding, being knocked back already, being down or leaving by a door leaves both HP and state
    // as they were.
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
        // Spawned 20 pixels left of her at x 400, on her line at y 300.
        SpawnShot(ShotSmallDischarge, 400, 300, 0, 15, 100, 0);
        UpdateShots();
        EXPECT_EQ(PlayerHP, c.shocked ? 80 : 100) << c.what;
        EXPECT_EQ(PlayerState, c.shocked ? HeroineKnockedBack : c.state) << c.what;
        EXPECT_TRUE(ShotPool[0].active) << "the discharge goes on: " << c.what;
    }
}

TEST_F(EnemyShotTest, ADischargeEndsAfterItsLifetime) {
    // PlayerX 0 keeps her out of the discharge; with 30 as its sixth argument it is still alive
    // after 30 updates and gone on the 31st.
    PlayerX = 0;
    SpawnShot(ShotLargeDischarge, 400, 300, 0, 16, 30, 0);
    for (int frame = 0; frame < 30; ++frame) UpdateShots();
    EXPECT_TRUE(Alive(ShotLargeDischarge));
    UpdateShots();
    EXPECT_FALSE(Alive(ShotLargeDischarge));
}

}  // namespace
