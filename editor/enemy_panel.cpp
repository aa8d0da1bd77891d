/*
 * Builds the enemy panel's buttons and handles their clicks for the slot at
 * editor.currentEnemySlot in the shared EditorEnemySlots. The nine setting buttons are enabled
 * only while the panel itself is open, and only for settings that SettingsOfKind says the slot's
 * kind uses. A click on one switches editor.mode to the matching sub-panel, whose mode is
 * EditorModeEnemyType plus the button id. A list sub-panel's buttons take ids from the header's
 * bases, and the value chosen is the id minus that base; choosing it writes the slot and returns
 * to the panel. The parameter sub-panels instead step their value on every frame a button is held,
 * through EnemyParameterHold.
 */
#include "editor/enemy_panel.h"

#include "editor/editor_buttons.h"
#include "editor/editor_state.h"
#include "editor/enemy_panel_texts.h"
#include "enemies/enemy_pool.h"
#include "world/block_kinds.h"

namespace {

// Ids 0..8 follow the same order as the modes EditorModeEnemyType..EditorModeEnemyAlert, which
// PanelClick relies on when it adds the id to a mode.
enum PanelButtonId {
    PanelType = 0, PanelWeapon = 1, PanelFacing = 2, PanelParam1 = 3, PanelParam2 = 4,
    PanelInitial = 5, PanelNormal = 6, PanelAttack = 7, PanelAlert = 8, PanelPlace = 9, PanelClear = 10,
};

struct PanelButton {
    int id;
    const char* label;
    int y;
    int plateStyle;
};
// The nine setting buttons are 30 pixels apart from y 50, level with the value plates that
// enemy_panel_draw puts beside them; place and clear use plate style 2.
constexpr PanelButton PanelButtons[] = {
    {PanelType, "敵のタイプ", 50, 1},     {PanelWeapon, "装備", 80, 1},       {PanelFacing, "向き", 110, 1},
    {PanelParam1, "パラメータ１", 140, 1}, {PanelParam2, "パラメータ２", 170, 1}, {PanelInitial, "初期行動", 200, 1},
    {PanelNormal, "通常行動", 230, 1},     {PanelAttack, "攻撃行動", 260, 1},   {PanelAlert, "警戒行動", 290, 1},
    {PanelPlace, "マップに配置", 400, 2},  {PanelClear, "クリア", 440, 2},
};

// Returns a reference into the shared array, so writes through it change the stored set-up;
// currentEnemySlot must lie within 0..EnemySetupCount-1.
EditorEnemySlot& CurrentSlot(const StageEditor& editor) { return EditorEnemySlots[editor.currentEnemySlot]; }

// Whether the panel's button may be used for a slot of this kind.
bool PanelButtonUsable(int kind, int id) {
    // The type button is always usable, and with kind 0 no other button is, so a fresh slot has to
    // get a type first.
    if (id == PanelType) return true;
    if (kind == 0) return false;
    EnemyKindSettings uses = SettingsOfKind(kind);
    switch (id) {
    case PanelWeapon: return uses.weapon;
    case PanelFacing: return uses.facing;
    case PanelParam1: return uses.param1;
    case PanelParam2: return uses.param2;
    case PanelInitial:
    case PanelNormal:
    case PanelAttack:
    case PanelAlert: return uses.behaviours;
    // Place and clear are usable for any kind that is set.
    default: return true;
    }
}

void AddList(StageEditor& editor, int idBase, const NamedChoice* choices, int count) {
    // Entries stack 30 pixels apart from y 30 in the right-hand column at x 500.
    for (int i = 0; i < count; ++i) AddButton(editor, idBase + i, choices[i].name, 500, 30 * i + 30, 260, 30, 1);
}

void AddUpDown(StageEditor& editor, int upId, int downId) {
    AddButton(editor, upId, "増加", 500, 30, 260, 30, 1);
    AddButton(editor, downId, "減少", 500, 65, 260, 30, 1);
}

// Adds the open sub-panel's buttons; in the panel mode itself and in any other mode it adds
// nothing.
void BuildSubPanel(StageEditor& editor) {
    switch (editor.mode) {
    case EditorModeEnemyType:
        // Kind k gets id KindIdBase + k, so kind 1 is id 21 and kind 18 is id 38.
        for (int kind = 1; kind <= EnemyKindLast; ++kind)
            AddButton(editor, KindIdBase + kind, EnemyKindNames[kind], 500, 30 * (kind - 1) + 30, 260, 30, 1);
        break;
    case EditorModeEnemyWeapon: AddList(editor, WeaponIdBase, EnemyWeapons, EnemyWeaponCount); break;
    case EditorModeEnemyFacing:
        AddButton(editor, FacingRightId, "右向き", 500, 30, 260, 30, 1);
        AddButton(editor, FacingLeftId, "左向き", 500, 65, 260, 30, 1);
        break;
    case EditorModeEnemyParam1: AddUpDown(editor, Param1UpId, Param1DownId); break;
    case EditorModeEnemyParam2: AddUpDown(editor, Param2UpId, Param2DownId); break;
    case EditorModeEnemyInitial: AddList(editor, InitialIdBase, RoutineBehaviours, RoutineBehaviourCount); break;
    case EditorModeEnemyNormal: AddList(editor, NormalIdBase, RoutineBehaviours, RoutineBehaviourCount); break;
    case EditorModeEnemyAttack: AddList(editor, AttackIdBase, AttackBehaviours, AttackBehaviourCount); break;
    case EditorModeEnemyAlert: AddList(editor, AlertIdBase, AlertBehaviours, AlertBehaviourCount); break;
    default: break;
    }
}

// Everything but the kind goes back to 0.
void ResetSettings(EditorEnemySlot& e) {
    int kind = e.kind;
    // Value-initialising zeroes every field, kind included, which is why the kind is saved before
    // this line and put back after it.
    e = EditorEnemySlot{};
    e.kind = kind;
}

void PanelClick(StageEditor& editor, int id) {
    EditorEnemySlot& e = CurrentSlot(editor);
    if (id >= PanelType && id <= PanelAlert) {
        // Setting button n opens mode 21 + n: id 0 gives EditorModeEnemyType (21), and id 8 gives
        // EditorModeEnemyAlert (29).
        editor.mode = static_cast<EditorMode>(EditorModeEnemyType + id);
    } else if (id == PanelPlace && e.kind != 0) {
        // Slot n paints the cell code EnemyCellFirst + n, so each placed cell refers back to its
        // slot; with kind 0 the place button does nothing.
        EditorSelectedCode = static_cast<uint8_t>(EnemyCellFirst + editor.currentEnemySlot);
        // Look 0 paints the enemy code unchanged rather than the eraser.
        EditorSelectedLook = 0;
        editor.mode = EditorModeMap;
        // Keeps the click that chose placing from painting the map at once.
        editor.paintBlock = true;
    } else if (id == PanelClear) {
        // Unlike ResetSettings this clears the kind too; the mode stays the panel, so without
        // rebuildRequest RebuildButtonsIfNeeded would keep the old enabled buttons.
        e = EditorEnemySlot{};
        editor.rebuildRequest = true;
    }
}

// A choice in a list sub-panel; the panel comes back.
void SubPanelChoice(StageEditor& editor, int id) {
    EditorEnemySlot& e = CurrentSlot(editor);
    switch (editor.mode) {
    case EditorModeEnemyType:
        // Picking the kind already set keeps its settings, while a different kind starts every
        // other field at 0.
        if (id - KindIdBase != e.kind) {
            e.kind = id - KindIdBase;
            ResetSettings(e);
        }
        break;
    case EditorModeEnemyWeapon: e.weapon = static_cast<uint8_t>(id - WeaponIdBase); break;
    // Any id other than FacingLeftId stores right (0).
    case EditorModeEnemyFacing: e.facing = id == FacingLeftId ? 1 : 0; break;
    case EditorModeEnemyInitial: e.initialBehaviour = static_cast<uint8_t>(id - InitialIdBase); break;
    case EditorModeEnemyNormal: e.normalBehaviour = static_cast<uint8_t>(id - NormalIdBase); break;
    case EditorModeEnemyAttack: e.attackBehaviour = static_cast<uint8_t>(id - AttackIdBase); break;
    case EditorModeEnemyAlert: e.alertBehaviour = static_cast<uint8_t>(id - AlertIdBase); break;
    // In any other mode a click changes nothing and the mode stays as it is.
    default: return;
    }
    editor.mode = EditorModeEnemyPanel;
}

// One step of a parameter, wrapping within 0..255.
int StepParameter(int value, int step) { return ((value + step) % 256 + 256) % 256; }

}  // namespace

