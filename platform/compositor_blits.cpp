// Drawing images and glyph masks: clipping to the screen and to the image,
// then handing rows to the row blenders. Stretched and rotated images, and
// glyph masks, are first gathered into a row of source pixels so that they go
// through the same blenders as everything else.
#include <algorithm>
#include <cmath>

#include "platform/compositor.h"
#include "platform/platform.h"
#include "platform/rotated_rows.h"

namespace platform_internal {
namespace {

// A half-open range of integers.
struct Range {
    int64_t begin;
    int64_t end;
    bool Empty() const { return begin >= end; }
};

Range Intersect(Range a, Range b) { return {std::max(a.begin, b.begin), std::min(a.end, b.end)}; }

uint32_t* ScreenRow(int64_t y) { return BackBuffer() + y * ScreenWidth; }

// Gathered source pixels of one clipped row; never wider than the screen.
// The turned-image sampler stores whole groups of eight, so up to seven
// pixels past a row's end are written too.
uint32_t gRowBuffer[ScreenWidth + 8];

// The region's column j (0..width-1) shows source column srcX + j, or
// srcX + width - 1 - j when mirrored; row i shows source row srcY + i.
void BlitRegion(int64_t x, int64_t y, int64_t srcX, int64_t srcY, int64_t width, int64_t height,
                const ImageView& image, bool transparent, bool mirrored) {
    if (width <= 0 || height <= 0) return;
    const Range onScreenCols = {-x, ScreenWidth - x};
    const Range inImageCols = mirrored ? Range{srcX + width - image.width, srcX + width}
                                       : Range{-srcX, image.width - srcX};
    const Range cols = Intersect(Intersect({0, width}, onScreenCols), inImageCols);
    const Range rows = Intersect(Intersect({0, height}, {-y, ScreenHeight - y}), {-srcY, image.height - srcY});
    if (cols.Empty() || rows.Empty()) return;

    const BlendSetup setup = CurrentBlendSetup(transparent && !image.opaque);
    const int64_t firstSourceCol = mirrored ? srcX + width - 1 - cols.begin : srcX + cols.begin;
    const uint32_t* src = image.pixels + (srcY + rows.begin) * image.width + firstSourceCol;
    ActiveRowBlenders().imageRows(ScreenRow(y + rows.begin) + x + cols.begin, ScreenWidth, src, image.width,
                                  static_cast<int>(cols.end - cols.begin), static_cast<int>(rows.end - rows.begin),
                                  mirrored ? -1 : 1, setup);
}

// Nearest-neighbour source index of destination cell i when `destSize` cells
// show `sourceSize` pixels: the pixel under the cell's centre.
int64_t NearestSource(int64_t i, int64_t sourceSize, int64_t destSize) {
    return (2 * i + 1) * sourceSize / (2 * destSize);
}

// Source pixel under destination pixel (x, y), or false when it lies outside
// the image.
bool SourceUnder(const RotatedMapping& m, int64_t x, int64_t y, const ImageView& image, int64_t* sx,
                 int64_t* sy) {
    double u, v;
    RotatedSourcePoint(m, x, y, &u, &v);
    if (!(u >= 0.0 && u < image.width && v >= 0.0 && v < image.height)) return false;
    *sx = static_cast<int64_t>(u);
    *sy = static_cast<int64_t>(v);
    return true;
}

Range ToRange(ColumnSpan span) { return {span.begin, span.end}; }

}  // namespace

// Clipped like an image region; coverage is the alpha of each pixel.
void DrawCoverageMask(int x, int y, const uint8_t* mask, int width, int height, int pitch,
                      uint32_t colour) {
    if (mask == nullptr || width <= 0 || height <= 0 || pitch < width) return;
    const Range cols = Intersect({0, width}, {-int64_t{x}, ScreenWidth - int64_t{x}});
    const Range rows = Intersect({0, height}, {-int64_t{y}, ScreenHeight - int64_t{y}});
    if (cols.Empty() || rows.Empty()) return;
    const BlendSetup setup = CurrentBlendSetup(true);
    const ImageRowFn blendRow = ActiveRowBlenders().imageRow;
    const uint32_t rgb = colour & 0x00FFFFFFu;
    const int count = static_cast<int>(cols.end - cols.begin);
    for (int64_t i = rows.begin; i < rows.end; ++i) {
        const uint8_t* coverage = mask + i * pitch + cols.begin;
        for (int j = 0; j < count; ++j) gRowBuffer[j] = static_cast<uint32_t>(coverage[j]) << 24 | rgb;
        blendRow(ScreenRow(y + i) + x + cols.begin, gRowBuffer, count, 1, setup);
    }
}

}  // namespace platform_internal

