// The heroine's bullets against blocks and against herself.
#include <gtest/gtest.h>

#include "enemies/shots.h"
#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"
#include "world/blocks.h"

namespace {

// Fresh play scene on a single screen, with the heroine parked at (100, 500), off the line of fire
// at y 220.
class BulletTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame(ScenePlay));
        StageWidthScreens = StageHeightScreens = 1;
        PlayerX = 100;   // well below the line of fire
        PlayerY = 500;
        PlayerHP = 100;
    }

    // Counts active shots of one kind across the whole pool; the debris counter below does the
    // same for DebrisPool.
    static int CountShots(int kind) {
        int n = 0;
        for (const Shot& s : ShotPool) n += s.active && s.kind == kind;
        return n;
    }
    static int CountDebris(int kind) {
        int n = 0;
        for (const Debris& d : DebrisPool) n += d.active && d.kind == kind;
        return n;
    }
};

// One bullet flying right into one block (column 10, row 5: x 400..440 from
// y 200). What is left of the block, and does the bullet fly on?
TEST_F(BulletTest, EachRoundBreaksWhatItIsStrongEnoughFor) {
    // The values BlockPool[0].InUse is compared against after the shot: 1 untouched, 0 broken, 2
    // destroyed.
    constexpr int Intact = 1, Broken = 0, Destroyed = 2;
    struct Case {
        const char* what;
        int round, block;
        int blockAfter;
        bool fliesOn;
        int debris;        // debris kind spawned, -1 none
        bool noise;
    };
    const Case cases[] = {
        {"laser through breakable wood", AmmoLaser, 89, Broken, true, DebrisBreakable, false},
        {"laser through steel", AmmoLaser, 90, Broken, true, DebrisSteel, false},
        {"laser through glass", AmmoLaser, 82, Broken, true, DebrisGlass, true},
        {"laser through a target", AmmoLaser, 20, Destroyed, true, -1, false},
        {"laser stops at a wall", AmmoLaser, 25, Intact, false, -1, false},
        {"tranquilliser breaks glass", AmmoTranquilliser, 82, Broken, false, DebrisGlass, true},
        {"tranquilliser ricochets off a target", AmmoTranquilliser, 20, Intact, false, -1, false},
        {"strong tranquilliser ricochets off wood", AmmoStrongTranquilliser, 89, Intact, false, -1, false},
        {"metal destroys a target", AmmoMetal, 20, Destroyed, false, -1, false},
        {"metal breaks wood", AmmoMetal, 89, Broken, false, DebrisBreakable, false},
        {"metal ricochets off steel", AmmoMetal, 90, Intact, false, -1, false},
        {"armour-piercing breaks steel", AmmoArmourPiercing, 90, Broken, false, DebrisSteel, false},
        {"ring-air-hole destroys a target", AmmoRingAirHole, 20, Destroyed, false, -1, false},
    };
    for (const Case& c : cases) {
        ResetStageState();
        PlayerX = 100;
        PlayerY = 500;
        // The block checked below is BlockPool[0], the first placed after ResetStageState.
        PlaceBlock(c.block, 10, 5);
        // Direction 0 flies right at 20 pixels a frame: from x 330 the round reaches the block at
        // x 400 on its fourth update (410), and eight updates would carry it to 490.
        SpawnShot(c.round, 330, 220, 0, 20, 0, 0);
        bool noise = false;   // a noise lives two updates: watch for it on the way
        for (int frame = 0; frame < 8; ++frame) {   // 160 pixels: past the block
            UpdateShots();
            noise = noise || CountShots(ShotNoise) > 0;
        }
        EXPECT_EQ(BlockPool[0].InUse, c.blockAfter) << c.what;
        // The round was spawned first, so it sits in ShotPool[0]; requiring its kind as well keeps
        // a slot now holding some other shot from counting as the round flying on.
        EXPECT_EQ(ShotPool[0].active == 1 && ShotPool[0].kind == c.round, c.fliesOn) << c.what;
        // With no debris expected, none of the three debris kinds may appear.
        if (c.debris >= 0) EXPECT_EQ(CountDebris(c.debris), 1) << c.what;
        else EXPECT_EQ(CountDebris(DebrisGlass) + CountDebris(DebrisBreakable) + CountDebris(DebrisSteel), 0)
                 << c.what;
        EXPECT_EQ(noise, c.noise) << c.what;
    }
}

// Her bullet starts 40 pixels behind her and moves 20 right, so one update brings it onto her: a
// metal round costs 20 HP, puts her in the hit state and is spent.
TEST_F(BulletTest, HerOwnBulletHurtsHerWhenSheOvertakesIt) {
    PlayerX = 340;
    PlayerY = 300;
    SpawnShot(AmmoMetal, 300, 300, 0, 20, 0, 0);
    UpdateShots();
    EXPECT_EQ(PlayerHP, 80);
    EXPECT_EQ(PlayerState, HeroineHit);
    EXPECT_FALSE(ShotPool[0].active && ShotPool[0].kind == AmmoMetal);

    // Flashing from that hit, the next one passes through her.
    PlayerState = HeroineFree;
    SpawnShot(AmmoMetal, 300, 300, 0, 20, 0, 0);
    UpdateShots();
    EXPECT_EQ(PlayerHP, 80);
}

TEST_F(BulletTest, ABulletLeavesACasingAndEndsOffScreen) {
    // A right-going metal bullet at x 700: the first update leaves a casing, and after eight
    // updates in all it is at 860.
    SpawnShot(AmmoMetal, 700, 100, 0, 20, 0, 0);
    UpdateShots();
    EXPECT_EQ(CountShots(ShotCasing), 1);
    const Shot* casing = nullptr;
    for (const Shot& s : ShotPool)
        if (s.active && s.kind == ShotCasing) casing = &s;
    ASSERT_NE(casing, nullptr);
    EXPECT_EQ(casing->direction, 1) << "cases fly back from a bullet going right";
    for (int frame = 0; frame < 7; ++frame) UpdateShots();
    EXPECT_EQ(CountShots(AmmoMetal), 0) << "gone past x 850";
}

// While Paused is set neither x nor the frame counter changes; once cleared, one update moves the
// laser (direction 1, to the left) from 300 to 280.
TEST_F(BulletTest, NothingMovesWhilePaused) {
    SpawnShot(AmmoLaser, 300, 100, 1, 20, 0, 0);
    Paused = 1;
    UpdateShots();
    EXPECT_EQ(ShotPool[0].x, 300);
    EXPECT_EQ(ShotPool[0].frame, 0);
    Paused = 0;
    UpdateShots();
    EXPECT_EQ(ShotPool[0].x, 280);
}

}  // namespace
