/*
 * Each editor button is kept in the editor's button list: AddButton appends it with hovered
 * cleared, and each frame HoverAndDrawButtons sets every button's hovered flag from the mouse,
 * records the hovered id and draws the button. A plate is cut from the menu-frame sheet in one or
 * two pieces chosen by the plate style. A disabled button is darkened and then restores full
 * brightness afterwards. A hovered button gets its highlight row drawn additively over the plate a
 * random number of times, plus a glowing label, and then resets the blend mode to opaque.
 */
#include "editor/editor_buttons.h"

#include "platform/platform.h"
#include "shell/assets.h"

namespace {

constexpr int PlateHeight = 38;
// Source rows in the menu-frame sheet: the idle plate, the hovered plate, and the highlight drawn
// additively over a hovered plate, each PlateHeight tall.
constexpr int PlateRow = 0;
constexpr int HoveredPlateRow = 77;
constexpr int HighlightRow = 157;

// One horizontal slice of a plate: where it starts in the sheet, how wide it is, and how far right
// of the button's x it is drawn.
struct PlatePiece {
    int sourceX, width, offsetX;
};

// The plate of a style: up to two pieces from the menu-frame sheet.
int PlatePieces(int style, bool highlight, PlatePiece pieces[2]) {
    // Style 1 is two 100-wide pieces (200 in all), style 3 is 200 plus 216 (416), and any other
    // style, including the 2 the menus pass, is one 266-wide piece; highlight only moves the
    // source x. Returns how many entries of pieces were filled.
    switch (style) {
    case 1:
        pieces[0] = {highlight ? 245 : 0, 100, 0};
        pieces[1] = {highlight ? 411 : 166, 100, 100};
        return 2;
    case 3:
        pieces[0] = {highlight ? 245 : 0, 200, 0};
        pieces[1] = {highlight ? 295 : 50, 216, 200};
        return 2;
    default:
        pieces[0] = {highlight ? 245 : 0, 266, 0};
        return 1;
    }
}

bool MouseInside(const EditorButton& b, int mx, int my) {
    // Strict comparisons: a pointer exactly on an edge is not inside.
    return b.x < mx && mx < b.x + b.width && b.y < my && my < b.y + b.height;
}

void DrawPlate(const EditorButton& b, int sourceY, bool highlight, int dx, int dy) {
    PlatePiece pieces[2];
    // dx and dy shift the whole plate; the flicker passes 1, -1 so the highlight lands one pixel
    // right and one up.
    int count = PlatePieces(b.plateStyle, highlight, pieces);
    for (int i = 0; i < count; ++i)
        DrawImageRegion(b.x + pieces[i].offsetX + dx, b.y + dy, pieces[i].sourceX, sourceY, pieces[i].width,
                        PlateHeight, SceneImage[ImgMenuFrames], 1, 0);
}

void DrawButton(const EditorButton& b) {
    uint32_t labelColour = MakeColour(9, 176, 254);
    if (!b.enabled) SetDrawBrightness(128, 128, 128);
    DrawPlate(b, b.hovered ? HoveredPlateRow : PlateRow, false, 0, 0);
    DrawText(b.x + 55, b.y + 10, b.label.c_str(), labelColour);
    if (!b.enabled) SetDrawBrightness(255, 255, 255);
    if (!b.hovered) return;
    // The hovered plate flickers and its label glows.
    SetBlendMode(BlendAdd, 96);
    // The pass count comes from Random on every frame, so the stacked additive passes change
    // brightness from frame to frame, which makes the flicker.
    for (int n = Random(4) + 1; n > 0; --n) DrawPlate(b, HighlightRow, true, 1, -1);
    SetBlendMode(BlendAdd, 144);
    DrawText(b.x + 55, b.y + 10, b.label.c_str(), labelColour);
    SetBlendMode(BlendOpaque, 0);
}

}  // namespace

void AddButton(StageEditor& editor, int id, const char* label, int x, int y, int width, int height,
               int plateStyle, bool enabled) {
    editor.buttons.push_back({id, label, x, y, width, height, static_cast<uint8_t>(plateStyle), enabled, false});
}

void HoverAndDrawButtons(StageEditor& editor) {
    for (EditorButton& b : editor.buttons) {
        // Disabled buttons and a pointer outside the window never count as hovered. When buttons
        // overlap, the last hovered one in the list sets the id; the caller resets the id before
        // this runs.
        b.hovered = b.enabled && editor.mouseInWindow && MouseInside(b, editor.mouseX, editor.mouseY);
        if (b.hovered) editor.hoveredId = b.id;
        DrawButton(b);
    }
}
