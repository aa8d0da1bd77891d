// The compositor's drawing rules on small hand-worked fixtures. Every test
// runs twice, once with the SSE2 row blenders and once with the scalar
// reference; fixtures are at least four pixels wide so that the SSE2 code
// really runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/compositor.h"
#include "platform/platform.h"

namespace {

using platform_internal::BackBuffer;
using platform_internal::RegisterImage;
using platform_internal::ScreenHeight;
using platform_internal::ScreenWidth;

// Every expected value in the blend cases below is worked by hand against this colour, so changing
// it means reworking each of them.
constexpr uint32_t Background = 0x6432C8;   // (100, 50, 200)

// Packs red into bits 16 to 23, green into 8 to 15 and blue into 0 to 7, leaving the top byte zero
// as the back buffer's pixels have it; for example Rgb(178, 25, 100) is 0xB21964. Nothing is
// masked, so a channel above 255 spills into the next one.
uint32_t Rgb(int r, int g, int b) { return static_cast<uint32_t>(r << 16 | g << 8 | b); }

// Reads the back buffer row by row with a stride of ScreenWidth and checks no bounds, so callers
// must keep x and y on the screen.
uint32_t PixelAt(int x, int y) { return BackBufferPixels()[y * ScreenWidth + x]; }

void FillScreen(uint32_t colour) {
    // Writes straight into the buffer rather than drawing, so the current blend mode and
    // brightness cannot change the background it lays down.
    uint32_t* pixels = BackBuffer();
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) pixels[i] = colour;
}

// A window of the back buffer as text, one string per row: '#' where the
// pixel differs from black, '.' where it is black.
std::vector<std::string> Shape(int x0, int y0, int width, int height) {
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + height; ++y) {
        std::string row;
        // Any non-zero value counts, so shapes are drawn in colour 1 and still show up as '#'.
        for (int x = x0; x < x0 + width; ++x) row += PixelAt(x, y) != 0 ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// Scans the whole screen, which lets a test prove that a draw touched nothing at all, or exactly a
// known number of pixels.
int CountNonBlack() {
    int count = 0;
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) count += BackBufferPixels()[i] != 0;
    return count;
}

// The parameter chooses the blitters: true draws with the scalar reference, false leaves the fast
// row blenders in use.
class CompositorTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Images and draw state are reset before the blitters are chosen, so each test starts with
        // no live handles and with the default blend mode and full brightness.
        platform_internal::ReleaseAllImages();
        platform_internal::ResetDrawState();
        platform_internal::UseReferenceBlitters(GetParam());
        // A black screen is what Shape, Letters and CountNonBlack treat as untouched, so this must
        // come last in the setup.
        ClearScreen();
    }
    void TearDown() override {
        platform_internal::ReleaseAllImages();
        platform_internal::ResetDrawState();
        // Puts the fast blitters back so that a reference run does not leak into tests outside
        // this suite.
        platform_internal::UseReferenceBlitters(false);
    }
};

INSTANTIATE_TEST_SUITE_P(Blitters, CompositorTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Test names end in Reference or Sse2 depending on which blitters the
                             // run used.
                             return info.param ? "Reference" : "Sse2";
                         });

// Four source pixels: alpha 0 white, opaque (32, 64, 128), half-transparent
// red, quarter-transparent green; drawn over (100, 50, 200).
const uint32_t kBlendFixture[4] = {0x00FFFFFF, 0xFF204080, 0x80FF0000, 0x4000FF00};

// One image draw: mode and param go to SetBlendMode, transparent to DrawImage, the three bright
// values to SetDrawBrightness, and expected holds the four pixels that come out at x 10 to 13 of
// row 20.
struct BlendCase {
    const char* name;
    int mode, param, transparent;
    int brightR, brightG, brightB;
    uint32_t expected[4];
};

