/*
 * Map mode lets the mouse and the arrow keys move a cursor cell inside the visible screen of
 * cells, paint the selected code and look into MapGrid at the scrolled cell, and scroll the view
 * in whole cells. The state is shared through globals: ScrollX and ScrollY, the cursor cell, the
 * selected code and look, MouseLatch and the key-repeat counters. The wheel cycles through the
 * looks plus one extra position past the last look, which is the eraser. Painting at that position
 * clears the cell, and the preview shows the eraser image there. EditorScreen calls MapMouseInput
 * before MapKeyInput and skips the keys once the mouse has opened the menu.
 */
#include "editor/editor_map.h"

#include <algorithm>

#include "editor/editor_draw.h"
#include "editor/editor_palettes.h"
#include "editor/editor_state.h"
#include "editor/stage_editor.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"
#include "world/block_kinds.h"

namespace {

struct ScrollArrow {
    int x1, y1, x2, y2;
    int dx, dy;
};
// Hot zones at the middle of the right, left, top and bottom edges of the 800 x 600 view, each
// with the scroll step it applies.
constexpr ScrollArrow ScrollArrows[4] = {
    {780, 270, 800, 330, 1, 0},
    {0, 270, 20, 330, -1, 0},
    {370, 0, 430, 20, 0, -1},
    {370, 580, 430, 600, 0, 1},
};

constexpr int LastCursorColumn = CellsPerScreenX - 1;
constexpr int LastCursorRow = CellsPerScreenY - 1;

bool IsEnemyCode(int code) { return code >= EnemyCellFirst && code < EnemyCellFirst + EnemySetupCount; }
bool IsStartCode(int code) { return code == StartCellFirstHeroine || code == StartCellSecondHeroine; }

// Strict comparisons: the zone's border itself does not count.
bool StrictlyInside(const ScrollArrow& a, int x, int y) { return a.x1 < x && x < a.x2 && a.y1 < y && y < a.y2; }

void ScrollView(int dx, int dy) {
    // Each axis is clamped on its own, so the view never passes the stage's last screen; on a
    // one-screen-wide stage the maximum is 0 and horizontal scrolling does nothing.
    ScrollX = std::clamp(ScrollX + dx, 0, MaxEditorScrollX());
    ScrollY = std::clamp(ScrollY + dy, 0, MaxEditorScrollY());
}

// Only blocks and the floodlight change their look with the wheel.
bool WheelChangesLook(int code) { return code < 100 || code == LightKindFloodlight; }

void WheelInput(StageEditor& editor) {
    // The wheel is ignored while any button is held. With no wheel motion and no button down, the
    // latch is released here, which is what lets a later right click open the menu again.
    if (editor.mouseButtons != 0) return;
    if (editor.wheel == 0) {
        MouseLatch = 0;
        return;
    }
    if (!WheelChangesLook(EditorSelectedCode)) return;
    int looks = LookCount(EditorSelectedCode);   // one past the last look: the eraser
    int look = EditorSelectedLook;
    // Wheel down steps forward and wraps from the eraser to look 0; wheel up steps back and wraps
    // from look 0 to the eraser. With 3 looks the cycle is 0, 1, 2, 3 (eraser), 0.
    if (editor.wheel < 0) look = look >= looks ? 0 : look + 1;
    else look = look <= 0 ? looks : look - 1;
    EditorSelectedLook = static_cast<uint8_t>(look);
    PlaySoundEffect(SoundWeaponReady);
}

void OpenMainMenu(StageEditor& editor) {
    PlaySound(editor.menuSound, PlayOnce, 1);
    editor.mode = EditorModeMainMenu;
}

void DrawPreview(StageEditor& editor) {
    int code = EditorSelectedCode;
    // A look at or past the look count is the eraser; its image follows the pointer, offset 15 up
    // and left, rather than the cursor cell.
    if (EditorSelectedLook >= LookCount(code)) {
        DrawImage(editor.mouseX - 15, editor.mouseY - 15, editor.eraserImage, 1);
        return;
    }
    int x = EditorCursorColumn * CellSize, y = EditorCursorRow * CellSize;
    // Enemies preview the slot being edited. Other codes go through DrawEditorCell with code plus
    // look at the world cell, so they look exactly as a painted cell would.
    if (IsEnemyCode(code)) DrawEnemyIcon(editor.currentEnemySlot, x, y);
    else if (code == StartCellFirstHeroine) DrawStartMarker(editor, EditorSelectedLook, x, y);
    else DrawEditorCell(editor, code + EditorSelectedLook, ScrollX + EditorCursorColumn, ScrollY + EditorCursorRow);
}

}  // namespace

// A stage is EditorStageWidth screens wide, and the view may start at most one screen before its
// end. A width of 3 gives 2 * CellsPerScreenX.
int MaxEditorScrollX() { return EditorStageWidth * CellsPerScreenX - CellsPerScreenX; }
int MaxEditorScrollY() { return EditorStageHeight * CellsPerScreenY - CellsPerScreenY; }

bool EditorRepeatStep() {
    bool step = AutoRepeatStep();
    // RepeatSkip is set on a step that comes once the hold has reached AutoRepeatDelay.
    if (step && RepeatCounter >= AutoRepeatDelay) RepeatSkip = 1;
    return step;
}

