// The enemy list: the fifteen enemy slots of the stage, each labelled with
// its kind, opening the enemy panel for the one clicked.
#pragma once

class StageEditor;

void BuildEnemyList(StageEditor& editor);
// A click on slot button `id` (0..14): the enemy panel for that slot.
void EnemyListClick(StageEditor& editor, int id);
const char* EnemyListHelp();
