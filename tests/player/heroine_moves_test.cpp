// The heroine's moves in small rooms played by the real play scene: the jump
// that grows while held, the fall-speed cap, jump pads, walls, crouching
// under a low ceiling, ledges, exit doors, and falling out of the room.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/alert.h"
#include "player/heroine.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/player/heroine_test_room.h"
#include "tests/support/game_harness.h"
#include "world/blocks.h"

namespace {

using namespace heroine_test;

// Standing on a floor at row 14, her reference point is 38 above its top.
constexpr int FloorY = 14 * 40 - 38;

RoomPlan FlatFloor() {
    RoomPlan room;
    room.map = {
        "....................", "....................", "....................", "....................",
        "....................", "....................", "....................", "....................",
        "....................", "....................", "....................", "....................",
        "....................", ".....S..............", "####################",
    };
    return room;
}

// Runs one frame and returns how far down she moved.
int FrameDrop(uint32_t pad = 0) {
    int before = PlayerY;
    harness::RunFrames(1, pad);
    return PlayerY - before;
}

using HeroineMoves = HeroineRoomTest;

TEST_F(HeroineMoves, JumpPowerGrowsWhileHeldTo19) {
    ASSERT_TRUE(PlayRoom(FlatFloor()));
    harness::RunFrames(5);
    ASSERT_EQ(PlayerY, FloorY);

    harness::RunFrames(1, Jump);
    EXPECT_EQ(Jumping, 1);
    EXPECT_EQ(JumpPower, 9);
    harness::RunFrames(10, Jump);
    EXPECT_EQ(JumpPower, 19);
    harness::RunFrames(1, Jump);
    EXPECT_EQ(JumpPower, 19);

    // Released, the jump keeps its power: she rises while it exceeds her
    // frames in the air, then comes down.
    while (Jumping && JumpPower > AirFrames) EXPECT_LT(FrameDrop(), 0) << "air frames " << AirFrames;
    int top = PlayerY;
    EXPECT_EQ(FrameDrop(), 0) << "the top of the jump";
    EXPECT_EQ(Rising, 0);
    harness::RunFrames(60);
    EXPECT_EQ(Jumping, 0);
    EXPECT_EQ(PlayerY, FloorY);
    // Nine a frame while the power grows as fast as her time in the air, then 8, 7, ... 1.
    EXPECT_EQ(top, FloorY - 11 * 9 - 36);

    // Holding the jump through the landing does not jump again.
    harness::RunFrames(80, Jump);
    EXPECT_EQ(Jumping, 0);
    EXPECT_EQ(PlayerY, FloorY);
}

TEST_F(HeroineMoves, ALongFallIsCappedAt15PixelsAFrame) {
    RoomPlan room = FlatFloor();
    room.map[13][5] = '.';
    room.map[0][5] = 'S';
    ASSERT_TRUE(PlayRoom(room));
    int framesAtTheCap = 0;
    for (int frame = 0; frame < 100 && Falling; ++frame) {
        int drop = FrameDrop();
        EXPECT_LE(drop, 15) << "frame " << frame;
        if (drop == 15) framesAtTheCap += 1;
    }
    EXPECT_GT(framesAtTheCap, 10);
    EXPECT_EQ(PlayerY, FloorY);
}

TEST_F(HeroineMoves, JumpPadsLaunchWithTheirOwnPowerWhateverTheJumpKeyDoes) {
    struct Case {
        int kind, power;
    } cases[] = {{83, 20}, {84, 25}, {85, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        RoomPlan room = FlatFloor();
        room.map[14] = "#####PP#############";
        room.legend = {{'P', c.kind}};
        ASSERT_TRUE(PlayRoom(room));
        for (int frame = 0; frame < 10 && !PadJumping; ++frame) harness::RunFrames(1);
        ASSERT_EQ(PadJumping, 1);
        EXPECT_EQ(JumpPower, c.power);
        EXPECT_GT(BlockPool[StandBlock].Phase, 0) << "the pad springs";
        for (int frame = 0; frame < 12; ++frame) {
            harness::RunFrames(1, Jump);
            EXPECT_EQ(JumpPower, c.power);
            EXPECT_EQ(Jumping, 0);
        }
    }
}

TEST_F(HeroineMoves, WalkingIntoAWallStopsHerCentre15PixelsFromItsFace) {
    struct Case {
        uint32_t direction;
        int expectedX;
    } cases[] = {{PadRight, 10 * 40 - 15}, {PadLeft, 3 * 40 + 15}};
    for (const Case& c : cases) {
        RoomPlan room = FlatFloor();
        room.map[12] = "..#.......#.........";
        room.map[13] = "..#..S....#.........";
        ASSERT_TRUE(PlayRoom(room));
        harness::RunFrames(80, c.direction);
        EXPECT_EQ(PlayerX, c.expectedX);
    }
}

TEST_F(HeroineMoves, AOneScreenRoomNeverScrollsSideways) {
    ASSERT_TRUE(PlayRoom(FlatFloor()));
    harness::RunFrames(200, PadRight);
    EXPECT_EQ(ScrollX, 0);
    EXPECT_EQ(PlayerX, 780);
    harness::RunFrames(250, PadLeft);
    EXPECT_EQ(ScrollX, 0);
    EXPECT_GT(PlayerX, 0);
    EXPECT_LE(PlayerX, 5);
}

TEST_F(HeroineMoves, SheStaysCrouchedUnderAOneCellCeiling) {
    RoomPlan room = FlatFloor();
    room.map[12] = "........#####.......";
    ASSERT_TRUE(PlayRoom(room));
    harness::RunFrames(2);

    harness::RunFrames(3, PadDown);
    ASSERT_EQ(Crouching, 1);
    harness::RunFrames(1);
    EXPECT_EQ(Crouching, 0) << "in the open she stands up";

    harness::RunFrames(150, PadDown | PadRight);   // a pixel a frame, into the gap
    ASSERT_GT(PlayerX, 8 * 40);
    ASSERT_LT(PlayerX, 13 * 40);
    harness::RunFrames(5);
    EXPECT_EQ(Crouching, 1) << "no room to stand";
    harness::RunFrames(5, Jump);
    EXPECT_EQ(Jumping, 0) << "no jumping while crouched";

    harness::RunFrames(200, PadRight);   // still crouched, she can crawl on out
    EXPECT_GT(PlayerX, 13 * 40 + 20);
    EXPECT_EQ(Crouching, 0);
}

// A wall whose top (row 9) is the ledge; she falls past it facing it with the grab held.
RoomPlan LedgeRoom(bool blockedAbove) {
    RoomPlan room = FlatFloor();
    for (int r = 9; r <= 13; ++r) room.map[r][10] = '#';
    if (blockedAbove) room.map[7][10] = '#';
    room.map[13][5] = '.';
    room.map[13][2] = 'S';
    return room;
}

void FallBesideTheLedge() {
    PlayerX = 10 * 40 - 22;   // her hand just over the wall's face
    PlayerY = 9 * 40 + 20;
    PlayerFacing = 0;
    AirFrames = 0;
    Falling = 1;
    harness::RunFrames(8, Grab);
}

TEST_F(HeroineMoves, ALedgeWithABlockCloseAboveCanBeHungFromButNotClimbed) {
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked above" : "free above");
        ASSERT_TRUE(PlayRoom(LedgeRoom(blocked)));
        harness::RunFrames(3);
        FallBesideTheLedge();
        ASSERT_EQ(Hanging, 1);
        EXPECT_EQ(PlayerY, 9 * 40 + 40);

        harness::RunFrames(1, PadUp);
        EXPECT_EQ(PlayerState, blocked ? HeroineFree : HeroineClimbingLedge);
        harness::RunFrames(40);
        if (blocked) {
            EXPECT_EQ(Hanging, 1);
            harness::RunFrames(1, PadDown);
            EXPECT_EQ(Hanging, 0) << "down lets go";
        } else {
            EXPECT_EQ(PlayerState, HeroineFree);
            EXPECT_EQ(Hanging, 0);
            EXPECT_EQ(PlayerY, 9 * 40 - 38) << "standing on the ledge";
            EXPECT_EQ(PlayerX, 10 * 40 - 22 + 36);
        }
    }
}

// Door 1 at column 10 (rows 12 and 13), she starts in front of it.
RoomPlan DoorRoom() {
    RoomPlan room = FlatFloor();
    room.map[12] = "..........1.........";
    room.map[13] = "..........S.........";
    return room;
}

TEST_F(HeroineMoves, SheLeavesByTheDoorOnlyWhenNoAlertRunsAndSheIsNotAiming) {
    struct Case {
        const char* name;
        int alert;
        uint32_t held;
        bool leaves;
    } cases[] = {
        {"free", 0, 0, true},
        {"alert", 1500, 0, false},
        {"aiming", 0, Fire, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(PlayRoom(DoorRoom()));
        harness::RunFrames(3);
        ASSERT_NE(DoorUnderHeroine, 0);
        AlertTimer = static_cast<int16_t>(c.alert);
        harness::RunFrames(2, c.held);
        harness::RunFrames(2, c.held | PadUp);
        EXPECT_EQ(PlayerState == HeroineLeavingByDoor, c.leaves);
        EXPECT_EQ(Frozen, c.leaves ? 1 : 0);
        if (c.leaves) {
            EXPECT_EQ(MissionArea, 1);
            EXPECT_EQ(MissionRoom, 2);
        }
    }
}

// Door n leads to the n-th exit record; a door whose record is empty leads
// nowhere, so it does not open at all.
TEST_F(HeroineMoves, EachDoorLeadsToItsOwnExitAndADoorToNowhereStaysShut) {
    RoomPlan room = DoorRoom();
    room.map[12] = "..........2.........";
    room.legend = {{'2', 2}};
    room.door1Area = 4;
    room.door1Node = 1;
    room.door2Area = 3;
    room.door2Node = 5;
    ASSERT_TRUE(PlayRoom(room));
    harness::RunFrames(3);
    ASSERT_EQ(DoorUnderHeroine, 2);
    harness::RunFrames(2, PadUp);
    EXPECT_EQ(PlayerState, HeroineLeavingByDoor);
    EXPECT_EQ(MissionArea, 2);
    EXPECT_EQ(MissionRoom, 4);

    room = DoorRoom();
    room.door1Area = 0;
    room.door1Node = 0;
    ASSERT_TRUE(PlayRoom(room));
    MissionArea = 1;
    MissionRoom = 1;
    harness::RunFrames(3);
    ASSERT_EQ(DoorUnderHeroine, 1);
    harness::RunFrames(2, PadUp);
    EXPECT_EQ(PlayerState, HeroineFree);
    EXPECT_EQ(Frozen, 0);
    EXPECT_EQ(MissionArea, 1);
}

TEST_F(HeroineMoves, SheCannotLeaveByADoorWhileWedgedInFrontOfIt) {
    RoomPlan room = FlatFloor();
    for (int r = 5; r <= 11; ++r) room.map[r][9] = room.map[r][11] = '#';
    room.map[9][10] = '1';
    ASSERT_TRUE(PlayRoom(room));
    harness::RunFrames(3);
    PlayerX = 10 * 40 + 20;
    PlayerY = 8 * 40;
    AirFrames = 0;
    Falling = 1;
    harness::RunFrames(2, PadUp | Grab);
    ASSERT_EQ(WallCling, 1);
    int wedgedAt = PlayerY;
    harness::RunFrames(30, PadUp);
    EXPECT_EQ(PlayerState, HeroineFree);
    EXPECT_EQ(Frozen, 0);
    EXPECT_EQ(PlayerY, wedgedAt) << "wedged, she neither rises nor falls";
}

// Whatever else is in reach, pressing up at a door starts the exit and
// nothing pulls her out of it again: not the hiding place beside the door in
// the same frame, and not falling out of the room during the fade.
TEST_F(HeroineMoves, LeavingByDoorIsNotUndoneByAHidingPlaceOrAFall) {
    RoomPlan room = DoorRoom();
    room.map[12] = "..........1H........";
    room.legend = {{'H', 64}};
    ASSERT_TRUE(PlayRoom(room));
    PlayerX = 11 * 40;   // between the door and the hiding place
    harness::RunFrames(3);
    ASSERT_NE(DoorUnderHeroine, 0);
    ASSERT_EQ(HideReach, 1);
    harness::RunFrames(1, PadUp);
    EXPECT_EQ(PlayerState, HeroineLeavingByDoor);
    EXPECT_EQ(PlayerHidden, 0);

    PlayerY = 700;
    UpdateHeroine();
    EXPECT_EQ(PlayerState, HeroineLeavingByDoor);
    EXPECT_EQ(Frozen, 1);
}

TEST_F(HeroineMoves, FallingOutOfTheRoomLeavesAHeroineWhoIsAlreadyDownAlone) {
    struct Case {
        int state, timer;
        int expectedState, expectedTimer;
    } cases[] = {
        {HeroineFree, 12, HeroineDown, 0},
        {HeroineDown, 12, HeroineDown, 12},
        {HeroineDownOverlay, 12, HeroineDownOverlay, 12},   // the game-over overlay's state stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        ASSERT_TRUE(PlayRoom(FlatFloor()));
        PlayerHP = 40;
        PlayerState = c.state;
        PlayerStateTimer = static_cast<int16_t>(c.timer);
        PlayerY = 690;
        UpdateHeroine();
        EXPECT_EQ(PlayerState, c.expectedState);
        EXPECT_EQ(PlayerStateTimer, c.expectedTimer);
        EXPECT_EQ(PlayerHP, c.state == HeroineFree ? 0 : 40);
    }
}

TEST_F(HeroineMoves, AFloorlessRoomEndsWithHerDown) {
    RoomPlan room = FlatFloor();
    room.map[14] = "....................";
    ASSERT_TRUE(PlayRoom(room));
    for (int frame = 0; frame < 100 && PlayerState == HeroineFree; ++frame) UpdateHeroine();
    EXPECT_EQ(PlayerState, HeroineDown);
    EXPECT_EQ(PlayerHP, 0);
}

}  // namespace