// Expected values worked out by hand: x / 255 is rounded to nearest.
const BlendCase kBlendCases[] = {
    // a = 128: r = (255 * 128 + 100 * 127) / 255 = 177.8; a = 64: g = (255 * 64 + 50 * 191) / 255 = 101.5
    {"opaque honours alpha", BlendOpaque, 0, 1, 255, 255, 255,
     {Background, Rgb(32, 64, 128), Rgb(178, 25, 100), Rgb(75, 101, 150)}},
    {"opaque ignores alpha", BlendOpaque, 77, 0, 255, 255, 255,
     {Rgb(255, 255, 255), Rgb(32, 64, 128), Rgb(255, 0, 0), Rgb(0, 255, 0)}},
    // a' = 255 * 128 / 255 = 128, 128 * 128 / 255 = 64, 64 * 128 / 255 = 32
    {"alpha 128", BlendAlpha, 128, 1, 255, 255, 255,
     {Background, Rgb(66, 57, 164), Rgb(139, 37, 150), Rgb(87, 76, 175)}},
    // every alpha counts as 255, so every pixel blends at 128
    {"alpha 128 without source alpha", BlendAlpha, 128, 0, 255, 255, 255,
     {Rgb(178, 153, 228), Rgb(66, 57, 164), Rgb(178, 25, 100), Rgb(50, 153, 100)}},
    {"additive saturates", BlendAdd, 255, 1, 255, 255, 255,
     {Background, Rgb(132, 114, 255), Rgb(228, 50, 200), Rgb(100, 114, 200)}},
    // 32 * 128 / 255 = 16.06, 64 * 128 / 255 = 32.1, 128 * 128 / 255 = 64.25
    {"additive 128", BlendAdd, 128, 1, 255, 255, 255,
     {Background, Rgb(116, 82, 255), Rgb(164, 50, 200), Rgb(100, 82, 200)}},
    {"subtractive floors", BlendSubtract, 255, 1, 255, 255, 255,
     {Background, Rgb(68, 0, 72), Rgb(0, 50, 200), Rgb(100, 0, 200)}},
    {"subtractive param 0 leaves all", BlendSubtract, 0, 0, 255, 255, 255,
     {Background, Background, Background, Background}},
    // brightness first: red 255 * 128 / 255 = 128, then blended at a = 128: (128 * 128 + 100 * 127) / 255 = 114.05
    {"brightness then alpha", BlendOpaque, 0, 1, 128, 255, 0,
     {Background, Rgb(16, 64, 0), Rgb(114, 25, 100), Rgb(75, 101, 150)}},
    {"brightness opaque copy", BlendOpaque, 0, 0, 128, 255, 0,
     {Rgb(128, 255, 0), Rgb(16, 64, 0), Rgb(128, 0, 0), Rgb(0, 255, 0)}},
};

TEST_P(CompositorTest, ImagesBlendByModeParameterAndBrightness) {
    // The fixture is registered once and redrawn for every case; each case refills the background
    // first, so results never stack on one another.
    const int image = RegisterImage(4, 1, kBlendFixture);
    for (const BlendCase& c : kBlendCases) {
        SCOPED_TRACE(c.name);
        FillScreen(Background);
        // Trace for the alpha 128 case, pixel 1: the scaled alpha is 255 * 128 / 255 = 128, so red
        // = (32 * 128 + 100 * 127) / 255 = 65.9, which rounds to 66.
        SetBlendMode(c.mode, c.param);
        SetDrawBrightness(c.brightR, c.brightG, c.brightB);
        DrawImage(10, 20, image, c.transparent);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(PixelAt(10 + i, 20), c.expected[i]) << "pixel " << i;
        // The two neighbours prove the draw covered exactly four pixels and did not spill past
        // either end of the row.
        EXPECT_EQ(PixelAt(9, 20), Background);
        EXPECT_EQ(PixelAt(14, 20), Background);
    }
}

