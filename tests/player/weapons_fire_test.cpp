// Firing: rounds used up (or not), where each round leaves the gun, the
// noise of the shot, and the wire.
#include <gtest/gtest.h>

#include "enemies/shots.h"
#include "platform/platform.h"
#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"

namespace {

// Rounds and noises are placed in world coordinates, while PlayerX and PlayerY are on screen. So
// each expected position below adds the (800, 600) offset set up in SetUp.
class FireTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame(ScenePlay));
        PlayerX = 400;
        PlayerY = 300;
        ScrollX = 800;      // world = screen + (800, 600)
        ScrollY = -600;
        EquippedGadget = GadgetNone;
        // Draining the sound record here means Played sees only the sounds the test itself causes.
        TakePlayedSounds(nullptr, 0);
    }

    // Readies the weapon with the type and lets go of the trigger.
    void Fire(int type) {
        AmmoType = static_cast<int16_t>(type);
        PlayerState = HeroineAiming;
        FireCounter = 0;
        FireWeapon();
    }

    static const Shot* FindShot(int kind) {
        for (const Shot& s : ShotPool)
            if (s.active && s.kind == kind) return &s;
        return nullptr;
    }

    // Played takes the record and so clears it; a later call sees only sounds played after this
    // one.
    static bool Played(int soundId) {
        int handles[64];
        int n = TakePlayedSounds(handles, 64);
        for (int i = 0; i < n; ++i)
            if (handles[i] == Sound[soundId]) return true;
        return false;
    }
};

TEST_F(FireTest, WithNoRoundsOnlyTheAimEnds) {
    AmmoCounts[AmmoMetal] = 0;
    Fire(AmmoMetal);
    // An empty stock drops her out of aiming without starting the firing counter or playing the
    // metal shot sound.
    EXPECT_EQ(PlayerState, HeroineFree);
    EXPECT_EQ(FireCounter, 0);
    EXPECT_EQ(AmmoCounts[AmmoMetal], 0);
    EXPECT_FALSE(Played(SoundMetalShot));

    // -1 marks a weapon she does not own; firing leaves that marker as it is rather than counting
    // it down.
    AmmoCounts[AmmoMetal] = -1;   // not owned
    Fire(AmmoMetal);
    EXPECT_EQ(FireCounter, 0);
    EXPECT_EQ(AmmoCounts[AmmoMetal], -1);
}

TEST_F(FireTest, TheInfiniteRibbonFiresTheLastRoundForEver) {
    AmmoCounts[AmmoLaser] = 1;
    EquippedGadget = GadgetInfiniteRibbon;
    // With the ribbon worn, each of the five shots starts the counter, yet the single round is
    // never spent.
    for (int shot = 0; shot < 5; ++shot) {
        Fire(AmmoLaser);
        EXPECT_EQ(FireCounter, 1);
    }
    EXPECT_EQ(AmmoCounts[AmmoLaser], 1);

    EquippedGadget = GadgetNone;
    Fire(AmmoLaser);
    EXPECT_EQ(FireCounter, 1);
    EXPECT_EQ(AmmoCounts[AmmoLaser], 0);
    Fire(AmmoLaser);
    EXPECT_EQ(FireCounter, 0) << "the last round is gone";
}