// The fields are, in order, weapon, facing, param1, param2 and behaviours; any kind not listed,
// including 0, uses none of them.
EnemyKindSettings SettingsOfKind(int kind) {
    switch (kind) {
    case Infantry:
    // Only the infantry kinds take a weapon and the four behaviours.
    case ReinforcedInfantry: return {true, true, false, false, true};
    case FixedCamera:
    case FixedGunCamera: return {false, false, true, true, false};
    case RotatingCamera:
    case RotatingGunCamera: return {false, false, true, false, false};
    case HorizontalUad:
    case HorizontalGunUad:
    case Turret: return {false, true, true, false, false};
    case VerticalUad:
    case VerticalGunUad: return {false, true, true, true, false};
    case MechanicalFlower:
    case Slime:
    case Fairy: return {false, true, false, false, false};
    case LaserPointer:
    case DischargeTubeUp:
    case DischargeTubeDown: return {false, false, true, true, false};
    default: return {false, false, false, false, false};
    }
}

// Relies on the panel and its sub-panels being numbered 20..29 without gaps.
bool IsEnemyPanelMode(EditorMode mode) { return mode >= EditorModeEnemyPanel && mode <= EditorModeEnemyAlert; }

bool IsEnemyParameterMode(EditorMode mode) { return mode == EditorModeEnemyParam1 || mode == EditorModeEnemyParam2; }