TEST_P(CompositorTest, ShapesAndGlyphMasksFollowTheBlendMode) {
    struct Case {
        const char* name;
        int mode, param, brightR;
        uint32_t colour, expected;
    };
    const Case cases[] = {
        // (200 * 128 + 100 * 127) / 255 = 150.2, (100 * 128 + 200 * 127) / 255 = 149.8
        {"alpha", BlendAlpha, 128, 255, Rgb(200, 0, 100), Rgb(150, 25, 150)},
        // the darkening veil: 80 * 128 / 255 = 40.2 taken from each channel
        {"subtractive", BlendSubtract, 128, 255, Rgb(80, 80, 80), Rgb(60, 10, 160)},
        {"additive", BlendAdd, 64, 255, Rgb(255, 255, 255), Rgb(164, 114, 255)},
        // red 200 * 64 / 255 = 50.2
        {"opaque with brightness", BlendOpaque, 0, 64, Rgb(200, 7, 9), Rgb(50, 7, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillScreen(Background);
        SetBlendMode(c.mode, c.param);
        SetDrawBrightness(c.brightR, 255, 255);
        // Because the far corner is left out, this rect covers x 0 to 8 on row 0 only, which is
        // exactly the range checked below.
        DrawRect(0, 0, 9, 1, c.colour, 1);
        DrawPixel(5, 5, c.colour);
        DrawLine(0, 8, 9, 8, c.colour);
        for (int x = 0; x < 9; ++x) EXPECT_EQ(PixelAt(x, 0), c.expected) << "rect x " << x;
        EXPECT_EQ(PixelAt(5, 5), c.expected);
        EXPECT_EQ(PixelAt(4, 8), c.expected);
    }

    // A glyph's coverage acts as alpha: coverage 128 of red over the background.
    platform_internal::ResetDrawState();
    FillScreen(Background);
    // Pitch 5 with width 4 means the fifth byte of each row is never read, and height 1 keeps the
    // second row of 9s out. Coverage 64 of red gives r = (255 * 64 + 100 * 191) / 255 = 138.9,
    // hence 139.
    const uint8_t mask[2 * 5] = {0, 255, 128, 64, 0, /* padding */ 9, 9, 9, 9, 9};
    platform_internal::DrawCoverageMask(30, 40, mask, 4, 1, 5, Rgb(255, 0, 0));
    EXPECT_EQ(PixelAt(30, 40), Background);
    EXPECT_EQ(PixelAt(31, 40), Rgb(255, 0, 0));
    EXPECT_EQ(PixelAt(32, 40), Rgb(178, 25, 100));
    EXPECT_EQ(PixelAt(33, 40), Rgb(139, 37, 150));
}

// What a region draw must produce, pixel by pixel from its definition: region
// column j shows source column srcX + j (srcX + width - 1 - j mirrored).
std::vector<uint32_t> ExpectedRegionDraw(const std::vector<uint32_t>& image, int imageWidth, int imageHeight,
                                         int x, int y, int srcX, int srcY, int width, int height,
                                         bool mirrored) {
    // Starts all zero to match a cleared screen; everything the draw must not reach stays black.
    std::vector<uint32_t> screen(static_cast<size_t>(ScreenWidth) * ScreenHeight, 0);
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            const int sx = mirrored ? srcX + width - 1 - j : srcX + j;
            const int sy = srcY + i;
            const int dx = x + j, dy = y + i;
            // Source and screen bounds are tested one pixel at a time, so a column clipped on
            // either side never shifts its neighbours.
            if (sx < 0 || sx >= imageWidth || sy < 0 || sy >= imageHeight) continue;
            if (dx < 0 || dx >= ScreenWidth || dy < 0 || dy >= ScreenHeight) continue;
            screen[static_cast<size_t>(dy) * ScreenWidth + dx] =
                image[static_cast<size_t>(sy) * imageWidth + sx] & 0xFFFFFF;
        }
    }
    return screen;
}

