// The briefing between rooms, driven frame by frame with pad input: the
// mission map's directions for each exit kind, bullet making's limits, what
// the arrival does to hit points and the committed record, and the pages
// the second heroine may not open.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "flow/briefing.h"
#include "flow/save_data.h"
#include "platform/platform.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/save_record.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "tests/support/game_harness.h"
#include "world/stage_tables.h"

namespace {

constexpr uint32_t Confirm = PadZ;   // action 1 with the default key map
constexpr uint32_t Cancel = PadX;    // action 2

// Arrives at the briefing standing at junction (area, node), as the play
// scene hands over after an exit door, and runs the set-up frame.
void ArriveAt(int area, int node, const std::function<void()>& campaign = {}) {
    // The mission and area globals are set before the campaign callback, so the callback can
    // overwrite them.
    ASSERT_TRUE(harness::StartGame(SceneBriefing));
    MissionArea = static_cast<uint8_t>(area);
    MissionRoom = static_cast<uint8_t>(node);
    AreaNo = static_cast<uint8_t>(area);
    RoomNo = 0;
    // The callback runs before the briefing is created, so hit points, ammunition and settings it
    // sets are what the arrival sees.
    if (campaign) campaign();
    StartBriefing(new Briefing());
    harness::RunFrames(1);
}

// Runs empty frames until the current page answers the keys, and one more
// in which it sees them all released (a press held into a page's opening
// stays latched until then).
void WaitUntilInteractive() {
    // Waits at most 60 frames; the assertion fails if the page never reaches its interactive
    // state.
    for (int i = 0; i < 60 && SceneInitDone != BriefingInteractive; ++i) harness::RunFrames(1);
    ASSERT_EQ(SceneInitDone, BriefingInteractive);
    harness::RunFrames(1);
}

// One press and its release.
void Press(uint32_t pad) {
    // One frame held and one frame released, so each call gives the page exactly one press edge.
    harness::RunFrames(1, pad);
    harness::RunFrames(1);
}

// The mission map is the first entry of the top menu, so confirming on arrival opens it.
void OpenMissionMap() {
    WaitUntilInteractive();
    Press(Confirm);   // "ミッション選択"
    WaitUntilInteractive();
    ASSERT_EQ(SceneSubState, BriefingMissionMap);
}

// Top menu "装備", then the equipment menu's entry.
void OpenEquipmentPage(int entry) {
    // Down moves from the first top-menu entry to the equipment entry; then one Down per entry
    // index selects within the equipment menu.
    WaitUntilInteractive();
    Press(PadDown);
    Press(Confirm);
    WaitUntilInteractive();
    ASSERT_EQ(SceneSubState, BriefingEquipmentMenu);
    for (int i = 0; i < entry; ++i) Press(PadDown);
    Press(Confirm);
    WaitUntilInteractive();
}

// Takes up to 64 handles from the log and compares each with the handle loaded for soundId. Taking
// empties the log, so each call sees only sounds played since the previous take.
bool SoundWasPlayed(int soundId) {
    int handles[64];
    int n = TakePlayedSounds(handles, 64);
    for (int i = 0; i < n; ++i)
        if (handles[i] == Sound[soundId]) return true;
    return false;
}

// For each case: arrive at the junction, open the map, make the presses, then confirm. The
// departure must land on the listed area and room. The door is looked up in DoorTable for the
// starting junction, not for the destination.
TEST(MissionMap, EachExitKindLeadsToItsRoomsAndDoors) {
    struct Case {
        const char* what;
        int area, node;
        std::vector<uint32_t> presses;
        int toArea, toRoom;
        int doorIndex;   // which of the junction's five arrival doors
    } cases[] = {
        {"kind 0, right: the next room along", 0, 0, {PadRight}, 0, 1, 1},
        {"kind 0, left: back into the room behind", 0, 0, {PadRight, PadLeft}, 0, 0, 0},
        {"kind 0, left at 0.3: the fixed room 1-4", 0, 3, {PadLeft}, 0, 3, 0},
        {"kind 0, right at 0.3: 21 decodes into the next area", 0, 3, {PadRight}, 1, 0, 1},
        {"kind 1, down", 0, 4, {PadDown}, 0, 4, 2},
        {"kind 1, down then up", 0, 4, {PadDown, PadUp}, 0, 2, 0},
        {"kind 1 ignores left and right", 0, 4, {PadLeft, PadRight, PadDown}, 0, 4, 2},
        {"kind 2, right then down: the lower right room", 1, 0, {PadRight, PadDown}, 1, 1, 3},
        {"kind 4, up keeps to the left column", 5, 1, {PadRight, PadUp}, 5, 2, 0},
        {"kind 5, three rows down", 6, 0, {PadDown, PadDown, PadDown}, 6, 2, 4},
        {"kind 5, right on the last row", 6, 0, {PadDown, PadDown, PadRight}, 6, 3, 4},
        {"kind 5, back up a row", 6, 0, {PadDown, PadDown, PadUp}, 6, 1, 2},
        {"2.5: up is the fixed room 3-4", 2, 5, {PadDown, PadUp}, 2, 3, 0},
        {"2.5: left on the lower row decodes the byte it chose", 2, 5, {PadDown, PadLeft}, 3, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArriveAt(c.area, c.node);
        OpenMissionMap();
        for (uint32_t pad : c.presses) Press(pad);
        EXPECT_EQ(BriefingScreen->destinationChosen, 1);
        // Confirm is held for a single frame; the scene must already be loading the stage by the
        // end of it.
        harness::RunFrames(1, Confirm);
        EXPECT_EQ(SceneState, SceneStageLoading);
        EXPECT_EQ(AreaNo, c.toArea);
        EXPECT_EQ(RoomNo, c.toRoom);
        EXPECT_EQ(ArrivalDoor, DoorTable[c.area][c.node][c.doorIndex]);
    }
}

// Going right from junction 0.0 sets ArrivalDoor to 1. Three further frames carry the loading
// scene into play, which frees the briefing.
TEST(MissionMap, TheStairwellIsEnteredAtItsFirstDoor) {
    ArriveAt(0, 0);
    OpenMissionMap();
    Press(PadRight);
    harness::RunFrames(1, Confirm);
    EXPECT_EQ(ArrivalDoor, 1);
    harness::RunFrames(3);
    EXPECT_EQ(SceneState, ScenePlay);
    EXPECT_EQ(RoomNo, 1);
    EXPECT_EQ(BriefingScreen, nullptr) << "the play scene ends the briefing";
}

TEST(MissionMap, AWayWithNoRoomIsRefused) {
    ArriveAt(2, 5);   // destinations 34, 255, 41, 255: nothing to the right
    OpenMissionMap();
    // These are set after the map opens, so the checks below show that the refused press leaves
    // them as they were.
    AreaNo = 2;
    RoomNo = 0;
    TakePlayedSounds(nullptr, 0);
    Press(PadRight);
    EXPECT_TRUE(SoundWasPlayed(SoundCursorCancel));
    EXPECT_EQ(BriefingScreen->destinationChosen, 0);
    EXPECT_EQ(MenuColumn, 0);
    EXPECT_EQ(AreaNo, 2);
    EXPECT_EQ(RoomNo, 0);
    Press(Confirm);
    EXPECT_EQ(SceneState, SceneBriefing) << "nothing chosen, nowhere to go";

    // A way closed after a room was chosen keeps that room.
    Press(PadLeft);
    // Left picked room 3 of area 2; the refused Right that follows keeps that room, and Confirm
    // still departs for it.
    Press(PadRight);
    EXPECT_EQ(AreaNo, 2);
    EXPECT_EQ(RoomNo, 3);
    harness::RunFrames(1, Confirm);
    EXPECT_EQ(SceneState, SceneStageLoading);
}

// Cancel from the map returns the top menu straight to its interactive state and clears the chosen
// destination.
TEST(MissionMap, CancelReturnsToTheTopMenuForgettingTheRoom) {
    ArriveAt(0, 0);
    OpenMissionMap();
    Press(PadRight);
    Press(Cancel);
    EXPECT_EQ(SceneSubState, BriefingTopMenu);
    EXPECT_EQ(SceneInitDone, BriefingInteractive);
    EXPECT_EQ(BriefingScreen->destinationChosen, 0);
}

// Bullet making for one ammunition type with the given stock: holds right
// long enough for the auto-repeat to run out, then confirms.
struct Making {
    int type;
    // -1 marks a type she does not own, as the cases below use it.
    int16_t rounds;
    int16_t materials[4];
};

void MakeAsManyAsAllowed(const Making& m) {
    ArriveAt(0, 0, [&] {
        // All eight ammunition counts are cleared first, so only the type under test holds rounds.
        for (int i = 0; i < 8; ++i) AmmoCounts[i] = 0;
        AmmoCounts[m.type] = m.rounds;
        for (int k = 0; k < 4; ++k) MaterialCounts[k] = m.materials[k];
    });
    OpenEquipmentPage(1);
    ASSERT_EQ(SceneSubState, BriefingBulletMaking);
    for (int i = 0; i < m.type; ++i) Press(PadDown);
    // Right is held for 60 frames so the auto-repeat keeps adding rounds until a limit stops it;
    // the release frame then lets Confirm register as a fresh press.
    harness::RunFrames(60, PadRight);
    harness::RunFrames(1);
    Press(Confirm);
}

// Worked costs from the cases: 95 + 4 = 99 uses 4 of material 0. Strong rounds cost 3 of material
// 0 and 1 of material 3, so 7 of material 0 allows 2. Shield rounds cost 3 of material 2 and 2 of
// material 3, so 3 of material 3 allows 1.
TEST(BulletMaking, StopsAtNinetyNineRoundsAndAtTheMaterialsAtHand) {
    struct Case {
        const char* what;
        Making start;
        int16_t rounds;
        int16_t materials[4];
    } cases[] = {
        {"tranquillisers up to 99", {0, 95, {10, 0, 0, 0}}, 99, {6, 0, 0, 0}},
        {"strong tranquillisers until material 0 runs short", {1, 0, {7, 0, 0, 5}}, 2, {1, 0, 0, 3}},
        {"shield rounds until material 3 runs short", {7, 10, {0, 0, 9, 3}}, 11, {0, 0, 6, 1}},
        {"a type she does not own", {2, -1, {0, 9, 0, 0}}, -1, {0, 9, 0, 0}},
        {"a material she does not own blocks its recipes", {3, 0, {0, 5, 0, -1}}, 0, {0, 5, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeAsManyAsAllowed(c.start);
        EXPECT_EQ(AmmoCounts[c.start.type], c.rounds);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(MaterialCounts[k], c.materials[k]) << "material " << k;
        // Confirming clears the plan once the rounds are made.
        EXPECT_EQ(BriefingScreen->roundsToMake, 0);
    }
}

TEST(BulletMaking, LeftTakesBackAndAnotherTypeForgetsThePlan) {
    ArriveAt(0, 0, [] {
        AmmoCounts[0] = 0;
        AmmoCounts[1] = 0;
        MaterialCounts[0] = 9;
        MaterialCounts[3] = 9;
    });
    OpenEquipmentPage(1);
    Press(PadRight);
    Press(PadRight);
    Press(PadRight);
    Press(PadLeft);
    // Three Rights and one Left plan 2 rounds at one unit of material 0 each.
    EXPECT_EQ(BriefingScreen->roundsToMake, 2);
    EXPECT_EQ(BriefingScreen->materialCost[0], 2);
    // Moving to another type's row drops the plan and its cost.
    Press(PadDown);
    EXPECT_EQ(BriefingScreen->roundsToMake, 0);
    EXPECT_EQ(BriefingScreen->materialCost[0], 0);
    Press(Cancel);
    WaitUntilInteractive();
    EXPECT_EQ(SceneSubState, BriefingEquipmentMenu);
    EXPECT_EQ(MaterialCounts[0], 9) << "leaving makes nothing";
}

TEST(EquipmentChange, ChoosesOwnedAmmunitionAndTogglesAGadget) {
    ArriveAt(0, 0, [] {
        AmmoType = 0;
        AmmoCounts[2] = 5;
        AmmoCounts[3] = -1;
        GadgetCounts[2] = 1;   // the bio-sensor
        EquippedGadget = 0;
    });
    OpenEquipmentPage(0);
    ASSERT_EQ(SceneSubState, BriefingEquipmentChange);
    // Two Downs from type 0 reach type 2, which holds 5 rounds; the next Down reaches type 3,
    // marked -1 as not owned.
    Press(PadDown);
    Press(PadDown);
    Press(Confirm);
    EXPECT_EQ(AmmoType, 2);
    Press(PadDown);
    Press(Confirm);
    EXPECT_EQ(AmmoType, 2) << "a type she does not own is not chosen";

    // Moving to the gadget list keeps the cursor on row 3; two Ups bring it to row 2, the gadget
    // whose count was set to 1.
    Press(PadRight);   // the gadget list, on the same row
    EXPECT_EQ(BriefingScreen->equipmentList, 1);
    Press(PadUp);
    Press(PadUp);      // back to the bio-sensor's row
    Press(Confirm);
    EXPECT_EQ(EquippedGadget, 2);
    // Confirming the equipped gadget again unequips it, leaving 0.
    Press(Confirm);
    EXPECT_EQ(EquippedGadget, 0) << "chosen again, it is taken off";
}

TEST(Briefing, SecondHeroineMayOnlyReadTheItemList) {
    // Entries 0 and 1 both refuse her with the cancel sound and leave the cursor on the equipment
    // menu.
    for (int entry : {0, 1}) {
        ArriveAt(0, 0, [] { Heroine = 1; });
        TakePlayedSounds(nullptr, 0);
        OpenEquipmentPage(entry);   // equipment change, bullet making
        EXPECT_TRUE(SoundWasPlayed(SoundCursorCancel));
        EXPECT_EQ(SceneSubState, BriefingEquipmentMenu);
    }
    ArriveAt(0, 0, [] { Heroine = 1; });
    OpenEquipmentPage(2);
    EXPECT_EQ(SceneSubState, BriefingItemList);
    Press(Cancel);
    WaitUntilInteractive();
    EXPECT_EQ(SceneSubState, BriefingEquipmentMenu);
    // Cancel from the item list returns to the equipment menu with the cursor still on entry 2.
    EXPECT_EQ(MenuCursor, 2) << "back on the item list's entry";
}

TEST(Briefing, NormalDifficultyHealsBetweenRoomsHardDoesNot) {
    for (int hard : {0, 1}) {
        SCOPED_TRACE(hard ? "hard" : "normal");
        ArriveAt(0, 0, [&] {
            DifficultyHard = static_cast<uint8_t>(hard);
            PlayerHP = 40;
        });
        // On normal, hit points are restored to 100 on arrival; the saved record holds the healed
        // value, so it is written after healing.
        EXPECT_EQ(PlayerHP, hard ? 40 : 100);
        EXPECT_EQ(SavedProgress[SaveHitPoints], hard ? 40 : 100);
    }
}

TEST(Briefing, ArrivalPacksTheAmmunitionAndWritesTheSlotOnlyWithAutoSave) {
    // The player's own AutoSave value is captured inside the callback and put back after each run.
    uint8_t keepAutoSave = 1;
    for (int autoSave : {0, 1}) {
        SCOPED_TRACE(autoSave ? "auto-save on" : "auto-save off");
        ArriveAt(0, 0, [&] {
            keepAutoSave = AutoSave;
            AutoSave = static_cast<uint8_t>(autoSave);
            std::error_code ec;
            // The slot file is removed first, so whether it exists afterwards shows whether the
            // arrival wrote it.
            std::filesystem::remove("data/save2.dat", ec);
            SaveSlot = 2;
            AmmoCounts[AmmoMetal] = 7;
        });
        AutoSave = keepAutoSave;
        EXPECT_EQ(SavedProgress[SaveAmmoFirst + AmmoMetal], 7);
        EXPECT_EQ(std::filesystem::exists("data/save2.dat"), autoSave == 1);

        // Rounds spent in the next room come back with a restart.
        AmmoCounts[AmmoMetal] = 1;
        // With auto-save on or off, the checkpoint taken on arrival brings the 7 rounds back.
        RestoreCheckpoint();
        EXPECT_EQ(AmmoCounts[AmmoMetal], 7);
    }
}

TEST(Briefing, ADamagedSlotsJunctionAndObjectiveFallBackSafely) {
    // The junction, objective and area/room values are all out of range. The briefing resets the
    // junction to 0.0 and hides the objective, and Right then leads to room 1 of area 0, as it
    // does from a normal arrival there.
    ArriveAt(9, 40, [] {
        SavedProgress[SaveObjectiveArea] = 200;
        SavedProgress[SaveObjectiveRoom] = 7;
        AreaNo = RoomNo = 250;
    });
    EXPECT_EQ(MissionArea, 0);
    EXPECT_EQ(MissionRoom, 0);
    EXPECT_EQ(BriefingScreen->objectiveShown, 0);
    OpenMissionMap();
    Press(PadRight);
    harness::RunFrames(1, Confirm);
    EXPECT_EQ(SceneState, SceneStageLoading);
    EXPECT_EQ(AreaNo, 0);
    EXPECT_EQ(RoomNo, 1);
}

TEST(Briefing, BackToTheTitle) {
    ArriveAt(0, 0);
    WaitUntilInteractive();
    // Up from the first entry wraps to the last one; one frame after the title scene takes over,
    // the briefing is gone.
    Press(PadUp);   // wraps to "タイトルへ戻る"
    Press(Confirm);
    EXPECT_EQ(SceneState, SceneTitle);
    harness::RunFrames(1);
    EXPECT_EQ(BriefingScreen, nullptr);
}

}  // namespace
