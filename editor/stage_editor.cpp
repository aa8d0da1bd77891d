#include "editor/stage_editor.h"

#include "flow/unbuilt_screen.h"

// Stand-ins until the editor's screens exist: the stage list says so and
// leads back to the title; the other pages show nothing.
void StageEditor::StageList(uint32_t) { UnbuiltScreen("朧月神社地下訓練場"); }
void StageEditor::EditorScreen(uint32_t) {}
void StageEditor::RestartTestPlay(uint32_t) {}
void StageEditor::ReturnFromTestPlay(uint32_t) {}
