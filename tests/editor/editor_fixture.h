// Shared steps of the editor tests: the real stage list and editor screen
// driven frame by frame with the mouse, and the button positions a player
// clicks.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "editor/editor_state.h"
#include "editor/stage_editor.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "tests/support/game_harness.h"
#include "tests/support/replay.h"

namespace editor_test {

// Centres of the buttons a player clicks.
inline int SlotY(int slot) { return 35 * (slot - 1) + 75; }   // the stage list's slot buttons, x 300
constexpr int SlotMenuX = 700;
constexpr int PlayY = 52, EditY = 82, NewY = 112;               // "プレイ", "編集", "新規作成"
constexpr int MainMenuX = 180;
constexpr int BlocksY = 115, ItemsY = 215, SaveY = 315, QuitY = 365, EnemiesY = 165;
inline int PaletteX(int id) { return id < 14 ? 230 : 550; }
inline int PaletteY(int id) { return 34 * (id % 14) + 55; }
constexpr int DialogX = 700, DialogSaveY = 52, DialogCancelY = 112;

constexpr int Left = 1, Right = 2;

// One press and release of a mouse button at (x, y).
inline void Click(int x, int y, int button = Left) {
    harness::RunMouseFrames(1, x, y, button);
    harness::RunMouseFrames(1, x, y, 0);
}

// The stage list with an empty stage folder, as on a first start without examples.
inline void OpenStageList() {
    ASSERT_TRUE(harness::StartGame(SceneEditorStageList));
    std::error_code ec;
    std::filesystem::remove_all("stage", ec);
    std::filesystem::create_directories("stage", ec);
    StartStageEditor(new StageEditor());
    harness::RunMouseFrames(1, 0, 0, 0);
}

// "新規作成" on a slot: the editor screen with an empty one-screen stage.
inline void OpenNewStage(int slot = 1) {
    OpenStageList();
    Click(300, SlotY(slot));
    Click(SlotMenuX, NewY);
    harness::RunMouseFrames(1, 400, 300, 0);
    ASSERT_EQ(SceneState, SceneEditor);
}

// From the map: the main menu, then the palette entry, back on the map.
inline void ChooseBlock(int id) {
    Click(400, 300, Right);
    Click(MainMenuX, BlocksY);
    Click(PaletteX(id), PaletteY(id));
}

// A click on a map cell of the screen.
inline void PaintAt(int column, int row) { Click(column * 40 + 20, row * 40 + 20); }

}  // namespace editor_test
