// Sampling one screen row of a turned, scaled image: which screen pixels of
// the row fall inside the image and which source pixel each shows. The scalar
// reference in compositor_blits.cpp decides pixel by pixel; the fast sampler
// here does the same arithmetic eight pixels at a time (AVX2, when the CPU has
// it), operation for operation in the same order, so both pick the same
// source pixels bit for bit.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/compositor.h"

namespace platform_internal {

// Destination pixels are sampled a hair above and left of their centres, so
// that samples falling exactly on a source pixel edge (odd sizes, right
// angles) always land on the same side, whatever the rounding of sin and cos.
constexpr double SampleNudge = 1.0 / 4096;

struct RotatedMapping {
    double centreX, centreY;
    double cosA, sinA, inverseScale;
    double halfWidth, halfHeight;
    // How u and v change from one screen column to the next, and their
    // inverses: where a screen row crosses the image.
    double uSlope, vSlope, uSlopeInverse, vSlopeInverse;
};

// The source pixel under screen pixel (x, y), mapped with the doubles exactly
// as the sampler computes them: u across, v down the image.
inline void RotatedSourcePoint(const RotatedMapping& m, int64_t x, int64_t y, double* u, double* v) {
    const double px = static_cast<double>(x) + (0.5 - SampleNudge) - m.centreX;
    const double py = static_cast<double>(y) + (0.5 - SampleNudge) - m.centreY;
    *u = (px * m.cosA + py * m.sinA) * m.inverseScale + m.halfWidth;
    *v = (py * m.cosA - px * m.sinA) * m.inverseScale + m.halfHeight;
}

// The span arithmetic below is inlined into the fast sampler's row loop too.

// A half-open range of screen columns.
struct ColumnSpan {
    int64_t begin;
    int64_t end;
    bool Empty() const { return begin >= end; }
};

// A real screen coordinate as a column or row index clamped to [-1, limit].
inline __attribute__((always_inline)) int64_t ClampToScreenSpan(double value, int64_t limit) {
    if (!(value > -1.0)) return -1;
    if (value > static_cast<double>(limit)) return limit;
    return static_cast<int64_t>(value);
}

// The real t with 0 <= slope * t + offset < limit, as [low, high]; inverse
// is 1 / slope. Multiplying by it may be an ulp off the quotient, far inside
// the pixel the caller widens the span by.
inline __attribute__((always_inline)) void SolveSpan(double slope, double inverse, double offset, double limit, double* low, double* high) {
    if (std::fabs(slope) < 1e-12) {
        const bool inside = offset >= 0.0 && offset < limit;
        *low = inside ? -HUGE_VAL : HUGE_VAL;
        *high = inside ? HUGE_VAL : -HUGE_VAL;
        return;
    }
    const double a = -offset * inverse, b = (limit - offset) * inverse;
    *low = std::min(a, b);
    *high = std::max(a, b);
}

// The real t (a screen column's offset from the centre) where row y crosses
// the image shrunk by `margin` on every side, as [low, high].
inline __attribute__((always_inline)) bool RowSpanInside(const RotatedMapping& m, int64_t y, const ImageView& image, double margin, double* low,
                          double* high) {
    const double py = static_cast<double>(y) + (0.5 - SampleNudge) - m.centreY;
    double uLow, uHigh, vLow, vHigh;
    SolveSpan(m.uSlope, m.uSlopeInverse, py * m.sinA * m.inverseScale + m.halfWidth - margin,
              image.width - 2 * margin, &uLow, &uHigh);
    SolveSpan(m.vSlope, m.vSlopeInverse, py * m.cosA * m.inverseScale + m.halfHeight - margin,
              image.height - 2 * margin, &vLow, &vHigh);
    *low = std::max(uLow, vLow);
    *high = std::min(uHigh, vHigh);
    return *low <= *high;
}

// Screen columns of row y that may fall inside the turned image: the exact
// span of the row across the rectangle, widened by a pixel on each side for
// rounding. Whether a pixel is inside is still decided by the inside test.
inline __attribute__((always_inline)) ColumnSpan ColumnsCrossing(const RotatedMapping& m, int64_t y, const ImageView& image) {
    double low, high;
    if (!RowSpanInside(m, y, image, 0.0, &low, &high)) return {0, 0};
    const double toScreen = m.centreX - (0.5 - SampleNudge);
    return {std::max<int64_t>(ClampToScreenSpan(std::floor(low + toScreen) - 1.0, ScreenWidth), 0),
            ClampToScreenSpan(std::ceil(high + toScreen) + 2.0, ScreenWidth)};
}

// Screen columns of row y whose pixels are surely inside the image: the row's
// span across the image shrunk by a sixty-fourth of a source pixel, far more
// than the rounding of the sampler's doubles, and by a further column on
// each side for the rounding of the span itself. May be empty.
inline __attribute__((always_inline)) ColumnSpan ColumnsSurelyInside(const RotatedMapping& m, int64_t y, const ImageView& image) {
    double low, high;
    if (!RowSpanInside(m, y, image, 1.0 / 64, &low, &high)) return {0, 0};
    const double toScreen = m.centreX - (0.5 - SampleNudge);
    return {std::max<int64_t>(ClampToScreenSpan(std::ceil(low + toScreen) + 1.0, ScreenWidth), 0),
            ClampToScreenSpan(std::floor(high + toScreen), ScreenWidth)};
}

// Draws screen rows top..bottom of a turned image with the fast sampler:
// each row's one run of columns inside the image is gathered into rowBuffer
// and blended into the screen with blendRow. rowBuffer needs room for seven
// pixels past a screen row. A row whose inside pixels are not one run is
// left undrawn and listed in fallbackRows (room for every row) for the
// caller to sample pixel by pixel; returns how many were listed. Needs AVX2
// (the AVX2 row path).
int DrawRotatedRowsFast(const RotatedMapping& m, int64_t top, int64_t bottom, const ImageView& view, int64_t stride,
                        bool mirrored, ImageRowFn blendRow, const BlendSetup& setup, uint32_t* screen,
                        uint32_t* rowBuffer, int64_t* fallbackRows);

}  // namespace platform_internal
