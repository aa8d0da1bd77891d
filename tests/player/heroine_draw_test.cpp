// Drawing the heroine: how bright she looks in the dark and under the
// camouflages, the blink after a hit, which frame each situation picks, the
// end of a knock-back, and the ammunition count on its panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/platform.h"
#include "player/heroine.h"
#include "player/heroine_draw.h"
#include "player/heroine_frames.h"
#include "player/weapons.h"
#include "shell/game_state.h"
#include "tests/player/heroine_test_room.h"
#include "tests/support/game_harness.h"

namespace {

using namespace heroine_test;

// Builds a one-screen room of 20 columns by 15 rows with a solid bottom row and her start at
// column 5 of row 13; leaving it unlit keeps InLightCount at 0 until a test sets it.
RoomPlan DarkRoom() {
    RoomPlan room;
    room.map = {
        "....................", "....................", "....................", "....................",
        "....................", "....................", "....................", "....................",
        "....................", "....................", "....................", "....................",
        "....................", ".....S..............", "####################",
    };
    room.lit = false;
    return room;
}

// The brightest colour channel inside her frame box, drawn alone on black
// with the draw state the darkness leaves behind.
int BrightestInHerBox() {
    // Clearing to black means any nonzero channel inside the box comes from her drawing. Opaque
    // blending at full brightness is the starting state, so any dimming seen comes from
    // DrawHeroine itself.
    ClearScreen();
    SetBlendMode(BlendOpaque, 0);
    SetDrawBrightness(255, 255, 255);
    DrawHeroine();
    // The back buffer is read row-major, 800 pixels to a row, so pixel (x, y) sits at y * 800 + x.
    const uint32_t* pixels = BackBufferPixels();
    int brightest = 0;
    // The box is 120 wide and 108 tall around her reference point, clamped to the 800 x 600 screen
    // so that a position near an edge never indexes outside the buffer.
    for (int y = std::max(0, PlayerY - 54); y < std::min(600, PlayerY + 54); ++y)
        for (int x = std::max(0, PlayerX - 60); x < std::min(800, PlayerX + 60); ++x) {
            uint32_t p = pixels[y * 800 + x];
            // Takes the three low bytes as the colour channels and leaves the top byte out.
            brightest = std::max({brightest, int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)});
        }
    return brightest;
}

using HeroineDrawing = HeroineRoomTest;

TEST_F(HeroineDrawing, DarknessAndCamouflageSetHowBrightSheIsDrawn) {
    ASSERT_TRUE(PlayRoom(DarkRoom()));
    harness::RunFrames(5);
    // The cases below depend on a truly dark start: if a light reached her, the dark case would
    // match the full one.
    ASSERT_EQ(InLightCount, 0) << "an unlit room outside every light";

    // Fixing the pose keeps the frame and its pixels the same across draws, so only brightness can
    // change between them.
    Crouching = 1;   // a pose of one frame, whatever the counters do
    InLightCount = 1;
    EquippedGadget = GadgetNone;
    int full = BrightestInHerBox();
    // The reference must be well above 96, or the flicker ceiling and the dark level could not be
    // told apart from it.
    ASSERT_GT(full, 96);

    enum Look { Full, Dark, Flickering };
    struct Case {
        const char* name;
        int gadget, inLight;
        Look look;
    } cases[] = {
        {"in the dark", GadgetNone, 0, Dark},
        {"in a light", GadgetNone, 1, Full},
        {"optical camouflage in the dark", GadgetOpticalCamouflage, 0, Full},
        {"optical camouflage in a light", GadgetOpticalCamouflage, 1, Flickering},
        {"stealth camouflage in a light", GadgetStealthCamouflage, 1, Flickering},
        {"stealth camouflage in the dark", GadgetStealthCamouflage, 0, Flickering},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquippedGadget = static_cast<uint8_t>(c.gadget);
        // The camouflages flicker between 64, 80 (48) and 96 out of 255.
        for (int frame = 0; frame < 20; ++frame) {
            // Set before every draw so that each draw uses this case's light.
            InLightCount = static_cast<int16_t>(c.inLight);
            int brightest = BrightestInHerBox();
            if (c.look == Full) {
                EXPECT_EQ(brightest, full);
            } else if (c.look == Dark) {
                // Dark draws at 64 out of 255: with a full brightness of 200, the expected value
                // is 200 * 64 / 255 = 50, give or take one for rounding.
                EXPECT_NEAR(brightest, full * 64 / 255, 1);
            } else {
                // The flicker never goes above the 96 level, plus one for rounding, and never goes
                // fully black.
                EXPECT_LE(brightest, full * 96 / 255 + 1);
                EXPECT_GT(brightest, 0);
            }
        }
    }
}

