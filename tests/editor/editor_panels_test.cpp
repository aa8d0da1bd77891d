// The enemy list, the enemy panel with its sub-panels and the stage
// settings, clicked through as a player does: what the buttons and help line
// offer, what the panels set, and what the saved stage file holds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/editor_help.h"
#include "editor/stage_file.h"
#include "flow/settings_file.h"
#include "platform/platform.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/file_bytes.h"

namespace {

using namespace editor_test;

// Centres of the panel buttons a player clicks.
constexpr int SettingsY = 265;                                      // "ステージ設定" in the main menu
inline int ListY(int slot) { return 34 * slot + 55; }               // enemy list, x 230
constexpr int PanelX = 180;
constexpr int PanelY[] = {65, 95, 125, 155, 185, 215, 245, 275, 305, 415, 455};   // panel buttons 0..10
constexpr int SubX = 630;
inline int SubY(int entry) { return 30 * entry + 45; }              // the entry-th button of a sub-panel list
constexpr int UpY = 45, DownY = 80;                                 // "増加" / "右向き", "減少" / "左向き"
constexpr int SettingY[] = {40, 70, 100, 130};                      // "横の広さ", "縦の広さ", "雰囲気", "暗闇"
inline int AmmoX(int type) { return type < 8 ? 150 : 550; }
inline int AmmoY(int type) { return 35 * (type % 8) + 265; }

enum PanelButtonIndex { Type, Weapon, Facing, Param1, Param2, Initial, Normal, Attack, Alert, Place, Clear };

std::string Utf8(const char* sjis) {
    char out[512] = {};
    SjisToUtf8(sjis, out, sizeof out);
    return out;
}

StageEditor& Editor() { return *ActiveStageEditor; }
std::string HelpLine() { return Utf8(EditorHelpText(Editor())); }

const EditorButton* FindButton(int id) {
    for (const EditorButton& b : Editor().buttons)
        if (b.id == id) return &b;
    return nullptr;
}

void OpenEnemyPanel(int slot) {
    Click(400, 300, Right);
    Click(MainMenuX, EnemiesY);
    ASSERT_EQ(Editor().mode, EditorModeEnemyList);
    Click(230, ListY(slot));
    ASSERT_EQ(Editor().mode, EditorModeEnemyPanel);
}

// A choice in the sub-panel of a panel button: its entry-th list entry.
void Choose(int panelButton, int entry) {
    Click(PanelX, PanelY[panelButton]);
    Click(SubX, SubY(entry));
}

void StartWithEmptySlots(int slot = 1) {
    std::memset(EditorEnemySlots, 0, sizeof EditorEnemySlots);
    SettingsRecord[15] = 0;
    OpenNewStage(slot);
}

std::vector<uint8_t> SaveAndRead(int slot) {
    Click(400, 300, Right);
    if (Editor().mode != EditorModeMainMenu) Click(400, 300, Right);
    Click(MainMenuX, SaveY);
    Click(DialogX, DialogSaveY);
    return harness::ReadFileBytes(StageFilePath(slot));
}


// An infantryman set up in every sub-panel and placed on the map: the list
// and the help line name him, and the stage file holds each setting.
TEST(EditorEnemyPanel, AnInfantrymanSetUpAndPlacedIsSaved) {
    StartWithEmptySlots(2);
    OpenEnemyPanel(2);
    EXPECT_EQ(HelpLine(), "敵キャラのステータスを設定します。まずは敵のタイプから設定します。右クリックで敵キャラ選択へ戻ります。");
    Click(PanelX, PanelY[Type]);
    harness::RunMouseFrames(1, SubX, SubY(1), 0);    // hovering a kind describes it
    EXPECT_EQ(HelpLine(), "強化された歩兵。強化麻酔弾で眠らせることが出来る。様々な行動パターンを持つ。");
    Click(SubX, SubY(0));                             // "歩兵"
    Choose(Weapon, 2);                                // "P90"
    Click(PanelX, PanelY[Facing]);
    Click(SubX, DownY);                               // "左向き"
    Choose(Initial, 4);                               // "居眠り"
    Choose(Normal, 5);                                // "タバコ"
    Choose(Attack, 2);                                // "怯える"
    Choose(Alert, 3);                                 // "狙撃"
    EXPECT_EQ(Editor().mode, EditorModeEnemyPanel);

    Click(PanelX, PanelY[Place]);
    EXPECT_EQ(Editor().mode, EditorModeMap);
    EXPECT_EQ(EditorSelectedCode, 203);
    harness::RunMouseFrames(1, 300, 300, 0);
    PaintAt(6, 9);
    EXPECT_EQ(MapGrid[6][9], 203);

    Click(400, 300, Right);
    Click(MainMenuX, EnemiesY);
    EXPECT_EQ(Utf8(FindButton(2)->label.c_str()), "歩兵");
    EXPECT_EQ(Utf8(FindButton(3)->label.c_str()), "No Enemy ");

    std::vector<uint8_t> file = SaveAndRead(2);
    ASSERT_EQ(file.size(), static_cast<size_t>(RoomImageBytes));
    const uint8_t expected[EnemySetupFields] = {1, 0, 2, 1, 0, 0, 4, 5, 2, 3};
    for (int field = 0; field < EnemySetupFields; ++field)
        EXPECT_EQ(file[RoomEnemySetupOffset + 2 * EnemySetupFields + field], expected[field]) << "field " << field;
    EXPECT_EQ(file[RoomCellOffset(6, 9)], 203);

    // Edited again from the stage list, the panel shows him as saved.
    std::memset(EditorEnemySlots, 0, sizeof EditorEnemySlots);
    Click(MainMenuX, QuitY);
    harness::RunMouseFrames(1, 0, 0, 0);
    Click(300, SlotY(2));
    Click(SlotMenuX, EditY);
    harness::RunMouseFrames(1, 400, 300, 0);
    OpenEnemyPanel(2);
    EXPECT_EQ(EditorEnemySlots[2].kind, 1);
    EXPECT_EQ(EditorEnemySlots[2].alertBehaviour, 3);
    EXPECT_TRUE(FindButton(Initial)->enabled);
}

// The panel offers only the settings the slot's kind uses: the other buttons
// are dimmed, show no help and do nothing when clicked.
TEST(EditorEnemyPanel, EachKindEnablesOnlyItsSettings) {
    struct Case {
        int kind;
        bool weapon, facing, param1, param2, behaviours;
    };
    const Case cases[] = {
        {1, true, true, false, false, true},   {2, true, true, false, false, true},
        {3, false, false, true, true, false},  {6, false, false, true, false, false},
        {9, false, true, true, false, false},  {10, false, true, true, true, false},
        {12, false, false, false, false, false}, {18, false, true, false, false, false},
        {15, false, false, true, true, false},
    };
    StartWithEmptySlots();
    OpenEnemyPanel(0);
    for (int id = Weapon; id <= Clear; ++id) EXPECT_FALSE(FindButton(id)->enabled) << "empty slot, button " << id;
    harness::RunMouseFrames(1, PanelX, PanelY[Place], 0);
    EXPECT_EQ(HelpLine(), "敵キャラのステータスを設定します。まずは敵のタイプから設定します。右クリックで敵キャラ選択へ戻ります。");
    for (const Case& c : cases) {
        Choose(Type, c.kind - 1);
        harness::RunMouseFrames(1, 400, 500, 0);
        ASSERT_EQ(EditorEnemySlots[0].kind, c.kind);
        const bool used[] = {true, c.weapon, c.facing, c.param1, c.param2,
                             c.behaviours, c.behaviours, c.behaviours, c.behaviours, true, true};
        for (int id = Type; id <= Clear; ++id) {
            EXPECT_EQ(FindButton(id)->enabled, used[id]) << "kind " << c.kind << ", button " << id;
            if (used[id] || id == Place) continue;
            Click(PanelX, PanelY[id]);
            EXPECT_EQ(Editor().mode, EditorModeEnemyPanel) << "kind " << c.kind << ", button " << id;
        }
    }
    // Under a sub-panel the panel's buttons stay, dimmed.
    Click(PanelX, PanelY[Type]);
    EXPECT_FALSE(FindButton(Type)->enabled);
    EXPECT_TRUE(FindButton(21)->enabled);
}

// Holding "増加" or "減少" steps a parameter every frame, wrapping 0..255;
// the help line says what the parameter means for the kind.
TEST(EditorEnemyPanel, ParametersStepEveryFrameAndWrap) {
    StartWithEmptySlots();
    OpenEnemyPanel(4);
    Choose(Type, 2);                                  // "固定監視カメラ"
    harness::RunMouseFrames(1, PanelX, PanelY[Param1], 0);
    EXPECT_EQ(HelpLine(), "監視カメラが向いている角度を決定します。");
    Click(PanelX, PanelY[Param1]);
    EXPECT_EQ(Editor().mode, EditorModeEnemyParam1);
    EXPECT_EQ(HelpLine(), "カメラの向いている角度。(常に固定)");
    harness::RunMouseFrames(1, SubX, DownY, Left);
    EXPECT_EQ(EditorEnemySlots[4].param1, 255);
    harness::RunMouseFrames(3, SubX, UpY, Left);      // held: one step a frame, on through 0
    EXPECT_EQ(EditorEnemySlots[4].param1, 2);
    harness::RunMouseFrames(1, SubX, UpY, 0);
    EXPECT_EQ(Editor().mode, EditorModeEnemyParam1);  // the sub-panel stays until the right button
    Click(400, 500, Right);
    EXPECT_EQ(Editor().mode, EditorModeEnemyPanel);

    Click(PanelX, PanelY[Param2]);
    harness::RunMouseFrames(60, SubX, UpY, Left);
    harness::RunMouseFrames(1, SubX, UpY, 0);
    EXPECT_EQ(EditorEnemySlots[4].param2, 60);
    EXPECT_EQ(HelpLine(), "カメラの、動作と故障を繰り返す時間。(1秒は60)");
    Click(400, 500, Right);
    Click(400, 500, Right);
    EXPECT_EQ(Editor().mode, EditorModeEnemyList);
    Click(400, 500, Right);
    EXPECT_EQ(Editor().mode, EditorModeMainMenu);
}

// The same kind again keeps the slot's settings, another kind clears them;
// "クリア" empties the slot and leaves its cell on the map.
TEST(EditorEnemyPanel, KindChangeAndClear) {
    StartWithEmptySlots();
    OpenEnemyPanel(0);
    Choose(Type, 7);                                  // "縦UAD"
    Click(PanelX, PanelY[Facing]);
    Click(SubX, DownY);
    Click(PanelX, PanelY[Param2]);
    harness::RunMouseFrames(1, SubX, UpY, Left);
    harness::RunMouseFrames(1, SubX, UpY, 0);
    Click(400, 500, Right);
    Choose(Type, 7);
    EXPECT_EQ(EditorEnemySlots[0].facing, 1);
    EXPECT_EQ(EditorEnemySlots[0].param2, 1);
    Choose(Type, 8);                                  // "横ガンUAD"
    EXPECT_EQ(EditorEnemySlots[0].kind, 9);
    EXPECT_EQ(EditorEnemySlots[0].facing, 0);
    EXPECT_EQ(EditorEnemySlots[0].param2, 0);

    Click(PanelX, PanelY[Place]);
    harness::RunMouseFrames(1, 300, 300, 0);
    PaintAt(3, 3);
    OpenEnemyPanel(0);
    Click(PanelX, PanelY[Clear]);
    harness::RunMouseFrames(1, 400, 500, 0);
    EXPECT_EQ(EditorEnemySlots[0].kind, 0);
    EXPECT_FALSE(FindButton(Place)->enabled);
    Click(PanelX, PanelY[Place]);                     // an empty slot is not placed
    EXPECT_EQ(Editor().mode, EditorModeEnemyPanel);
    EXPECT_EQ(MapGrid[3][3], 201);
}

// Each setting steps and wraps; a new width or height shows the stage from
// its top-left corner; the file holds what the panel shows.
TEST(EditorStageSettings, ValuesStepWrapAndAreSaved) {
    StartWithEmptySlots(9);
    EditorStageWidth = 3;
    ScrollX = 12;
    ScrollY = 0;
    harness::RunMouseFrames(1, 400, 300, 0);
    Click(400, 300, Right);
    Click(MainMenuX, SettingsY);
    ASSERT_EQ(Editor().mode, EditorModeStageSettings);
    harness::RunMouseFrames(1, 400, 200, 0);
    EXPECT_EQ(HelpLine(), "ステージの設定を変更します。右クリックでメインメニューへ戻ります。");

    struct Step {
        int setting;   // 0 width, 1 height, 2 atmosphere
        int y;         // "増加" or "減少"
        int clicks;
    };
    for (Step s : {Step{0, UpY, 1}, Step{1, DownY, 1}, Step{2, DownY, 2}}) {
        Click(PanelX, SettingY[s.setting]);
        for (int i = 0; i < s.clicks; ++i) Click(SubX, s.y);
        Click(400, 500, Right);
        EXPECT_EQ(Editor().mode, EditorModeStageSettings);
    }
    EXPECT_EQ(EditorStageWidth, 1);                   // 3 wraps to 1
    EXPECT_EQ(EditorStageHeight, 3);                  // 1 wraps to 3
    EXPECT_EQ(ScrollX, 0);
    EXPECT_EQ(EditorCursorColumn, 0);
    EXPECT_EQ(Editor().atmosphere, 6);                // 0, 7, 6
    EXPECT_EQ(AreaNo, 6);                             // the map now borrows that area's blocks
    Click(PanelX, SettingY[3]);
    Click(SubX, UpY);                                 // "変更"
    Click(400, 500, Right);
    EXPECT_EQ(Editor().darkness, 0);

    Click(AmmoX(3), AmmoY(3));
    EXPECT_EQ(Editor().mode, EditorModeStageAmmo);
    Click(SubX, DownY);                               // 0 wraps to 99
    Click(400, 500, Right);
    Click(AmmoX(0), AmmoY(0));
    for (int i = 0; i < 5; ++i) Click(SubX, UpY);
    Click(400, 500, Right);

    std::vector<uint8_t> file = SaveAndRead(9);
    ASSERT_EQ(file.size(), static_cast<size_t>(RoomImageBytes));
    EXPECT_EQ(file[RoomWidthOffset], 1);
    EXPECT_EQ(file[RoomHeightOffset], 3);
    EXPECT_EQ(file[RoomAtmosphereOffset], 6);
    EXPECT_EQ(file[RoomLitOffset], 1);
    EXPECT_EQ(file[StageAmmoOffset + 0], 5);
    EXPECT_EQ(file[StageAmmoOffset + 3], 99);
    EXPECT_EQ(file[StageAmmoOffset + 1], 0);
}

// The last four ammunition types come with the second episode.
TEST(EditorStageSettings, LaterAmmunitionOnlyOnceUnlocked) {
    for (int unlocked : {0, 1}) {
        StartWithEmptySlots();
        SettingsRecord[15] = static_cast<uint8_t>(unlocked);
        std::memset(Editor().ammoCounts, 0, sizeof Editor().ammoCounts);
        Click(400, 300, Right);
        Click(MainMenuX, SettingsY);
        EXPECT_EQ(FindButton(161) != nullptr, unlocked == 1);
        Click(AmmoX(11), AmmoY(11));
        Click(SubX, UpY);
        EXPECT_EQ(Editor().ammoCounts[11], unlocked) << "unlocked " << unlocked;
        Click(400, 500, Right);
    }
    SettingsRecord[15] = 0;
}

}  // namespace
