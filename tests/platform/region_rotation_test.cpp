// A cell of a sheet turns exactly like the same pixels drawn as a whole image.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/compositor.h"
#include "platform/platform.h"

namespace {

using platform_internal::RegisterImage;
using platform_internal::ScreenHeight;
using platform_internal::ScreenWidth;

std::vector<uint32_t> Screen() {
    const uint32_t* p = BackBufferPixels();
    return std::vector<uint32_t>(p, p + ScreenWidth * ScreenHeight);
}

TEST(RegionRotation, ACellTurnsLikeTheWholeImageItWasCutFrom) {
    // A 7 x 5 sheet with a distinct 3 x 4 cell at (2, 1).
    std::vector<uint32_t> sheet(7 * 5, 0xFF102030u);
    std::vector<uint32_t> cell(3 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x) {
            uint32_t pixel = 0xFF000000u | static_cast<uint32_t>((x * 60) << 16 | (y * 50) << 8 | 200);
            cell[y * 3 + x] = pixel;
            sheet[(y + 1) * 7 + x + 2] = pixel;
        }
    int sheetImage = RegisterImage(7, 5, sheet.data());
    int cellImage = RegisterImage(3, 4, cell.data());
    SetBlendMode(BlendOpaque, 0);
    struct Case {
        double scale, angle;
        int mirrored;
    } cases[] = {{1, 0, 0}, {1, 1.5707963267948966, 0}, {2, 0.7, 1}, {3, -2.1, 0}};
    for (const auto& c : cases) {
        ClearScreen();
        DrawImageRotated(100, 100, c.scale, c.angle, cellImage, 1, c.mirrored);
        auto expected = Screen();
        ClearScreen();
        DrawImageRegionRotated(100, 100, 2, 1, 3, 4, c.scale, c.angle, sheetImage, 1, c.mirrored);
        EXPECT_EQ(Screen(), expected) << "scale " << c.scale << " angle " << c.angle;
    }
    // A region reaching past the sheet is cut to the sheet.
    ClearScreen();
    DrawImageRegionRotated(50, 50, 5, 3, 10, 10, 1, 0, sheetImage, 1, 0);
    EXPECT_EQ(BackBufferPixels()[49 * ScreenWidth + 49], 0x102030u);
    DeleteImage(sheetImage);
    DeleteImage(cellImage);
}

}  // namespace