void PaintMapCell(int column, int row) {
    // Cells off the grid are ignored, so callers need not clamp the scroll plus cursor.
    if (column < 0 || column >= MapColumns || row < 0 || row >= MapRows) return;
    int code = EditorSelectedCode;
    if (EditorSelectedLook >= LookCount(code)) {
        // The eraser clears only this cell.
        MapGrid[column][row] = 0;
        return;
    }
    if (IsStartCode(code) || code == BlockKindGoal || IsEnemyCode(code)) {
        // The whole grid is scanned and every copy is cleared before the new cell is written. For
        // a start code, either start code is cleared, so one start marker of any look remains.
        for (int c = 0; c < MapColumns; ++c)
            for (int r = 0; r < MapRows; ++r) {
                int held = MapGrid[c][r];
                if (held == code || (IsStartCode(code) && IsStartCode(held))) MapGrid[c][r] = 0;
            }
    }
    // A look is an offset from the palette code; for example, code 25 with look 2 stores 27.
    MapGrid[column][row] = static_cast<int16_t>(code + EditorSelectedLook);
}

void DrawMapOverlay(StageEditor& editor) {
    uint32_t yellow = MakeColour(180, 180, 0);
    SetBlendMode(BlendAlpha, 128);
    for (const ScrollArrow& a : ScrollArrows) {
        // Each arrow is tinted at half alpha. With the pointer inside, it is drawn a second time
        // for a stronger tint, and the view scrolls one cell on every frame the pointer stays
        // there.
        DrawRect(a.x1, a.y1, a.x2, a.y2, yellow, 1);
        if (!editor.mouseInWindow || !StrictlyInside(a, editor.mouseX, editor.mouseY)) continue;
        DrawRect(a.x1, a.y1, a.x2, a.y2, yellow, 1);
        ScrollView(a.dx, a.dy);
    }
    SetBlendMode(BlendOpaque, 0);
    // Drawn after the opaque mode is restored, so the preview is not tinted.
    DrawPreview(editor);
}

void MapMouseInput(StageEditor& editor) {
    // The cursor follows the mouse only when the mouse moved, so arrow-key moves survive a still
    // mouse.
    if (editor.mouseX != editor.lastMouseX || editor.mouseY != editor.lastMouseY) {
        EditorCursorColumn = std::clamp(editor.mouseX / CellSize, 0, LastCursorColumn);
        EditorCursorRow = std::clamp(editor.mouseY / CellSize, 0, LastCursorRow);
    }
    if (!editor.mouseInWindow) return;   // a press outside the window neither paints nor opens menus
    bool left = editor.mouseButtons & 1, right = editor.mouseButtons & 2;
    // paintBlock stays set from picking a palette entry until the left button is released, so that
    // click paints nothing. Painting repeats on every held frame, so dragging paints a trail.
    if (left && !editor.paintBlock) PaintMapCell(ScrollX + EditorCursorColumn, ScrollY + EditorCursorRow);
    // Only the right button alone, and once per press, opens the menu; WheelInput releases the
    // latch when no button is down.
    if (right && !left && !MouseLatch) {
        MouseLatch = 1;
        OpenMainMenu(editor);
        return;
    }
    WheelInput(editor);
}

void MapKeyInput(StageEditor& editor, uint32_t pad) {
    // While ActionFlags[3] is held nothing moves, and LatchPress opens the menu once per press.
    if (ActionFlags[3]) {
        if (LatchPress()) OpenMainMenu(editor);
        return;
    }
    bool up = pad & PadUp, down = pad & PadDown, left = pad & PadLeft, right = pad & PadRight;
    // With no direction held, the key latch is released.
    if (!up && !down && !left && !right) {
        ReleaseMenuKeys();
        return;
    }
    if (!EditorRepeatStep()) return;
    // Each direction scrolls the view instead of moving the cursor when the cursor is past its
    // margin and the view can move. For example, up with the cursor on row 5 and ScrollY 3 scrolls
    // to 2, while at ScrollY 0 the cursor moves instead. All four directions are checked in the
    // same step, so diagonals work.
    if (up) {
        if (ScrollY > 0 && EditorCursorRow < 8) ScrollView(0, -1);
        else EditorCursorRow = std::max(EditorCursorRow - 1, 0);
    }
    if (down) {
        if (EditorCursorRow < 8 || ScrollY >= MaxEditorScrollY() || EditorStageHeight == 1)
            EditorCursorRow = std::min(EditorCursorRow + 1, LastCursorRow);
        else ScrollView(0, 1);
    }
    if (left) {
        if (ScrollX > 0 && EditorCursorColumn < 11) ScrollView(-1, 0);
        else EditorCursorColumn = std::max(EditorCursorColumn - 1, 0);
    }
    if (right) {
        if (EditorCursorColumn > 7 && ScrollX < MaxEditorScrollX() && EditorStageWidth > 1) ScrollView(1, 0);
        else EditorCursorColumn = std::min(EditorCursorColumn + 1, LastCursorColumn);
    }
}
