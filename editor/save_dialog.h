// The save dialog: a name entry with input-method composition, "セーブ" and
// "キャンセル". The platform's text entry exists only while the dialog is open.
#pragma once

class StageEditor;

// Creates and activates the name entry, preset with the stage's name.
void OpenSaveDialog(StageEditor& editor);
// The panel and the entry; keeps the entry active so Enter and Esc do not close it.
void DrawSaveDialog(StageEditor& editor);
// A click on a dialog button: both take the typed name, "セーブ" (id 0) also writes the stage.
void SaveDialogClick(StageEditor& editor, int id);
// Leaves for the main menu and releases the entry.
void CloseSaveDialog(StageEditor& editor);