using namespace platform_internal;

void DrawImage(int x, int y, int image, int transparent) {
    ImageView view;
    if (!FindImage(image, &view)) return;
    BlitRegion(x, y, 0, 0, view.width, view.height, view, transparent != 0, false);
}

void DrawImageRegion(int x, int y, int srcX, int srcY, int width, int height, int image,
                     int transparent, int mirrored) {
    ImageView view;
    if (!FindImage(image, &view)) return;
    BlitRegion(x, y, srcX, srcY, width, height, view, transparent != 0, mirrored != 0);
}

// The whole image scaled onto [x1, x2) x [y1, y2); an empty or inverted
// rectangle draws nothing.
void DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent) {
    ImageView view;
    if (!FindImage(image, &view)) return;
    const int64_t destWidth = int64_t{x2} - x1;
    const int64_t destHeight = int64_t{y2} - y1;
    if (destWidth <= 0 || destHeight <= 0) return;
    const Range cols = Intersect({0, destWidth}, {-int64_t{x1}, ScreenWidth - int64_t{x1}});
    const Range rows = Intersect({0, destHeight}, {-int64_t{y1}, ScreenHeight - int64_t{y1}});
    if (cols.Empty() || rows.Empty()) return;

    const BlendSetup setup = CurrentBlendSetup(transparent != 0 && !view.opaque);
    const RowBlenders& blenders = ActiveRowBlenders();
    const int count = static_cast<int>(cols.end - cols.begin);
    int sourceCols[ScreenWidth];
    for (int j = 0; j < count; ++j)
        sourceCols[j] = static_cast<int>(NearestSource(cols.begin + j, view.width, destWidth));
    // Each source row is gathered once and blended into every screen row
    // that shows it.
    for (int64_t i = rows.begin; i < rows.end;) {
        const int64_t sourceRow = NearestSource(i, view.height, destHeight);
        int64_t next = i + 1;
        while (next < rows.end && NearestSource(next, view.height, destHeight) == sourceRow) ++next;
        blenders.gatherRow(gRowBuffer, view.pixels + sourceRow * view.width, sourceCols, count);
        blenders.imageRows(ScreenRow(y1 + i) + x1 + cols.begin, ScreenWidth, gRowBuffer, 0, count,
                           static_cast<int>(next - i), 1, setup);
        i = next;
    }
}

