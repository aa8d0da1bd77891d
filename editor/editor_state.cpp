/*
 * Defines the editor's shared state: empty enemy slots, a one-screen stage, tile code 25 selected.
 */
#include "editor/editor_state.h"

EditorEnemySlot EditorEnemySlots[EnemySetupCount] = {};
uint8_t EditorStageWidth = 1;
uint8_t EditorStageHeight = 1;
uint8_t EditorSelectedCode = 25;
uint8_t EditorSelectedLook = 0;
int EditorCursorColumn = 0;
int EditorCursorRow = 0;
uint8_t MouseLatch = 0;
