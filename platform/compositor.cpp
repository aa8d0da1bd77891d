// The compositor: everything the game draws ends up here, in one 800 x 600
// back buffer in memory. The rules the game relies on:
//
// - Pixels are 32-bit 0x00RRGGBB; the compositor always writes a zero top
//   byte. ClearScreen fills the buffer black. Every draw is clipped to the
//   screen, and image regions are also clipped to their image: whatever lies
//   outside either is simply not drawn, the rest stays where it would be.
// - Images keep per-pixel alpha. transparent = 1 honours it; transparent = 0
//   draws every pixel as if its alpha were 255.
// - SetBlendMode(mode, param) stays in force until changed. With a the
//   source alpha times param / 255 (param counts as 255 in opaque mode):
//     0 opaque:      d = c * a / 255 + d * (255 - a) / 255, so an image drawn
//                    with transparent = 1 still blends its soft edges;
//     1 alpha blend: the same formula with the parameter applied;
//     2 additive:    d = d + c * a / 255, saturating at 255;
//     3 subtractive: d = d - c * a / 255, floored at 0.
//   Rectangles, lines, circles and pixels are sources of alpha 255; text
//   glyph masks use their coverage as alpha.
// - SetDrawBrightness(r, g, b) multiplies each drawn colour channel by
//   value / 255 before blending: images, shapes and text alike.
// - Every division by 255 is rounded to nearest with one exact integer
//   formula (Div255 in blit_rows.h), in the reference blenders and the SSE2
//   and AVX2 ones alike, so all give the same pixels bit for bit.
// - DrawImageRegion flips the region horizontally when mirrored. Stretched
//   and rotated images are sampled nearest-neighbour at pixel centres;
//   rotation is clockwise on screen for positive angles, about the image
//   centre put at (centreX, centreY).
// - Rectangles and lines leave out their far corner / end point, so shapes
//   that share an edge or a vertex never blend the shared pixels twice.
//
// Images are stored as given: straight (not premultiplied) alpha. Drawing with
// transparent = 0 needs the true colour of pixels whose alpha is below 255,
// which premultiplying would destroy, and with straight alpha the brightness
// and the blend parameter become a single multiply on the four channels.
//
// This file holds the drawing state, the back buffer and the choice of row
// blenders; compositor_images.cpp keeps the image table, compositor_blits.cpp
// draws images and glyph masks, compositor_shapes.cpp the shapes.
#include <algorithm>

#include "platform/compositor.h"
#include "platform/platform.h"

namespace platform_internal {
namespace {

alignas(64) uint32_t gBackBuffer[ScreenWidth * ScreenHeight];

int gBlendMode = BlendOpaque;
int gBlendParam = 255;
int gBrightR = 255, gBrightG = 255, gBrightB = 255;
RowPath gRowPath = RowPath::Reference;
const RowBlenders* gRowBlenders = nullptr;   // chosen on first use

int ClampByte(int value) { return std::clamp(value, 0, 255); }

}  // namespace

uint32_t* BackBuffer() { return gBackBuffer; }

void UseRowPath(RowPath path) {
    gRowPath = RowPathAvailable(path) ? path : RowPath::Sse2;
    gRowBlenders = &RowBlendersOf(gRowPath);
}

const RowBlenders& ActiveRowBlenders() {
    if (gRowBlenders == nullptr) UseRowPath(DefaultRowPath());
    return *gRowBlenders;
}

RowPath ActiveRowPath() {
    ActiveRowBlenders();
    return gRowPath;
}

void UseReferenceBlitters(bool reference) { UseRowPath(reference ? RowPath::Reference : DefaultRowPath()); }

bool UsingReferenceBlitters() { return ActiveRowPath() == RowPath::Reference; }

BlendSetup CurrentBlendSetup(bool sourceAlphaUsed) {
    BlendSetup setup;
    setup.sourceAlphaUsed = sourceAlphaUsed;
    setup.brightR = static_cast<uint8_t>(gBrightR);
    setup.brightG = static_cast<uint8_t>(gBrightG);
    setup.brightB = static_cast<uint8_t>(gBrightB);
    switch (gBlendMode) {
        case BlendAlpha:
            setup.op = BlendOp::Lerp;
            setup.alphaScale = static_cast<uint8_t>(gBlendParam);
            break;
        case BlendAdd:
            setup.op = BlendOp::Add;
            setup.alphaScale = static_cast<uint8_t>(gBlendParam);
            break;
        case BlendSubtract:
            setup.op = BlendOp::Subtract;
            setup.alphaScale = static_cast<uint8_t>(gBlendParam);
            break;
        default:
            setup.op = BlendOp::Lerp;
            setup.alphaScale = 255;
            break;
    }
    return setup;
}

void ResetDrawState() {
    gBlendMode = BlendOpaque;
    gBlendParam = 255;
    gBrightR = gBrightG = gBrightB = 255;
}

void FillScreenSpan(int64_t x0, int64_t x1, int64_t y, uint32_t colour, const BlendSetup& setup) {
    if (y < 0 || y >= ScreenHeight) return;
    x0 = std::max<int64_t>(x0, 0);
    x1 = std::min<int64_t>(x1, ScreenWidth);
    if (x0 >= x1) return;
    ActiveRowBlenders().fillRow(gBackBuffer + y * ScreenWidth + x0, static_cast<int>(x1 - x0),
                          colour & 0x00FFFFFFu, setup);
}

}  // namespace platform_internal

using namespace platform_internal;

uint32_t MakeColour(int r, int g, int b) {
    return static_cast<uint32_t>(ClampByte(r)) << 16 | static_cast<uint32_t>(ClampByte(g)) << 8 |
           static_cast<uint32_t>(ClampByte(b));
}

// Unknown modes fall back to opaque; the parameter is clamped to 0..255.
void SetBlendMode(int mode, int param) {
    gBlendMode = (mode >= BlendOpaque && mode <= BlendSubtract) ? mode : BlendOpaque;
    gBlendParam = ClampByte(param);
}

void SetDrawBrightness(int r, int g, int b) {
    gBrightR = ClampByte(r);
    gBrightG = ClampByte(g);
    gBrightB = ClampByte(b);
}

// There are no off-screen targets in this game: everything is drawn into the
// back buffer, whatever target is named.
void SetDrawTarget(int) {}

// Black through the widest fill the CPU has (whatever set draws): the same
// zeros as memset, one store for every eight pixels.
void ClearScreen() {
    const RowPath widest = RowPathAvailable(RowPath::Avx2) ? RowPath::Avx2 : RowPath::Sse2;
    RowBlendersOf(widest).fillRow(gBackBuffer, ScreenWidth * ScreenHeight, 0, BlendSetup{});
}

const uint32_t* BackBufferPixels() { return gBackBuffer; }
