// The four resets of the shared state.
#include <gtest/gtest.h>

#include "shell/game_state.h"

namespace {

// Heroine is set to 1 and a map room is marked known before the reset, so the test shows that
// NewCampaign reads the heroine choice and rewrites the map bytes in SavedProgress. A count of -1
// marks a type that is not carried, so only types 1, 2 and 8 come with rounds.
TEST(Resets, NewCampaignGivesEachHeroineHerLoadout) {
    Heroine = 1;
    SavedProgress[RoomStateOffset(2, 4)] = RoomKnown;
    NewCampaign();
    EXPECT_EQ(AmmoType, 2);
    EXPECT_EQ(AmmoCounts[1], 4);
    EXPECT_EQ(AmmoCounts[2], 12);
    EXPECT_EQ(AmmoCounts[8], 8);
    for (int t : {0, 3, 4, 5, 6, 7, 9, 10, 11}) EXPECT_EQ(AmmoCounts[t], -1) << "type " << t;
    EXPECT_EQ(SavedProgress[StoryItemOffset(SecondHeroineKeyItem)], 1);
    EXPECT_EQ(SavedProgress[RoomStateOffset(2, 4)], RoomHidden) << "a new campaign starts with a hidden map";
    EXPECT_EQ(GadgetCounts[0], 1);
    EXPECT_EQ(GadgetCounts[1], 1);
    EXPECT_EQ(GadgetCounts[2], -1);
    EXPECT_EQ(MaterialCounts[0], -1);

    // Calling NewCampaign again with no other reset in between shows that it overwrites the first
    // loadout, including putting the second heroine's key item back to 0.
    Heroine = 0;
    NewCampaign();
    EXPECT_EQ(AmmoType, 0);
    EXPECT_EQ(AmmoCounts[0], 8);
    EXPECT_EQ(AmmoCounts[2], 8);
    EXPECT_EQ(AmmoCounts[1], -1);
    EXPECT_EQ(SavedProgress[StoryItemOffset(SecondHeroineKeyItem)], 0);
    EXPECT_EQ(PlayerHP, 100);
}

// ResetStageState splits the state in two: hit points, area, room and ammo set here must survive
// it, while position, player state, scroll, door exits and pause must all return to 0.
TEST(Resets, RoomResetLeavesTheCampaignAlone) {
    Heroine = 0;
    NewCampaign();
    PlayerHP = 37;
    AreaNo = 2;
    RoomNo = 4;
    AmmoCounts[0] = 3;
    PlayerX = 400;
    PlayerState = HeroineHidden;
    ScrollY = -600;
    DoorExits[3][0] = 2;
    Paused = 1;
    ResetStageState();
    EXPECT_EQ(PlayerHP, 37);
    EXPECT_EQ(AreaNo, 2);
    EXPECT_EQ(RoomNo, 4);
    EXPECT_EQ(AmmoCounts[0], 3);
    EXPECT_EQ(PlayerX, 0);
    EXPECT_EQ(PlayerState, 0);
    EXPECT_EQ(ScrollY, 0);
    EXPECT_EQ(DoorExits[3][0], 0);
    EXPECT_EQ(Paused, 0);
}

// ResetAll goes further than NewCampaign: it also puts back heroine, costume and save slot, and it
// drops a carried gadget 4 to -1 while gadget 1 is left at one.
TEST(Resets, ResetAllStartsWithOneRationAndTheFirstHeroine) {
    Heroine = 1;
    Costume = 1;
    SaveSlot = 3;
    GadgetCounts[4] = 2;
    ResetAll();
    EXPECT_EQ(Heroine, 0);
    EXPECT_EQ(Costume, 0);
    EXPECT_EQ(SaveSlot, 1);
    EXPECT_EQ(GadgetCounts[1], 1);
    EXPECT_EQ(GadgetCounts[4], -1);
}

}  // namespace
