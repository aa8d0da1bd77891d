// A soldier's frame: falling onto the deck, sleeping off a tranquilliser,
// lying knocked out, and what the end of an alert does to each.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "enemies/shots.h"
#include "player/weapons.h"
#include "tests/enemies/infantry_test_world.h"

namespace {

using namespace infantry_test;

constexpr int Stand = 0, LookAround = 1;

class SoldierFrameTest : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        InLightCount = 0;   // she stays unseen, even during an alert:
        PlayerX = 780;      // high up in a corner, outside every cone
        PlayerY = 100;
    }
    // Sends the round at the soldier in the slot (x 420) from the left.
    static void Shoot(int ammo) {
        SpawnShot(ammo, 330, 480, 0, 20, 0, 0);
        for (int frame = 0; frame < 8; ++frame) UpdateShots();
    }
};

// Kind 0 is the empty enemy, which does hold a slot (the alert tests show it).
TEST_F(SoldierFrameTest, KindsOutsideTheRosterSpawnNothing) {
    for (int kind : {-1, 19, 200}) SpawnEnemy(kind, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(CountEnemies(), 0);
    SpawnEnemy(Infantry, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(EnemyPool[0].state, EnemyActive) << "the first free slot is still slot 0";
}

// Placed two cells above the deck he falls 1, 2, 3, ... pixels a frame and
// comes to rest 18 pixels above the top of the block.
TEST_F(SoldierFrameTest, FallsFasterAndFasterThenStands) {
    SpawnEnemy(Infantry, 10, 10, 0, 0, 0, 0, Stand, Stand, 0, 0);   // y 420
    const Enemy& e = EnemyPool[0];
    std::vector<int> steps;
    for (int frame = 0, lastY = e.y; frame < 60; ++frame, lastY = e.y) {
        RunWorldFrames(1);
        if (!e.airborne) break;
        steps.push_back(e.y - lastY);
    }
    ASSERT_GE(steps.size(), 10u);
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], static_cast<int>(i)) << "frame " << i;
    EXPECT_EQ(e.y, FloorTop - 18);
    RunWorldFrames(30);
    EXPECT_EQ(e.y, FloorTop - 18) << "he stays put";
    EXPECT_EQ(e.airborne, 0);
}

// The tranquilliser hits during the shot pass; the sleep is counted by his
// own frames from the next one on: 401 of them.
TEST_F(SoldierFrameTest, SleepsExactly401FramesAndWakesInHisPhase) {
    int slot = Soldier(10, 1, LookAround);
    EnemyPool[slot].phase = PhaseNormal;
    Shoot(AmmoTranquilliser);
    const Enemy& e = EnemyPool[slot];
    ASSERT_EQ(e.state, EnemyAsleep);
    RunWorldFrames(400);
    EXPECT_EQ(e.state, EnemyAsleep);
    RunWorldFrames(1);
    EXPECT_EQ(e.state, EnemyActive);
    EXPECT_EQ(e.phase, PhaseNormal);
}

TEST_F(SoldierFrameTest, AnAlertEndingWhileHeSleepsRestartsTheCount) {
    int slot = Soldier(10, 1, LookAround);
    Shoot(AmmoTranquilliser);
    const Enemy& e = EnemyPool[slot];
    ASSERT_EQ(e.state, EnemyAsleep);
    RunWorldFrames(300);
    AlertTimer = 2;   // the jammer: over within two frames
    RunWorldFrames(2);
    EXPECT_EQ(AlertTimer, 0);
    EXPECT_EQ(e.phase, PhaseNormal);
    RunWorldFrames(400);
    EXPECT_EQ(e.state, EnemyAsleep) << "his 401 frames began again when the alert ended";
    RunWorldFrames(1);
    EXPECT_EQ(e.state, EnemyActive);
}

TEST_F(SoldierFrameTest, KnockedOutSoldierStaysDownThroughAlerts) {
    int slot = Soldier(10, 1, LookAround);
    int other = Soldier(2, 0, Stand);
    Shoot(AmmoRingAirHole);
    const Enemy& e = EnemyPool[slot];
    ASSERT_EQ(e.state, EnemyKnockedOut);
    RunWorldFrames(1000);
    RaiseAlert(other, 1);
    EXPECT_EQ(e.phase, PhaseInitial) << "the alert passes him by";
    EXPECT_EQ(EnemyPool[other].phase, PhaseInitial) << "the spotter keeps his own phase";
    AlertTimer = 2;
    RunWorldFrames(5000);
    EXPECT_EQ(e.state, EnemyKnockedOut);
    EXPECT_EQ(e.phase, PhaseInitial) << "nor does its end reset him";
    EXPECT_GE(e.anim, 60);
    EXPECT_LE(e.anim, 100);
}

}  // namespace
