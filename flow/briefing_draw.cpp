// Drawing pieces the briefing's lists share: counts in digit images, the
// cursor bar and the mark of the chosen entry.
#include "flow/briefing_pages.h"
#include "platform/platform.h"
#include "shell/assets.h"

namespace {

void DrawDigit(int x, int y, int digit) {
    DrawImageRegion(x, y, 0, 200 + 20 * digit, 100, 20, SceneImage[ImgBriefingStr], 1, 0);
}

}  // namespace

void DrawCountDigits(int tensX, int unitsX, int y, int count) {
    if (count < 0) count = 0;
    if (count > 99) count = 99;
    if (count >= 10) DrawDigit(tensX, y, count / 10);
    DrawDigit(unitsX, y, count % 10);
}

void DrawCursorBar(int x1, int y1, int x2, int y2) {
    SetBlendMode(BlendAlpha, 96);
    DrawRect(x1, y1, x2, y2, MakeColour(255, 255, 0), 1);
    SetBlendMode(BlendOpaque, 0);
}

void DrawChosenMark(int x, int y) { DrawText(x, y - 2, "◆", MakeColour(255, 128, 128)); }
