/*
 * Runs the stage-name dialog on the platform's text input. Opening it creates an entry of
 * StageNameBytes, presets it with the stage's name and switches to the dialog mode. Each draw
 * keeps the entry active. A click on either button copies the typed text into editor.stageName;
 * only the save button writes the stage, and both then delete the entry and return to the main
 * menu.
 */
#include "editor/save_dialog.h"

#include <cstring>

#include "editor/stage_editor.h"
#include "editor/stage_file.h"
#include "platform/platform.h"

namespace {

constexpr int SaveButton = 0;

void SetEntryColours() {
    const uint32_t colours[12] = {
        MakeColour(255, 255, 255), MakeColour(255, 128, 128), MakeColour(255, 255, 255),
        MakeColour(200, 200, 255), MakeColour(255, 168, 168), MakeColour(255, 255, 255),
        MakeColour(255, 255, 255), MakeColour(96, 96, 255),   MakeColour(255, 128, 128),
        MakeColour(255, 128, 128), MakeColour(64, 64, 64),    MakeColour(64, 64, 64),
    };
    const uint32_t edges[12] = {};
    SetTextInputColours(colours, edges);
}

}  // namespace

void OpenSaveDialog(StageEditor& editor) {
    // Deletes any entry left from an earlier opening, so only one exists at a time.
    if (editor.textEntry > 0) DeleteTextInput(editor.textEntry);
    editor.textEntry = CreateTextInput(StageNameBytes, 0, 0, 0);
    SetTextCaretBlink(1);
    SetEntryColours();
    ActivateTextInput(editor.textEntry);
    // With an empty stage name the entry starts blank.
    if (editor.stageName[0] != 0) SetTextInput(editor.textEntry, editor.stageName);
    editor.mode = EditorModeSaveDialog;
}

void DrawSaveDialog(StageEditor& editor) {
    DrawImageRegion(200, 200, 0, 0, 350, 70, editor.panelSheet, 1, 0);
    int state = TextInputState(editor.textEntry);
    if (state == 1 || state == 2) ActivateTextInput(editor.textEntry);
    DrawTextInput(222, 240, editor.textEntry);
}

void SaveDialogClick(StageEditor& editor, int id) {
    // One byte beyond StageNameBytes, so the text read back always ends with a zero.
    char typed[StageNameBytes + 1] = {};
    GetTextInput(editor.textEntry, typed, sizeof typed);
    std::memset(editor.stageName, 0, sizeof editor.stageName);
    // Exactly StageNameBytes are copied; the memset leaves the spare last byte of stageName zero,
    // so the name always ends.
    std::memcpy(editor.stageName, typed, StageNameBytes);
    if (id == SaveButton) SaveStage(editor, editor.stageNumber);
    CloseSaveDialog(editor);
}

void CloseSaveDialog(StageEditor& editor) {
    if (editor.textEntry > 0) DeleteTextInput(editor.textEntry);
    // -1 marks that no entry exists, which the > 0 checks here and in the destructor rely on.
    editor.textEntry = -1;
    editor.mode = EditorModeMainMenu;
}
