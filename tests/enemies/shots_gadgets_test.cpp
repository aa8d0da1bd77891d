// The wire, the gas grenade and its cloud, the pulse against lights, and a
// spent case coming to rest.
#include <gtest/gtest.h>

#include "enemies/shots.h"
#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"
#include "world/blocks.h"

namespace {

// Each test starts in the play scene on a one-screen stage, with the heroine at (700, 100), away
// from the positions where these tests spawn shots.
class GadgetShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame(ScenePlay));
        StageWidthScreens = StageHeightScreens = 1;
        PlayerX = 700;
        PlayerY = 100;
    }

    // Counts active effects of one kind across the whole effect pool; the gas test uses it to
    // count the puffs the cloud gives off.
    static int CountEffects(int kind) {
        int n = 0;
        for (const Effect& e : EffectPool) n += e.active && e.kind == kind;
        return n;
    }
};

// The same wire is thrown with and without a block overhead, resetting the stage between the two
// runs.
TEST_F(GadgetShotTest, TheWireHooksACeilingOrFallsBackIntoHerHands) {
    for (bool ceiling : {true, false}) {
        ResetStageState();
        if (ceiling) PlaceBlock(25, 10, 2);   // its underside at y 120
        PlayerX = 420;
        PlayerY = 300;
        PlayerState = HeroineOnWire;
        WireState = 1;
        SpawnShot(AmmoWire, 424, 260, 0, 0, 0, 0);
        int updates = 0;
        // The loop stops when the wire's slot is freed, when WireState leaves 1, or after 100
        // updates, so a wire that never settles fails the checks instead of hanging.
        while (ShotPool[0].active && WireState == 1 && updates < 100) {
            UpdateShots();
            ++updates;
        }
        if (ceiling) {
            EXPECT_EQ(WireState, 2);
            EXPECT_EQ(updates, 7);
            EXPECT_EQ(ShotPool[0].y, 120);
            // aux3 equals the 140 pixels between the throw height 260 and the underside at 120.
            EXPECT_EQ(ShotPool[0].aux3, 140);
        } else {
            // Without a ceiling the wire comes back, its slot is freed and the heroine is released
            // from it.
            EXPECT_FALSE(ShotPool[0].active);
            EXPECT_EQ(updates, 20 + 12) << "20 rising to 400 pixels, 12 falling back";
            EXPECT_EQ(WireState, 0);
            EXPECT_EQ(PlayerState, HeroineFree);
        }
    }
}

TEST_F(GadgetShotTest, TheGasGrenadeFallsIntoACloudThatBlocksBeamsFor200Frames) {
    PlaceBlock(25, 10, 10);   // floor at y 400
    SpawnShot(AmmoGas, 420, 340, 0, 0, 0, 0);
    // The loop runs until the grenade's slot is freed or turns into another kind, capped at 60
    // updates.
    for (int update = 0; update < 60 && ShotPool[0].active && ShotPool[0].kind == AmmoGas; ++update) UpdateShots();
    int cloud = -1;
    // The cloud is searched for in every slot because it need not sit in the grenade's old slot;
    // the last matching slot wins.
    for (int slot = 0; slot < ShotPoolSize; ++slot)
        if (ShotPool[slot].active && ShotPool[slot].kind == ShotGasCloud) cloud = slot;
    ASSERT_GE(cloud, 0);
    int cx = ShotPool[cloud].x, cy = ShotPool[cloud].y;
    // The cloud settles 9 pixels left of the grenade's x of 420, and somewhere above the floor
    // line at 400.
    EXPECT_EQ(cx, 411);
    EXPECT_GT(cy, 370);
    EXPECT_LT(cy, 400);

    UpdateShots();   // the cloud's first update
    EXPECT_EQ(CountEffects(EffectGasPuff), 9);
    // The two boxes differ only in their left edge, so between them they pin how far coverage
    // reaches to the right of the centre: past 45 pixels but not past 50.
    EXPECT_TRUE(GasCloudCovers({cx + 45, cy - 5, cx + 55, cy + 5}));
    EXPECT_FALSE(GasCloudCovers({cx + 50, cy - 5, cx + 60, cy + 5}));
    for (int update = 0; update < 200; ++update) UpdateShots();
    // After 200 more updates the cloud no longer covers even a small box around its own centre.
    EXPECT_FALSE(GasCloudCovers({cx - 5, cy - 5, cx + 5, cy + 5}));
}

TEST_F(GadgetShotTest, APulsePutsOutTheFirstLampItReaches) {
    PlaceLight(191, 12, 5);   // lamp box from (490, 210) to (510, 240)
    PlaceLight(191, 15, 5);
    // The pulse starts at y 225, inside the 210..240 height of both lamps, so only distance
    // decides which lamp it reaches first.
    SpawnShot(AmmoPulse, 400, 225, 0, 20, 0, 0);
    for (int update = 0; update < 10; ++update) UpdateShots();
    EXPECT_EQ(LightPool[0].InUse, 2);
    EXPECT_EQ(LightPool[0].Timer, 0);
    EXPECT_EQ(LightPool[1].InUse, 1) << "the pulse was spent on the first";
}

TEST_F(GadgetShotTest, ASpentCaseBouncesToRestOnTheFloorAndFades) {
    PlaceBlock(25, 10, 10);   // floor at y 400
    SpawnShot(ShotCasing, 420, 380, 0, 0, 0, 1);   // tagged: falls straight
    int lowest = 0;
    for (int update = 0; update < 100; ++update) {
        UpdateShots();
        // The lowest point reached is tracked on every update, so a single frame spent sinking
        // into the floor would show even though the casing ends up resting on it.
        if (ShotPool[0].y > lowest) lowest = ShotPool[0].y;
    }
    // 399 is one pixel above the floor line at 400.
    EXPECT_EQ(ShotPool[0].y, 399) << "at rest on the floor";
    EXPECT_LT(lowest, 405) << "never through it";
    EXPECT_EQ(ShotPool[0].x, 420);
    EXPECT_EQ(ShotPool[0].alpha, 255);
    // 25 more updates take the casing from full alpha to a freed slot.
    for (int update = 100; update < 125; ++update) UpdateShots();
    EXPECT_FALSE(ShotPool[0].active);
}

}  // namespace