TEST_P(CompositorTest, RegionsAreClippedToScreenAndImage) {
    constexpr int W = 9, H = 5;
    std::vector<uint32_t> pixels(W * H);
    // With i + 1 at most 45 the channels reach 45, 90 and 135, so no channel carries into the
    // next, every pixel is distinct and none is black.
    for (int i = 0; i < W * H; ++i) pixels[i] = 0xFF000000u | static_cast<uint32_t>(0x010203 * (i + 1));
    const int image = RegisterImage(W, H, pixels.data());

    struct Case {
        int x, y, srcX, srcY, width, height;
    };
    // The bottom edge case draws rows 597 to 601, leaving three visible; the right edge case draws
    // columns 795 to 803, leaving five.
    const Case cases[] = {
        {-3, 10, 0, 0, W, H},            // left edge
        {795, 10, 0, 0, W, H},           // right edge
        {10, -2, 0, 0, W, H},            // top edge
        {10, 597, 0, 0, W, H},           // bottom edge
        {-4, -4, 0, 0, W, H},            // top-left corner
        {796, 598, 0, 0, W, H},          // bottom-right corner
        {20, 20, -2, -1, 7, 4},          // region starting left of and above the image
        {20, 20, 5, 3, 8, 6},            // region running past the right and bottom
        {-2, 20, -3, 0, 15, 2},          // both at once
        {20, 20, 9, 0, 3, 3},            // region wholly outside the image
        {800, 20, 0, 0, W, H},           // wholly off screen
        {20, 20, 1, 1, 0, 3},            // empty region
    };
    for (bool mirrored : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "at (" << c.x << ", " << c.y << ") region (" << c.srcX << ", "
                                            << c.srcY << ", " << c.width << ", " << c.height << ") mirrored "
                                            << mirrored);
            // The expected screen assumes black everywhere the draw does not reach, so each case
            // starts again from a cleared screen.
            ClearScreen();
            DrawImageRegion(c.x, c.y, c.srcX, c.srcY, c.width, c.height, image, 1, mirrored);
            const std::vector<uint32_t> expected =
                ExpectedRegionDraw(pixels, W, H, c.x, c.y, c.srcX, c.srcY, c.width, c.height, mirrored);
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), BackBufferPixels()));
        }
    }
}

TEST_P(CompositorTest, MirroredRegionReadsRightToLeft) {
    const uint32_t row[6] = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006};
    const int image = RegisterImage(6, 1, row);
    // Source columns 1 to 4 hold values 2 to 5. Mirrored, column j reads 1 + 4 - 1 - j = 4 - j.
    // Transparent is 0, so alpha plays no part, and the back buffer keeps only the low value.
    DrawImageRegion(0, 0, 1, 0, 4, 1, image, 0, 1);
    EXPECT_EQ(PixelAt(0, 0), 5u);
    EXPECT_EQ(PixelAt(1, 0), 4u);
    EXPECT_EQ(PixelAt(2, 0), 3u);
    EXPECT_EQ(PixelAt(3, 0), 2u);
    EXPECT_EQ(PixelAt(4, 0), 0u);
}

TEST_P(CompositorTest, HandlesThatNoLongerHoldAnImageDrawNothing) {
    const uint32_t white[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    // A zero width and a null pixel pointer are both refused with -1 rather than giving a handle.
    EXPECT_EQ(RegisterImage(0, 4, white), -1);
    EXPECT_EQ(RegisterImage(4, 1, nullptr), -1);

    const int first = RegisterImage(2, 2, white);
    ASSERT_GT(first, 0);
    DeleteImage(first);
    const int second = RegisterImage(4, 1, white);   // may reuse the freed slot
    ASSERT_GT(second, 0);
    // Even if the slot is reused, the stale handle must not reach the new image; the draws below
    // depend on this.
    EXPECT_NE(second, first);

    // Preset to 7 so that the successful call is seen to write the real size.
    int width = 7, height = 7;
    EXPECT_EQ(GetImageSize(first, &width, &height), -1);
    EXPECT_EQ(GetImageSize(second, &width, &height), 0);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 1);

    // Covers -1, 0 (never a valid handle, since every good one is greater than 0), a deleted
    // handle and one that was never issued.
    for (int handle : {-1, 0, first, second + 1}) {
        DrawImage(0, 0, handle, 0);
        DrawImageRegion(0, 0, 0, 0, 2, 2, handle, 0, 0);
        DrawImageStretched(0, 0, 50, 50, handle, 0);
        DrawImageRotated(20, 20, 2.0, 0.3, handle, 0, 0);
    }
    EXPECT_EQ(CountNonBlack(), 0);

    platform_internal::ReleaseAllImages();
    // After ReleaseAllImages even the handle that was live draws nothing.
    DrawImage(0, 0, second, 0);
    EXPECT_EQ(CountNonBlack(), 0);
}

