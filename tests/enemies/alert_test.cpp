// The room-wide alert: one alert and one wave of reinforcements however many
// see her, who refreshes it, the full pool, the gauge, and its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "tests/enemies/infantry_test_world.h"
#include "tests/player/heroine_test_room.h"
#include "world/room_loader.h"

namespace {

using namespace infantry_test;

constexpr int Stand = 0, WalkClimb = 3;

class AlertTest : public SoldierTest {
protected:
    // Exit doors at the cells; reinforcements arrive one row lower.
    static void Door(int column, int row, int code = 1) { MapGrid[column][row] = static_cast<int16_t>(code); }
};

// Two soldiers face her from either side and both see her in the first frame.
TEST_F(AlertTest, TwoSightingsInOneFrameMakeOneAlertAndOneReinforcementWave) {
    ReinforcementKind = 1;
    Door(0, 11);
    Door(19, 11, 2);
    PlayerX = 420;
    int left = Soldier(5, 0, Stand);
    int right = Soldier(15, 1, Stand);
    RunWorldFrames(1);
    EXPECT_EQ(EnemyPool[left].phase, PhaseSpotted);
    EXPECT_EQ(EnemyPool[right].phase, PhaseAttack) << "searching once the alert began, he opens fire";
    EXPECT_EQ(TimesDetected, 1);
    EXPECT_EQ(CountEnemies(), 4) << "one newcomer per door";
    EXPECT_EQ(ReinforcementsCalled, 1);
    EXPECT_EQ(AlertTimer, AlertLength - 1);
    EXPECT_EQ(std::string(CurrentMusicPath()), "bzx/warning.ogg");

    // The newcomers: walk-climbers with rifles, facing her, already searching.
    const Enemy& first = EnemyPool[2];
    EXPECT_EQ(first.kind, Infantry);
    EXPECT_EQ(first.x / 40, 0) << "at the door's column";
    EXPECT_EQ(first.facing, 0);
    EXPECT_EQ(EnemyPool[3].facing, 1);
    EXPECT_EQ(first.behaviours[0], WalkClimb);
    EXPECT_EQ(first.behaviours[3], 2);

    // The alert ends and she is seen again: a second alert, nobody new.
    AlertTimer = 1;
    RunWorldFrames(1);
    RunWorldFrames(2);
    EXPECT_EQ(TimesDetected, 2);
    EXPECT_EQ(CountEnemies(), 4);
}

// A soldier who keeps seeing her keeps the alert at full length: his second
// look, when the mark over his head goes, starts its count again. (A beam
// never lengthens a running alert; the machines' tests show that.)
TEST_F(AlertTest, ASoldierWhoKeepsSeeingHerKeepsItAtFullLength) {
    PlayerX = 300;
    Soldier(2, 0, Stand);
    RunWorldFrames(1);
    ASSERT_EQ(AlertTimer, AlertLength - 1);
    RunWorldFrames(75);
    EXPECT_EQ(AlertTimer, AlertLength - 76);
    RunWorldFrames(1);
    EXPECT_EQ(AlertTimer, AlertLength - 1) << "seen again: back to full length";
    EXPECT_EQ(TimesDetected, 1);
}

// Everyone else searches when the alert starts; sleepers' counts restart,
// knocked-out soldiers are left alone.
TEST_F(AlertTest, EveryoneElseSearches) {
    int spotter = Soldier(2, 0, Stand);
    int sleeper = Soldier(6, 0, Stand);
    int out = Soldier(10, 0, Stand);
    EnemyPool[spotter].phase = PhaseSpotted;
    EnemyPool[sleeper].state = EnemyAsleep;
    EnemyPool[sleeper].anim = 300;
    EnemyPool[out].state = EnemyKnockedOut;
    EnemyPool[out].anim = 80;
    RaiseAlert(spotter, 1);
    EXPECT_EQ(EnemyPool[spotter].phase, PhaseSpotted);
    EXPECT_EQ(EnemyPool[sleeper].phase, PhaseSearch);
    EXPECT_EQ(EnemyPool[sleeper].anim, 0);
    EXPECT_EQ(EnemyPool[out].phase, PhaseInitial);
    EXPECT_EQ(EnemyPool[out].anim, 80);
}

TEST_F(AlertTest, ReinforcementsBeyondTheFullPoolAreDropped) {
    ReinforcementKind = 2;
    Door(3, 5);
    Door(9, 5, 4);
    Door(15, 5, 9);
    for (int i = 0; i < EnemyPoolSize - 2; ++i) Soldier(i % 20, 0, Stand);
    CallReinforcements();
    EXPECT_EQ(CountEnemies(), EnemyPoolSize) << "two of the three newcomers found a slot";
    EXPECT_EQ(EnemyPool[EnemyPoolSize - 1].kind, ReinforcedInfantry);
    EXPECT_EQ(EnemyPool[EnemyPoolSize - 1].y, 6 * 40 + 20) << "a row below the door's cell";

    ResetWorld();
    ReinforcementKind = 1;
    Door(3, 5);
    for (int i = 0; i < EnemyPoolSize; ++i) Soldier(i % 20, 0, Stand);
    CallReinforcements();
    EXPECT_EQ(CountEnemies(), EnemyPoolSize);
    EXPECT_EQ(ReinforcementsCalled, 1);
}

// A room whose enemy cells include empty records (kind 0): each still takes
// a place among the thirty, so fewer newcomers find room when the soldier
// at the left sees her and calls them in through the three doors.
using EmptyEnemies = heroine_test::HeroineRoomTest;

TEST_F(EmptyEnemies, TakeTheirPlacesFromReinforcements) {
    heroine_test::RoomPlan room;
    room.map.assign(15, "....................");
    room.map[0] = "eeeeeeeeeeeeeeeeeeee";
    room.map[1] = "eeeeeee.............";
    room.map[12] = "..............1.1.1.";
    room.map[13] = "..X.....S...........";
    room.map[14] = "####################";
    room.legend = {{'e', 201}, {'X', 202}};
    std::vector<uint8_t> image = heroine_test::RoomImageOf(room);
    image[RoomEnemySetupOffset + EnemySetupFields] = Infantry;   // record 1: a standing rifleman facing right
    image[RoomReinforcementOffset] = 1;
    ASSERT_TRUE(heroine_test::PlayRoomImage(image));
    harness::RunFrames(3);
    ASSERT_GT(AlertTimer, 0) << "he saw her";
    int soldiers = 0, taken = 0;
    for (const Enemy& e : EnemyPool) {
        taken += e.state != EnemyFree;
        soldiers += e.state != EnemyFree && e.kind == Infantry;
    }
    EXPECT_EQ(taken, EnemyPoolSize);
    EXPECT_EQ(soldiers, 3) << "the rifleman and two of the three newcomers";
}

// The gauge: a red bar 100 pixels wide at 2000 frames, one pixel less every
// 20 frames, drawn under its frame (left out here to measure the bar).
TEST_F(AlertTest, GaugeShrinksOnePixelEvery20Frames) {
    int frame = SceneImage[ImgInterface];
    SceneImage[ImgInterface] = -1;
    auto barWidth = [](int timer) {
        AlertTimer = static_cast<int16_t>(timer);
        ClearScreen();
        DrawAlertBar();
        const uint32_t* row = BackBufferPixels() + 15 * 800;
        int width = 0;
        for (int x = 340; x < 460; ++x) width += (row[x] >> 16) > 0;
        return width;
    };
    EXPECT_EQ(barWidth(2000), 100);
    EXPECT_EQ(barWidth(1999), 99);
    EXPECT_EQ(barWidth(1980), 99);
    EXPECT_EQ(barWidth(1979), 98);
    EXPECT_EQ(barWidth(19), 0);
    SceneImage[ImgInterface] = frame;

    AlertTimer = 100;
    DrawAlertBar();
    EXPECT_EQ(AlertTimer, 99) << "it counts down as it draws";
    Paused = 1;
    DrawAlertBar();
    EXPECT_EQ(AlertTimer, 99) << "not while the game is paused";
    Paused = 0;
}

// On the frame the timer shows 1 the soldiers go back to normal duty; a frame
// later the stage music returns, unless she is down.
TEST_F(AlertTest, AtItsEndSoldiersReturnToDutyAndTheStageMusicComesBack) {
    struct Case {
        const char* what;
        int heroineState;
        const char* music;
    };
    const Case cases[] = {{"she is up", 0, "bzx/stage_01.ogg"}, {"she is down", 51, "bzx/warning.ogg"}};
    for (const Case& c : cases) {
        ResetWorld();
        InLightCount = 0;
        PlayerX = 780;
        PlayerY = 100;
        AreaNo = 0;
        int slot = Soldier(2, 0, Stand);
        RaiseAlert(slot, 1);
        Enemy& e = EnemyPool[slot];
        e.phase = PhaseSearch;
        e.turnTarget = 1;
        PlayerState = c.heroineState;
        AlertTimer = 2;
        RunWorldFrames(1);
        EXPECT_EQ(e.phase, PhaseSearch) << c.what;
        RunWorldFrames(1);
        EXPECT_EQ(e.phase, PhaseNormal) << c.what;
        EXPECT_EQ(e.turnTarget, 99) << c.what;
        EXPECT_EQ(AlertTimer, 0) << c.what;
        EXPECT_EQ(std::string(CurrentMusicPath()), c.music) << c.what;
    }
}

}  // namespace
