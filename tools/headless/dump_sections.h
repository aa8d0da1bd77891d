// The sections of the state dump, one per subsystem, each in its own file so
// that every subsystem adds its own keys.
#pragma once

#include "tools/headless/json_writer.h"

void DumpHeroineMovement(JsonWriter& j);   // inside "heroine": the movement flags and counters
void DumpBlocks(JsonWriter& j);            // inside "pools": blocks and lights in use
void DumpEnemies(JsonWriter& j);           // inside "pools": enemies in use
void DumpShots(JsonWriter& j);             // inside "pools": shots, effects and debris in use
void DumpAlert(JsonWriter& j);             // top level: the alert
void DumpEditor(JsonWriter& j);            // top level: the stage editor, while one is open