TEST_P(CompositorTest, RectanglesLeaveOutTheFarCorner) {
    // Columns 2 to 5 and rows 1 to 3 are drawn: x2 and y2 themselves are excluded.
    DrawRect(2, 1, 6, 4, Rgb(1, 1, 1), 1);
    EXPECT_EQ(Shape(0, 0, 8, 6), (std::vector<std::string>{
                                     "........",
                                     "..####..",
                                     "..####..",
                                     "..####..",
                                     "........",
                                     "........",
                                 }));
    ClearScreen();
    DrawRect(2, 1, 7, 5, Rgb(1, 1, 1), 0);
    DrawRect(9, 9, 9, 12, Rgb(1, 1, 1), 1);   // no width: nothing
    EXPECT_EQ(Shape(0, 0, 8, 6), (std::vector<std::string>{
                                     "........",
                                     "..#####.",
                                     "..#...#.",
                                     "..#...#.",
                                     "..#####.",
                                     "........",
                                 }));
    // The outline has 5 + 2 + 2 + 5 = 14 pixels, so this count also proves the zero-width rect at
    // (9, 9) drew nothing.
    EXPECT_EQ(CountNonBlack(), 14);
}

// In additive mode a pixel drawn twice would come out at twice the amount.
TEST_P(CompositorTest, ShapesCoverEachPixelOnce) {
    // Adding 40 over black gives 40 once and 80 on a second hit, so any pixel that is neither 0
    // nor grey shows an overlap.
    SetBlendMode(BlendAdd, 255);
    const uint32_t grey = Rgb(40, 40, 40);
    // A one pixel wide frame has both vertical sides in one column, and the two pixels high frame
    // has touching top and bottom rows, which is where double cover would appear.
    DrawRect(10, 10, 11, 20, grey, 0);          // one pixel wide frame
    DrawRect(20, 10, 30, 12, grey, 0);          // two pixels high frame
    DrawCircle(100, 100, 17, grey, 0);
    DrawCircle(200, 100, 23, grey, 1);
    DrawLine(300, 50, 390, 81, grey, 5);
    DrawLine(300, 150, 331, 240, grey, 4);
    DrawLine(400, 50, 450, 90, grey);
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) {
        const uint32_t p = BackBufferPixels()[i];
        ASSERT_TRUE(p == 0 || p == grey) << "pixel " << i % ScreenWidth << ", " << i / ScreenWidth;
    }
}

TEST_P(CompositorTest, LinesAndCircles) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to a plain function pointer.
        void (*draw)();
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"shallow line stops before its end point", [] { DrawLine(1, 1, 5, 3, 1); },
         {".......", ".#.....", "..##...", "....#..", ".......", "......."}},
        {"drawn backwards", [] { DrawLine(5, 1, 1, 1, 1); },
         {".......", "..####.", ".......", ".......", ".......", "......."}},
        {"steep line", [] { DrawLine(2, 0, 3, 5, 1); },
         {"..#....", "..#....", "..#....", "...#...", "...#...", "......."}},
        {"thick horizontal band", [] { DrawLine(1, 2, 6, 2, 1, 2); },
         {".......", ".#####.", ".#####.", ".......", ".......", "......."}},
        {"thick vertical band", [] { DrawLine(2, 0, 2, 4, 1, 3); },
         {".###...", ".###...", ".###...", ".###...", ".......", "......."}},
        {"circle outline", [] { DrawCircle(3, 2, 2, 1, 0); },
         {"..###..", ".#...#.", ".#...#.", ".#...#.", "..###..", "......."}},
        {"filled circle", [] { DrawCircle(3, 2, 2, 1, 1); },
         {"..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."}},
        {"circle of radius 0 is its centre", [] { DrawCircle(3, 2, 0, 1, 0); },
         {".......", ".......", "...#...", ".......", ".......", "......."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScreen();
        c.draw();
        EXPECT_EQ(Shape(0, 0, 7, 6), c.expected);
    }
}

