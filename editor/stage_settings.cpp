/*
 * Runs the editor's stage settings panel: it builds the panel's buttons and those of the open
 * sub-panel, and routes clicks and the right button by editor.mode. PanelClick only switches mode
 * into a sub-panel; SubPanelClick steps that sub-panel's value, wrapping at both ends.
 * StageSettingsBack applies a changed atmosphere by reloading the tile sheets as it leaves that
 * sub-panel. IsStageSettingsMode relies on the sub-panel modes lying in one run from
 * EditorModeStageWidth to EditorModeStageAmmo.
 */
#include "editor/stage_settings.h"

#include "editor/editor_buttons.h"
#include "editor/editor_palettes.h"
#include "editor/editor_state.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

// Atmospheres are 0 to 7, the same range DecodeStageImage clamps to.
constexpr int AtmosphereCount = 8;

void BuildPanel(StageEditor& editor) {
    // The panel's buttons are added in sub-panels too, with panelOpen false.
    bool panelOpen = editor.mode == EditorModeStageSettings;
    AddButton(editor, SettingsWidthId, "横の広さ", 50, 25, 260, 30, 1, panelOpen);
    AddButton(editor, SettingsHeightId, "縦の広さ", 50, 55, 260, 30, 1, panelOpen);
    AddButton(editor, SettingsAtmosphereId, "雰囲気", 50, 85, 260, 30, 1, panelOpen);
    AddButton(editor, SettingsDarknessId, "暗闇", 50, 115, 260, 30, 1, panelOpen);
    // When the second episode is locked, types 8 and up get no buttons, but their counts are kept.
    int types = SecondEpisodeUnlocked() ? AmmoTypeCount : FirstEpisodeAmmoTypes;
    for (int type = 0; type < types; ++type) {
        int x = type < FirstEpisodeAmmoTypes ? 20 : 420;
        // Types 0 to 7 fill the left column at y 250 to 495, and types 8 and up reuse those rows
        // on the right; type 9 sits at x 420, y 285.
        int y = 35 * (type % FirstEpisodeAmmoTypes) + 250;
        AddButton(editor, SettingsAmmoIdBase + type, AmmoNames[type], x, y, 260, 30, 1, panelOpen);
    }
}

void BuildSubPanel(StageEditor& editor) {
    switch (editor.mode) {
    // Darkness has a single toggle button; the other values get up and down buttons.
    case EditorModeStageDarkness: AddButton(editor, SettingsToggleId, "変更", 500, 30, 260, 30, 1); break;
    case EditorModeStageWidth:
    case EditorModeStageHeight:
    case EditorModeStageAtmosphere:
    case EditorModeStageAmmo:
        AddButton(editor, SettingsUpId, "増加", 500, 30, 260, 30, 1);
        AddButton(editor, SettingsDownId, "減少", 500, 65, 260, 30, 1);
        break;
    default: break;
    }
}

void PanelClick(StageEditor& editor, int id) {
    switch (id) {
    case SettingsWidthId: editor.mode = EditorModeStageWidth; break;
    case SettingsHeightId: editor.mode = EditorModeStageHeight; break;
    case SettingsAtmosphereId: editor.mode = EditorModeStageAtmosphere; break;
    case SettingsDarknessId: editor.mode = EditorModeStageDarkness; break;
    default:
        // The range is checked against AmmoTypeCount, not against the number of types shown.
        if (id >= SettingsAmmoIdBase && id < SettingsAmmoIdBase + AmmoTypeCount) {
            editor.ammoIndex = static_cast<int16_t>(id - SettingsAmmoIdBase);
            editor.mode = EditorModeStageAmmo;
        }
        break;
    }
}

// value + step inside first..last, wrapping at both ends.
int Wrap(int value, int step, int first, int last) {
    int span = last - first + 1;
    // Adding span again corrects C++'s negative remainder: Wrap(0, -1, 0, 7) gives (-1 % 8 + 8) %
    // 8 = 7; Wrap(3, 1, 1, 3) gives 1.
    return ((value - first + step) % span + span) % span + first;
}

// A new width or height shows the stage from its top-left corner.
void ResizeStage(uint8_t& screens, int step) {
    screens = static_cast<uint8_t>(Wrap(screens, step, 1, 3));
    // The cursor and scroll return to the corner, so the view is never left outside a smaller
    // stage.
    EditorCursorColumn = EditorCursorRow = 0;
    ScrollX = ScrollY = 0;
}

void SubPanelClick(StageEditor& editor, int id) {
    // Any id other than the down button steps up.
    int step = id == SettingsDownId ? -1 : 1;
    switch (editor.mode) {
    case EditorModeStageWidth: ResizeStage(EditorStageWidth, step); break;
    case EditorModeStageHeight: ResizeStage(EditorStageHeight, step); break;
    case EditorModeStageAtmosphere:
        editor.atmosphere = static_cast<uint8_t>(Wrap(editor.atmosphere, step, 0, AtmosphereCount - 1));
        break;
    // Darkness flips no matter which id was clicked.
    case EditorModeStageDarkness: editor.darkness = editor.darkness ? 0 : 1; break;
    case EditorModeStageAmmo: {
        int16_t& count = editor.ammoCounts[editor.ammoIndex];
        // Stepping past StageAmmoMax wraps to 0, and stepping below 0 wraps to StageAmmoMax.
        count = static_cast<int16_t>(Wrap(count, step, 0, StageAmmoMax));
        break;
    }
    default: break;
    }
}

}  // namespace

bool IsStageSettingsMode(EditorMode mode) {
    // This check depends on the order of the EditorMode enum.
    return mode == EditorModeStageSettings || (mode >= EditorModeStageWidth && mode <= EditorModeStageAmmo);
}

void BuildStageSettings(StageEditor& editor) {
    BuildPanel(editor);
    BuildSubPanel(editor);
}

void StageSettingsClick(StageEditor& editor, int id) {
    if (editor.mode == EditorModeStageSettings) PanelClick(editor, id);
    else SubPanelClick(editor, id);
}

void StageSettingsBack(StageEditor& editor) {
    if (editor.mode == EditorModeStageSettings) {
        editor.mode = EditorModeMainMenu;
        return;
    }
    // The map is drawn again in the new atmosphere's blocks.
    if (editor.mode == EditorModeStageAtmosphere && editor.atmosphere != AreaNo) {
        AreaNo = editor.atmosphere;
        LoadTileSheets();
    }
    editor.mode = EditorModeStageSettings;
}

const char* StageSettingsHelp(const StageEditor& editor) {
    // Sub-panels show no help line.
    if (editor.mode != EditorModeStageSettings) return "";
    int hovered = editor.hoveredId;
    switch (hovered) {
    case NoButtonHovered: return "ステージの設定を変更します。右クリックでメインメニューへ戻ります。";
    case SettingsWidthId: return "ステージの横幅(画面数)を変更します。（１～３）";
    case SettingsHeightId: return "ステージの縦幅(画面数)を変更します。（１～３）";
    case SettingsAtmosphereId: return "ステージの雰囲気を変更します。";
    case SettingsDarknessId: return "ステージが暗闇に包まれているかを変更します。";
    default:
        if (hovered >= SettingsAmmoIdBase && hovered < SettingsAmmoIdBase + AmmoTypeCount)
            return AmmoEditorDescriptions[hovered - SettingsAmmoIdBase];
        return "";
    }
}
