// What both editor scenes do every frame: read the mouse, rebuild the
// buttons on a mode change, and show the notice line.
#pragma once

class StageEditor;

// The mouse of this frame: position clamped into the window (a pointer
// outside it counts as absent: clicks there are ignored), buttons and wheel.
void ReadEditorMouse(StageEditor& editor);
// Rebuilds the buttons when the mode changed or a rebuild was requested.
void RebuildButtonsIfNeeded(StageEditor& editor);
// The notice line (a refused load, a failed save) while it lasts.
void DrawEditorNotice(StageEditor& editor);
