// What kills a slime or a fairy, and how long they take to fade.
#include <gtest/gtest.h>

#include "tests/enemies/machines_test_room.h"

namespace {

using machines_test::EnemyRoomTest;

class CreatureDeathTest : public EnemyRoomTest {
protected:
    void SetUp() override {
        EnemyRoomTest::SetUp();
        PlayerY = 100;   // well out of the line of fire
    }
};

// A round flies from the left through a slime (x 420) and then a fairy (x 580).
TEST_F(CreatureDeathTest, ExplosionsArmourPiercingAndLaserKillSlimesAndFairiesButMetalOnlySlimes) {
    struct Case {
        int shot;
        bool slimeDies, fairyDies;
    };
    const Case cases[] = {
        {AmmoMetal, true, false},          {AmmoArmourPiercing, true, true}, {AmmoLaser, true, true},
        {ShotExplosion, true, true},       {AmmoTranquilliser, false, false},
    };
    for (const Case& c : cases) {
        ResetStageState();
        PlayerY = 100;
        int slime = Spawn(Slime, 10, 10);
        int fairy = Spawn(Fairy, 14, 10);
        if (c.shot == ShotExplosion) SpawnShot(ShotExplosion, 500, 420, 0, 0, 0, 0);   // reaches 420..580
        else SpawnShot(c.shot, 300, 425, 0, 20, 0, 0);
        for (int i = 0; i < 30; ++i) UpdateShots();
        EXPECT_EQ(EnemyPool[slime].state == EnemyDestroyed, c.slimeDies) << "slime, shot " << c.shot;
        EXPECT_EQ(EnemyPool[fairy].state == EnemyDestroyed, c.fairyDies) << "fairy, shot " << c.shot;
    }
}

TEST_F(CreatureDeathTest, ASlimeMeltsInTwentyFiveFramesAndAFairyFadesInFortyOne) {
    struct Case {
        int kind, frames;
    };
    for (const Case& c : {Case{Slime, 25}, Case{Fairy, 41}}) {
        ResetStageState();
        Enemy& e = EnemyPool[Spawn(c.kind, 10, 10)];
        e.state = EnemyDestroyed;
        e.anim = 0;
        RunEnemies(c.frames - 1);
        EXPECT_EQ(e.state, EnemyDestroyed) << "kind " << c.kind;
        RunEnemies(1);
        EXPECT_EQ(e.state, EnemyFree) << "kind " << c.kind;
    }
}

}  // namespace
