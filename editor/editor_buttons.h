// The editor's buttons: plates from the menu-frame sheet with a label, the
// hover test and the drawing.
#pragma once

#include "editor/stage_editor.h"

void AddButton(StageEditor& editor, int id, const char* label, int x, int y, int width, int height,
               int plateStyle, bool enabled = true);

// Runs the hover test on every button (a hovered button's id becomes the
// hovered id) and draws it.
void HoverAndDrawButtons(StageEditor& editor);

