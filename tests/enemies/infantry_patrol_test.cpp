// Soldiers on duty: the blind moments of the dozer, the smoker and the music
// listener; walkers at holes and drops; climbers at walls.
#include <gtest/gtest.h>

#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "enemies/shots.h"
#include "tests/enemies/infantry_test_world.h"

namespace {

using namespace infantry_test;

constexpr int Walk = 2, WalkClimb = 3, Doze = 4, Smoke = 5, Music = 6;

class PatrolTest : public SoldierTest {
protected:
    // Only the blocks the test lays: no floor of the standard deck.
    static void Deck(int fromColumn, int toColumn, int row) {
        for (int c = fromColumn; c <= toColumn; ++c) PlaceBlock(FloorBlock, c, row);
    }
    static void Wall(int column, int tiers) {
        for (int k = 1; k <= tiers; ++k) PlaceBlock(FloorBlock, column, FloorRow - k);
    }
};

// She stands lit 200 pixels in front of each of them.
TEST_F(PatrolTest, DozerSmokerAndMusicListenerHaveBlindMoments) {
    PlayerX = 300;
    int dozer = Soldier(2, 0, Doze);
    bool zz = false;
    for (int frame = 0; frame < 600; ++frame) {
        RunWorldFrames(1);
        zz = zz || CountShots(ShotSleepText) > 0;
    }
    EXPECT_EQ(EnemyPool[dozer].phase, PhaseInitial) << "a dozer never sees";
    EXPECT_TRUE(zz);

    ResetWorld();
    PlayerX = 300;
    int smoker = Soldier(2, 0, Smoke);
    Enemy& s = EnemyPool[smoker];
    s.substate = 2;   // breathing out
    s.cycle = 400;
    RunWorldFrames(300);
    EXPECT_EQ(s.phase, PhaseInitial) << "blind while he exhales";
    EXPECT_GT(CountShots(ShotSmoke), 0);
    s.substate = 1;
    s.anim = 0;
    RunWorldFrames(1);
    EXPECT_EQ(s.phase, PhaseSpotted) << "he sees her between breaths";

    ResetWorld();
    PlayerX = 300;
    int player = Soldier(2, 0, Music);
    Enemy& m = EnemyPool[player];
    m.substate = 1;   // playing his gun as a guitar
    m.anim = 10;
    RunWorldFrames(150);
    EXPECT_EQ(m.phase, PhaseInitial) << "blind while he plays";
    RunWorldFrames(100);
    EXPECT_EQ(m.phase, PhaseSpotted) << "back to listening, he sees her";
}

// A smoker starts puffing or breathing out on his very first frame, and a
// breath out with no puff before it lasts a frame: a second after the room
// starts he is puffing and watching. She waits behind his back for 62
// frames, then steps in front of him. Eight smokers, eight draws of chance.
TEST_F(PatrolTest, ASmokerIsWatchingASecondIntoTheRoom) {
    for (int trial = 0; trial < 8; ++trial) {
        ResetWorld();
        PlayerX = 20;
        int smoker = Soldier(2, 0, Smoke);
        RunWorldFrames(62);
        ASSERT_EQ(EnemyPool[smoker].phase, PhaseInitial) << "trial " << trial << ": behind his back";
        PlayerX = 300;
        RunWorldFrames(2);
        EXPECT_EQ(EnemyPool[smoker].phase, PhaseSpotted) << "trial " << trial;
    }
}

// A walker on a deck with a one-cell hole at column 12 (x 480..520): he stops
// at its edge, looks about for 250 frames and walks back.
TEST_F(PatrolTest, WalkerTurnsBackAtAHole) {
    ClearBlocksAndLights();
    Deck(0, 11, FloorRow);
    Deck(13, 19, FloorRow);
    InLightCount = 0;
    const Enemy& e = EnemyPool[Soldier(8, 0, Walk)];
    RunWorldFrames(80);
    EXPECT_EQ(e.x, 460);
    EXPECT_EQ(e.substate, 1) << "paused at the edge";
    EXPECT_EQ(e.y, SoldierY);
    RunWorldFrames(250);
    EXPECT_EQ(e.facing, 1);
    EXPECT_EQ(e.viewAngle, 180.0f);
    RunWorldFrames(20);
    EXPECT_LT(e.x, 460) << "walking back";
}

// The climbing walker walks off a drop onto ground within reach below and
// turns back at a deeper one.
TEST_F(PatrolTest, WalkClimberJumpsDownShallowDropsOnly) {
    struct Case {
        const char* what;
        int lowerRow;
        bool jumps;
    };
    const Case cases[] = {
        {"drop of 120 pixels", FloorRow + 3, true},
        {"drop of 200 pixels", FloorRow + 5, false},
    };
    for (const Case& c : cases) {
        ResetWorld();
        ClearBlocksAndLights();
        InLightCount = 0;
        Deck(0, 9, FloorRow);
        Deck(10, 19, c.lowerRow);
        const Enemy& e = EnemyPool[Soldier(6, 0, WalkClimb)];
        RunWorldFrames(120);
        if (c.jumps) {
            EXPECT_EQ(e.y, c.lowerRow * 40 - 18) << c.what;
            EXPECT_GT(e.x, 400) << c.what;
        } else {
            EXPECT_EQ(e.y, SoldierY) << c.what;
            EXPECT_EQ(e.substate, 1) << c.what << ": paused at the edge";
            RunWorldFrames(260);
            EXPECT_EQ(e.facing, 1) << c.what << ": turned back";
        }
    }
}

// A wall at column 12 (x 480..520) in front of a climbing walker.
TEST_F(PatrolTest, WalkClimberClimbsWallsOfUpToFourTiers) {
    struct Case {
        const char* what;
        int tiers;
        bool lowCeiling;
        bool climbs;
    };
    const Case cases[] = {
        {"one tier", 1, false, true},
        {"two tiers", 2, false, true},
        {"three tiers", 3, false, true},
        {"four tiers", 4, false, true},
        {"five tiers", 5, false, false},
        {"one tier under a low ceiling over his head", 1, true, false},
    };
    for (const Case& c : cases) {
        ResetWorld();
        InLightCount = 0;
        Wall(12, c.tiers);
        if (c.lowCeiling)
            for (int column = 9; column <= 11; ++column) PlaceBlock(FloorBlock, column, FloorRow - 3);
        const Enemy& e = EnemyPool[Soldier(8, 0, WalkClimb)];
        bool climbed = false;   // watch him until he is over the top and standing
        for (int frame = 0; frame < 200; ++frame) {
            RunWorldFrames(1);
            climbed = climbed || e.climbing;
            if (climbed && !e.climbing && !e.airborne) break;
        }
        EXPECT_EQ(climbed, c.climbs) << c.what;
        if (c.climbs) {
            EXPECT_EQ(e.y, (FloorRow - c.tiers) * 40 - 18) << c.what << ": standing on the wall";
            EXPECT_GE(e.x, 480) << c.what;
            EXPECT_EQ(e.climbing, 0) << c.what;
        } else {
            EXPECT_EQ(e.y, SoldierY) << c.what;
            EXPECT_LT(e.x, 480) << c.what;
            RunWorldFrames(200);
            EXPECT_EQ(e.facing, 1) << c.what << ": turned back";
        }
    }
}

}  // namespace
