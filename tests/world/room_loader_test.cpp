// Room files: naming, placement of the heroine, conditional kinds, and the
// refusal of damaged files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "enemies/enemy_pool.h"
#include "shell/game_state.h"
#include "world/blocks.h"
#include "world/room_loader.h"
#include "tests/support/temp_path.h"

namespace {

// An empty one-screen room in the buffers, as the loader sees it.
void BlankRoom() {
    ResetStageState();
    std::memset(RoomImage, 0, sizeof RoomImage);
    std::memset(MapGrid, 0, sizeof MapGrid);
    std::memset(EnemySetup, 0, sizeof EnemySetup);
    std::memset(SavedProgress, 0, sizeof SavedProgress);
    std::memset(LiveProgress, 0, sizeof LiveProgress);
    RoomImage[RoomWidthOffset] = 1;
    RoomImage[RoomHeightOffset] = 1;
    EditorTestPlay = 0;
    ArrivalDoor = 0;
    Heroine = 0;
    AreaNo = RoomNo = 0;
}

int BlocksOfKind(int kind) {
    int n = 0;
    for (int i = 0; i < BlockCount; ++i) n += BlockPool[i].InUse && BlockPool[i].Kind == kind;
    return n;
}

TEST(RoomFiles, NameFollowsAreaRoomAndHeroine) {
    struct Case {
        int area, room, heroine;
        const char* name;
    } cases[] = {
        {0, 0, 0, "bin/1-1"},   {1, 10, 0, "bin/2-11"}, {3, 13, 0, "bin/4-14"},
        {5, 15, 0, "bin/1-6"},  {0, 15, 0, "bin/1-6"},  {2, 27, 0, "bin/2-8"},
        {0, 0, 1, "bin/m_1-1"}, {7, 4, 1, "bin/m_8-5"},
    };
    for (const auto& c : cases) {
        AreaNo = c.area;
        RoomNo = c.room;
        Heroine = c.heroine;
        EXPECT_EQ(RoomFileName(), c.name) << c.area << "/" << c.room;
    }
    Heroine = 0;
}

TEST(RoomLoading, TheLaterStartCellWinsAndNoneMeansTheOrigin) {
    BlankRoom();
    MapGrid[3][10] = 95;
    MapGrid[7][2] = 95;   // earlier in row-major order
    LoadRoom();
    EXPECT_EQ(PlayerX, 40 * 3 + 20);
    EXPECT_EQ(PlayerY, 40 * 10);

    BlankRoom();
    LoadRoom();
    EXPECT_EQ(PlayerX, 0);
    EXPECT_EQ(PlayerY, 0);
}

TEST(RoomLoading, ArrivalDoorPlacesHerAtTheDoorsFoot) {
    BlankRoom();
    MapGrid[2][11] = 95;
    MapGrid[15][5] = 3;   // a door is two cells high; its number sits in the upper one
    ArrivalDoor = 3;
    LoadRoom();
    EXPECT_EQ(PlayerX, 40 * 15 + 20);
    EXPECT_EQ(PlayerY, 40 * 5 + 40);

    BlankRoom();
    MapGrid[2][11] = 95;
    ArrivalDoor = 4;      // no such door: the start cell stays
    LoadRoom();
    EXPECT_EQ(PlayerX, 40 * 2 + 20);
}

TEST(RoomLoading, StoryKindsArePlacedOnlyWhileTheStoryAllows) {
    BlankRoom();
    MapGrid[1][1] = 181;
    MapGrid[2][1] = 182;
    MapGrid[3][1] = 187;
    MapGrid[4][1] = 130;
    MapGrid[5][1] = 131;
    MapGrid[6][1] = 136;
    MapGrid[7][1] = 139;
    SavedProgress[StoryPickupOffset(181)] = 1;   // the first story item was taken before
    LoadRoom();
    EXPECT_EQ(BlocksOfKind(181), 0);
    EXPECT_EQ(BlocksOfKind(182), 1);
    EXPECT_EQ(BlocksOfKind(187), 1);
    for (int k : {130, 131, 136, 139}) EXPECT_EQ(BlocksOfKind(k), 0) << k;

    BlankRoom();
    MapGrid[3][1] = 187;
    MapGrid[4][1] = 188;
    LiveProgress[StoryItemOffset(SecondHeroineKeyItem)] = 1;
    LiveProgress[StoryItemOffset(LateKeyItem)] = 1;
    Heroine = 1;
    LoadRoom();
    EXPECT_EQ(BlocksOfKind(188), 0);  // becomes 187 for the second heroine...
    EXPECT_EQ(BlocksOfKind(187), 1);  // ...while the original 187 is not placed
    Heroine = 0;
}

TEST(RoomLoading, DamagedIndicesPlaceNothingAndSizesAreClamped) {
    BlankRoom();
    EnemySetup[0][0] = Infantry;
    EnemySetup[1][0] = 19;        // no such kind
    MapGrid[5][5] = 201;          // record 0: a soldier
    MapGrid[6][5] = 202;          // record 1: an unknown kind
    MapGrid[7][5] = 230;          // past the 20 records
    RoomImage[RoomWidthOffset] = 0;
    RoomImage[RoomHeightOffset] = 9;
    LoadRoom();
    int enemies = 0;
    for (const auto& e : EnemyPool) enemies += e.state != EnemyFree;
    EXPECT_EQ(enemies, 1);
    EXPECT_EQ(StageWidthScreens, 1);
    EXPECT_EQ(StageHeightScreens, 3);
}

TEST(RoomLoading, DoorExitsAreReadInDoorOrderAndTargetsCounted) {
    BlankRoom();
    for (int k = 0; k < 10; ++k) {
        RoomImage[2700 + 2 * k] = static_cast<uint8_t>(k + 1);
        RoomImage[2701 + 2 * k] = static_cast<uint8_t>(k + 11);
    }
    MapGrid[1][1] = 20;
    MapGrid[3][1] = 20;
    RoomImage[RoomLitOffset] = 5;
    LoadRoom();
    EXPECT_EQ(DoorExits[0][0], 1);
    EXPECT_EQ(DoorExits[2][1], 13);   // door 3's destination node
    EXPECT_EQ(TargetsInRoom, 2);
    EXPECT_EQ(RoomLit, 1);
}

class RoomFileOverride : public ::testing::Test {
protected:
    std::string path = harness::TempPath("room_override.bin");
    void Write(int bytes) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        for (int i = 0; i < bytes; ++i) std::fputc(i < 2700 ? 0 : 1, f);
        std::fclose(f);
    }
    void TearDown() override {
        SetRoomFileOverride("");
        std::remove(path.c_str());
    }
};

TEST_F(RoomFileOverride, RefusesMissingShortAndLongFiles) {
    SetRoomFileOverride(path);
    std::remove(path.c_str());
    EXPECT_FALSE(ReadRoomFile());
    Write(2000);
    EXPECT_FALSE(ReadRoomFile());
    Write(3001);
    EXPECT_FALSE(ReadRoomFile());
    Write(3000);
    EXPECT_TRUE(ReadRoomFile());
    Write(2927);   // just the settings: the rest reads as zero
    EXPECT_TRUE(ReadRoomFile());
    EXPECT_EQ(RoomImage[2999], 0);
}

}  // namespace
