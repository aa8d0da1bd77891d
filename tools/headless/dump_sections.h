// The sections of the state dump, one per subsystem, each in its own file so
// that every subsystem adds its own keys.
#pragma once

#include "tools/headless/json_writer.h"

void DumpHeroineMovement(JsonWriter& j);   // inside "heroine": the movement flags and counters
void DumpPause(JsonWriter& j);             // top level: the pause mode and the ring rows and selection
void DumpBlocks(JsonWriter& j);            // inside "pools": blocks and lights in use
void DumpEnemies(JsonWriter& j);           // inside "pools": enemies in use
void DumpShots(JsonWriter& j);             // inside "pools": shots, effects and debris in use
void DumpAlert(JsonWriter& j);             // top level: the alert
void DumpSaveScreens(JsonWriter& j);        // top level: the save screen and the character select, while they run
void DumpBriefing(JsonWriter& j);          // top level: the briefing's page, phase and cursors
void DumpEventScript(JsonWriter& j);       // top level: the running event script, if any
void DumpCutscene(JsonWriter& j);          // top level: the running cut-scene, if any
void DumpEditor(JsonWriter& j);            // top level: the stage editor, while one is open
