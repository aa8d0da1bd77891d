/*
 * Draws the pause sheet's highlight glow and the menu plates that use it.
 */
#include "flow/menu_glow.h"

#include "platform/platform.h"
#include "shell/assets.h"

namespace {

// Regions of the pause sheet (patch/pause_w.png).
constexpr int PlateWidth = 228, PlateHeight = 34;
constexpr int PlateLitY = 69;
constexpr int GlowX = 249, GlowWidth = 238, GlowHeight = 30;

}  // namespace

void MenuGlow(int x, int y, int mirrored) {
    int n = Random(4);
    SetBlendMode(BlendAdd, 64);
    // Stacking the same additive strip a random number of times changes its brightness from frame
    // to frame.
    for (int i = 0; i <= n; ++i)
        DrawImageRegion(x, y, GlowX, 0, GlowWidth, GlowHeight, SceneImage[ImgPauseWindow], 1, mirrored);
    SetBlendMode(BlendOpaque, 0);
}

void DrawPauseEntry(int i, const char* label, bool highlighted) {
    // Entry 0 sits at (250, 230); each later entry moves 30 right and 40 down, so entry 2 is at
    // (310, 310).
    const int x = 250 + 30 * i, y = 230 + 40 * i;
    DrawImageRegion(x, y, 0, highlighted ? PlateLitY : 0, PlateWidth, PlateHeight,
                    SceneImage[ImgPauseWindow], 1, 0);
    if (highlighted) MenuGlow(x, y - 1, 0);
    const uint32_t blue = MakeColour(9, 176, 254);
    DrawText(x + 70, y + 8, label, blue);
    if (highlighted) {
        SetBlendMode(BlendAdd, 144);
        DrawText(x + 70, y + 8, label, blue);
        SetBlendMode(BlendOpaque, 0);
    }
}
