// Rectangles, lines, circles and single pixels. Every shape is cut into
// horizontal spans, each pixel covered exactly once, and the spans go through
// the fill-row blenders, so blend modes and brightness apply to shapes the
// same way as to images and a translucent shape never darkens its own pixels
// twice.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "platform/compositor.h"
#include "platform/platform.h"

namespace platform_internal {
namespace {

// Lines and circles farther out than this are not drawn; it keeps every
// product below in exact 64-bit (and exact double) range.
constexpr int64_t MaxShapeCoordinate = int64_t{1} << 20;
constexpr int MaxCircleRadius = 1 << 16;
constexpr int MaxLineThickness = 1024;

bool InShapeRange(int64_t v) { return v >= -MaxShapeCoordinate && v <= MaxShapeCoordinate; }

struct Range {
    int64_t begin;
    int64_t end;
};

int64_t CeilDiv(int64_t a, int64_t b) {   // b > 0
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// The integers r with lo <= k * r + m < hi.
Range SolveLinear(int64_t k, int64_t m, int64_t lo, int64_t hi) {
    constexpr int64_t Far = int64_t{1} << 40;
    if (k == 0) return (lo <= m && m < hi) ? Range{-Far, Far} : Range{0, 0};
    if (k > 0) return {CeilDiv(lo - m, k), CeilDiv(hi - m, k)};
    return {1 - CeilDiv(hi - m, -k), 1 - CeilDiv(lo - m, -k)};
}

// Collects the pixels of a thin line into horizontal runs, so that a shallow
// line is blended a run at a time rather than a pixel at a time.
class RunCollector {
public:
    RunCollector(uint32_t colour, const BlendSetup& setup) : colour_(colour), setup_(setup) {}
    ~RunCollector() { Flush(); }
    void Add(int64_t x, int64_t y) {
        if (open_ && y == y_ && (x == begin_ - 1 || x == end_)) {
            begin_ = std::min(begin_, x);
            end_ = std::max(end_, x + 1);
            return;
        }
        Flush();
        open_ = true;
        y_ = y;
        begin_ = x;
        end_ = x + 1;
    }

private:
    void Flush() {
        if (open_) FillScreenSpan(begin_, end_, y_, colour_, setup_);
        open_ = false;
    }
    uint32_t colour_;
    BlendSetup setup_;
    bool open_ = false;
    int64_t y_ = 0, begin_ = 0, end_ = 0;
};

// Bresenham's line in closed form: step k along the major axis moves the
// minor axis by round-half-up(k * minor / major). Only the steps whose major
// coordinate is on screen are visited, however long the line.
void DrawThinLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t colour, const BlendSetup& setup) {
    const int64_t dx = x2 - x1, dy = y2 - y1;
    const int64_t steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0) return;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int64_t majorStart = xMajor ? x1 : y1;
    const int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int64_t minorStart = xMajor ? y1 : x1;
    const int64_t minorDelta = xMajor ? dy : dx;
    const int64_t minorSign = minorDelta < 0 ? -1 : 1;
    const int64_t majorLimit = xMajor ? ScreenWidth : ScreenHeight;

    // Steps k with 0 <= majorStart + majorSign * k < majorLimit.
    const Range visible = SolveLinear(majorSign, majorStart, 0, majorLimit);
    RunCollector runs(colour, setup);
    for (int64_t k = std::max<int64_t>(visible.begin, 0); k < std::min(visible.end, steps); ++k) {
        const int64_t major = majorStart + majorSign * k;
        const int64_t minor = minorStart + minorSign * ((2 * k * std::abs(minorDelta) + steps) / (2 * steps));
        if (xMajor) runs.Add(major, minor);
        else runs.Add(minor, major);
    }
}

// A thick line is the band of the given width centred on the segment: the
// pixels whose centre lies at 0 <= t < length along the segment and at
// -width / 2 <= d < width / 2 across it (relative to the first end point's
// centre). Solved row by row in integers; only the band's half width is real.
void DrawThickLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int thickness, uint32_t colour,
                   const BlendSetup& setup) {
    const int64_t dx = x2 - x1, dy = y2 - y1;
    const int64_t lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0) return;
    // Across the segment: e = 2 * (ry * dx - rx * dy) is d * 2 * length.
    const double halfBand = thickness * std::sqrt(static_cast<double>(lengthSquared));
    const int64_t acrossLo = static_cast<int64_t>(std::ceil(-halfBand));
    const int64_t acrossHi = static_cast<int64_t>(std::ceil(halfBand));
    const int64_t top = std::max<int64_t>(std::min(y1, y2) - thickness - 1, 0);
    const int64_t bottom = std::min<int64_t>(std::max(y1, y2) + thickness + 1, ScreenHeight - 1);
    for (int64_t y = top; y <= bottom; ++y) {
        const int64_t ry = y - y1;
        const Range along = SolveLinear(dx, dy * ry, 0, lengthSquared);
        const Range across = SolveLinear(-2 * dy, 2 * dx * ry, acrossLo, acrossHi);
        const int64_t begin = std::max(along.begin, across.begin);
        const int64_t end = std::min(along.end, across.end);
        if (begin < end) FillScreenSpan(x1 + begin, x1 + end, y, colour, setup);
    }
}