TEST_F(HeroineDrawing, AfterAHitSheIsShownOnlyOnEveryThirdFrameUntilTheFlashEnds) {
    ASSERT_TRUE(PlayRoom(DarkRoom()));
    harness::RunFrames(3);
    InLightCount = 1;
    struct Case {
        int flash;
        bool shown;
    } cases[] = {{0, true}, {1, false}, {2, false}, {3, true}, {4, false}, {50, false}, {51, true}, {99, true},
                 {100, false}};
    for (const Case& c : cases) {
        DamageFlash = static_cast<int16_t>(c.flash);
        EXPECT_EQ(BrightestInHerBox() > 0, c.shown) << "flash " << c.flash;
    }

    DamageFlash = 1;   // as a hit leaves it
    // Each update raises the flash by one, so 99 updates take it from 1 to 100, and the next
    // update clears it.
    for (int frame = 0; frame < 99; ++frame) UpdateHeroine();
    EXPECT_EQ(DamageFlash, 100);
    UpdateHeroine();
    EXPECT_EQ(DamageFlash, 0);
}

TEST_F(HeroineDrawing, TheFirstMatchingSituationPicksTheFrame) {
    struct Case {
        const char* name;
        std::function<void()> set;
        // Expected values are in the order sheet, source x, source y, draw offset x, draw offset
        // y, mirrorable. Source x steps in 120s and source y in 108s, for example 840 = 7 * 120
        // and 648 = 6 * 108.
        HeroineFrame expected;
    } cases[] = {
        {"a hit outranks crouching", [] { PlayerState = HeroineHit; PlayerStateTimer = 8; Crouching = 1; },
         {2, 360, 432, -60, -54, true}},
        {"crawling, drawn further back", [] { Crouching = 1; WalkingLeft = 1; PlayerFacing = 1; WalkCounter = 13; },
         {2, 240, 324, -40, -54, true}},
        {"crouching outranks the ladder", [] { Crouching = 1; OnLadder = 1; }, {1, 360, 324, -60, -54, true}},
        {"on a ladder, never mirrored", [] { OnLadder = 1; LadderAnim = 47; }, {2, 840, 216, -60, -54, false}},
        {"climbing a ledge, second frame", [] { PlayerState = HeroineClimbingLedge; Hanging = 1; PlayerStateTimer = 13; },
         {1, 240, 648, -45, -54, true}},
        {"climbing a ledge, third frame is raised",
         [] { PlayerState = HeroineClimbingLedge; Hanging = 1; PlayerStateTimer = 14; },
         {1, 360, 648, -45, -96, true}},
        {"hanging facing left", [] { Hanging = 1; Falling = 1; PlayerFacing = 1; }, {1, 0, 648, -75, -54, true}},
        {"wedged and firing", [] { WallCling = 1; FireCounter = 3; }, {3, 360, 432, -60, -54, true}},
        {"wedged and sliding", [] { WallCling = 1; WallSliding = 1; PlayerStateTimer = 33; },
         {3, 840, 324, -60, -54, false}},
        {"walking off an edge", [] { Falling = 1; HeroineCycle = 25; }, {1, 720, 324, -60, -54, true}},
        {"aiming steeply down", [] { PlayerState = HeroineAiming; AimAngle = -45; }, {2, 360, 540, -60, -54, true}},
        {"firing steeply down", [] { FireCounter = 2; AimAngle = -45; }, {2, 240, 540, -60, -54, true}},
        {"aiming a little up", [] { PlayerState = HeroineAiming; AimAngle = 15; }, {2, 480, 540, -60, -54, true}},
        {"walking, second row", [] { WalkingRight = 1; WalkCounter = 25; }, {1, 0, 216, -60, -51, true}},
        {"sneaking, last column", [] { WalkingRight = 1; Sneaking = 1; WalkCounter = 61; },
         {2, 840, 108, -60, -55, true}},
        {"walking in the box", [] { WalkingRight = 1; BoxActive = 1; WalkCounter = 17; },
         {3, 240, 864, -60, -54, true}},
        {"standing in the box", [] { BoxActive = 1; }, {3, 480, 648, -60, -54, true}},
        {"idle, fourth blink", [] { IdlePhase = 3; IdleBlink = 25; }, {1, 720, 0, -60, -54, true}},
        {"firing the wire", [] { FireCounter = 10; AmmoType = AmmoWire; }, {1, 120, 324, -60, -54, true}},
        {"jumping, still rising", [] { Jumping = 1; Rising = 1; HeroineCycle = 35; }, {1, 360, 540, -60, -54, true}},
    };
    ASSERT_TRUE(PlayRoom(DarkRoom()));
    for (const Case& c : cases) {
        // Clearing the stage state between cases means each lambda sets the only active flags.
        // AmmoType is zeroed as well, so only the wire case fires with AmmoWire.
        ResetStageState();
        AmmoType = 0;
        c.set();
        HeroineFrame f = ChooseHeroineFrame();
        const HeroineFrame& e = c.expected;
        // Comparing as vectors prints all six fields when any one of them differs.
        EXPECT_EQ(std::vector<int>({f.sheet, f.srcX, f.srcY, f.dx, f.dy, f.mirrorable}),
                  std::vector<int>({e.sheet, e.srcX, e.srcY, e.dx, e.dy, e.mirrorable}))
            << c.name;
    }
}

