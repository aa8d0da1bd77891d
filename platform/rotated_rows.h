// Sampling one screen row of a turned, scaled image: which screen pixels of
// the row fall inside the image and which source pixel each shows. The scalar
// reference in compositor_blits.cpp decides pixel by pixel; the fast sampler
// here does the same arithmetic eight pixels at a time (AVX2, when the CPU has
// it), operation for operation in the same order, so both pick the same
// source pixels bit for bit.
#pragma once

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

// Gathers, for screen row y and columns [begin, end), the source pixels of
// the one run of columns inside the image into out[0..count), and sets
// *runStart to the run's first column. out needs room for seven more
// pixels past the run (their values mean nothing). Returns count (0 when the row misses
// the image), or -1 when the row's inside pixels are not one run, in which
// case the caller samples it pixel by pixel. Columns in [interiorBegin,
// interiorEnd) lie so far inside the image that no rounding can put them out:
// their inside test is skipped. Needs AVX2 (the AVX2 row path).
int SampleRotatedRun(const RotatedMapping& m, int64_t y, int64_t begin, int64_t end, int64_t interiorBegin,
                     int64_t interiorEnd, const ImageView& view, int64_t stride, bool mirrored, uint32_t* out,
                     int64_t* runStart);

}  // namespace platform_internal
