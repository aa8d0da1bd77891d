// Hits on the heroine: hard difficulty, the ration rescue, the knock-back,
// and what a hit takes out of her hands.
#include <gtest/gtest.h>

#include "enemies/shots.h"
#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"

namespace {

// Each test starts a play scene with her at 100 of 100 HP, on normal difficulty and with no gadget
// worn. The looping tests call ResetStageState for each case and then set only the fields that
// case needs.
class DamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame(ScenePlay));
        PlayerHP = PlayerMaxHP = 100;
        DifficultyHard = 0;
        EquippedGadget = GadgetNone;
    }
};

// On hard the cost is the amount times 1.3, rounded down: 15 gives 19.5 and so 19, and 35 gives
// 45.5 and so 45. HP starts at 1000, so even the 200-point hit (260 on hard) leaves her alive and
// in the hit state.
TEST_F(DamageTest, HardDifficultyCostsThirtyPercentMoreRoundedDown) {
    struct Case {
        int amount;
        uint8_t hard;
        int cost;
    };
    const Case cases[] = {
        {15, 0, 15}, {15, 1, 19}, {200, 1, 260}, {35, 1, 45}, {20, 1, 26}, {10, 1, 13},
    };
    for (const Case& c : cases) {
        ResetStageState();
        PlayerHP = 1000;
        DifficultyHard = c.hard;
        DamagePlayer(c.amount, HeroineHit);
        EXPECT_EQ(1000 - PlayerHP, c.cost) << c.amount << (c.hard ? " on hard" : " on normal");
        EXPECT_EQ(PlayerState, HeroineHit);
        EXPECT_EQ(DamageFlash, 1);
    }
}

TEST_F(DamageTest, AWornRationRescuesToExactlyFiftyOnlyWithARationLeft) {
    struct Case {
        const char* what;
        uint8_t gadget;
        int16_t rations;
        int state;          // the state the hit asks for
        int hp, stateAfter;
        int16_t rationsAfter;
        int16_t flashAfter;
    };
    const Case cases[] = {
        {"worn, one left", GadgetRation, 1, HeroineHit, 50, HeroineHit, 0, 1},
        {"worn, none left", GadgetRation, 0, HeroineHit, 0, HeroineDown, 0, 0},
        {"carried, not worn", GadgetNone, 3, HeroineHit, 0, HeroineDown, 3, 0},
        {"knocked back, worn", GadgetRation, 2, HeroineKnockedBack, 50, HeroineKnockedBack, 1, 1},
        // Without a rescue the knock-back still runs; she falls when it ends.
        {"knocked back, none", GadgetNone, 2, HeroineKnockedBack, 0, HeroineKnockedBack, 2, 0},
    };
    for (const Case& c : cases) {
        ResetStageState();
        // HP 10 against a 30-point hit makes every case lethal, so the rows show what the ration
        // does. Worn with stock, HP becomes exactly 50 and one ration is used. Otherwise HP ends
        // at 0, and a plain hit becomes the down state.
        PlayerHP = 10;
        EquippedGadget = c.gadget;
        GadgetCounts[GadgetRation] = c.rations;
        DamagePlayer(30, c.state);
        EXPECT_EQ(PlayerHP, c.hp) << c.what;
        EXPECT_EQ(PlayerState, c.stateAfter) << c.what;
        EXPECT_EQ(GadgetCounts[GadgetRation], c.rationsAfter) << c.what;
        EXPECT_EQ(DamageFlash, c.flashAfter) << c.what;
        // Every row, rescued or not, leaves the state timer at 0.
        EXPECT_EQ(PlayerStateTimer, 0) << c.what;
    }
}

// Once she walks out through a door nothing may replace the exit state:
// a camera, turret, discharge or flame hit would otherwise leave her frozen.
TEST_F(DamageTest, DamageWhileLeavingByDoorKeepsTheExitState) {
    for (int state : {HeroineHit, HeroineKnockedBack}) {
        ResetStageState();
        PlayerState = HeroineLeavingByDoor;
        Frozen = 1;
        DamagePlayer(200, state);
        EXPECT_EQ(PlayerState, HeroineLeavingByDoor);
        // HP is still the 100 from SetUp, so the 200-point hit is dropped entirely, not just its
        // change of state.
        EXPECT_EQ(PlayerHP, 100);
        EXPECT_EQ(DamageFlash, 0);
    }
}

TEST_F(DamageTest, AHitThrowsHerOffWhatSheHoldsAndTakesTheWireAway) {
    PlayerState = HeroineOnWire;
    WireState = 2;
    OnLadder = Hanging = WallCling = OnPipe = 1;
    FireCounter = 5;
    // The checks on ShotPool[0] and ShotPool[1] rely on these two spawns taking the first two
    // slots of the pool, in this order.
    SpawnShot(AmmoWire, 400, 100, 0, 0, 0, 0);
    SpawnShot(ShotCasing, 400, 100, 0, 0, 0, 0);
    DamagePlayer(10, HeroineHit);
    EXPECT_EQ(WireState, 0);
    EXPECT_EQ(OnLadder + Hanging + WallCling + OnPipe, 0);
    EXPECT_EQ(FireCounter, 0);
    EXPECT_EQ(ShotPool[0].active, 0) << "the wire is gone";
    EXPECT_EQ(ShotPool[1].active, 1) << "other shots stay";
}

}  // namespace
