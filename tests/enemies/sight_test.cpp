// What a soldier sees: his cone and range, cover on the two sight lines,
// light and darkness, the box, the camouflages and hiding places.
#include <gtest/gtest.h>

#include <string>

#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "enemies/sight.h"
#include "platform/platform.h"
#include "player/heroine.h"
#include "player/weapons.h"
#include "tests/enemies/infantry_test_world.h"

namespace {

using namespace infantry_test;

constexpr int Stand = 0;

// Sight alone: no floor in the way of the lines.
class SightTest : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        ClearBlocksAndLights();
    }
    // A soldier at x 100 (eye at 100, 452) or x 420, resting on the floor line.
    static int Watcher(int column, int facing) { return Soldier(column, facing, Stand); }
    static bool Sees(int slot) {
        return EnemySeesHeroine(slot, WatchEyeDx, WatchEyeDy, WatchRange, WatchHalfAngle, 0);
    }
};

TEST_F(SightTest, ConeOf25DegreesAndRangeOf350) {
    struct Case {
        const char* what;
        int column, facing;   // column 2: x 100; column 10: x 420
        int heroineX, heroineY;
        bool seen;
    };
    const Case cases[] = {
        {"ahead, 200 pixels", 2, 0, 300, HeroineY, true},
        {"behind his back", 10, 0, 220, HeroineY, false},
        {"ahead of a left-facing soldier", 10, 1, 220, HeroineY, true},
        {"behind a left-facing soldier", 10, 1, 620, HeroineY, false},
        {"lower line 22 degrees up", 2, 0, 300, 340, true},
        {"both lines above 25 degrees", 2, 0, 300, 320, false},
        {"upper line 21 degrees down", 2, 0, 300, 560, true},
        {"both lines below 25 degrees", 2, 0, 300, 580, false},
        {"349 pixels away", 2, 0, 449, SoldierY, true},
        {"350 pixels away", 2, 0, 450, SoldierY, false},
    };
    for (const Case& c : cases) {
        ResetWorld();
        ClearBlocksAndLights();
        int slot = Watcher(c.column, c.facing);
        PlayerX = c.heroineX;
        PlayerY = c.heroineY;
        EXPECT_EQ(Sees(slot), c.seen) << c.what;
    }
}

// Her upper sight line runs exactly level from his eye; the lower one is
// 31 degrees down, outside the cone. The level line alone must do.
TEST_F(SightTest, LevelSightLineToTheRightIsInsideTheCone) {
    int slot = Watcher(2, 0);
    PlayerX = 200;
    PlayerY = HeroineY;   // upper point (200, 452): the eye's own height
    EXPECT_EQ(SightLineAngle(100, 0), 0);
    EXPECT_TRUE(Sees(slot));
}

TEST_F(SightTest, SightLineAnglesFoldToTheHorizontal) {
    EXPECT_EQ(SightLineAngle(100, -100), 45);
    EXPECT_EQ(SightLineAngle(100, 100), 45);
    EXPECT_EQ(SightLineAngle(-100, 0), 180);
    EXPECT_EQ(SightLineAngle(-100, 100), 135);
    EXPECT_EQ(SightLineAngle(0, -50), 90);
}

// She crouches 200 pixels ahead: upper point (300, 472), lower (300, 512).
// A block 40 pixels wide sits across the lines at x 240..280.
TEST_F(SightTest, OneFreeSightLineIsEnough) {
    struct Case {
        const char* what;
        int kind, top;
        bool seen;
    };
    const Case cases[] = {
        {"a short block hides only the upper point", 30, 460, true},
        {"a tall block hides both points", 25, 460, false},
        {"a ladder hides nothing", 65, 460, true},
        {"a target is not solid but still hides her", 20, 440, false},
    };
    for (const Case& c : cases) {
        ResetWorld();
        ClearBlocksAndLights();
        int slot = Watcher(2, 0);
        PlaceBlock(c.kind, 6, 11);
        BlockPool[0].Y = c.top;
        PlayerX = 300;
        PlayerY = HeroineY;
        Crouching = 1;
        EXPECT_EQ(Sees(slot), c.seen) << c.what;
        Crouching = 0;
    }
}

