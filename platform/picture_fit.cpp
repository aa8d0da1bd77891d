// Where the 800 x 600 picture sits in a window of any size, and the mapping
// between window and picture coordinates. Free of SDL so tests can check it.
#include "platform/internal.h"
#include "platform/services.h"

#include <algorithm>
#include <cstdint>

namespace platform_internal {
namespace {

// Floor division that also rounds negative quotients down.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

PictureRect FitPicture(int windowWidth, int windowHeight) {
    PictureRect r{0, 0, ScreenWidth, ScreenHeight};
    if (windowWidth <= 0 || windowHeight <= 0) return r;
    const int factor = std::min(windowWidth / ScreenWidth, windowHeight / ScreenHeight);
    if (factor >= 2) {
        // Whole pixels: every picture pixel becomes factor x factor window pixels.
        r.width = ScreenWidth * factor;
        r.height = ScreenHeight * factor;
    } else if (int64_t{windowWidth} * ScreenHeight <= int64_t{windowHeight} * ScreenWidth) {
        // No whole factor above 1 fits: as large as fits, 4:3 kept (exactly
        // 1:1 in an 800 x 600 window).
        r.width = windowWidth;
        r.height = static_cast<int>(int64_t{windowWidth} * ScreenHeight / ScreenWidth);
    } else {
        r.height = windowHeight;
        r.width = static_cast<int>(int64_t{windowHeight} * ScreenWidth / ScreenHeight);
    }
    r.x = (windowWidth - r.width) / 2;
    r.y = (windowHeight - r.height) / 2;
    return r;
}

void WindowToPicture(const PictureRect& r, int windowX, int windowY, int* x, int* y) {
    *x = static_cast<int>(FloorDiv((int64_t{windowX} - r.x) * ScreenWidth, r.width));
    *y = static_cast<int>(FloorDiv((int64_t{windowY} - r.y) * ScreenHeight, r.height));
}

void PointerToPicture(const PictureRect& r, const WindowScale& scale, int pointerX, int pointerY, int* x, int* y) {
    int64_t pixelX = pointerX, pixelY = pointerY;
    if (scale.pointsWidth > 0 && scale.pointsHeight > 0) {
        pixelX = FloorDiv(pixelX * scale.pixelsWidth, scale.pointsWidth);
        pixelY = FloorDiv(pixelY * scale.pixelsHeight, scale.pointsHeight);
    }
    WindowToPicture(r, static_cast<int>(pixelX), static_cast<int>(pixelY), x, y);
}

void PictureToWindow(const PictureRect& r, int x, int y, int* windowX, int* windowY) {
    *windowX = r.x + static_cast<int>(FloorDiv(int64_t{x} * r.width, ScreenWidth));
    *windowY = r.y + static_cast<int>(FloorDiv(int64_t{y} * r.height, ScreenHeight));
}

}  // namespace platform_internal