TEST_F(HeroineDrawing, AKnockBackEndsAfter51FramesDownOrBlinking) {
    // HP 0 and HP 30 take the two ways out of the knock-back.
    for (int hp : {0, 30}) {
        SCOPED_TRACE(hp);
        ASSERT_TRUE(PlayRoom(DarkRoom()));
        PlayerHP = hp;
        PlayerState = HeroineKnockedBack;
        PlayerStateTimer = 0;
        // DrawHeroine runs the knock-back timer here: 50 draws keep her knocked back, and the 51st
        // ends it.
        for (int frame = 0; frame < 50; ++frame) DrawHeroine();
        EXPECT_EQ(PlayerState, HeroineKnockedBack);
        DrawHeroine();
        EXPECT_EQ(PlayerState, hp == 0 ? HeroineDown : HeroineFree);
        // A heroine who survives leaves with the flash at 1, the value a hit leaves, so she blinks
        // afterwards. A heroine who is down does not blink.
        EXPECT_EQ(DamageFlash, hp == 0 ? 0 : 1);
    }
}

// Her drawing alone on black over the 160 x 160 square of a knock-back's
// shock, with the game held still so that drawing does not run her timers.
std::vector<uint32_t> DrawnShockSquare() {
    // Saved and restored so that the paused state the caller had is unchanged.
    uint8_t paused = Paused;
    Paused = 1;
    ClearScreen();
    SetBlendMode(BlendOpaque, 0);
    SetDrawBrightness(255, 255, 255);
    DrawHeroine();
    Paused = paused;
    std::vector<uint32_t> square;
    for (int y = std::max(0, PlayerY - 80); y < std::min(600, PlayerY + 80); ++y)
        for (int x = std::max(0, PlayerX - 80); x < std::min(800, PlayerX + 80); ++x)
            square.push_back(BackBufferPixels()[y * 800 + x]);
    return square;
}

