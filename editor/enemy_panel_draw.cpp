// The enemy panel's value plates beside its buttons, with the slot's
// settings written on them; a setting the kind does not use reads "-------".
#include "editor/editor_state.h"
#include "editor/enemy_panel.h"
#include "editor/enemy_panel_texts.h"
#include "enemies/enemy_pool.h"
#include "platform/platform.h"

namespace {

// One plate for each setting button, ids 0..8.
constexpr int PlateCount = 9;
constexpr int ValueX = 330;
constexpr const char* Unused = "-------";

void DrawValuePlates(const StageEditor& editor) {
    for (int i = 0; i < PlateCount; ++i) {
        // Plate i sits at y 30*i + 50 (50, 80 ... 290), level with setting button i.
        int y = 30 * i + 50;
        DrawImageRegion(237, y, 0, 118, 269, 36, editor.panelSheet, 1, 0);
        // hoveredId is a button id, and setting button i has id i, so only the plate of a hovered
        // setting button is highlighted.
        if (i != editor.hoveredId) continue;
        // The plate is drawn a second time with additive blending at 168 to brighten it; blending
        // is reset before the overlay from row 168 of the sheet is laid on top.
        SetBlendMode(BlendAdd, 168);
        DrawImageRegion(237, y, 0, 118, 269, 36, editor.panelSheet, 1, 0);
        SetBlendMode(BlendOpaque, 0);
        DrawImageRegion(237, y, 0, 168, 269, 36, editor.panelSheet, 1, 0);
    }
}

// The name of a stored choice, or the unused mark for a value outside the list.
const char* ChoiceName(const NamedChoice* choices, int count, int value) {
    // A stored value outside the list, for example weapon 7 against four weapons, shows the unused
    // mark rather than reading past the array.
    return value >= 0 && value < count ? choices[value].name : Unused;
}

void DrawValue(int row, const char* text) {
    // The text sits 11 pixels below its plate's top (61 against 50).
    DrawTextFormatted(ValueX, 30 * row + 61, MakeColour(255, 255, 255), "%s", text);
}

void DrawNumber(int row, bool used, int value) {
    if (used) DrawTextFormatted(ValueX, 30 * row + 61, MakeColour(255, 255, 255), "%d", value);
    else DrawValue(row, Unused);
}

void DrawSlotValues(const EditorEnemySlot& e) {
    EnemyKindSettings uses = SettingsOfKind(e.kind);
    // DrawEnemyPanel calls this only for kinds 1..EnemyKindLast, so the kind index stays in that
    // range.
    DrawValue(0, EnemyKindNames[e.kind]);
    DrawValue(1, uses.weapon ? ChoiceName(EnemyWeapons, EnemyWeaponCount, e.weapon) : Unused);
    DrawValue(2, uses.facing ? (e.facing == 1 ? "左向き" : "右向き") : Unused);
    DrawNumber(3, uses.param1, e.param1);
    DrawNumber(4, uses.param2, e.param2);
    bool b = uses.behaviours;
    DrawValue(5, b ? ChoiceName(RoutineBehaviours, RoutineBehaviourCount, e.initialBehaviour) : Unused);
    DrawValue(6, b ? ChoiceName(RoutineBehaviours, RoutineBehaviourCount, e.normalBehaviour) : Unused);
    DrawValue(7, b ? ChoiceName(AttackBehaviours, AttackBehaviourCount, e.attackBehaviour) : Unused);
    DrawValue(8, b ? ChoiceName(AlertBehaviours, AlertBehaviourCount, e.alertBehaviour) : Unused);
}

}  // namespace

void DrawEnemyPanel(const StageEditor& editor) {
    DrawValuePlates(editor);
    const EditorEnemySlot& e = EditorEnemySlots[editor.currentEnemySlot];
    // An empty or out-of-range kind shows bare plates with no values on them.
    if (e.kind >= 1 && e.kind <= EnemyKindLast) DrawSlotValues(e);
}
