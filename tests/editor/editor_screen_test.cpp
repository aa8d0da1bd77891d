// The editor screen driven as a player drives it: the mouse paints, the
// right button opens the menus, the wheel changes looks, the arrows scroll,
// the save dialog names and writes the stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/editor_map.h"
#include "flow/settings_file.h"
#include "platform/platform.h"
#include "tests/editor/editor_fixture.h"

namespace {

using namespace editor_test;

constexpr int StartMarkerEntry = 26, GoalEntry = 27, SingleBlockEntry = 0, SpikesEntry = 24;

int CountCells(int code) {
    int n = 0;
    for (auto& column : MapGrid)
        for (int16_t cell : column) n += cell == code;
    return n;
}

TEST(EditorPainting, StartAndGoalExistOnceAndMove) {
    SettingsRecord[15] = 0;
    OpenNewStage();
    for (int entry : {StartMarkerEntry, GoalEntry}) {
        int code = entry == StartMarkerEntry ? 95 : 99;
        ChooseBlock(entry);
        PaintAt(3, 4);
        EXPECT_EQ(MapGrid[3][4], code);
        PaintAt(10, 9);
        EXPECT_EQ(MapGrid[3][4], 0) << code;
        EXPECT_EQ(MapGrid[10][9], code);
        EXPECT_EQ(CountCells(code), 1);
    }
    // Ordinary blocks are painted along a drag, one per cell passed.
    ChooseBlock(SingleBlockEntry);
    for (int column = 0; column < 5; ++column) harness::RunMouseFrames(1, column * 40 + 20, 500, Left);
    harness::RunMouseFrames(1, 220, 500, 0);
    EXPECT_EQ(CountCells(25), 5);
}

TEST(EditorPainting, TheTwoStartMarkersExcludeEachOther) {
    SettingsRecord[15] = 1;   // the second episode brings the second heroine's marker
    OpenNewStage();
    ChooseBlock(StartMarkerEntry);
    PaintAt(2, 2);
    harness::RunMouseFrames(1, 200, 200, 0, -1);   // wheel towards the player: the next look
    EXPECT_EQ(EditorSelectedLook, 1);
    PaintAt(6, 6);
    EXPECT_EQ(MapGrid[2][2], 0);
    EXPECT_EQ(MapGrid[6][6], 96);
    harness::RunMouseFrames(1, 200, 200, 0, 1);
    PaintAt(1, 1);
    EXPECT_EQ(MapGrid[6][6], 0);
    EXPECT_EQ(MapGrid[1][1], 95);
    SettingsRecord[15] = 0;
}

TEST(EditorPainting, EachEnemyCellIsUnique) {
    OpenNewStage();
    EditorSelectedCode = 205;
    EditorSelectedLook = 0;
    PaintMapCell(4, 4);
    PaintMapCell(40, 30);
    EditorSelectedCode = 206;
    PaintMapCell(5, 5);
    EXPECT_EQ(MapGrid[4][4], 0);
    EXPECT_EQ(MapGrid[40][30], 205);
    EXPECT_EQ(MapGrid[5][5], 206);
}

// Choosing an entry with a click does not paint where the menu was, even
// while the button is still held on the map.
TEST(EditorPainting, AMenuChoiceDoesNotPaint) {
    OpenNewStage();
    Click(400, 300, Right);
    Click(MainMenuX, BlocksY);
    harness::RunMouseFrames(5, PaletteX(SingleBlockEntry), PaletteY(SingleBlockEntry), Left);
    EXPECT_EQ(SceneState, SceneEditor);
    EXPECT_EQ(CountCells(25), 0);
    harness::RunMouseFrames(1, 300, 300, 0);
    PaintAt(7, 7);
    EXPECT_EQ(MapGrid[7][7], 25);
}

TEST(EditorWheel, StepsThroughLooksAndTheEraser) {
    OpenNewStage();
    ChooseBlock(SpikesEntry);                      // four looks, then the eraser
    const int downs[] = {1, 2, 3, 4, 0};
    for (int expected : downs) {
        harness::RunMouseFrames(1, 300, 300, 0, -1);
        harness::RunMouseFrames(1, 300, 300, 0);
        EXPECT_EQ(EditorSelectedLook, expected);
    }
    harness::RunMouseFrames(1, 300, 300, 0, 1);    // away from the player: from the first look to the eraser
    EXPECT_EQ(EditorSelectedLook, 4);
    harness::RunMouseFrames(1, 300, 300, 0);
    MapGrid[7][7] = 25;
    PaintAt(7, 7);
    EXPECT_EQ(MapGrid[7][7], 0);

    // A pick-up has one look and no eraser: the wheel leaves it alone.
    Click(400, 300, Right);
    Click(MainMenuX, ItemsY);
    Click(230, 55);                                // the tranquilliser rounds
    EXPECT_EQ(EditorSelectedCode, 141);
    harness::RunMouseFrames(1, 300, 300, 0, 1);
    EXPECT_EQ(EditorSelectedLook, 0);
}

// Holding the mouse in an arrow scrolls one cell a frame up to the stage's edge.
TEST(EditorScroll, ArrowsStopAtTheStageEdges) {
    struct Case {
        int width, height, maxX, maxY;
    };
    for (Case c : {Case{1, 1, 0, 0}, Case{3, 3, 40, 30}, Case{2, 1, 20, 0}}) {
        OpenNewStage();
        EditorStageWidth = static_cast<uint8_t>(c.width);
        EditorStageHeight = static_cast<uint8_t>(c.height);
        harness::RunMouseFrames(80, 790, 300, 0);  // the right arrow
        harness::RunMouseFrames(80, 400, 590, 0);  // the bottom arrow
        EXPECT_EQ(ScrollX, c.maxX);
        EXPECT_EQ(ScrollY, c.maxY);
        PaintAt(0, 0);                              // the view's corner is the scrolled cell
        EXPECT_EQ(MapGrid[c.maxX][c.maxY], 25);
        harness::RunMouseFrames(80, 10, 300, 0);
        harness::RunMouseFrames(80, 400, 10, 0);
        EXPECT_EQ(ScrollX, 0);
        EXPECT_EQ(ScrollY, 0);
    }
}

// A pointer outside the window keeps the cursor on the screen's cells and
// its clicks paint nothing.
TEST(EditorMouse, OutsideTheWindowNothingIsPainted) {
    OpenNewStage();
    const int outside[][2] = {{-50, 300}, {900, 300}, {400, -30}, {400, 700}, {-10, -10}, {5000, 5000}};
    for (auto& p : outside) {
        harness::RunMouseFrames(3, p[0], p[1], Left);
        harness::RunMouseFrames(1, p[0], p[1], Right);
        harness::RunMouseFrames(1, p[0], p[1], 0);
        EXPECT_GE(EditorCursorColumn, 0);
        EXPECT_LE(EditorCursorColumn, 19);
        EXPECT_GE(EditorCursorRow, 0);
        EXPECT_LE(EditorCursorRow, 14);
    }
    EXPECT_EQ(CountCells(25), 0);
    EXPECT_EQ(ActiveStageEditor->mode, EditorModeMap);
    harness::RunMouseFrames(1, 900, 700, 0);
    EXPECT_EQ(EditorCursorColumn, 19);
    EXPECT_EQ(EditorCursorRow, 14);
    harness::RunMouseFrames(1, 799, 599, Left);      // the last pixel inside still paints
    EXPECT_EQ(MapGrid[19][14], 25);
}

TEST(EditorKeys, ArrowsMoveTheCursorAndScrollAtTheMiddle) {
    OpenNewStage();
    EditorStageWidth = 2;
    harness::RunMouseFrames(1, 20, 20, 0);
    for (int i = 0; i < 12; ++i) {
        harness::RunMouseFrames(1, 20, 20, 0, 0, PadRight);
        harness::RunMouseFrames(1, 20, 20, 0);
    }
    EXPECT_EQ(EditorCursorColumn, 8);                // past column 7 the view scrolls instead
    EXPECT_EQ(ScrollX, 4);
    harness::RunMouseFrames(1, 20, 20, 0, 0, PadDown);
    EXPECT_EQ(EditorCursorRow, 1);
}

TEST(EditorSaveDialog, NamesAndWritesTheStage) {
    OpenNewStage(4);
    PaintAt(1, 1);
    Click(400, 300, Right);
    Click(MainMenuX, SaveY);
    EXPECT_EQ(ActiveStageEditor->mode, EditorModeSaveDialog);
    EXPECT_GT(ActiveStageEditor->textEntry, 0);
    InjectTextInput("夜の甲板");
    InjectTextInputKey(1);                            // Enter does not close the dialog
    harness::RunMouseFrames(2, 300, 300, 0);
    EXPECT_EQ(ActiveStageEditor->mode, EditorModeSaveDialog);

    Click(DialogX, DialogCancelY);                    // cancel keeps the name but writes nothing
    EXPECT_FALSE(std::filesystem::exists("stage/04.stg"));
    EXPECT_EQ(ActiveStageEditor->textEntry, -1);
    EXPECT_EQ(harness::DumpText(harness::ReplayDump(), "stageName"), "夜の甲板");

    Click(MainMenuX, SaveY);
    Click(DialogX, DialogSaveY);
    EXPECT_EQ(ActiveStageEditor->mode, EditorModeMainMenu);
    std::ifstream in("stage/04.stg", std::ios::binary);
    std::vector<char> file((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(file.size(), static_cast<size_t>(RoomImageBytes));
    EXPECT_EQ(file[RoomCellOffset(1, 1)], 25);
    char utf8[64] = {};
    SjisToUtf8(file.data() + StageNameOffset, utf8, sizeof utf8);
    EXPECT_STREQ(utf8, "夜の甲板");

    // "終了" leads back to the list, which now names the stage.
    Click(MainMenuX, QuitY);
    harness::RunMouseFrames(1, 0, 0, 0);
    EXPECT_EQ(SceneState, SceneEditorStageList);
    EXPECT_EQ(ActiveStageEditor->slotPresent[3], 1);
}

TEST(EditorSaveDialog, AFailedWriteIsShownAndKeepsTheOldStage) {
    OpenNewStage(6);
    std::filesystem::create_directories("stage/06.stg.tmp");   // the temporary file cannot be made
    Click(400, 300, Right);
    Click(MainMenuX, SaveY);
    Click(DialogX, DialogSaveY);
    EXPECT_NE(harness::DumpText(harness::ReplayDump(), "notice"), "");
    EXPECT_FALSE(std::filesystem::exists("stage/06.stg"));
}

TEST(EditorEntry, TheTitleLeadsToTheStageList) {
    ASSERT_TRUE(harness::StartGame(SceneTitle));
    harness::RunFrames(2);
    harness::RunFrames(1, PadDown);
    harness::RunFrames(1);
    harness::RunFrames(1, PadZ);
    harness::RunFrames(3);
    ASSERT_EQ(SceneState, SceneEditorStageList);
    ASSERT_NE(ActiveStageEditor, nullptr);
    Click(300, SlotY(1));
    EXPECT_EQ(ActiveStageEditor->mode, EditorModeSlotMenu);
    Click(300, 300, Right);
    EXPECT_EQ(ActiveStageEditor->mode, EditorModeSlotList);
    Click(300, 300, Right);
    harness::RunMouseFrames(1, 0, 0, 0);
    EXPECT_EQ(SceneState, SceneTitle);
}

}  // namespace
