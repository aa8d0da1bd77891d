// Stage files: the 3000-byte layout written and read back, the slot names,
// and damaged files that must load safely or not at all.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/stage_file.h"
#include "platform/platform.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/file_bytes.h"

namespace {

using namespace editor_test;

std::string Sjis(const char* utf8) {
    char out[128] = {};
    Utf8ToSjis(utf8, out, sizeof out);
    return out;
}

// A whole, valid stage image of one screen with a name.
std::vector<uint8_t> ValidStage() {
    std::vector<uint8_t> image(RoomImageBytes, 0);
    image[RoomWidthOffset] = 1;
    image[RoomHeightOffset] = 1;
    image[RoomLitOffset] = 1;
    std::memcpy(image.data() + StageNameOffset, "ok", 2);
    return image;
}

TEST(StageFile, SlotsNineAndTenKeepTheirNames) {
    EXPECT_STREQ(StageFilePath(1), "stage/01.stg");
    EXPECT_STREQ(StageFilePath(9), "stage/09.stg");
    EXPECT_STREQ(StageFilePath(10), "stage/10.stg");
    EXPECT_STREQ(StageFilePath(15), "stage/15.stg");
}

// A stage painted and saved through the editor comes back field by field:
// a full 50-byte name without terminator, darkness as lit flag 0, the spare
// byte of an enemy record written 0 whatever the file held before.
TEST(StageFile, SavedStageReadsBackWhole) {
    OpenNewStage(10);
    MapGrid[3][4] = 25;
    MapGrid[59][44] = 99;
    EditorEnemySlots[2] = {7, 1, 1, 200, 30, 6, 5, 2, 3};
    StageEditor& editor = *ActiveStageEditor;
    std::string name = Sjis("訓練場の名前は全角二十五文字で五十バイトになります");
    ASSERT_EQ(name.size(), 50u);
    std::memcpy(editor.stageName, name.data(), 50);
    editor.ammoCounts[14] = 99;
    ASSERT_TRUE(SaveStage(editor, 10));

    std::vector<uint8_t> file = harness::ReadFileBytes("stage/10.stg");
    ASSERT_EQ(file.size(), static_cast<size_t>(RoomImageBytes));
    EXPECT_FALSE(std::filesystem::exists("stage/10.stg.tmp"));
    EXPECT_EQ(file[RoomLitOffset], 0);                       // a new stage is dark
    EXPECT_EQ(file[RoomCellOffset(3, 4)], 25);
    EXPECT_EQ(file[RoomEnemySetupOffset + 20], 7);
    EXPECT_EQ(file[RoomEnemySetupOffset + 21], 0);
    EXPECT_EQ(std::string(file.begin() + StageNameOffset, file.begin() + StageNameOffset + 50), name);
    EXPECT_EQ(file[StageAmmoOffset + 14], 99);
    for (int reserved : {2700, 2923, 2924, 2927, 2928, 2979, 2995, 2999}) EXPECT_EQ(file[reserved], 0) << reserved;

    // A spare byte set by some other writer is not carried over.
    file[RoomEnemySetupOffset + 21] = 7;
    harness::WriteFileBytes("stage/10.stg", file);
    std::memset(MapGrid, 0, sizeof MapGrid);
    std::memset(editor.stageName, 0, sizeof editor.stageName);
    ASSERT_EQ(LoadStage(editor, 10), 0);
    EXPECT_EQ(MapGrid[59][44], 99);
    EXPECT_EQ(EditorEnemySlots[2].param1, 200);
    EXPECT_EQ(EditorEnemySlots[2].alertBehaviour, 3);
    EXPECT_EQ(std::string(editor.stageName), name);
    EXPECT_EQ(editor.darkness, 1);
    ASSERT_TRUE(SaveStage(editor, 10));
    EXPECT_EQ(harness::ReadFileBytes("stage/10.stg")[RoomEnemySetupOffset + 21], 0);
}

TEST(StageFile, ShortFileIsRefusedWithALineOnScreen) {
    OpenStageList();
    std::vector<uint8_t> image = ValidStage();
    image.resize(2000);
    harness::WriteFileBytes("stage/02.stg", image);
    MapGrid[1][1] = 25;
    Click(300, SlotY(2));
    Click(SlotMenuX, EditY);
    harness::RunMouseFrames(2, 0, 0, 0);
    EXPECT_EQ(SceneState, SceneEditorStageList);
    EXPECT_EQ(MapGrid[1][1], 25);                            // nothing changed
    std::string dump = harness::ReplayDump();
    EXPECT_NE(harness::DumpText(dump, "notice").find("2000"), std::string::npos) << dump;
}

// Values no editor writes are brought into range, and the editor screen
// draws the stage without reaching outside its tables.
TEST(StageFile, OutOfRangeValuesAreClampedAndShown) {
    struct Case {
        int offset, stored;
        int (*kept)(const StageEditor&);
        int expected;
    };
    const Case cases[] = {
        {RoomWidthOffset, 9, [](const StageEditor&) { return int(EditorStageWidth); }, 3},
        {RoomHeightOffset, 0, [](const StageEditor&) { return int(EditorStageHeight); }, 1},
        {RoomAtmosphereOffset, 200, [](const StageEditor& e) { return int(e.atmosphere); }, 7},
        {RoomReinforcementOffset, 5, [](const StageEditor& e) { return int(e.reinforcementKind); }, 2},
        {RoomEnemySetupOffset, 40, [](const StageEditor&) { return EditorEnemySlots[0].kind; }, 0},
        {RoomEnemySetupOffset + 2, 9, [](const StageEditor&) { return int(EditorEnemySlots[0].weapon); }, 0},
        {RoomEnemySetupOffset + 6, 7, [](const StageEditor&) { return int(EditorEnemySlots[0].initialBehaviour); }, 0},
        {RoomEnemySetupOffset + 8, 3, [](const StageEditor&) { return int(EditorEnemySlots[0].attackBehaviour); }, 0},
        {RoomEnemySetupOffset + 9, 4, [](const StageEditor&) { return int(EditorEnemySlots[0].alertBehaviour); }, 0},
        {StageAmmoOffset + 3, 250, [](const StageEditor& e) { return int(e.ammoCounts[3]); }, 99},
    };
    for (const Case& c : cases) {
        OpenStageList();
        std::vector<uint8_t> image = ValidStage();
        image[c.offset] = static_cast<uint8_t>(c.stored);
        image[RoomCellOffset(0, 0)] = 201;                    // the enemy of record 0 is on the map
        harness::WriteFileBytes("stage/03.stg", image);
        Click(300, SlotY(3));
        Click(SlotMenuX, EditY);
        harness::RunMouseFrames(3, 20, 20, 0);
        ASSERT_EQ(SceneState, SceneEditor) << c.offset;
        EXPECT_EQ(c.kept(*ActiveStageEditor), c.expected) << c.offset;
        EXPECT_NE(harness::DumpText(harness::ReplayDump(), "notice"), "") << c.offset;
    }
}

TEST(StageFile, TheListShowsNamesAndNoData) {
    OpenStageList();
    harness::WriteFileBytes("stage/05.stg", ValidStage());
    StageEditor& editor = *ActiveStageEditor;
    ReadStageNames(editor);
    EXPECT_EQ(editor.slotPresent[4], 1);
    EXPECT_STREQ(editor.slotNames[4], "ok");
    EXPECT_EQ(editor.slotPresent[5], 0);
}

}  // namespace
