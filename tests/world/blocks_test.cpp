// The timed gimmicks of a room, run through the block pass frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <vector>

#include "platform/platform.h"
#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/player/heroine_test_room.h"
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

// The pixels of a screen rectangle after the last frame.
std::vector<uint32_t> ScreenPatch(int x, int y, int w, int h) {
    std::vector<uint32_t> patch;
    const uint32_t* pixels = BackBufferPixels();
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column) patch.push_back(pixels[row * 800 + column]);
    return patch;
}

long Difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    long sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16}) sum += std::abs(int(a[i] >> shift & 255) - int(b[i] >> shift & 255));
    return sum;
}

using BlocksInPlay = heroine_test::HeroineRoomTest;

// She starts on a pitfall over a floor four rows down. It lets her through
// on the 60th frame she stands on it; its leaves swing open, bounce, and
// then hang wide open (the look of their first full swing) until its timer
// reaches 250; 25 frames later the floor is whole again.
TEST_F(BlocksInPlay, APitfallLetsHerThroughSwingsWideOpenAndClosesAgain) {
    heroine_test::RoomPlan room;
    room.map.assign(15, "....................");
    room.map[9] = "........S...........";
    room.map[10] = "........P...........";
    room.map[14] = "####################";
    room.legend = {{'P', 61}};
    ASSERT_TRUE(heroine_test::PlayRoom(room));
    int pit = -1;
    for (int slot = 0; slot < BlockCount; ++slot)
        if (BlockPool[slot].Kind == 61) pit = slot;
    ASSERT_GE(pit, 0);
    const Block& b = BlockPool[pit];

    int framesOnIt = 0;
    for (int frame = 0; frame < 200 && b.Solid; ++frame) {
        harness::RunFrames(1);
        framesOnIt += StandBlock == pit;
    }
    EXPECT_EQ(framesOnIt, 60);
    ASSERT_EQ(b.Solid, 0);

    // Its screen patch at moments named by how long it has been open.
    auto patchAt = [&](int timer) {
        while (b.Timer < timer) harness::RunFrames(1);
        return ScreenPatch(b.X, b.Y, 80, 40);
    };
    auto firstFullSwing = patchAt(60 + 22);
    auto bounce = patchAt(60 + 26);
    auto hanging = patchAt(200);
    EXPECT_EQ(PlayerState, HeroineFree) << "she landed below";
    EXPECT_EQ(PlayerY, 14 * 40 - 38);
    EXPECT_LT(Difference(hanging, firstFullSwing), Difference(hanging, bounce)) << "wide open, not half shut";

    while (b.Timer != 250) harness::RunFrames(1);
    harness::RunFrames(24);
    EXPECT_EQ(b.Solid, 0);
    harness::RunFrames(1);
    EXPECT_EQ(b.Solid, 1);
    EXPECT_EQ(b.Timer, 0);
}

// In an unlit room she stands under a small lamp and puts it out with a
// pulse round: she is in the dark for 200 frames, then lit again.
TEST_F(BlocksInPlay, ALampPutOutByAPulseIsDarkFor200Frames) {
    heroine_test::RoomPlan room;
    room.map.assign(15, "....................");
    room.map[12] = ".......L............";
    room.map[13] = ".....S..............";
    room.map[14] = "####################";
    room.legend = {{'L', 191}};
    room.lit = false;
    ASSERT_TRUE(heroine_test::PlayRoom(room));
    AmmoType = AmmoPulse;
    AmmoCounts[AmmoPulse] = 3;
    harness::RunFrames(3);
    ASSERT_GT(InLightCount, 0) << "under the lamp";

    harness::RunFrames(5, heroine_test::Fire);   // aim level, then let go
    int frame = 0;
    while (frame < 60 && InLightCount > 0) {
        harness::RunFrames(1);
        ++frame;
    }
    ASSERT_EQ(InLightCount, 0) << "the lamp went out";
    int darkFrames = 0;
    while (darkFrames < 400 && InLightCount == 0) {
        harness::RunFrames(1);
        if (InLightCount == 0) ++darkFrames;
    }
    EXPECT_EQ(darkFrames + 1, 200);
}