TEST_F(SightTest, LightBoxAndHidingPlaces) {
    struct Case {
        const char* what;
        int inLight, alertTimer, phase;
        bool box, walking;
        int state, hp;
        bool seen;
    };
    const Case cases[] = {
        {"lit", 1, 0, PhaseInitial, false, false, HeroineFree, 100, true},
        {"in the dark", 0, 0, PhaseInitial, false, false, HeroineFree, 100, false},
        {"in the dark during an alert", 0, 500, PhaseSearch, false, false, HeroineFree, 100, true},
        {"still box, calm soldier", 1, 0, PhaseNormal, true, false, HeroineFree, 100, false},
        {"still box, searching soldier", 1, 500, PhaseSearch, true, false, HeroineFree, 100, false},
        {"still box, puzzled soldier", 1, 0, PhasePuzzled, true, false, HeroineFree, 100, false},
        {"still box, soldier who spotted her", 1, 0, PhaseSpotted, true, false, HeroineFree, 100, true},
        {"still box, soldier in attack", 1, 500, PhaseAttack, true, false, HeroineFree, 100, true},
        {"walking box", 1, 0, PhaseInitial, true, true, HeroineFree, 100, true},
        {"inside a hiding space", 1, 0, PhaseInitial, false, false, HeroineHidden, 100, false},
        {"at the goal", 1, 0, PhaseInitial, false, false, HeroineReachedGoal, 100, false},
        {"out of hit points", 1, 0, PhaseInitial, false, false, HeroineFree, 0, false},
    };
    for (const Case& c : cases) {
        ResetWorld();
        ClearBlocksAndLights();
        int slot = Watcher(2, 0);
        EnemyPool[slot].phase = static_cast<uint8_t>(c.phase);
        PlayerX = 300;
        InLightCount = static_cast<int16_t>(c.inLight);
        AlertTimer = static_cast<int16_t>(c.alertTimer);
        BoxActive = c.box;
        EquippedGadget = c.box ? GadgetBox : GadgetNone;
        WalkingRight = c.walking;
        PlayerState = c.state;
        PlayerHP = c.hp;
        EXPECT_EQ(Sees(slot), c.seen) << c.what;
        WalkingRight = 0;
    }
}

TEST_F(SightTest, OpticalCamouflageSwapsLightAndDarknessForSoldiers) {
    struct Case {
        const char* what;
        int gadget, inLight, alertTimer;
        bool seen;
    };
    const Case cases[] = {
        {"optical camouflage in light", GadgetOpticalCamouflage, 1, 0, false},
        {"optical camouflage in the dark", GadgetOpticalCamouflage, 0, 0, true},
        {"optical camouflage in light during an alert", GadgetOpticalCamouflage, 1, 500, true},
        {"stealth camouflage in light", GadgetStealthCamouflage, 1, 0, false},
        {"stealth camouflage in the dark during an alert", GadgetStealthCamouflage, 0, 500, false},
    };
    for (const Case& c : cases) {
        ResetWorld();
        ClearBlocksAndLights();
        int slot = Watcher(2, 0);
        PlayerX = 300;
        EquippedGadget = static_cast<uint8_t>(c.gadget);
        InLightCount = static_cast<int16_t>(c.inLight);
        AlertTimer = static_cast<int16_t>(c.alertTimer);
        EXPECT_EQ(Sees(slot), c.seen) << c.what;
    }
}

// A soldier who sees her turns to face her (his cone stays where it was) and
// raises the alert.
TEST_F(SightTest, WhatASightingDoes) {
    int slot = Watcher(10, 1);   // x 420, facing left
    PlayerX = 220;
    ASSERT_TRUE(Sees(slot));
    EXPECT_EQ(EnemyPool[slot].facing, 1);
    EXPECT_EQ(AlertTimer, AlertLength);
    EXPECT_EQ(TimesDetected, 1);
    EXPECT_EQ(std::string(CurrentMusicPath()), "bzx/warning.ogg");

    ResetWorld();
    ClearBlocksAndLights();
    int halfway = Watcher(10, 0);   // facing right, she stands behind him
    PlayerX = 220;
    ASSERT_TRUE(EnemySeesHeroine(halfway, 0, -50, 500, 180, 0));
    EXPECT_EQ(EnemyPool[halfway].facing, 1) << "turned toward her";
    EXPECT_EQ(EnemyPool[halfway].viewAngle, 0.0f) << "his cone did not turn";
}

// A lurking slime looks the way it faces, light or dark: seeing her ahead it
// crawls after her, with her behind it stays put. It never raises the alert.
TEST_F(SoldierTest, ASlimeLooksTheWayItFaces) {
    struct Case {
        const char* what;
        int facing, heroineX;
        int dx;   // the way it crawls, 0 when it stays
    } cases[] = {
        {"facing right, she is ahead", 0, 620, 1},
        {"facing right, she is behind", 0, 220, 0},
        {"facing left, she is ahead", 1, 220, -1},
        {"facing left, she is behind", 1, 620, 0},
    };
    for (const Case& c : cases) {
        ResetWorld();
        SpawnEnemy(Slime, 10, 12, 0, c.facing, 0, 0, 0, 0, 0, 0);
        InLightCount = 0;
        PlayerX = c.heroineX;
        RunWorldFrames(5);   // settled on the floor, it takes its first look
        int x = EnemyPool[0].x;
        RunWorldFrames(10);
        int moved = EnemyPool[0].x - x;
        EXPECT_EQ((moved > 0) - (moved < 0), c.dx) << c.what;
        EXPECT_EQ(AlertTimer, 0) << c.what;
        EXPECT_EQ(TimesDetected, 0) << c.what;
    }
}

}  // namespace
