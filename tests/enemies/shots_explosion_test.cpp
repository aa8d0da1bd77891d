// The explosion: what it breaks, whom it sets off or kills, whom it hurts,
// and for how long.
#include <gtest/gtest.h>

#include "enemies/enemy_pool.h"
#include "enemies/shots.h"
#include "player/weapons.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"
#include "world/blocks.h"

namespace {

class ExplosionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame(ScenePlay));
        StageWidthScreens = StageHeightScreens = 1;
        PlayerHP = 100;
        PlayerX = 700;
        PlayerY = 100;
    }

    static int Count(int kind) {
        int n = 0;
        for (const Shot& s : ShotPool) n += s.active && s.kind == kind;
        return n;
    }
    static void Spawn(int kind, int column, int row) { SpawnEnemy(kind, column, row, 0, 0, 0, 0, 0, 0, 0, 0); }
};

// A blast at (400, 300) reaches 80 pixels each way: x 320..480, y 220..380.
TEST_F(ExplosionTest, ShattersBlocksAndSetsOffCreaturesWithinReach) {
    PlaceBlock(82, 9, 6);    // glass at (360, 240)
    PlaceBlock(89, 11, 7);   // wood at (440, 280)
    PlaceBlock(90, 10, 8);   // steel at (400, 320)
    PlaceBlock(20, 8, 5);    // target, box from (325, 205)
    PlaceBlock(82, 12, 6);   // glass at (480, 240): just out of reach
    PlaceBlock(25, 10, 6);   // a wall is not hurt
    Spawn(Slime, 10, 7);          // (420, 300)
    Spawn(BombSoldier, 9, 6);     // (380, 260)
    Spawn(Fairy, 13, 7);          // (540, 300): box from 525, out of reach
    Spawn(Infantry, 10, 7);       // soldiers are not caught
    SpawnShot(ShotExplosion, 400, 300, 0, 0, 0, 0);
    UpdateShots();

    EXPECT_EQ(BlockPool[0].InUse, 0) << "glass";
    EXPECT_EQ(BlockPool[1].InUse, 0) << "wood";
    EXPECT_EQ(BlockPool[2].InUse, 0) << "steel";
    EXPECT_EQ(BlockPool[3].InUse, 2) << "target";
    EXPECT_EQ(BlockPool[4].InUse, 1) << "glass out of reach";
    EXPECT_EQ(BlockPool[5].InUse, 1) << "wall";
    EXPECT_EQ(Count(ShotNoise), 0) << "glass broken by a blast makes no noise of its own";

    EXPECT_EQ(EnemyPool[0].state, EnemyDestroyed) << "slime";
    EXPECT_EQ(EnemyPool[1].state, EnemyDestroyed) << "bomb soldier, which explodes in turn";
    EXPECT_EQ(EnemyPool[1].anim, 0);
    EXPECT_EQ(EnemyPool[2].state, EnemyActive) << "fairy out of reach";
    EXPECT_EQ(EnemyPool[3].state, EnemyActive) << "soldier";
    EXPECT_EQ(PlayerHP, 100);
}

TEST_F(ExplosionTest, BurnsForTwentySixUpdatesAndFadesOutAfterSixtyTwo) {
    SpawnShot(ShotExplosion, 400, 300, 0, 0, 0, 0);
    for (int update = 0; update < 26; ++update) UpdateShots();
    PlaceBlock(82, 9, 6);    // glass placed once the fire has cooled
    PlayerX = 450;           // and the heroine walking in
    PlayerY = 320;
    UpdateShots();
    EXPECT_EQ(BlockPool[0].InUse, 1);
    EXPECT_EQ(PlayerHP, 100);
    for (int update = 27; update < 62; ++update) UpdateShots();
    EXPECT_EQ(Count(ShotExplosion), 1);
    UpdateShots();
    EXPECT_EQ(Count(ShotExplosion), 0);
}

TEST_F(ExplosionTest, HurtsTheHeroineInItsBox) {
    struct Case {
        int x, y;
        int hp;
    };
    // The box on screen runs from x 390 to 485 and y 249 to 360, open edges.
    const Case cases[] = {{450, 320, 65}, {391, 250, 65}, {390, 300, 100}, {484, 359, 65}, {485, 300, 100},
                          {450, 360, 100}};
    for (const Case& c : cases) {
        ResetStageState();
        PlayerHP = 100;
        PlayerX = c.x;
        PlayerY = c.y;
        SpawnShot(ShotExplosion, 400, 300, 0, 0, 0, 0);
        UpdateShots();
        EXPECT_EQ(PlayerHP, c.hp) << c.x << ", " << c.y;
    }
}

}  // namespace