TEST_P(CompositorTest, ShapesFarOffScreenAreClipped) {
    // The line spans the full width of row 5 however far its ends lie off screen.
    DrawLine(-100000, 5, 100000, 5, Rgb(1, 1, 1));
    // With the far corner excluded, the outline covers rows 0 and 1, and its sides at -5000 and
    // 4999 fall off screen, so row 2 must stay black.
    DrawRect(-5000, 0, 5000, 2, Rgb(1, 1, 1), 0);     // only its top and bottom rows show
    // The top lies at 10500 - 9990 = 510; at x 200 the circle's edge sits at about 10500 - 9988 =
    // 512, so (200, 510) stays black.
    DrawCircle(400, 10500, 9990, Rgb(1, 1, 1), 1);    // only its top peeks in, from row 510
    DrawPixel(-1, 300, Rgb(9, 9, 9));                 // would wrap onto the row above
    DrawPixel(800, 300, Rgb(9, 9, 9));                // would wrap onto the row below
    for (int x = 0; x < ScreenWidth; ++x) {
        ASSERT_NE(PixelAt(x, 5), 0u);
        ASSERT_NE(PixelAt(x, 0), 0u);
        ASSERT_NE(PixelAt(x, 1), 0u);
        ASSERT_EQ(PixelAt(x, 2), 0u);
    }
    EXPECT_NE(PixelAt(400, 510), 0u);
    EXPECT_EQ(PixelAt(400, 509), 0u);
    EXPECT_EQ(PixelAt(200, 510), 0u);
    // These two would be the landing places if the off-screen pixels wrapped around the row.
    EXPECT_EQ(PixelAt(799, 299), 0u);
    EXPECT_EQ(PixelAt(0, 301), 0u);
}

// Letters stand for the pixels of the images below; '.' is untouched.
std::vector<std::string> Letters(int x0, int y0, int width, int height) {
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + height; ++y) {
        std::string row;
        for (int x = x0; x < x0 + width; ++x) {
            const uint32_t p = PixelAt(x, y);
            // Only the low byte is read, so this decodes just the LetterImage pixels: 1 gives 'a'.
            row += p == 0 ? '.' : static_cast<char>('a' + (p & 0xFF) - 1);
        }
        rows.push_back(row);
    }
    return rows;
}

// Pixel colours 1, 2, 3, ... read as the letters a, b, c, ...
std::vector<uint32_t> LetterImage(int count) {
    std::vector<uint32_t> pixels;
    // Opaque, with the value in the blue byte, so the count must stay within 26 to keep to
    // letters.
    for (int i = 1; i <= count; ++i) pixels.push_back(0xFF000000u | static_cast<uint32_t>(i));
    return pixels;
}

TEST_P(CompositorTest, StretchedImagesSampleNearestPixelCentres) {
    const std::vector<uint32_t> square = LetterImage(4);   // ab / cd
    const int image2x2 = RegisterImage(2, 2, square.data());
    // Four columns are filled from two and three rows from two. Row centres 0.5, 1.5 and 2.5 scale
    // by 2/3 to 0.33, 1.0 and 1.67, which picks source rows 0, 1 and 1.
    DrawImageStretched(1, 1, 5, 4, image2x2, 0);
    EXPECT_EQ(Letters(0, 0, 6, 5), (std::vector<std::string>{
                                       "......",
                                       ".aabb.",
                                       ".ccdd.",
                                       ".ccdd.",
                                       "......",
                                   }));
    ClearScreen();
    const std::vector<uint32_t> row = LetterImage(3);   // abc
    const int image3x1 = RegisterImage(3, 1, row.data());
    DrawImageStretched(0, 0, 5, 1, image3x1, 0);
    // Centres 0.5 and 1.5 scale by 1.5 to 0.75 and 2.25, which picks columns 0 and 2, giving a and
    // c.
    DrawImageStretched(0, 1, 2, 2, image3x1, 0);    // shrunk: the pixels under the two centres
    // Five columns from three pick 0, 0, 1, 2 and 2; only the last two fall on screen, giving cc.
    DrawImageStretched(-3, 2, 2, 3, image3x1, 0);   // clipped on the left
    DrawImageStretched(4, 3, 2, 4, image3x1, 0);    // inverted: nothing
    EXPECT_EQ(Letters(0, 0, 5, 4), (std::vector<std::string>{
                                       "aabcc",
                                       "ac...",
                                       "cc...",
                                       ".....",
                                   }));
}

