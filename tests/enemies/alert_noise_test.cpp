// Noises and hearing: who is within earshot, who cannot hear, and the turn
// toward the noise with the question mark that follows.
#include <gtest/gtest.h>

#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "enemies/shots.h"
#include "tests/enemies/infantry_test_world.h"

namespace {

using namespace infantry_test;

constexpr int Stand = 0, LookAround = 1, Doze = 4, Music = 6;

class HearingTest : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        InLightCount = 0;   // she is never seen here
        PlayerX = 780;
        PlayerY = 100;
    }
    static bool Heard(int slot) { return EnemyPool[slot].turnTarget != 99; }
};

// Glass breaks at (400, 300): a radius of 400 reaches 430 pixels.
TEST_F(HearingTest, EarshotReachesTheRadiusPlus30) {
    int near = Soldier(0, 0, Stand);
    int far = Soldier(1, 0, Stand);
    int listener = Soldier(2, 0, Music);
    int sleeper = Soldier(3, 0, Stand);
    int searcher = Soldier(4, 0, Music);
    EnemyPool[near].x = 400 + 430;
    EnemyPool[near].y = 300;
    EnemyPool[far].x = 400 - 431;
    EnemyPool[far].y = 300;
    EnemyPool[listener].x = 410;
    EnemyPool[sleeper].x = 390;
    EnemyPool[sleeper].state = EnemyAsleep;
    EnemyPool[searcher].x = 380;
    EnemyPool[searcher].phase = PhaseSearch;   // headphones are for calm duty only
    SpawnNoise(400, 300, 400);
    UpdateShots();
    EXPECT_TRUE(Heard(near)) << "430 pixels away";
    EXPECT_EQ(EnemyPool[near].turnTarget, 1) << "to his left";
    EXPECT_FALSE(Heard(far)) << "431 pixels away";
    EXPECT_FALSE(Heard(listener)) << "listening to music";
    EXPECT_FALSE(Heard(sleeper)) << "asleep";
    EXPECT_TRUE(Heard(searcher));
    EXPECT_EQ(EnemyPool[searcher].turnTarget, 0) << "to his right";
    UpdateShots();
    EXPECT_EQ(CountShots(ShotNoise), 0) << "a noise lasts two updates";
}

// A dozer facing right hears glass behind him: 15 frames later he turns and
// is puzzled for 220 frames, then back to his duty (or searching during an
// alert).
TEST_F(HearingTest, TurnsFifteenFramesLaterAndIsPuzzled) {
    struct Case {
        const char* what;
        int alertTimer;
        int phaseAfter;
    };
    const Case cases[] = {{"no alert", 0, PhaseNormal}, {"during an alert", 1000, PhaseSearch}};
    for (const Case& c : cases) {
        ResetWorld();
        InLightCount = 0;
        PlayerX = 780;
        PlayerY = 100;
        AlertTimer = static_cast<int16_t>(c.alertTimer);
        const Enemy& e = EnemyPool[Soldier(10, 0, Doze)];
        SpawnNoise(300, SoldierY, 400);
        UpdateShots();
        RunWorldFrames(14);
        EXPECT_EQ(e.facing, 0) << c.what;
        EXPECT_EQ(e.phase, PhaseInitial) << c.what;
        RunWorldFrames(1);
        EXPECT_EQ(e.facing, 1) << c.what;
        EXPECT_EQ(e.viewAngle, 180.0f) << c.what;
        EXPECT_EQ(e.phase, PhasePuzzled) << c.what;
        RunWorldFrames(219);
        EXPECT_EQ(e.phase, PhasePuzzled) << c.what;
        RunWorldFrames(1);
        EXPECT_EQ(e.phase, c.phaseAfter) << c.what;
    }
}

// The noise turn waits through a pause, counting on, and a soldier who
// spotted her keeps it pending until his attack handler applies it.
TEST_F(HearingTest, PendingTurnsSurvivePausesAndTheExclamationMark) {
    const Enemy& e = EnemyPool[Soldier(10, 0, LookAround)];
    SpawnNoise(300, SoldierY, 200);
    UpdateShots();
    Paused = 1;
    RunWorldFrames(15);
    Paused = 0;
    EXPECT_EQ(e.phase, PhasePuzzled) << "the delay ran in the pause";

    ResetWorld();
    InLightCount = 0;
    PlayerX = 780;
    PlayerY = 100;
    Enemy& spotter = EnemyPool[Soldier(10, 0, LookAround)];
    spotter.phase = PhaseSpotted;
    spotter.timer = 1;
    SpawnNoise(300, SoldierY, 200);
    UpdateShots();
    RunWorldFrames(30);
    EXPECT_EQ(spotter.turnTarget, 1) << "still pending";
    EXPECT_EQ(spotter.turnDelay, 0);
}

}  // namespace
