// Drawing the stage in the editor: any cell code with the game's own block,
// light, start-marker and enemy pictures, at a world cell shifted by the
// view scroll (ScrollX, ScrollY in cells).
#pragma once

class StageEditor;

// Draws the code as it would stand at the world cell (column, row).
void DrawEditorCell(const StageEditor& editor, int code, int column, int row);

// Enemy slot 0..19 as its icon, with (x, y) the top-left corner of its cell on screen.
void DrawEnemyIcon(int slot, int x, int y);

// The heroine's start marker of look 0 (first heroine) or 1 (second) at a cell on screen.
void DrawStartMarker(const StageEditor& editor, int look, int x, int y);