// A lamp's glow and flare fade to nothing at the edges of the pictures they
// are drawn from, so no box shows around them on a dark wall: the cone's
// rectangle ends in black, and across the flare's rectangle the light runs
// on without a step.
TEST(Lights, GlowAndFlareFadeToNothingAtTheirEdges) {
    ASSERT_TRUE(harness::StartGame(ScenePlay));
    ResetStageState();
    StageWidthScreens = StageHeightScreens = 1;
    LoadSceneImages();
    auto channelStep = [](uint32_t a, uint32_t b) {
        int step = 0;
        for (int shift : {0, 8, 16}) step = std::max(step, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
        return step;
    };
    struct Case {
        int kind;
        int left, top, right, bottom;   // the cone's rectangle around the lamp's corner
    } cases[] = {{191, -90, -90, 95, 95}, {190, -185, -180, 199, 204}};
    for (const Case& c : cases) {
        ResetStageState();
        PlaceLight(c.kind, 10, 7);   // corner at (400, 280)
        ClearScreen();
        LightPass();
        const uint32_t* p = BackBufferPixels();
        auto at = [p](int x, int y) { return p[y * 800 + x]; };
        int x0 = 400 + c.left, y0 = 280 + c.top, x1 = 400 + c.right, y1 = 280 + c.bottom;
        int lit = 0;
        for (int x = x0; x < x1; ++x) lit += (at(x, y0) != 0) + (at(x, y1 - 1) != 0);
        for (int y = y0; y < y1; ++y) lit += (at(x0, y) != 0) + (at(x1 - 1, y) != 0);
        EXPECT_EQ(lit, 0) << "the cone of kind " << c.kind << " ends in black";
        if (c.kind == 190) continue;   // the big lamp's fixture covers its flare's corner
        x0 = 400 - 5, y0 = 280, x1 = x0 + 59, y1 = y0 + 62;
        int step = 0;
        for (int x = x0; x < x1; ++x)
            step = std::max({step, channelStep(at(x, y0), at(x, y0 - 1)), channelStep(at(x, y1 - 1), at(x, y1))});
        for (int y = y0; y < y1; ++y)
            step = std::max({step, channelStep(at(x0, y), at(x0 - 1, y)), channelStep(at(x1 - 1, y), at(x1, y))});
        EXPECT_LE(step, 3) << "the flare of kind " << c.kind << " shows its edge";
    }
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

// With reduced effects a glowing platform shows its plate and its glow
// strip, and over them one steady bright copy of the strip, the same on
// every frame.
TEST(GlowingPlatform, WithReducedEffectsShowsPlateStripAndOneBrightCopy) {
    int slot = OneBlock(30);
    (void)slot;
    LoadTileSheets();
    int sheet = TileSheet[5];   // the sheet of kinds 30..34
    ClearScreen();
    SetBlendMode(BlendOpaque, 0);
    DrawImageRegion(200, 400, 0, 0, 40, 20, sheet, 1, 0);
    DrawImageRegion(200, 400, 0, 20, 40, 20, sheet, 1, 0);
    SetBlendMode(BlendAdd, 255);
    DrawImageRegion(200, 400, 0, 20, 40, 20, sheet, 1, 0);
    SetBlendMode(BlendOpaque, 0);
    std::vector<uint32_t> expected(BackBufferPixels(), BackBufferPixels() + 800 * 600);

    ReducedEffects = 1;
    for (int frame = 0; frame < 3; ++frame) {
        ClearScreen();
        Frames(1);
        EXPECT_TRUE(std::vector<uint32_t>(BackBufferPixels(), BackBufferPixels() + 800 * 600) == expected)
            << "frame " << frame;
    }
    ReducedEffects = 0;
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