// Where the round appears (world) and how it flies, at the edges of the aim
// bands, for both muzzle tables, the shield and the wedge between walls.
TEST_F(FireTest, RoundsLeaveTheMuzzleOfTheirAimBand) {
    struct Case {
        int type, angle, facing;
        uint8_t wedged;
        int dx, dy;        // from her position
        int a, b;          // speed along her facing, and down
        int tag;
    };
    // Trace: metal at angle 0 facing right appears at world (1235, 880) and moves 20 along her
    // facing and 0 down; facing left only mirrors dx. Neighbouring angles such as -30 and -29, or
    // 14 and 15, keep almost the same speeds but switch muzzle offsets, which marks the band
    // edges. In the wedged rows the angle and facing give way to a straight drop (a 0, b 20, tag
    // 1) from 30 below her.
    const Case cases[] = {
        {AmmoMetal, 0, 0, 0, 35, -20, 20, 0, 0},
        {AmmoMetal, 0, 1, 0, -35, -20, 20, 0, 0},
        {AmmoMetal, -45, 0, 0, 19, 19, 14, 14, 0},
        {AmmoMetal, -44, 1, 0, -30, 8, 14, 13, 0},
        {AmmoMetal, -30, 0, 0, 28, 8, 17, 9, 0},   // 3.141592 falls short of pi: 9, not 10
        {AmmoMetal, -29, 0, 0, 34, -3, 17, 9, 0},
        {AmmoMetal, -15, 1, 0, -35, -3, 19, 5, 0},
        {AmmoMetal, 14, 0, 0, 35, -20, 19, -4, 0},
        {AmmoMetal, 15, 0, 0, 30, -32, 19, -5, 0},
        {AmmoMetal, 30, 1, 0, -21, -43, 17, -9, 0},
        {AmmoMetal, 44, 0, 0, 20, -43, 14, -13, 0},
        {AmmoMetal, 60, 1, 0, -8, -49, 10, -17, 0},
        {AmmoSpark, 0, 0, 0, 30, -14, 20, 0, 0},
        {AmmoPulse, -60, 1, 0, -20, 24, 10, 17, 0},
        {AmmoPlasma, 45, 0, 0, 10, -47, 14, -14, 0},
        {AmmoShield, 50, 1, 0, -30, -14, 12, -15, 0},
        {AmmoMetal, 30, 1, 1, 0, 30, 0, 20, 1},
        {AmmoShield, 30, 0, 1, 5, 28, 0, 20, 1},
    };
    for (const Case& c : cases) {
        // Clearing the pools first puts each new round in slot 0, which the checks read.
        ClearShotsAndEffects();
        AmmoType = static_cast<int16_t>(c.type);
        AimAngle = static_cast<int16_t>(c.angle);
        PlayerFacing = c.facing;
        WallCling = c.wedged;
        WireState = 0;
        // ReleaseShot is called without FireWeapon, so these rows set no ammo stock.
        ReleaseShot();
        const Shot& s = ShotPool[0];
        std::string what = "type " + std::to_string(c.type) + " at " + std::to_string(c.angle) +
                           (c.facing ? " facing left" : " facing right") + (c.wedged ? ", wedged" : "");
        ASSERT_TRUE(s.active) << what;
        EXPECT_EQ(s.kind, c.type) << what;
        EXPECT_EQ(s.x, 400 + 800 + c.dx) << what;
        EXPECT_EQ(s.y, 300 + 600 + c.dy) << what;
        EXPECT_EQ(s.direction, c.facing) << what;
        EXPECT_EQ(s.a, c.a) << what;
        EXPECT_EQ(s.b, c.b) << what;
        EXPECT_EQ(s.tag, c.tag) << what;
    }
}

// Every shot is heard 400 pixels round (the suppressor silences it), and the
// suppressor's sound replaces the gun's.
TEST_F(FireTest, UnsuppressedShotsMakeANoiseOf400) {
    AmmoCounts[AmmoMetal] = 5;
    Fire(AmmoMetal);
    EXPECT_TRUE(Played(SoundMetalShot));
    ReleaseShot();
    const Shot* noise = FindShot(ShotNoise);
    ASSERT_NE(noise, nullptr);
    // The noise shot carries its radius of 400 in a and sits at her world position (1200, 900).
    EXPECT_EQ(noise->a, 400);
    EXPECT_EQ(noise->x, 400 + 800);
    EXPECT_EQ(noise->y, 300 + 600);

    // Clearing the pools removes the first round and its noise, so the FindShot checks below see
    // only what the suppressed shot leaves.
    ClearShotsAndEffects();
    EquippedGadget = GadgetSuppressor;
    Fire(AmmoMetal);
    EXPECT_TRUE(Played(SoundSuppressedShot));
    ReleaseShot();
    EXPECT_NE(FindShot(AmmoMetal), nullptr);
    EXPECT_EQ(FindShot(ShotNoise), nullptr);
}

TEST_F(FireTest, TheWireGoesUpOnItsTwelfthFrameWithoutANoise) {
    AmmoCounts[AmmoWire] = 1;
    PlayerFacing = 1;
    // Facing left, the wire is readied: she enters the wire state with its anchor at her screen y
    // of 300, and the wire stock still reads 1.
    Fire(AmmoWire);
    EXPECT_EQ(PlayerState, HeroineOnWire);
    EXPECT_EQ(WireState, 1);
    EXPECT_EQ(WireAnchorY, 300);
    EXPECT_EQ(AmmoCounts[AmmoWire], 1);
    EXPECT_TRUE(Played(SoundWireShot));

    // The counter is set by hand to 1 through 12, with a ReleaseShot each time; the wire shot must
    // exist only once the counter reads 12.
    for (int counter = 1; counter <= 12; ++counter) {
        FireCounter = static_cast<int16_t>(counter);
        ReleaseShot();
        EXPECT_EQ(FindShot(AmmoWire) != nullptr, counter == 12) << "frame " << counter;
    }
    const Shot* wire = FindShot(AmmoWire);
    ASSERT_NE(wire, nullptr);
    // The wire stands at world (1196, 860), 4 pixels left of her and 40 above, with neither a
    // noise nor a metal round beside it.
    EXPECT_EQ(wire->x, 400 + 800 - 4);
    EXPECT_EQ(wire->y, 300 + 600 - 40);
    EXPECT_EQ(FindShot(ShotNoise), nullptr);
    EXPECT_EQ(FindShot(AmmoMetal), nullptr);
}

}  // namespace