TEST_P(CompositorTest, RotatedImagesTurnClockwiseAboutTheirCentre) {
    const std::vector<uint32_t> tall = LetterImage(6);   // 2 x 3: ab / cd / ef
    const int image = RegisterImage(2, 3, tall.data());
    const double quarter = 3.14159265358979 / 2;
    struct Case {
        const char* name;
        double scale, angle;
        int mirrored;
        // The window's letter rows are y 7 to 12, with the turn centre at offset (3, 3).
        std::vector<std::string> expected;   // the 6 x 6 window at (7, 7); centre (10, 10)
    };
    const Case cases[] = {
        {"unturned", 1.0, 0.0, 0, {"......", "......", "..ab..", "..cd..", "..ef..", "......"}},
        {"quarter turn", 1.0, quarter, 0, {"......", "......", "..eca.", "..fdb.", "......", "......"}},
        {"quarter turn back", 1.0, -quarter, 0, {"......", "......", "..bdf.", "..ace.", "......", "......"}},
        {"half turn", 1.0, 2 * quarter, 0, {"......", "......", "..fe..", "..dc..", "..ba..", "......"}},
        {"mirrored, then turned", 1.0, quarter, 1, {"......", "......", "..fdb.", "..eca.", "......", "......"}},
        {"doubled", 2.0, 0.0, 0, {".aabb.", ".aabb.", ".ccdd.", ".ccdd.", ".eeff.", ".eeff."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScreen();
        DrawImageRotated(10, 10, c.scale, c.angle, image, 0, c.mirrored);
        EXPECT_EQ(Letters(7, 7, 6, 6), c.expected);
    }

    // An odd-sized square stays centred on its pixel at any quarter turn.
    const std::vector<uint32_t> nine = LetterImage(9);
    const int square = RegisterImage(3, 3, nine.data());
    ClearScreen();
    // Three quarters clockwise is one quarter back, so the top row abc becomes the left column
    // read upwards, and e stays on (10, 10).
    DrawImageRotated(10, 10, 1.0, 3 * quarter, square, 0, 0);
    EXPECT_EQ(Letters(8, 8, 4, 4), (std::vector<std::string>{"....", ".cfi", ".beh", ".adg"}));
}

TEST_P(CompositorTest, RotatedImagesAreClippedAndHonourAlpha) {
    std::vector<uint32_t> pixels(16 * 16, 0xFF0000FFu);
    // The diagonal is red but has alpha 0, so with transparency on it must vanish and never blend
    // in.
    for (int i = 0; i < 16; ++i) pixels[i * 16 + i] = 0x00FF0000;   // a transparent diagonal
    const int image = RegisterImage(16, 16, pixels.data());
    DrawImageRotated(0, 0, 3.0, 0.7, image, 1, 0);
    // A second draw at the opposite corner, mirrored and turned the other way, tests clipping on
    // the right and bottom edges.
    DrawImageRotated(799, 599, 3.0, -2.0, image, 1, 1);
    int blue = 0, other = 0;
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) {
        const uint32_t p = BackBufferPixels()[i];
        blue += p == 0xFF;
        // Since the image's alpha is only 0 or 255, any pixel other than black or pure blue would
        // show a partial blend or a red leak.
        other += p != 0 && p != 0xFF;
    }
    EXPECT_GT(blue, 300);
    EXPECT_EQ(other, 0);
    // The turn centre falls on image pixel (8, 8), which lies on the transparent diagonal at any
    // angle.
    EXPECT_EQ(PixelAt(0, 0), 0u);   // on the diagonal through the centre
}

TEST_P(CompositorTest, ClearScreenAndColours) {
    FillScreen(Rgb(1, 2, 3));
    ClearScreen();
    EXPECT_EQ(CountNonBlack(), 0);
    EXPECT_EQ(MakeColour(0x12, 0x34, 0x56), 0x123456u);
    // Both accessors give the same storage, which FillScreen, writing through one, and PixelAt,
    // reading through the other, depend on.
    EXPECT_EQ(BackBufferPixels(), BackBuffer());
}

}  // namespace
