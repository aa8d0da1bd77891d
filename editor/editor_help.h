// The help line at the bottom of the editor screen: what the mouse does in
// the current mode, or what the hovered button does.
#pragma once

class StageEditor;

// The help text of the mode and hovered button (Shift-JIS), or "" when there is none.
const char* EditorHelpText(const StageEditor& editor);
