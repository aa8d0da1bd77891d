// The three pools: full pools drop newcomers, freed slots are taken lowest
// first, and the lives of noises and debris.
#include <gtest/gtest.h>

#include "enemies/shots.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"

namespace {

// Each slot filled with this kind keeps its x equal to its index after an update, so any newcomer
// written over a slot shows up in the checks.
constexpr int UnusedKind = 12;   // sits in its slot doing nothing

class ShotPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame(ScenePlay));
        StageWidthScreens = StageHeightScreens = 1;
        PlayerX = 700;
        PlayerY = 100;
    }
};

TEST_F(ShotPoolTest, FullPoolsDropNewcomersAndRefillTheLowestFreeSlot) {
    // The pool is filled with x set to the slot index; the three spawns that follow, each of a
    // different kind, must all be dropped.
    for (int i = 0; i < ShotPoolSize; ++i) SpawnShot(UnusedKind, i, 0, 0, 0, 0, 0);
    SpawnShot(ShotEnemyBullet, 100, 100, 0, 15, 0, 0);
    SpawnShot(ShotNoise, 100, 100, 0, 400, 0, 0);
    SpawnShot(ShotCasing, 100, 100, 0, 0, 0, 0);
    UpdateShots();
    for (int i = 0; i < ShotPoolSize; ++i) {
        EXPECT_EQ(ShotPool[i].kind, UnusedKind);
        EXPECT_EQ(ShotPool[i].x, i) << "an unused kind stays put";
    }
    // Slots 7 and 3 are freed in that order, yet the next spawn takes slot 3, the lowest free one.
    ShotPool[7].active = 0;
    ShotPool[3].active = 0;
    SpawnShot(ShotNoise, 100, 100, 0, 400, 0, 0);
    EXPECT_EQ(ShotPool[3].kind, ShotNoise);
    EXPECT_EQ(ShotPool[7].active, 0);

    // Each pool gets one more spawn than it has slots; its last slot still holding x equal to its
    // own index shows the extra spawn was not written over it.
    for (int i = 0; i < EffectPoolSize + 1; ++i) SpawnEffect(EffectBlinkMark, 0, i, 0, 0, 0);
    EXPECT_EQ(EffectPool[EffectPoolSize - 1].x, EffectPoolSize - 1) << "the 41st effect is dropped";
    for (int i = 0; i < DebrisPoolSize + 1; ++i) SpawnDebris(DebrisGlass, i, 0);
    EXPECT_EQ(DebrisPool[DebrisPoolSize - 1].pieces[0].x, DebrisPoolSize - 1) << "the 31st group is dropped";
}

TEST_F(ShotPoolTest, ANoiseLivesForTwoUpdates) {
    SpawnShot(ShotNoise, 100, 100, 0, 400, 0, 0);
    UpdateShots();
    EXPECT_EQ(ShotPool[0].active, 1);
    UpdateShots();
    EXPECT_EQ(ShotPool[0].active, 0);
}

TEST_F(ShotPoolTest, DebrisFallsAndFadesInTwentyFiveUpdates) {
    SpawnDebris(DebrisGlass, 400, 300);
    SpawnDebris(DebrisTarget, 400, 300);
    // Empties the log of played sounds so the next take sees only what the first debris update
    // plays.
    TakePlayedSounds(nullptr, 0);
    UpdateDebris();
    int handles[16];
    // Only the glass group plays a sound, and it does so on its first update.
    int played = TakePlayedSounds(handles, 16);
    ASSERT_EQ(played, 1) << "glass rings once as it breaks";
    EXPECT_EQ(handles[0], Sound[SoundGlass]);
    // Pieces jump up at first and then fall below where they started.
    EXPECT_LT(DebrisPool[0].pieces[0].y, 300);
    // Updates 2 to 24.
    for (int update = 1; update < 24; ++update) UpdateDebris();
    EXPECT_GT(DebrisPool[0].pieces[0].y, 300);
    EXPECT_EQ(DebrisPool[0].active, 1);
    EXPECT_EQ(DebrisPool[1].active, 1);
    // The 25th update ends both groups together.
    UpdateDebris();
    EXPECT_EQ(DebrisPool[0].active, 0);
    EXPECT_EQ(DebrisPool[1].active, 0);
    // No sound follows after the first update.
    EXPECT_EQ(TakePlayedSounds(handles, 16), 0);
}

}  // namespace