// Half widths of a midpoint circle's rows 0..radius, and its outline points.
// The midpoint walk visits one octant; the other seven are mirror images.
template <typename PointFn>
void WalkMidpointOctant(int radius, PointFn&& point) {
    int x = radius, y = 0, error = 1 - radius;
    while (x >= y) {
        point(x, y);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}

void DrawCircleOutline(int64_t cx, int64_t cy, int radius, uint32_t colour, const BlendSetup& setup) {
    WalkMidpointOctant(radius, [&](int x, int y) {
        // The eight mirror images of (x, y), each drawn once even where they
        // coincide (on the axes and on the diagonals).
        const int64_t points[8][2] = {{x, y}, {-x, y}, {x, -y}, {-x, -y}, {y, x}, {-y, x}, {y, -x}, {-y, -x}};
        for (int i = 0; i < 8; ++i) {
            bool seen = false;
            for (int j = 0; j < i && !seen; ++j)
                seen = points[j][0] == points[i][0] && points[j][1] == points[i][1];
            if (!seen) FillScreenSpan(cx + points[i][0], cx + points[i][0] + 1, cy + points[i][1], colour, setup);
        }
    });
}

void DrawFilledCircle(int64_t cx, int64_t cy, int radius, uint32_t colour, const BlendSetup& setup) {
    static std::vector<int> halfWidths;
    halfWidths.assign(static_cast<std::size_t>(radius) + 1, 0);
    WalkMidpointOctant(radius, [&](int x, int y) {
        halfWidths[y] = std::max(halfWidths[y], x);
        halfWidths[x] = std::max(halfWidths[x], y);
    });
    const int64_t top = std::max<int64_t>(cy - radius, 0);
    const int64_t bottom = std::min<int64_t>(cy + radius, ScreenHeight - 1);
    for (int64_t y = top; y <= bottom; ++y) {
        const int64_t half = halfWidths[static_cast<std::size_t>(std::abs(y - cy))];
        FillScreenSpan(cx - half, cx + half + 1, y, colour, setup);
    }
}

}  // namespace
}  // namespace platform_internal

using namespace platform_internal;

// Filled: [x1, x2) x [y1, y2). Unfilled: the one-pixel frame just inside that
// rectangle. Corners given the other way round describe the same rectangle.
void DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int filled) {
    const int64_t left = std::min(x1, x2), right = std::max(x1, x2);
    const int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left == right || top == bottom) return;
    const BlendSetup setup = CurrentBlendSetup(false);
    if (filled) {
        const int64_t firstRow = std::max<int64_t>(top, 0);
        const int64_t endRow = std::min<int64_t>(bottom, ScreenHeight);
        for (int64_t y = firstRow; y < endRow; ++y) FillScreenSpan(left, right, y, colour, setup);
        return;
    }
    FillScreenSpan(left, right, top, colour, setup);
    if (bottom - 1 > top) FillScreenSpan(left, right, bottom - 1, colour, setup);
    const int64_t firstRow = std::max<int64_t>(top + 1, 0);
    const int64_t endRow = std::min<int64_t>(bottom - 1, ScreenHeight);
    for (int64_t y = firstRow; y < endRow; ++y) {
        FillScreenSpan(left, left + 1, y, colour, setup);
        if (right - 1 > left) FillScreenSpan(right - 1, right, y, colour, setup);
    }
}

// From (x1, y1) up to but not including (x2, y2). Thickness 1 (or less) is a
// Bresenham line; thicker lines are bands of that width.
void DrawLine(int x1, int y1, int x2, int y2, uint32_t colour, int thickness) {
    if (!InShapeRange(x1) || !InShapeRange(y1) || !InShapeRange(x2) || !InShapeRange(y2)) return;
    const BlendSetup setup = CurrentBlendSetup(false);
    if (thickness <= 1) DrawThinLine(x1, y1, x2, y2, colour, setup);
    else DrawThickLine(x1, y1, x2, y2, std::min(thickness, MaxLineThickness), colour, setup);
}

// Midpoint circle of the given radius around (x, y); filled circles are the
// spans between the outline's left and right points of each row.
void DrawCircle(int x, int y, int radius, uint32_t colour, int filled) {
    if (radius < 0 || radius > MaxCircleRadius || !InShapeRange(x) || !InShapeRange(y)) return;
    const BlendSetup setup = CurrentBlendSetup(false);
    if (filled) DrawFilledCircle(x, y, radius, colour, setup);
    else DrawCircleOutline(x, y, radius, colour, setup);
}

void DrawPixel(int x, int y, uint32_t colour) {
    FillScreenSpan(x, int64_t{x} + 1, y, colour, CurrentBlendSetup(false));
}
