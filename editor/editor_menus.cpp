/*
 * Builds each menu mode's buttons, routes clicks, right clicks and keys to the mode, and draws the
 * mode's panel. BuildEditorButtons replaces the button list by mode. MenuMouseInput turns the
 * hovered id, set while the buttons were drawn, into a click, a held parameter step or a step
 * back. MenuKeyInput gives the main menu and the block palette a key cursor, MenuCursor, whose
 * values match button ids. MouseLatch makes each press act once: clicks and step-backs set it, and
 * it clears only when both buttons are up.
 */
#include "editor/editor_menus.h"

#include "editor/editor_buttons.h"
#include "editor/editor_map.h"
#include "editor/editor_palettes.h"
#include "editor/editor_state.h"
#include "editor/enemy_list.h"
#include "editor/enemy_panel.h"
#include "editor/save_dialog.h"
#include "editor/stage_editor.h"
#include "editor/stage_settings.h"
#include "editor/test_play.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"
#include "shell/scene_numbers.h"

namespace {

struct MainMenuButton {
    int id;
    const char* label;
};
constexpr MainMenuButton MainMenuButtons[] = {
    {MainMenuTestPlay, "テストプレイ"}, {MainMenuBlocks, "ブロック選択"}, {MainMenuEnemies, "敵選択"},
    {MainMenuItems, "アイテム選択"},   {MainMenuStageSettings, "ステージ設定"}, {MainMenuSave, "セーブ"},
    {MainMenuQuit, "終了"},
};
constexpr int MainMenuKeyEntries = 6;   // the keys step over ids 0..5

// Seven buttons at x 50, spaced 50 pixels apart from y 50. Ids come from the table, not the
// position, so the items entry (id 6) sits fourth, at y 200.
void BuildMainMenu(StageEditor& editor) {
    int y = 50;
    for (const MainMenuButton& b : MainMenuButtons) {
        AddButton(editor, b.id, b.label, 50, y, 260, 30, 2);
        y += 50;
    }
}

void BuildBlockPalette(StageEditor& editor) {
    for (int id = 0; id < BlockPaletteCount; ++id) {
        // Two columns of 14 buttons spaced 34 pixels apart: ids 0..13 on the left and 14..27 on
        // the right. For example, id 15 sits at x 420, y 74.
        int x = id < 14 ? 100 : 420;
        int y = 34 * (id % 14) + 40;
        AddButton(editor, id, BlockPalette[id].label, x, y, 260, 30, 2);
    }
}

void BuildItemPalette(StageEditor& editor) {
    // Second-episode entries are left out until it is unlocked. Button ids are tile codes, which
    // ClickButton relies on.
    bool second = SecondEpisodeUnlocked();
    for (const ItemPaletteEntry& e : ItemPalette)
        if (!e.secondEpisode || second) AddButton(editor, e.code, e.label, e.x, e.y, 260, 30, 2);
}

void BuildSaveDialog(StageEditor& editor) {
    AddButton(editor, 0, "セーブ", 600, 40, 250, 25, 1);
    AddButton(editor, 1, "キャンセル", 600, 100, 250, 25, 1);
}

void Click() {
    PlaySoundEffect(SoundCursorConfirm);
    // The latch keeps the same press from clicking again on the next frame.
    MouseLatch = 1;
}

// Chooses a palette entry: back to the map with it, painting held until the button is up.
void SelectForPainting(StageEditor& editor, int code) {
    EditorSelectedCode = static_cast<uint8_t>(code);
    EditorSelectedLook = 0;
    editor.mode = EditorModeMap;
    // This stops the press that chose the entry from painting on the map.
    editor.paintBlock = true;
}

// "テストプレイ": the stage as it is now; the run comes back to the editor.
void TestPlayFromEditor(StageEditor& editor) {
    PlayFromStageList = 0;
    StartTestPlay(editor);
}

void ChooseMainMenuEntry(StageEditor& editor, int id) {
    switch (id) {
    case MainMenuBlocks: editor.mode = EditorModeBlockPalette; break;
    case MainMenuItems: editor.mode = EditorModeItemPalette; break;
    case MainMenuSave: OpenSaveDialog(editor); break;
    case MainMenuQuit: SwitchScene(SceneEditorStageList); break;
    case MainMenuEnemies: editor.mode = EditorModeEnemyList; break;
    case MainMenuStageSettings: editor.mode = EditorModeStageSettings; break;
    case MainMenuTestPlay: TestPlayFromEditor(editor); break;
    default: break;
    }
}

void ClickButton(StageEditor& editor, int id) {
    Click();
    switch (editor.mode) {
    case EditorModeMainMenu: ChooseMainMenuEntry(editor, id); break;
    // Block button ids are palette indices, so the code is looked up; item button ids already are
    // codes.
    case EditorModeBlockPalette: SelectForPainting(editor, BlockPalette[id].code); break;
    case EditorModeItemPalette: SelectForPainting(editor, id); break;
    case EditorModeSaveDialog: SaveDialogClick(editor, id); break;
    case EditorModeEnemyList: EnemyListClick(editor, id); break;
    default:
        if (IsEnemyPanelMode(editor.mode)) EnemyPanelClick(editor, id);
        else if (IsStageSettingsMode(editor.mode)) StageSettingsClick(editor, id);
        break;
    }
}

// The right button: one step back towards the map.
void StepBack(StageEditor& editor) {
    PlaySound(editor.menuSound, PlayOnce, 1);
    MouseLatch = 1;
    // Unlisted modes, such as the palettes and the enemy list, go back to the main menu.
    switch (editor.mode) {
    case EditorModeMainMenu: editor.mode = EditorModeMap; break;
    case EditorModeSaveDialog: CloseSaveDialog(editor); break;
    default:
        if (IsEnemyPanelMode(editor.mode)) EnemyPanelBack(editor);
        else if (IsStageSettingsMode(editor.mode)) StageSettingsBack(editor);
        else editor.mode = EditorModeMainMenu;
        break;
    }
}

// A parameter button held down steps its value every frame; the press itself
// sounds once.
void HoldParameterButton(StageEditor& editor) {
    // The sound plays only on the first frame of a press, while the latch is still clear; the
    // value step runs on every frame.
    if (!MouseLatch) PlaySoundEffect(SoundCursorConfirm);
    MouseLatch = 1;
    EnemyParameterHold(editor, editor.hoveredId);
}

// Adding count before the modulo keeps the result non-negative when stepping up from 0: 0 - 1 + 6
// = 5 with 6 entries.
void WrapMenuCursor(int step, int count) { MenuCursor = (MenuCursor + step + count) % count; }

void MainMenuKeys(StageEditor& editor, bool up, bool down) {
    if (!up && !down && !ActionFlags[1] && !ActionFlags[3]) {
        ReleaseMenuKeys();
        return;
    }
    // LatchPress lets each key press act once.
    if (!LatchPress()) return;
    // The menu key comes first, then confirm, then movement.
    if (ActionFlags[3]) {
        editor.mode = EditorModeMap;
    } else if (ActionFlags[1]) {
        PlaySoundEffect(SoundCursorConfirm);
        // MenuCursor is used directly as the entry id.
        ChooseMainMenuEntry(editor, MenuCursor);
    } else {
        WrapMenuCursor(up ? -1 : 1, MainMenuKeyEntries);
    }
}

void BlockPaletteKeys(StageEditor& editor, bool up, bool down) {
    if (ActionFlags[1]) {
        if (!LatchPress()) return;
        PlaySoundEffect(SoundCursorConfirm);
        // The modulo keeps the index inside the palette, and the cursor returns to 0 for the next
        // visit.
        SelectForPainting(editor, BlockPalette[MenuCursor % BlockPaletteCount].code);
        MenuCursor = 0;
        return;
    }
    if (!up && !down) {
        ReleaseMenuKeys();
        return;
    }
    // Held up or down steps through EditorRepeatStep's auto-repeat.
    if (EditorRepeatStep()) WrapMenuCursor(up ? -1 : 1, BlockPaletteCount);
}

void DrawKeyCursor(const StageEditor& editor) {
    // A red outline 2 pixels larger than the button whose id equals MenuCursor.
    for (const EditorButton& b : editor.buttons)
        if (b.id == MenuCursor) DrawRect(b.x - 2, b.y - 2, b.x + b.width + 2, b.y + b.height + 2, MakeColour(255, 0, 0), 0);
}

}  // namespace

