// The editor's map mode: painting cells with the mouse, the scroll arrows,
// the cursor cell, the wheel that changes the look, and the arrow keys.
#pragma once

#include <cstdint>

class StageEditor;

// The largest view scroll, in cells, for the edited stage's size.
int MaxEditorScrollX();
int MaxEditorScrollY();

// Writes the selected code and look (or the eraser) into the grid cell. The
// start position, the goal and each enemy exist once: placing one clears
// every other cell holding it (either start position for a start position).
void PaintMapCell(int column, int row);

// The scroll arrows and the preview of what the left button would paint.
void DrawMapOverlay(StageEditor& editor);
// The mouse on the map: cursor cell, painting, the right-button menu, the wheel.
void MapMouseInput(StageEditor& editor);
// The arrow keys move the cursor cell (scrolling at the edges); the menu key opens the main menu.
void MapKeyInput(StageEditor& editor, uint32_t pad);
// A step of a held key list: on the press, then every second frame once held long enough.
bool EditorRepeatStep();