void BuildEnemyPanel(StageEditor& editor) {
    int kind = CurrentSlot(editor).kind;
    // While a sub-panel is open the setting buttons are still drawn, but disabled, so only the
    // sub-panel's buttons can be hovered.
    bool panelOpen = editor.mode == EditorModeEnemyPanel;
    for (const PanelButton& b : PanelButtons)
        AddButton(editor, b.id, b.label, 50, b.y, 260, 30, b.plateStyle, panelOpen && PanelButtonUsable(kind, b.id));
    BuildSubPanel(editor);
}

void EnemyPanelClick(StageEditor& editor, int id) {
    if (editor.mode == EditorModeEnemyPanel) PanelClick(editor, id);
    else if (!IsEnemyParameterMode(editor.mode)) SubPanelChoice(editor, id);
}

// Each call makes one step, wrapping within 0..255, so 255 plus one gives 0 and 0 minus one gives
// 255; any other id is ignored.
void EnemyParameterHold(StageEditor& editor, int id) {
    EditorEnemySlot& e = CurrentSlot(editor);
    switch (id) {
    case Param1UpId: e.param1 = StepParameter(e.param1, 1); break;
    case Param1DownId: e.param1 = StepParameter(e.param1, -1); break;
    case Param2UpId: e.param2 = StepParameter(e.param2, 1); break;
    case Param2DownId: e.param2 = StepParameter(e.param2, -1); break;
    default: break;
    }
}

void EnemyPanelBack(StageEditor& editor) {
    // From the panel this goes back to the list; from any sub-panel it goes back to the panel.
    editor.mode = editor.mode == EditorModeEnemyPanel ? EditorModeEnemyList : EditorModeEnemyPanel;
}