void BuildEditorButtons(StageEditor& editor) {
    // Cleared first, so a mode without a builder, such as the map, ends with no buttons.
    editor.buttons.clear();
    switch (editor.mode) {
    case EditorModeMainMenu: BuildMainMenu(editor); break;
    case EditorModeBlockPalette: BuildBlockPalette(editor); break;
    case EditorModeItemPalette: BuildItemPalette(editor); break;
    case EditorModeSaveDialog: BuildSaveDialog(editor); break;
    case EditorModeEnemyList: BuildEnemyList(editor); break;
    default:
        if (IsEnemyPanelMode(editor.mode)) BuildEnemyPanel(editor);
        else if (IsStageSettingsMode(editor.mode)) BuildStageSettings(editor);
        break;
    }
}

void DrawModePanel(StageEditor& editor) {
    switch (editor.mode) {
    case EditorModeMainMenu:
    case EditorModeBlockPalette: DrawKeyCursor(editor); break;
    case EditorModeSaveDialog: DrawSaveDialog(editor); break;
    default:
        if (IsEnemyPanelMode(editor.mode)) DrawEnemyPanel(editor);
        else if (IsStageSettingsMode(editor.mode)) DrawStageSettings(editor);
        break;
    }
}

void MenuMouseInput(StageEditor& editor) {
    bool left = editor.mouseButtons & 1, right = editor.mouseButtons & 2;
    // In parameter modes the value steps on every frame the left button is held over a button,
    // whatever the latch.
    if (left && editor.hoveredId != NoButtonHovered && IsEnemyParameterMode(editor.mode)) {
        HoldParameterButton(editor);
    } else if (left && !MouseLatch && editor.hoveredId != NoButtonHovered) {
        ClickButton(editor, editor.hoveredId);
    } else if (right && !MouseLatch) {
        StepBack(editor);
    } else if (!left && !right) {
        // Both buttons up releases the latch for the next press.
        MouseLatch = 0;
    }
}

void MenuKeyInput(StageEditor& editor, uint32_t pad) {
    bool up = pad & PadUp, down = pad & PadDown;
    // Only the main menu and the block palette take keys.
    if (editor.mode == EditorModeMainMenu) MainMenuKeys(editor, up, down);
    else if (editor.mode == EditorModeBlockPalette) BlockPaletteKeys(editor, up, down);
}