// Any nonzero pixel over the black screen counts as drawn.
bool AnythingDrawn(const std::vector<uint32_t>& square) {
    return std::any_of(square.begin(), square.end(), [](uint32_t p) { return p != 0; });
}

// She walks onto an electric floor and is knocked back. The shock shows on
// every frame of it, also when a ration has just saved her (she would
// otherwise blink), and the goggles do not draw it a second time.
TEST_F(HeroineDrawing, AKnockBacksShockShowsEveryFrameAndOnce) {
    RoomPlan room = DarkRoom();
    room.lit = true;
    // Column 8 of the floor uses block kind 77, mapped through the legend below.
    room.map[14] = "########E###########";
    room.legend = {{'E', 77}};
    for (bool ration : {true, false}) {
        SCOPED_TRACE(ration ? "saved by a ration" : "with the goggles");
        ASSERT_TRUE(PlayRoom(room));
        if (ration) {
            EquippedGadget = GadgetRation;
            GadgetCounts[GadgetRation] = 1;
            // Her HP is set low enough that the ration is used; afterwards HP reads 50.
            PlayerHP = 10;
        } else {
            EquippedGadget = GadgetGoggles;
            GadgetCounts[GadgetGoggles] = 1;
        }
        // Walks right for at most 100 frames, stopping as soon as the floor knocks her back.
        for (int frame = 0; frame < 100 && PlayerState != HeroineKnockedBack; ++frame) harness::RunFrames(1, PadRight);
        ASSERT_EQ(PlayerState, HeroineKnockedBack);
        if (ration) EXPECT_EQ(PlayerHP, 50) << "the ration saved her";
        int frames = 0, shown = 0;
        // The 60-frame cap stops the loop if the knock-back never ends.
        while (PlayerState == HeroineKnockedBack && frames < 60) {
            std::vector<uint32_t> square = DrawnShockSquare();
            shown += AnythingDrawn(square);
            if (!ration) {
                EquippedGadget = GadgetNone;
                // The drawing matches the one made with no gadget, so the goggles add no second
                // shock.
                EXPECT_EQ(DrawnShockSquare(), square) << "frame " << frames;
                EquippedGadget = GadgetGoggles;
            }
            harness::RunFrames(1);
            ++frames;
        }
        // The knock-back lasts at least 50 frames, and every one of them drew something.
        EXPECT_GE(frames, 50);
        EXPECT_EQ(shown, frames);
    }
}

// The pixels of a panel area after drawing the ammunition panel with a count.
std::vector<uint32_t> AmmoPanelArea(int count, int left, int right) {
    // Fixes the ammunition type, so the count is the only input that changes what the panel shows.
    AmmoType = AmmoMetal;
    AmmoCounts[AmmoMetal] = static_cast<int16_t>(count);
    ClearScreen();
    DrawAmmoPanel();
    std::vector<uint32_t> area;
    // Rows 563 to 578 of the panel, from column left up to but not including right.
    for (int y = 563; y < 579; ++y)
        for (int x = left; x < right; ++x) area.push_back(BackBufferPixels()[y * 800 + x]);
    return area;
}

TEST_F(HeroineDrawing, TheAmmunitionCountShowsATensDigitFrom10Up) {
    ASSERT_TRUE(PlayRoom(DarkRoom()));
    // The tens digit takes columns 763 to 771, and the ones digit takes 773 to 781.
    auto tens = [](int count) { return AmmoPanelArea(count, 763, 772); };
    auto ones = [](int count) { return AmmoPanelArea(count, 773, 782); };
    // At 99 the tens column shows a digit but at 9 it shows none, while the ones column shows the
    // same 9 for both. The counts 10 and 19 share a tens digit of 1.
    EXPECT_NE(tens(99), tens(9));
    EXPECT_EQ(ones(99), ones(9));
    EXPECT_EQ(tens(10), tens(19));
    EXPECT_NE(ones(-1), ones(9)) << "a type not owned shows no count";
}

}  // namespace
