/*
 * Builds one labelled button for each of the fifteen enemy slots and turns a click on one into the
 * enemy panel for that slot.
 */
#include "editor/enemy_list.h"

#include "editor/editor_buttons.h"
#include "editor/editor_state.h"
#include "editor/stage_editor.h"
#include "enemies/enemy_pool.h"

void BuildEnemyList(StageEditor& editor) {
    for (int slot = 0; slot < EditorEnemyPanelSlots; ++slot) {
        int kind = EditorEnemySlots[slot].kind;
        // Any kind outside 1..EnemyKindLast, including 0 for an empty slot, gets the no-enemy
        // label, so damaged data never indexes EnemyKindNames here.
        const char* label = kind >= 1 && kind <= EnemyKindLast ? EnemyKindNames[kind] : "No Enemy ";
        // The button id is the slot number, and rows are 34 pixels apart from y 40, so slot 14
        // sits at y 516.
        AddButton(editor, slot, label, 100, 34 * slot + 40, 260, 30, 2);
    }
}

void EnemyListClick(StageEditor& editor, int id) {
    if (id < 0 || id >= EditorEnemyPanelSlots) return;
    editor.currentEnemySlot = id;
    editor.mode = EditorModeEnemyPanel;
    // Keeps this click from also painting the map until the left button is released.
    editor.paintBlock = true;
}

const char* EnemyListHelp() { return "配置する敵キャラを設定します。右クリックでメインメニューへ戻ります。"; }
