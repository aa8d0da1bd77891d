// The stage settings: the stage's width and height in screens, its
// atmosphere (which area's look it borrows), darkness, and the rounds of each
// ammunition the heroine starts with. Each value has a sub-panel that steps it.
#pragma once

#include "editor/stage_editor.h"

// Button ids of the settings panel and its sub-panels.
constexpr int SettingsWidthId = 140, SettingsHeightId = 141, SettingsAtmosphereId = 142, SettingsDarknessId = 143;
constexpr int SettingsAmmoIdBase = 150;   // ids 150..161: ammunition types 0..11
constexpr int FirstEpisodeAmmoTypes = 8;   // types 8..11 come with the second episode
constexpr int SettingsUpId = 101, SettingsDownId = 102, SettingsToggleId = 109;

// The settings panel itself or one of its sub-panels.
bool IsStageSettingsMode(EditorMode mode);

void BuildStageSettings(StageEditor& editor);
// A click on button `id` of the panel or the open sub-panel.
void StageSettingsClick(StageEditor& editor, int id);
// The right button: from a sub-panel back to the panel (taking up a changed
// atmosphere's look), from the panel to the main menu.
void StageSettingsBack(StageEditor& editor);

// The value plates and the stage's settings written on them.
void DrawStageSettings(const StageEditor& editor);
// The help line: only the panel itself has one.
const char* StageSettingsHelp(const StageEditor& editor);
