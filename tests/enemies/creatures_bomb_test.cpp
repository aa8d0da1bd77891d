// Bomb soldiers: asleep until a spark wakes them, walking away from the
// heroine and turning at walls and the room's sides, and going up in chains.
#include <gtest/gtest.h>

#include <vector>

#include "tests/enemies/machines_test_room.h"

namespace {

using machines_test::EnemyRoomTest;

class BombSoldierTest : public EnemyRoomTest {
protected:
    void SetUp() override {
        EnemyRoomTest::SetUp();
        for (int column = 0; column < 20; ++column) PlaceBlock(25, column, 6);   // floor at y 240
        PlayerY = 100;
    }
};

// Each blast reaches the next link 80 pixels on: the bombs go up on frames
// 4 and 8, and the flower after them bursts at once (frame 9). The slime
// beyond the last blast lives.
TEST_F(BombSoldierTest, ABlastSetsOffTheNextBombInAChain) {
    int first = Spawn(BombSoldier, 5, 5);        // x 220
    int second = Spawn(BombSoldier, 7, 5);       // x 300
    int flower = Spawn(MechanicalFlower, 9, 5);  // x 380
    int slime = Spawn(Slime, 12, 5);             // x 500, beyond the flower's blast
    RunEnemiesAndShots(3);                       // let them settle on the floor
    EnemyPool[first].state = EnemyDestroyed;
    EnemyPool[first].anim = 0;

    std::vector<int> blastsOn;
    int blasts = 0;
    for (int frame = 1; frame <= 20; ++frame) {
        UpdateEnemies();
        if (CountShots(ShotExplosion) > blasts) blastsOn.push_back(frame);
        blasts = CountShots(ShotExplosion);
        if (frame == 4) {
            EXPECT_EQ(CountShots(ShotNoise), 1) << "the blast is heard";
        }
        UpdateShots();
    }
    EXPECT_EQ(blastsOn, (std::vector<int>{4, 8, 9}));
    EXPECT_EQ(EnemyPool[first].state, EnemyFree) << "gone after 15 frames";
    EXPECT_EQ(EnemyPool[second].state, EnemyFree);
    EXPECT_EQ(EnemyPool[flower].state, EnemyDestroyed) << "the flower takes 33 frames";
    EXPECT_EQ(EnemyPool[slime].state, EnemyActive);
}

TEST_F(BombSoldierTest, ASparkWakesABombThatWalksAwayAndTurnsAtWallsAndTheRoomSide) {
    PlaceBlock(25, 8, 5);   // a wall at x 320..360
    Enemy& bomb = EnemyPool[Spawn(BombSoldier, 4, 5)];   // x 180
    PlayerX = 400;          // right of the bomb
    PlayerY = 202;
    RunEnemiesAndShots(100);
    EXPECT_EQ(bomb.x, 180) << "a sleeping bomb stays put";
    EXPECT_EQ(PlayerHP, 100) << "and is harmless";

    SpawnShot(AmmoSpark, 140, bomb.y + 5, 0, 10, 0, 0);
    RunEnemiesAndShots(1);
    EXPECT_EQ(bomb.substate, 1) << "woken";
    RunEnemiesAndShots(6);
    EXPECT_EQ(bomb.substate, 2) << "walking after six frames of waking";
    EXPECT_EQ(bomb.facing, 1) << "away from her";
    int lowest = bomb.x, highest = bomb.x;
    std::vector<int> turnedAt;
    for (int frame = 0; frame < 600; ++frame) {
        int facing = bomb.facing;
        RunEnemiesAndShots(1);
        if (bomb.facing != facing) turnedAt.push_back(bomb.x);
        lowest = std::min(lowest, bomb.x);
        highest = std::max(highest, bomb.x);
    }
    ASSERT_GE(turnedAt.size(), 2u);
    EXPECT_EQ(lowest, 4) << "turns once past the room's left side";
    EXPECT_EQ(highest, 312) << "turns once its side meets the wall (x 320)";
    EXPECT_EQ(bomb.y, 222) << "rests on the floor";
}

}  // namespace
