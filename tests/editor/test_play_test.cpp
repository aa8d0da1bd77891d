// Test play driven as a player drives it: "テストプレイ" from the editor's
// main menu or "プレイ" on the stage list, through the room to the goal and
// its results, into a fall and the continue screen, through the pause menu,
// and back to the editor or the list with the stage as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "enemies/enemy_pool.h"
#include "platform/platform.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/file_bytes.h"
#include "world/room_loader.h"

namespace {

using namespace editor_test;

constexpr int TestPlayY = 65;                        // the main menu's "テストプレイ"
constexpr int StartMarkerEntry = 26, GoalEntry = 27, SingleBlockEntry = 0;

// Runs frames with the pad held until the scene is reached; false when it
// is not reached within `limit` frames.
bool RunUntilScene(int scene, uint32_t pad = 0, int limit = 400) {
    for (int i = 0; i < limit && SceneState != scene; ++i) harness::RunFrames(1, pad);
    return SceneState == scene;
}

bool RunUntilHeroineState(int state, uint32_t pad = 0, int limit = 2000) {
    for (int i = 0; i < limit && PlayerState != state; ++i) harness::RunFrames(1, pad);
    return PlayerState == state;
}

// One press and release of pad keys in a menu.
void Press(uint32_t pad) {
    harness::RunFrames(1, pad);
    harness::RunFrames(1);
}

// From the map: the main menu's "テストプレイ", then the room being played.
void TestPlayFromMainMenu() {
    Click(400, 300, Right);
    Click(MainMenuX, TestPlayY);
    ASSERT_TRUE(RunUntilScene(SceneTestPlay));
}

// The pause menu's entry (0 "Cancel", 1 "ReStart", 2 "Back to Edit"),
// chosen on this frame.
void ChoosePauseEntry(int entry) {
    Press(PadS);
    for (int i = 0; i < entry; ++i) Press(PadDown);
    harness::RunFrames(1, PadZ);
}

// Falls off the bottom of the screen, skips the jingle and waits for the
// continue screen.
void FallToTheContinueScreen() {
    ASSERT_TRUE(RunUntilHeroineState(HeroineDown));
    ASSERT_TRUE(RunUntilScene(SceneContinue, PadZ));
    harness::RunFrames(1);
}

int EnemiesInRoom() {
    int n = 0;
    for (const Enemy& e : EnemyPool) n += e.state != EnemyFree;
    return n;
}

std::vector<int16_t> WholeMap() {
    std::vector<int16_t> cells;
    for (auto& column : MapGrid) cells.insert(cells.end(), column, column + MapRows);
    return cells;
}

// A floor along the bottom row, the start marker and the goal on it, and an
// enemy cell whose set-up slot is empty (placed, then cleared in the panel).
void PaintWalkToTheGoal() {
    ChooseBlock(SingleBlockEntry);
    for (int column = 0; column < 20; ++column) harness::RunMouseFrames(1, column * 40 + 20, 14 * 40 + 20, Left);
    harness::RunMouseFrames(1, 400, 300, 0);
    ChooseBlock(StartMarkerEntry);
    PaintAt(2, 13);
    ChooseBlock(GoalEntry);
    PaintAt(8, 13);
    EditorEnemySlots[4] = EditorEnemySlot{};
    EditorSelectedCode = 205;
    PaintAt(15, 13);
}

TEST(TestPlay, FromTheEditorToTheGoalAndBackWithTheStageIntact) {
    OpenNewStage(4);
    for (int16_t& count : ActiveStageEditor->ammoCounts) count = 0;
    PaintWalkToTheGoal();
    std::strcpy(ActiveStageEditor->stageName, "dock");
    const std::vector<int16_t> painted = WholeMap();

    TestPlayFromMainMenu();
    EXPECT_EQ(PlayerX, 2 * 40 + 20);                 // on the start marker
    harness::RunFrames(1);
    EXPECT_EQ(ActiveStageEditor, nullptr);
    EXPECT_EQ(RoomLit, 0);                           // a new stage is dark
    EXPECT_EQ(EnemiesInRoom(), 0);                   // the cleared enemy's cell places nobody
    // No rounds in the stage: the tranquilliser is selected, empty, and
    // nothing else is carried.
    EXPECT_EQ(AmmoType, 0);
    EXPECT_EQ(AmmoCounts[0], 0);
    for (int type = 1; type < StageAmmoTypes; ++type) EXPECT_EQ(AmmoCounts[type], -1) << type;

    ASSERT_TRUE(RunUntilHeroineState(HeroineReachedGoal, PadRight, 300));
    ASSERT_TRUE(RunUntilHeroineState(HeroineResultsDone));
    harness::RunFrames(101);
    int panelInk = 0;                                // the results panel is up
    for (int y = 200; y < 342; ++y)
        for (int x = 315; x < 485; ++x) panelInk += (BackBufferPixels()[y * 800 + x] & 0xFFFFFF) != 0;
    EXPECT_GT(panelInk, 1000);

    harness::RunFrames(1, PadZ);
    ASSERT_TRUE(RunUntilScene(SceneEditor));
    harness::RunMouseFrames(1, 400, 300, 0);
    ASSERT_NE(ActiveStageEditor, nullptr);
    EXPECT_EQ(ActiveStageEditor->mode, EditorModeMap);
    EXPECT_EQ(ActiveStageEditor->stageNumber, 4);
    EXPECT_EQ(ActiveStageEditor->darkness, 1);
    EXPECT_STREQ(ActiveStageEditor->stageName, "dock");
    EXPECT_EQ(WholeMap(), painted);                  // the cleared enemy's cell is still on the map
    EXPECT_EQ(ScrollX, 0);

    // "セーブ" after the test play goes to the slot it came from.
    Click(400, 300, Right);
    Click(MainMenuX, SaveY);
    Click(DialogX, DialogSaveY);
    std::vector<uint8_t> file = harness::ReadFileBytes("stage/04.stg");
    ASSERT_EQ(file.size(), static_cast<size_t>(RoomImageBytes));
    EXPECT_EQ(file[RoomCellOffset(8, 13)], 99);
    EXPECT_EQ(file[RoomCellOffset(15, 13)], 205);
    EXPECT_EQ(file[RoomLitOffset], 0);
}

// A stage of slot 9: lit, in the second area's look, no start cell, a
// guard in set-up slot 0 and a cell of the empty slot 3, some rounds.
std::vector<uint8_t> GuardedStage() {
    std::vector<uint8_t> image(RoomImageBytes, 0);
    for (int column = 0; column < 20; ++column) image[RoomCellOffset(column, 14)] = 25;
    image[RoomCellOffset(15, 13)] = 201;
    image[RoomCellOffset(10, 13)] = 204;
    const uint8_t guard[EnemySetupFields] = {1, 0, 0, 1, 0, 0, 1, 1, 0, 0};
    std::memcpy(&image[RoomEnemySetupOffset], guard, sizeof guard);
    image[RoomWidthOffset] = image[RoomHeightOffset] = 1;
    image[RoomAtmosphereOffset] = 1;
    image[RoomLitOffset] = 1;
    image[StageAmmoOffset + 3] = 5;
    image[StageAmmoOffset + 8] = 2;
    return image;
}

// What a campaign leaves behind when the player goes from the title to the
// editor: the second heroine in the lab hall of the second area, goggles
// worn and a suit put away, hard difficulty, a guard in set-up record 3.
void LeaveStoryState(int heroine) {
    Heroine = static_cast<uint8_t>(heroine);
    LoadHeroineSheets();
    AreaNo = 1;
    RoomNo = 10;
    for (int16_t& count : GadgetCounts) count = 3;
    EquippedGadget = GadgetGoggles;
    StashedGadget = GadgetFeatherBoots;
    DifficultyHard = 1;
    for (int16_t& count : AmmoCounts) count = 9;
    PlayerHP = 40;
    TimesDetected = 7;
    const int16_t soldier[EnemySetupFields] = {1, 0, 0, 0, 0, 0, 1, 1, 0, 0};
    std::memcpy(EnemySetup[3], soldier, sizeof soldier);
}

// The stage list's "プレイ" on slot 9 after the story, as far as the heroine
// standing on the floor; returns the screen.
std::vector<uint32_t> PlaySlotNineAfterTheStory(int storyHeroine) {
    OpenStageList();
    harness::WriteFileBytes("stage/09.stg", GuardedStage());
    LeaveStoryState(storyHeroine);
    Click(300, SlotY(9));
    Click(SlotMenuX, PlayY);
    EXPECT_TRUE(RunUntilScene(SceneTestPlay));
    harness::RunFrames(40);
    return std::vector<uint32_t>(BackBufferPixels(), BackBufferPixels() + 800 * 600);
}

TEST(TestPlay, FromTheStageListNothingOfTheStoryComesAlong) {
    // "プレイ" on a slot without a stage does nothing, and leaves no mark
    // that would send a later test play back to the list.
    OpenStageList();
    Click(300, SlotY(8));
    Click(SlotMenuX, PlayY);
    harness::RunMouseFrames(2, 400, 300, 0);
    EXPECT_EQ(SceneState, SceneEditorStageList);
    EXPECT_EQ(ActiveStageEditor->mode, EditorModeSlotMenu);
    EXPECT_EQ(PlayFromStageList, 0);

    const std::vector<uint32_t> seen = PlaySlotNineAfterTheStory(1);
    EXPECT_EQ(PlayFromStageList, 1);
    EXPECT_EQ(Heroine, 0);                           // no start cell: the first heroine
    EXPECT_EQ(AreaNo, 1);
    EXPECT_EQ(RoomNo, 0);                            // the area's own look and music, not the lab's
    EXPECT_STREQ(CurrentMusicPath(), "bzx/stage_02.ogg");
    EXPECT_EQ(EquippedGadget, GadgetNone);
    EXPECT_EQ(StashedGadget, GadgetNone);
    for (int gadget = 1; gadget < GadgetSlots; ++gadget) EXPECT_EQ(GadgetCounts[gadget], -1) << gadget;
    EXPECT_EQ(DifficultyHard, 0);
    EXPECT_EQ(PlayerHP, 100);
    EXPECT_EQ(TimesDetected, 0);
    const int16_t expectedAmmo[StageAmmoTypes] = {0, -1, -1, 5, -1, -1, -1, -1, 2, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(std::vector<int16_t>(AmmoCounts, AmmoCounts + StageAmmoTypes),
              std::vector<int16_t>(expectedAmmo, expectedAmmo + StageAmmoTypes));
    EXPECT_EQ(AmmoType, 3);                          // the first type with rounds
    // Only the guard of slot 0: the cell of the empty slot 3 brings no
    // soldier from an earlier room's set-up, and holds no place in the pool.
    EXPECT_EQ(EnemiesInRoom(), 1);
    EXPECT_EQ(EnemyPool[0].kind, Infantry);
    EXPECT_EQ(EnemyPool[0].x, 15 * 40 + 20);

    // She looks exactly as the first heroine does when nobody else played before.
    EXPECT_TRUE(seen == PlaySlotNineAfterTheStory(0));

    // "Back to Edit" leads back to the list, the stage's slot kept.
    ChoosePauseEntry(2);
    ASSERT_TRUE(RunUntilScene(SceneEditorStageList));
    harness::RunMouseFrames(1, 400, 300, 0);
    ASSERT_NE(ActiveStageEditor, nullptr);
    EXPECT_EQ(ActiveStageEditor->stageNumber, 9);
    EXPECT_EQ(ActiveStageEditor->mode, EditorModeSlotList);
    EXPECT_EQ(PlayFromStageList, 0);
    EXPECT_STREQ(CurrentMusicPath(), "");

    // Heroine 0 is where every other test starts.
    Heroine = 0;
    LoadHeroineSheets();
}

TEST(TestPlay, FallingRestartsAndTheContinueScreenLeadsBackToTheEditor) {
    OpenNewStage(6);
    ChooseBlock(StartMarkerEntry);
    PaintAt(3, 2);                                   // nothing below her
    const std::vector<int16_t> painted = WholeMap();
    TestPlayFromMainMenu();

    FallToTheContinueScreen();
    harness::RunFrames(1, PadZ);                     // "ReStart"
    EXPECT_EQ(SceneState, SceneTestPlayRestart);
    ASSERT_TRUE(RunUntilScene(SceneTestPlay));
    EXPECT_EQ(PlayerState, HeroineFree);
    EXPECT_EQ(PlayerX, 3 * 40 + 20);

    harness::RunFrames(2);
    ChoosePauseEntry(1);                             // "ReStart" in the pause menu
    EXPECT_EQ(SceneState, SceneTestPlayRestart);
    ASSERT_TRUE(RunUntilScene(SceneTestPlay));
    EXPECT_EQ(Paused, 0);

    FallToTheContinueScreen();
    Press(PadDown);
    harness::RunFrames(1, PadZ);                     // "to Edit"
    EXPECT_EQ(SceneState, SceneTestPlayReturn);
    ASSERT_TRUE(RunUntilScene(SceneEditor));
    harness::RunMouseFrames(1, 400, 300, 0);
    ASSERT_NE(ActiveStageEditor, nullptr);
    EXPECT_EQ(ActiveStageEditor->stageNumber, 6);
    EXPECT_EQ(WholeMap(), painted);
    EXPECT_STREQ(CurrentMusicPath(), "");
}

}  // namespace
