// The enemy panel: the settings of one enemy slot (kind, weapon, facing, two
// parameters, four behaviours), each chosen in a sub-panel, and the buttons
// that place the enemy on the map or clear its slot. Only the settings the
// slot's kind uses can be opened.
#pragma once

#include "editor/stage_editor.h"

// Button ids of the sub-panels. In a list the id minus the list's first id
// is the value chosen; the kinds 1..18 are ids 21..38.
constexpr int KindIdBase = 20;
constexpr int WeaponIdBase = 51;
constexpr int FacingRightId = 61, FacingLeftId = 62;
constexpr int InitialIdBase = 71;
constexpr int NormalIdBase = 81;
constexpr int AttackIdBase = 91;
constexpr int AlertIdBase = 95;
constexpr int Param1UpId = 101, Param1DownId = 102, Param2UpId = 111, Param2DownId = 112;

// The settings a kind reads in play; the panel enables only these.
struct EnemyKindSettings {
    bool weapon, facing, param1, param2, behaviours;
};
EnemyKindSettings SettingsOfKind(int kind);

// The panel itself or one of its sub-panels.
bool IsEnemyPanelMode(EditorMode mode);

void BuildEnemyPanel(StageEditor& editor);
// A click on button `id` of the panel or the open sub-panel.
void EnemyPanelClick(StageEditor& editor, int id);
// The left button held over a parameter's "増加" or "減少": one step every frame.
bool IsEnemyParameterMode(EditorMode mode);
void EnemyParameterHold(StageEditor& editor, int id);
// The right button: from a sub-panel back to the panel, from the panel to the list.
void EnemyPanelBack(StageEditor& editor);

// The value plates and the slot's settings written on them.
void DrawEnemyPanel(const StageEditor& editor);
// The help line of the panel and its sub-panels.
const char* EnemyPanelHelp(const StageEditor& editor);
