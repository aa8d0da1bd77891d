// The pause menu and the quick-select rings, played from the keys in a room.
#include <gtest/gtest.h>

#include "flow/pause_rings.h"
#include "platform/platform.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/flow/flow_test_room.h"

namespace {

using flow_test::BareRoomTest;
using flow_test::Played;
using flow_test::SoundsPlayed;

// One press of a key: held for a frame, then let go for a frame.
void Tap(uint32_t pad) {
    harness::RunFrames(1, pad);
    harness::RunFrames(1);
}

using PauseMenuTest = BareRoomTest;

TEST_F(PauseMenuTest, ThePauseKeyOpensTheMenuAndASecondPressClosesIt) {
    harness::RunFrames(1, PadS);
    EXPECT_EQ(Paused, 1);
    EXPECT_EQ(PauseMode, 0);
    int x = PlayerX;
    harness::RunFrames(10, PadS | PadRight);   // still held: the menu stays, play stands still
    EXPECT_EQ(Paused, 1);
    EXPECT_EQ(PlayerX, x);
    harness::RunFrames(1);
    Tap(PadDown);
    EXPECT_EQ(MenuCursor, 1);
    harness::RunFrames(1, PadS);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(MenuCursor, 0);
    EXPECT_TRUE(SoundsPlayed().size() == 1);   // the cursor move; closing is silent
}

TEST_F(PauseMenuTest, TheCursorWrapsAndCancelResumesWithItsSound) {
    MenuCursor = 2;   // as a screen before the room may leave it
    Tap(PadS);
    EXPECT_EQ(MenuCursor, 0);
    Tap(PadUp);
    EXPECT_EQ(MenuCursor, 2);
    Tap(PadDown);
    EXPECT_EQ(MenuCursor, 0);
    SoundsPlayed();
    Tap(PadZ);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(SceneState, ScenePlay);
    EXPECT_TRUE(Played(SoundsPlayed(), SoundCursorCancel));
}

TEST_F(PauseMenuTest, RestartLoadsTheRoomAgainAndCountsOneFall) {
    TimesIncapacitated = 4;
    Tap(PadS);
    Tap(PadDown);
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(SceneState, SceneStageLoading);
    EXPECT_EQ(TimesIncapacitated, 5);
    EXPECT_EQ(MenuCursor, 0);
    harness::RunFrames(3, PadZ);
    EXPECT_EQ(SceneState, ScenePlay);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(TimesIncapacitated, 5);
}

TEST_F(PauseMenuTest, BackToTitleLeavesNothingPaused) {
    Tap(PadS);
    Tap(PadUp);
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(SceneState, SceneTitle);
    EXPECT_EQ(Paused, 0);
    harness::RunFrames(2);
    EXPECT_EQ(SceneState, SceneTitle);
    EXPECT_EQ(SceneInitDone, 1);
}

// --- Rings ------------------------------------------------------------------

class RingTest : public BareRoomTest {
protected:
    void SetUp() override {
        BareRoomTest::SetUp();
        for (int k = 0; k < AmmoTypeCount; ++k) AmmoCounts[k] = k < 6 ? 10 + k : -1;   // six rows
        AmmoType = AmmoTranquilliser;
    }
};

TEST_F(RingTest, ATapOfTheAmmunitionKeyKeepsTheTypeAndEndsThePose) {
    harness::RunFrames(1, PadD);
    EXPECT_EQ(Paused, 1);
    EXPECT_EQ(PauseMode, 1);
    EXPECT_EQ(RingSelection(), AmmoTranquilliser);
    harness::RunFrames(1);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(AmmoType, AmmoTranquilliser);
    EXPECT_EQ(PlayerState, HeroineFree);
    EXPECT_EQ(PlayerStateTimer, 0);
}

TEST_F(RingTest, AHeldDirectionStepsOnceWaitsThenStepsEveryFrameAndWraps) {
    harness::RunFrames(2, PadD);
    EXPECT_EQ(Ring.rows, 6);
    EXPECT_EQ(MenuCursor, 0);
    // Down from the lowest row wraps to the top one at once, then waits.
    harness::RunFrames(1, PadD | PadDown);
    EXPECT_EQ(MenuCursor, 5);
    harness::RunFrames(19, PadD | PadDown);
    EXPECT_EQ(MenuCursor, 5);
    harness::RunFrames(1, PadD | PadDown);
    EXPECT_EQ(MenuCursor, 4);
    harness::RunFrames(3, PadD | PadDown);
    EXPECT_EQ(MenuCursor, 1);
    // Letting the direction go starts the count over; up wraps from the top.
    harness::RunFrames(1, PadD);
    harness::RunFrames(1, PadD | PadUp);
    EXPECT_EQ(MenuCursor, 2);
    harness::RunFrames(20, PadD | PadUp);
    EXPECT_EQ(MenuCursor, 3);
    harness::RunFrames(3, PadD | PadUp);
    EXPECT_EQ(MenuCursor, 0);
    EXPECT_EQ(RingSelection(), AmmoTranquilliser);
    harness::RunFrames(1, PadD | PadUp);
    EXPECT_EQ(RingSelection(), 1);
    SoundsPlayed();
    // Letting the key go takes the type; a new type keeps her in the pose.
    harness::RunFrames(1);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(AmmoType, 1);
    EXPECT_EQ(PlayerState, HeroineEquipmentPose);
    EXPECT_TRUE(SoundsPlayed().empty());
}

TEST_F(RingTest, OnlyOwnedTypesGetARow) {
    AmmoCounts[1] = -1;
    AmmoCounts[9] = 3;
    AmmoType = AmmoGas;
    harness::RunFrames(2, PadD);
    ASSERT_EQ(Ring.rows, 6);
    const int expected[] = {0, 2, 3, 4, 5, 9};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(Ring.kinds[r], expected[r]);
    EXPECT_EQ(MenuCursor, 5);   // opened on the type she had
}

// The gadget ring: rations at rows 0 (nothing) and 1.
class GadgetRingTest : public BareRoomTest {
protected:
    // Opens the ring on the ration row; jumping holds the jump key too, so
    // the ring opens in the air.
    void OpenOnRations(int16_t rations, int hp, bool jumping = false) {
        for (int g = 1; g < GadgetTypeCount; ++g) GadgetCounts[g] = -1;
        GadgetCounts[GadgetRation] = rations;
        GadgetCounts[GadgetBox] = 1;
        EquippedGadget = GadgetNone;
        PlayerHP = hp;
        // More than eight frames held opens it; later frames hold it open.
        harness::RunFrames(11, PadQ | (jumping ? PadX : 0u));
        ASSERT_EQ(PauseMode, 2);
        harness::RunFrames(1, PadQ | PadUp);
        ASSERT_EQ(RingSelection(), GadgetRation);
        harness::RunFrames(1, PadQ);
        SoundsPlayed();
    }
};

TEST_F(GadgetRingTest, ConfirmOnRationsAtFullHealthTakesThePressButEatsNothing) {
    OpenOnRations(2, 100);
    harness::RunFrames(1, PadQ | PadZ);
    EXPECT_EQ(PlayerHP, 100);
    EXPECT_EQ(GadgetCounts[GadgetRation], 2);
    EXPECT_EQ(KeyLatch, 1);
    EXPECT_EQ(Paused, 1);
    EXPECT_TRUE(SoundsPlayed().empty());
}

TEST_F(GadgetRingTest, ARationHealsFiftyOncePerPressUpToFullAndTheRingStaysOpen) {
    OpenOnRations(3, 30);
    harness::RunFrames(5, PadQ | PadZ);
    EXPECT_EQ(PlayerHP, 80);
    EXPECT_EQ(GadgetCounts[GadgetRation], 2);
    EXPECT_TRUE(Played(SoundsPlayed(), SoundRation));
    harness::RunFrames(1, PadQ);
    harness::RunFrames(1, PadQ | PadZ);
    EXPECT_EQ(PlayerHP, 100);
    EXPECT_EQ(GadgetCounts[GadgetRation], 1);
    EXPECT_EQ(Paused, 1);
    // Letting the key go (and confirm) wears the ration.
    harness::RunFrames(1);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(EquippedGadget, GadgetRation);
    EXPECT_TRUE(Played(SoundsPlayed(), SoundGadgetChange));
}

TEST_F(GadgetRingTest, TheBoxGoesUpOnlyWhereSheStands) {
    struct Case {
        const char* where;
        bool airborne;
        uint8_t box;
    } cases[] = {{"on the floor", false, 1}, {"in the air", true, 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(flow_test::StandInBareRoom());
        OpenOnRations(1, 100, c.airborne);
        harness::RunFrames(1, PadQ | PadUp);
        harness::RunFrames(1, PadQ);
        ASSERT_EQ(RingSelection(), GadgetBox) << c.where;
        harness::RunFrames(1);
        EXPECT_EQ(BoxActive, c.box) << c.where;
        // A box she cannot put up is put away again at the end of her frame.
        harness::RunFrames(1);
        EXPECT_EQ(EquippedGadget, c.box ? GadgetBox : GadgetNone) << c.where;
    }
}

}  // namespace
