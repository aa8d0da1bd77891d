// The timed gimmicks of a room, run through the block pass frame by frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "player/heroine.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "tests/support/game_harness.h"
#include "world/block_kinds.h"
#include "world/blocks.h"

namespace {

// A fresh room holding one block at cell (5, 10); returns its slot.
int OneBlock(int kind) {
    EXPECT_TRUE(harness::StartGame(10));
    ResetStageState();
    StageWidthScreens = StageHeightScreens = 1;
    PlaceBlock(kind, 5, 10);
    return 0;
}

void Frames(int n) {
    for (int i = 0; i < n; ++i) BlockPass();
}

TEST(CrumblingBlock, OneTouchIsEnoughAndItComesBack) {
    int slot = OneBlock(59);
    StandBlock = slot;
    Frames(1);
    StandBlock = NoBlock;   // she stepped off at once
    Frames(70);
    EXPECT_EQ(BlockPool[slot].InUse, 1);
    Frames(1);              // 72 frames after the touch
    EXPECT_EQ(BlockPool[slot].InUse, 2);
    Frames(127);
    EXPECT_EQ(BlockPool[slot].InUse, 2);
    Frames(1);              // 200 frames after the touch
    EXPECT_EQ(BlockPool[slot].InUse, 1);
    EXPECT_EQ(BlockPool[slot].Timer, 0);
}

TEST(CrumblingBlock, ThePermanentOneCrumblesOnlyUnderHerAndStaysGone) {
    int slot = OneBlock(60);
    StandBlock = slot;
    Frames(40);
    StandBlock = NoBlock;
    Frames(100);                      // nobody on it: it waits
    EXPECT_EQ(BlockPool[slot].InUse, 1);
    Hanging = 1;                      // hanging from its ledge counts too
    LedgeBlock = static_cast<int16_t>(slot);
    Frames(32);
    EXPECT_EQ(BlockPool[slot].InUse, 0);
    EXPECT_EQ(Hanging, 0);            // she drops
    Frames(300);
    EXPECT_EQ(BlockPool[slot].InUse, 0);
}

TEST(Pitfall, OpensOnTheSixtiethFrameAndClosesAfterTwoHundredAndFifty) {
    int slot = OneBlock(61);
    StandBlock = slot;
    Frames(59);
    EXPECT_EQ(BlockPool[slot].Solid, 1);
    Frames(1);
    EXPECT_EQ(BlockPool[slot].Solid, 0);
    StandBlock = NoBlock;
    Frames(190);                      // the timer reaches 250
    EXPECT_EQ(BlockPool[slot].Timer, 250);
    EXPECT_EQ(BlockPool[slot].Phase, 25);
    Frames(24);
    EXPECT_EQ(BlockPool[slot].Solid, 0);
    Frames(1);
    EXPECT_EQ(BlockPool[slot].Solid, 1);
    EXPECT_EQ(BlockPool[slot].Timer, 0);
}

TEST(VanishingBlock, HalfOfItsPeriodSolidHalfGone) {
    struct Case {
        int kind, half;
    } cases[] = {{79, 75}, {80, 125}, {81, 175}};
    for (const auto& c : cases) {
        int slot = OneBlock(c.kind);
        int solidFrames = 0, goneFrames = 0;
        for (int i = 0; i < 2 * c.half; ++i) {
            Frames(1);
            (BlockPool[slot].Solid ? solidFrames : goneFrames) += 1;
        }
        // The block is solid on frames 1..half-1 and the last frame of the period.
        EXPECT_EQ(solidFrames, c.half) << c.kind;
        EXPECT_EQ(goneFrames, c.half) << c.kind;
    }
}

TEST(Spikes, KillOnlyAHeroineWhoIsNotFlashing) {
    int slot = OneBlock(21);
    (void)slot;
    // Standing on the spikes: her feet reach into the zone above them.
    PlayerX = 5 * 40 + 20;
    PlayerY = 10 * 40 - 38;
    PlayerHP = 100;
    DamageFlash = 30;
    Frames(1);
    EXPECT_EQ(PlayerHP, 100);
    DamageFlash = 0;
    Frames(1);
    EXPECT_LE(PlayerHP, 0);
}

TEST(Blocks, TimersStandStillWhilePaused) {
    int slot = OneBlock(80);
    Paused = 1;
    Frames(300);
    EXPECT_EQ(BlockPool[slot].Phase, 0);
    Paused = 0;
}

}  // namespace

// A kind whose sheet group the areas do not load would be drawn from nothing:
// every tile sheet the kind table names is one of the area's sheets, and
// every area sheet is drawn by some kind.
TEST(BlockKinds, EverySheetGroupIsOneTheAreaLoads) {
    std::set<int> loaded;
    for (const char* name : TileSheetNames) loaded.insert(std::atoi(name));
    std::set<int> named;
    for (int i = 0; i < BlockKindRowCount; ++i) {
        int group = BlockKinds[i].sheet;
        if (group == 0 || group == ItemSheetGroup || group == SmallDecorationFirst || group == LargeDecorationFirst)
            continue;
        EXPECT_TRUE(loaded.count(group)) << BlockKinds[i].name << " draws from sheet " << group;
        named.insert(group);
    }
    EXPECT_EQ(named, loaded);
}