namespace {

// The view turned and scaled about (centreX, centreY); see DrawImageRotated.
void DrawRotatedView(const ImageView& view, int centreX, int centreY, double scale, double angleRadians,
                     int transparent, int mirrored) {
    if (!(scale > 0.0) || !std::isfinite(scale) || !std::isfinite(angleRadians)) return;
    const int64_t stride = view.stride ? view.stride : view.width;

    RotatedMapping m;
    m.centreX = centreX;
    m.centreY = centreY;
    m.cosA = std::cos(angleRadians);
    m.sinA = std::sin(angleRadians);
    m.inverseScale = 1.0 / scale;
    m.halfWidth = view.width * 0.5;
    m.halfHeight = view.height * 0.5;
    m.uSlope = m.cosA * m.inverseScale;
    m.vSlope = -m.sinA * m.inverseScale;
    m.uSlopeInverse = 1.0 / m.uSlope;
    m.vSlopeInverse = 1.0 / m.vSlope;

    // Rows the turned rectangle can reach, one more on either side.
    const double reachY = (std::fabs(m.halfWidth * m.sinA) + std::fabs(m.halfHeight * m.cosA)) * scale + 1.0;
    const int64_t top = std::max<int64_t>(ClampToScreenSpan(std::floor(centreY - reachY), ScreenHeight), 0);
    const int64_t bottom = ClampToScreenSpan(std::ceil(centreY + reachY), ScreenHeight - 1);

    const BlendSetup setup = CurrentBlendSetup(transparent != 0 && !view.opaque);
    const ImageRowFn blendRow = ActiveRowBlenders().imageRow;
    // The fast sampler draws every row whose inside pixels form one run and
    // lists the others; without it every row is sampled pixel by pixel.
    int64_t rows[ScreenHeight];
    int rowCount = 0;
    if (ActiveRowPath() == RowPath::Avx2) {
        rowCount = DrawRotatedRowsFast(m, top, bottom, view, stride, mirrored != 0, blendRow, setup, BackBuffer(),
                                       gRowBuffer, rows);
    } else {
        for (int64_t y = top; y <= bottom; ++y) rows[rowCount++] = y;
    }
    for (int i = 0; i < rowCount; ++i) {
        const int64_t y = rows[i];
        const Range cols = ToRange(ColumnsCrossing(m, y, view));
        if (cols.Empty()) continue;
        // Runs of screen pixels that fall inside the image are gathered and
        // blended one run at a time.
        int64_t runStart = -1;
        int count = 0;
        for (int64_t x = cols.begin; x <= cols.end; ++x) {
            int64_t sx = 0, sy = 0;
            const bool inside = x < cols.end && SourceUnder(m, x, y, view, &sx, &sy);
            if (inside) {
                if (mirrored) sx = view.width - 1 - sx;
                if (count == 0) runStart = x;
                gRowBuffer[count++] = view.pixels[sy * stride + sx];
            } else if (count > 0) {
                blendRow(ScreenRow(y) + runStart, gRowBuffer, count, 1, setup);
                count = 0;
            }
        }
    }
}

}  // namespace

// The image centre goes to the point (centreX, centreY) between pixels, so an
// unturned image at scale 1 lands at (centreX - width / 2, centreY - height / 2).
// Each screen pixel inside the turned, scaled rectangle takes the source pixel
// under its centre (inverse mapping); mirroring flips the image before turning.
void DrawImageRotated(int centreX, int centreY, double scale, double angleRadians, int image,
                      int transparent, int mirrored) {
    ImageView view;
    if (!FindImage(image, &view)) return;
    DrawRotatedView(view, centreX, centreY, scale, angleRadians, transparent, mirrored);
}

// The same for one region of a sheet (a cell of a sprite sheet), turned about
// its own centre. The region is first clipped to the image.
void DrawImageRegionRotated(int centreX, int centreY, int srcX, int srcY, int width, int height,
                            double scale, double angleRadians, int image, int transparent, int mirrored) {
    ImageView view;
    if (!FindImage(image, &view)) return;
    const int64_t left = std::max<int64_t>(srcX, 0), top = std::max<int64_t>(srcY, 0);
    const int64_t right = std::min<int64_t>(int64_t{srcX} + width, view.width);
    const int64_t bottom = std::min<int64_t>(int64_t{srcY} + height, view.height);
    if (left >= right || top >= bottom) return;
    ImageView region = view;
    region.stride = view.width;
    region.pixels = view.pixels + top * view.width + left;
    region.width = static_cast<int>(right - left);
    region.height = static_cast<int>(bottom - top);
    DrawRotatedView(region, centreX, centreY, scale, angleRadians, transparent, mirrored);
}
