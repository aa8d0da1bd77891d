// Drawing a script: the two portraits, the message window and its two lines.
#include "platform/platform.h"
#include "story/event_script.h"

namespace {

// The brightness used for an unfocused portrait, on all three channels.
constexpr int DimmedBrightness = 108;
constexpr int WindowTop = 380;
constexpr int TextX = 65;
constexpr int TextY[2] = {450, 480};

// dx shifts the face on screen; srcX and srcY pick the cell on the sheet; width is the cell width.
struct FacePart {
    int dx, srcX, srcY, width;
};
// A heroine portrait's face by expression: 0 plain, 1 smiling, 2 startled,
// 3 troubled, 4 angry. All are 255 pixels high; the body goes under them.
constexpr FacePart HeroineFaces[5] = {
    {0, 0, 0, 288}, {0, 270, 0, 270}, {0, 540, 0, 270}, {10, 280, 270, 270}, {0, 540, 270, 270},
};
constexpr int FaceHeight = 255;

void DrawHeroinePortrait(int image, int x, int face) {
    // A face above 4 falls back to the plain face.
    const FacePart& f = HeroineFaces[face <= 4 ? face : 0];
    DrawImageRegion(x + f.dx, 0, f.srcX, f.srcY, f.width, FaceHeight, image, 1, 0);
    // The body is drawn from source row 255 down, directly under the face.
    DrawImageRegion(x, FaceHeight, 0, FaceHeight, 288, 545, image, 1, 0);
}

void DrawPortrait(const EventScript& s, int side) {
    if (!s.picture[side]) return;
    // The variant picks the second image of a side: the right side with its variant set is drawn
    // from slot 3. Only slot side itself is tested for an image.
    int slot = side + (s.variant[side] ? 2 : 0);
    int image = s.picture[slot];
    int x = s.x[side];
    if (!s.focus[side]) SetDrawBrightness(DimmedBrightness, DimmedBrightness, DimmedBrightness);
    switch (s.pictureKind[slot]) {
    case PortraitFirstHeroine:
    case PortraitSecondHeroine:
        DrawHeroinePortrait(image, x, s.face[side]);
        break;
    case PortraitSayo:
        DrawImageRegion(x + 50, 0, 783, 0, 288, 183, image, 1, 0);
        DrawImageRegion(x - 150, 183, 0, 183, 640, 841, image, 1, 0);
        break;
    case PortraitMio:
    case PortraitHotaru:
        DrawImageRegion(x + 50, 0, 0, 0, 316, 600, image, 1, 0);
        break;
    default:
        break;
    }
    // Resetting the brightness here stops the dimming from reaching the window or the other
    // portrait.
    SetDrawBrightness(255, 255, 255);
}

void DrawWindow(const EventScript& s) {
    SetBlendMode(BlendAlpha, s.windowAlpha);
    DrawImage(0, WindowTop, s.windowImage, 1);
    SetBlendMode(BlendOpaque, 0);
}

void DrawWindowText(const EventScript& s) {
    bool dark = ScriptUsesDarkText(s.eventNumber);
    uint32_t colour = dark ? MakeColour(0, 0, 0) : MakeColour(9, 176, 254);
    for (int line = 0; line < 2; ++line) {
        SetBlendMode(BlendAlpha, s.textAlpha[line]);
        DrawText(TextX, TextY[line], s.text[line], colour);
        // Fully shown lines are drawn twice: a glow on the blue window, a
        // firmer stroke on the paper one.
        if (s.textAlpha[line] > 250) {
            if (dark) {
                SetBlendMode(BlendOpaque, 0);
            } else {
                SetBlendMode(BlendAdd, 128);
            }
            DrawText(TextX, TextY[line], s.text[line], colour);
        }
    }
    SetBlendMode(BlendOpaque, 0);
}

}  // namespace

bool ScriptUsesDarkText(int eventNumber) {
    // These events use the paper window (etc2) and black text; all others use etc1 with blue text.
    switch (eventNumber) {
    case 1: case 2: case 4: case 6: case 7: case 8: case 9:
        return true;
    default:
        return false;
    }
}

void DrawEventScript(const EventScript& s) {
    // The portraits are drawn first, so the window and its text lie over them.
    DrawPortrait(s, ScriptLeft);
    DrawPortrait(s, ScriptRight);
    DrawWindow(s);
    if (s.textShown) DrawWindowText(s);
}
