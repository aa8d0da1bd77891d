// The flower, the slime and the fairy: when each notices the heroine, how
// they come after her, and what touching them costs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "player/heroine.h"
#include "tests/enemies/machines_test_room.h"

namespace {

using machines_test::EnemyRoomTest;

class CreatureHunterTest : public EnemyRoomTest {
protected:
    void SetUp() override {
        EnemyRoomTest::SetUp();
        for (int column = 0; column < 20; ++column) PlaceBlock(25, column, 11);   // floor at y 440
        PlayerY = 402;   // standing on it
    }
};

// The flower at x 420 spits at a lit heroine in front of it within 300
// pixels, through a wall; behind it, too far or in the dark she is safe.
TEST_F(CreatureHunterTest, TheFlowerFiresThroughWallsOnlyWhenSheIsLit) {
    struct Case {
        int facing, playerX, lights;
        bool fires;
    };
    const Case cases[] = {
        {0, 600, 1, true},  {0, 420, 1, true},    // in front, through the wall between
        {0, 600, 0, false},                       // in the dark
        {1, 600, 1, false},                       // behind it
        {0, 720, 1, false},                       // 300 pixels away and a little up: too far
        {1, 240, 1, true},
    };
    for (const Case& c : cases) {
        ResetStageState();
        for (int column = 0; column < 20; ++column) PlaceBlock(25, column, 11);
        PlaceBlock(25, 13, 10);   // a wall between flower and heroine
        PlaceBlock(25, 7, 10);
        PlayerX = c.playerX;
        PlayerY = 402;
        InLightCount = static_cast<int16_t>(c.lights);
        Spawn(MechanicalFlower, 10, 10, c.facing);
        RunEnemies(30);
        EXPECT_EQ(CountShots(ShotFlame), c.fires ? 1 : 0)
            << "facing " << c.facing << ", heroine at " << c.playerX << ", lights " << c.lights;
    }
}

// A slime sees her in the dark, but not in a hiding space, under the
// stealth camouflage or in the box standing still.
TEST_F(CreatureHunterTest, TheSlimeHuntsInTheDarkButNotWhatIsHidden) {
    struct Case {
        const char* what;
        int state, gadget, box;
        bool chases;
    };
    const Case cases[] = {
        {"in the dark", HeroineFree, GadgetNone, 0, true},
        {"hidden", HeroineHidden, GadgetNone, 0, false},
        {"stealth camouflage", HeroineFree, GadgetStealthCamouflage, 0, false},
        {"box standing still", HeroineFree, GadgetBox, 1, false},
    };
    for (const Case& c : cases) {
        ResetStageState();
        for (int column = 0; column < 20; ++column) PlaceBlock(25, column, 11);
        PlayerX = 400;
        PlayerY = 402;
        InLightCount = 0;
        PlayerState = c.state;
        EquippedGadget = static_cast<uint8_t>(c.gadget);
        BoxActive = static_cast<uint8_t>(c.box);
        Enemy& slime = EnemyPool[Spawn(Slime, 5, 10)];
        RunEnemies(5);
        EXPECT_EQ(slime.substate, c.chases ? 1 : 0) << c.what;
        int x = slime.x;
        RunEnemies(10);
        EXPECT_EQ(slime.x, c.chases ? x + 10 : x) << c.what;
        EXPECT_EQ(AlertTimer, 0) << "slimes never call the alarm";
    }
    EquippedGadget = GadgetNone;
    BoxActive = 0;
    PlayerState = HeroineFree;
}

// Touching a slime costs 15; while she flashes after the hit it costs nothing more.
TEST_F(CreatureHunterTest, TouchingASlimeCostsFifteenOnce) {
    InLightCount = 0;
    Spawn(Slime, 8, 10);   // x 340, 60 pixels left of her
    int frames = 0;
    while (PlayerHP == 100 && frames < 200) {
        RunEnemies(1);
        ++frames;
    }
    EXPECT_EQ(PlayerHP, 85);
    EXPECT_GT(DamageFlash, 0);
    RunEnemies(30);
    EXPECT_EQ(PlayerHP, 85);
}

TEST_F(CreatureHunterTest, TheFairyNoticesHerByTheLightRule) {
    struct Case {
        int lights, gadget;
        bool chases;
    };
    const Case cases[] = {{1, GadgetNone, true},
                          {0, GadgetNone, false},
                          {0, GadgetOpticalCamouflage, true},
                          {1, GadgetOpticalCamouflage, false}};
    for (const Case& c : cases) {
        ResetStageState();
        PlayerX = 400;
        PlayerY = 402;
        InLightCount = static_cast<int16_t>(c.lights);
        EquippedGadget = static_cast<uint8_t>(c.gadget);
        Enemy& fairy = EnemyPool[Spawn(Fairy, 3, 5)];
        RunEnemies(1);
        EXPECT_EQ(fairy.substate, c.chases ? 1 : 0) << "lights " << c.lights << ", gadget " << c.gadget;
    }
    EquippedGadget = GadgetNone;
}

// From 340 pixels away she closes in through a wall, never faster than 2
// pixels a frame on either axis, and touches the heroine.
TEST_F(CreatureHunterTest, TheFairyFliesThroughWallsAtTwoPixelsAFrameAtMost) {
    for (int row = 5; row <= 10; ++row) PlaceBlock(25, 7, row);   // a wall from the floor up
    PlayerX = 400;
    Enemy& fairy = EnemyPool[Spawn(Fairy, 1, 6)];   // (60, 260)
    int fastest = 0;
    for (int frame = 0; frame < 300 && PlayerHP == 100; ++frame) {
        int x = fairy.x, y = fairy.y;
        RunEnemies(1);
        EXPECT_LE(std::abs(fairy.x - x), 2);
        EXPECT_LE(std::abs(fairy.y - y), 2);
        fastest = std::max(fastest, std::abs(fairy.x - x));
    }
    EXPECT_EQ(fastest, 2);
    EXPECT_EQ(PlayerHP, 85);

    PlayerX = 790;   // out of her reach: she gives up
    RunEnemies(1);
    EXPECT_EQ(fairy.substate, 0);
}

}  // namespace
