#include "editor/stage_editor.h"

// The screen itself is not built yet: while it runs, the frame shows nothing.
void StageEditor::StageList(uint32_t) {}
void StageEditor::EditorScreen(uint32_t) {}
void StageEditor::RestartTestPlay(uint32_t) {}
void StageEditor::ReturnFromTestPlay(uint32_t) {}
