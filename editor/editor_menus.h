// The editor screen's menus: the main menu, the block and item palettes, the
// save dialog's buttons and the note for pages still to come; their buttons,
// clicks and keys.
#pragma once

#include <cstdint>

class StageEditor;

// Main-menu entries by button id.
enum MainMenuEntry {
    MainMenuTestPlay = 0,
    MainMenuBlocks = 1,
    MainMenuEnemies = 2,
    MainMenuStageSettings = 3,
    MainMenuSave = 4,
    MainMenuQuit = 5,
    MainMenuItems = 6,
};

// The buttons of the current editor-screen mode.
void BuildEditorButtons(StageEditor& editor);
// What the current mode draws over its buttons (the save dialog, the note of a page still to come).
void DrawModePanel(StageEditor& editor);
// The mouse in a menu mode: button clicks and the right button.
void MenuMouseInput(StageEditor& editor);
// The keys in a menu mode.
void MenuKeyInput(StageEditor& editor, uint32_t pad);
