// The stage editor: its stage list (scene 49), the editing screen (scene 50)
// with its modes, and the way back from a test play. One object holds what
// only the editor needs; the map and what play reads are shared state
// (editor/editor_state.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/room_image.h"

// The editor's sub-screens.
enum EditorMode : uint8_t {
    EditorModeMap = 0,
    EditorModeMainMenu = 1,
    EditorModeBlockPalette = 2,
    EditorModeEnemyList = 3,
    EditorModeStageSettings = 4,
    EditorModeSaveDialog = 5,
    EditorModeItemPalette = 6,
    EditorModeSlotList = 7,
    EditorModeSlotMenu = 8,
    // The enemy panel and its sub-panels, each choosing one setting of the slot.
    EditorModeEnemyPanel = 20,
    EditorModeEnemyType = 21,
    EditorModeEnemyWeapon = 22,
    EditorModeEnemyFacing = 23,
    EditorModeEnemyParam1 = 24,
    EditorModeEnemyParam2 = 25,
    EditorModeEnemyInitial = 26,
    EditorModeEnemyNormal = 27,
    EditorModeEnemyAttack = 28,
    EditorModeEnemyAlert = 29,
    // The stage settings' sub-panels, each stepping one value.
    EditorModeStageWidth = 30,
    EditorModeStageHeight = 31,
    EditorModeStageAtmosphere = 32,
    EditorModeStageDarkness = 33,
    EditorModeStageAmmo = 34,
};

constexpr int NoButtonHovered = 9999;

// A button: a plate from the menu-frame sheet with a label; hovered while the
// mouse is strictly inside its rectangle and it is enabled.
struct EditorButton {
    int id;
    std::string label;          // Shift-JIS
    int x, y, width, height;
    uint8_t plateStyle;         // 1, 2 or 3: how the plate is put together
    bool enabled;
    bool hovered;
};

class StageEditor {
public:
    StageEditor();
    ~StageEditor();

    void StageList(uint32_t pad);
    void EditorScreen(uint32_t pad);
    void RestartTestPlay(uint32_t pad);
    void ReturnFromTestPlay(uint32_t pad);

    int stageNumber = 1;                     // slot being edited, 1..15
    EditorMode mode = EditorModeSlotList;
    EditorMode previousMode = EditorModeSlotList;
    bool rebuildRequest = true;
    std::vector<EditorButton> buttons;       // the current mode's buttons
    int hoveredId = NoButtonHovered;
    bool paintBlock = false;                 // a menu choice holds painting until the left button is up
    char stageName[StageNameBytes + 1] = {}; // Shift-JIS; one spare byte so a full name still ends
    uint8_t darkness = 1;
    uint8_t atmosphere = 0;                  // 0..7
    uint8_t reinforcementKind = 0;           // 0..2
    int16_t ammoCounts[StageAmmoTypes] = {};
    int16_t ammoIndex = 0;
    int currentEnemySlot = 0;
    char slotNames[15][StageNameBytes + 1] = {};
    uint8_t slotPresent[15] = {};
    int textEntry = -1;                      // the save dialog's name entry
    int pointerImage = -1;                   // gsx/98.png
    int eraserImage = -1;                    // gsx/99.png
    int panelSheet = -1;                     // patch/edit1.png
    int startMarkerSheet = -1;               // patch/edit_char.png
    int menuSound = -1;                      // efx/edit01_cursor_01.wav
    char notice[160] = {};                   // one line shown on screen: a refused load, a failed save
    int noticeFrames = 0;
    int mouseX = 0, mouseY = 0;              // this frame's mouse, clamped to the window
    int lastMouseX = -1, lastMouseY = -1;    // the mouse of the last frame
    bool mouseInWindow = true;               // false: clicks are ignored
    int mouseButtons = 0;
    int wheel = 0;
};

// Puts a line on screen for a few seconds (printf-style, Shift-JIS).
void ShowEditorNotice(StageEditor& editor, const char* format, ...);
