// Scene 50: the editing screen. The stage's cells with the game's own
// pictures, the grid, the cursor cell, the mode's overlay and buttons, the
// help line and the mouse pointer; then the mouse and keys of the mode.
#include <algorithm>

#include "editor/editor_buttons.h"
#include "editor/editor_draw.h"
#include "editor/editor_frame.h"
#include "editor/editor_help.h"
#include "editor/editor_map.h"
#include "editor/editor_menus.h"
#include "editor/editor_state.h"
#include "editor/stage_editor.h"
#include "editor/stage_settings.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

// Cells this far outside the view can still reach into it (lights, start markers).
constexpr int DrawMargin = 5;

// Runs once per entry into the scene, gated by SceneInitDone. It resets the cursor, scroll and
// selection, sets AreaNo from the stage's atmosphere before LoadTileSheets, and requests a button
// rebuild for the mode it just set.
void FirstFrame(StageEditor& editor) {
    SceneInitDone = 1;
    LoadSceneImages();
    EditorCursorColumn = EditorCursorRow = 0;
    ScrollX = ScrollY = 0;
    AreaNo = editor.atmosphere;
    editor.mode = EditorModeMap;
    EditorSelectedCode = 25;
    EditorSelectedLook = 0;
    // The wheel delta is read and thrown away, and wheel is zeroed after this frame's read, so the
    // wheel cannot change a look on the first frame.
    GetMouseWheelDelta();
    editor.wheel = 0;
    LoadTileSheets();
    editor.rebuildRequest = true;
}

void DrawCells(const StageEditor& editor) {
    // The view plus DrawMargin cells on each side, clamped to the grid; with ScrollX 0 this gives
    // columns 0 to CellsPerScreenX + 5.
    int firstColumn = std::max(ScrollX - DrawMargin, 0), lastColumn = std::min(ScrollX + CellsPerScreenX + DrawMargin, MapColumns - 1);
    int firstRow = std::max(ScrollY - DrawMargin, 0), lastRow = std::min(ScrollY + CellsPerScreenY + DrawMargin, MapRows - 1);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            if (MapGrid[column][row] != 0) DrawEditorCell(editor, MapGrid[column][row], column, row);
}

void DrawGrid() {
    // Lines are shifted by the scroll in pixels and span the whole grid; the brighter lines at 800
    // and 1600 across and 600 and 1200 down mark 800 x 600 screen boundaries.
    int ox = -ScrollX * CellSize, oy = -ScrollY * CellSize;
    uint32_t line = MakeColour(64, 64, 64), border = MakeColour(164, 164, 164);
    for (int column = 0; column <= MapColumns; ++column)
        DrawLine(ox + column * CellSize, oy, ox + column * CellSize, oy + MapRows * CellSize, line);
    for (int row = 0; row <= MapRows; ++row)
        DrawLine(ox, oy + row * CellSize, ox + MapColumns * CellSize, oy + row * CellSize, line);
    for (int x : {800, 1600}) DrawLine(ox + x, oy, ox + x, oy + MapRows * CellSize, border);
    for (int y : {600, 1200}) DrawLine(ox, oy + y, ox + MapColumns * CellSize, oy + y, border);
}

void DrawCursorCell(const StageEditor& editor) {
    int x = EditorCursorColumn * CellSize, y = EditorCursorRow * CellSize;
    // Bright red in map mode, dark red while a menu is over the map.
    uint32_t colour = editor.mode == EditorModeMap ? MakeColour(255, 0, 0) : MakeColour(128, 0, 0);
    DrawRect(x, y, x + 41, y + 41, colour, 0);
}

void DrawMenuOverlay(const StageEditor& editor) {
    // A darker veil behind the stage settings and the save dialog.
    SetBlendMode(BlendAlpha, IsStageSettingsMode(editor.mode) || editor.mode == EditorModeSaveDialog ? 168 : 128);
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    SetBlendMode(BlendOpaque, 0);
}

void DrawHelpBar(StageEditor& editor) {
    DrawImageRegion(25, 560, 4, 79, 743, 35, editor.panelSheet, 1, 0);
    DrawText(35, 572, EditorHelpText(editor), MakeColour(9, 176, 254));
}

}  // namespace

void StageEditor::EditorScreen(uint32_t pad) {
    StageEditor& editor = *this;
    ReadEditorMouse(editor);
    if (SceneInitDone == 0) FirstFrame(editor);
    RebuildButtonsIfNeeded(editor);

    ClearScreen();
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    DrawCells(editor);
    DrawGrid();
    DrawCursorCell(editor);
    // Reset before the buttons are drawn; HoverAndDrawButtons sets it again, so the input below
    // sees this frame's hover. In map mode it stays unset.
    editor.hoveredId = NoButtonHovered;
    if (editor.mode == EditorModeMap) {
        DrawMapOverlay(editor);
    } else {
        DrawMenuOverlay(editor);
        HoverAndDrawButtons(editor);
        DrawModePanel(editor);
    }
    DrawHelpBar(editor);
    DrawEditorNotice(editor);
    DrawImage(editor.mouseX, editor.mouseY, editor.pointerImage, 1);

    // Cleared before input, so the next left press paints.
    if (!(editor.mouseButtons & 1)) editor.paintBlock = false;
    if (editor.mode == EditorModeMap) {
        MapMouseInput(editor);
        // The keys are skipped on the frame the mouse opened the main menu.
        if (editor.mode == EditorModeMap) MapKeyInput(editor, pad);
    } else {
        // Menu clicks need the pointer inside the window; the keys do not.
        if (editor.mouseInWindow) MenuMouseInput(editor);
        MenuKeyInput(editor, pad);
    }
    // Kept so that MapMouseInput can tell on the next frame whether the mouse moved.
    editor.lastMouseX = editor.mouseX;
    editor.lastMouseY = editor.mouseY;
}
