/*
 * Picks the help line for the editor's mode and hovered button id. Fixed modes answer with fixed
 * strings or small switches keyed by button id, and the palettes use each entry's own help. The
 * enemy-panel and stage-settings modes span several mode values, so they are found by predicates
 * in the default branch and answer through their own help functions.
 */
#include "editor/editor_help.h"

#include "editor/editor_palettes.h"
#include "editor/enemy_list.h"
#include "editor/enemy_panel.h"
#include "editor/stage_editor.h"
#include "editor/stage_settings.h"

namespace {

const char* MainMenuHelp(int hovered) {
    // Any id without its own line, including no hovered button, falls to the general line.
    switch (hovered) {
    case 0: return "現在の状態でテストプレイができます。";
    case 1: return "配置するブロックを変更します。";
    case 2: return "配置する敵キャラを設定します。";
    case 3: return "ステージの雰囲気や広さなどの情報を変更します。";
    case 4: return "現在の状態をします。";
    case 5: return "編集ステージの選択へ戻ります。";
    default: return "各種設定項目を選びます。右クリックで編集ステージの選択へ戻る。";
    }
}

const char* SaveDialogHelp(int hovered) {
    switch (hovered) {
    case 0: return "この名前で現在の状態を保存します。";
    case 1: return "保存せずに、前の画面に戻ります。";
    default:
        return "編集中のステージを保存することが出来ます。キーボードでステージ名を入力してください。（日本語入力可）";
    }
}

}  // namespace

const char* EditorHelpText(const StageEditor& editor) {
    int hovered = editor.hoveredId;
    switch (editor.mode) {
    case EditorModeMap:
        return "左クリックでブロックを配置。右クリックでメニューを開く。マウスホイールでスキン変更・消しゴム切り替えができます。";
    case EditorModeMainMenu: return MainMenuHelp(hovered);
    case EditorModeBlockPalette:
        // The range check comes first because hoveredId may be the no-button value.
        if (hovered >= 0 && hovered < BlockPaletteCount) return BlockPalette[hovered].help;
        return "配置するブロックを選択します。右クリックでメインメニューへ戻ります。";
    case EditorModeItemPalette: {
        const char* help = ItemHelp(hovered);
        // ItemHelp gives null for codes without text; the empty string stands in for it.
        return help ? help : "";
    }
    case EditorModeSaveDialog: return SaveDialogHelp(hovered);
    case EditorModeEnemyList: return EnemyListHelp();
    default:
        if (IsEnemyPanelMode(editor.mode)) return EnemyPanelHelp(editor);
        if (IsStageSettingsMode(editor.mode)) return StageSettingsHelp(editor);
        return "";
    }
}
