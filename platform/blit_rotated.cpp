// The fast sampler of turned images (see rotated_rows.h): eight screen pixels
// at a time in AVX2 doubles, chosen at run time when the CPU has AVX2. The
// inside test and the truncation to source pixels are the reference's, in
// the same order and without fused multiply-adds, so the pixels match.
#include "platform/rotated_rows.h"

#include <immintrin.h>

namespace platform_internal {

namespace {

// Screen offsets from the centre of four columns: x + (0.5 - nudge) - centreX.
// They are whole numbers plus a fraction of twelve bits, so they are exact
// and stepping them by eight gives the very values the reference computes.
__attribute__((target("avx2"))) inline __m256d ColumnOffsets(int64_t x, double centreX) {
    const double nudge = 0.5 - SampleNudge;
    return _mm256_sub_pd(
        _mm256_add_pd(_mm256_set_pd(double(x + 3), double(x + 2), double(x + 1), double(x)), _mm256_set1_pd(nudge)),
        _mm256_set1_pd(centreX));
}

// The mapping in lanes of four doubles: pySin and pyCos belong to one screen
// row, the rest to the whole draw.
struct RowMapping {
    __m256d pySin, pyCos, cosA, sinA, inverseScale, halfWidth, halfHeight, width, height;
};

__attribute__((target("avx2"))) inline RowMapping DrawMapping(const RotatedMapping& m, const ImageView& view) {
    RowMapping r;
    r.pySin = r.pyCos = _mm256_setzero_pd();
    r.cosA = _mm256_set1_pd(m.cosA);
    r.sinA = _mm256_set1_pd(m.sinA);
    r.inverseScale = _mm256_set1_pd(m.inverseScale);
    r.halfWidth = _mm256_set1_pd(m.halfWidth);
    r.halfHeight = _mm256_set1_pd(m.halfHeight);
    r.width = _mm256_set1_pd(view.width);
    r.height = _mm256_set1_pd(view.height);
    return r;
}

// Source coordinates of four columns, and which of them fall inside the image
// (one bit each). Unscaled: the scale is 1, and multiplying by an inverse
// scale of exactly 1 changes nothing, so it is left out.
template <bool Unscaled>
__attribute__((target("avx2"))) inline void MapFour(const RowMapping& r, __m256d px, __m256d* u, __m256d* v) {
    *u = _mm256_add_pd(_mm256_mul_pd(px, r.cosA), r.pySin);
    *v = _mm256_sub_pd(r.pyCos, _mm256_mul_pd(px, r.sinA));
    if (!Unscaled) {
        *u = _mm256_mul_pd(*u, r.inverseScale);
        *v = _mm256_mul_pd(*v, r.inverseScale);
    }
    *u = _mm256_add_pd(*u, r.halfWidth);
    *v = _mm256_add_pd(*v, r.halfHeight);
}

template <bool Unscaled>
__attribute__((target("avx2"))) inline int SampleFour(const RowMapping& r, __m256d px, __m256d* u, __m256d* v) {
    MapFour<Unscaled>(r, px, u, v);
    const __m256d zero = _mm256_setzero_pd();
    const __m256d inside = _mm256_and_pd(
        _mm256_and_pd(_mm256_cmp_pd(*u, zero, _CMP_GE_OQ), _mm256_cmp_pd(*u, r.width, _CMP_LT_OQ)),
        _mm256_and_pd(_mm256_cmp_pd(*v, zero, _CMP_GE_OQ), _mm256_cmp_pd(*v, r.height, _CMP_LT_OQ)));
    return _mm256_movemask_pd(inside);
}

// The source pixels at eight indices, into a register: one gather, whose
// result the row blender can read back at once (eight separate stores read
// back as one group would wait for all of them to land).
__attribute__((target("avx2"))) inline __m256i FetchEight(const uint32_t* pixels, __m256i index) {
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(pixels), index, 4);
}

// Gathers, for screen row y and columns [begin, end), the source pixels of
// the one run of columns inside the image into out[0..count) and sets
// *runStart to the run's first column; out needs room for seven more pixels
// past the run. Returns count (0 when the row misses the image), or -1 when
// the row's inside pixels are not one run. Columns in [interiorBegin,
// interiorEnd) lie so far inside the image that no rounding can put them
// out: their inside test is skipped. Eight screen pixels per step, as two
// halves of four doubles.
template <bool Unscaled>
__attribute__((target("avx2"))) inline int SampleRun(const RotatedMapping& m, RowMapping row, int64_t y,
                                                     int64_t begin, int64_t end, int64_t interiorBegin,
                                                     int64_t interiorEnd, const ImageView& view, int64_t stride,
                                                     bool mirrored, uint32_t* out, int64_t* runStart) {
    const double py = static_cast<double>(y) + (0.5 - SampleNudge) - m.centreY;
    row.pySin = _mm256_set1_pd(py * m.sinA);
    row.pyCos = _mm256_set1_pd(py * m.cosA);
    const __m256d eight = _mm256_set1_pd(8.0);
    const __m256i strideLanes = _mm256_set1_epi32(static_cast<int>(stride));
    const __m256i mirrorBase = _mm256_set1_epi32(view.width - 1);
    const __m256i laneBits = _mm256_set_epi32(128, 64, 32, 16, 8, 4, 2, 1);
    const __m256i laneOrder = _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    const uint32_t* pixels = view.pixels;

    __m256d pxLow = ColumnOffsets(begin, m.centreX), pxHigh = ColumnOffsets(begin + 4, m.centreX);
    int64_t first = -1, last = -1;
    for (int64_t x = begin; x < end; x += 8) {
        __m256d uLow, vLow, uHigh, vHigh;
        int lanes = 0xFF;
        if (x >= interiorBegin && x + 8 <= interiorEnd && x + 8 <= end) {
            MapFour<Unscaled>(row, pxLow, &uLow, &vLow);
            MapFour<Unscaled>(row, pxHigh, &uHigh, &vHigh);
        } else {
            lanes = SampleFour<Unscaled>(row, pxLow, &uLow, &vLow) |
                    SampleFour<Unscaled>(row, pxHigh, &uHigh, &vHigh) << 4;
        }
        pxLow = _mm256_add_pd(pxLow, eight);
        pxHigh = _mm256_add_pd(pxHigh, eight);
        if (end - x < 8) lanes &= (1 << (end - x)) - 1;
        if (lanes == 0) {
            if (first >= 0) break;   // past the run
            continue;
        }
        __m256i sx = _mm256_setr_m128i(_mm256_cvttpd_epi32(uLow), _mm256_cvttpd_epi32(uHigh));
        const __m256i sy = _mm256_setr_m128i(_mm256_cvttpd_epi32(vLow), _mm256_cvttpd_epi32(vHigh));
        if (mirrored) sx = _mm256_sub_epi32(mirrorBase, sx);
        const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(sy, strideLanes), sx);
        if (lanes == 0xFF && first >= 0 && last == x - 1) {
            // The common case: eight more pixels of a run already started.
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + (x - first)), FetchEight(pixels, index));
            last = x + 7;
            continue;
        }
        // The inside lanes must be one block that starts the run or carries
        // it on; a gap, or inside pixels after the run ended, make a second run.
        const int low = __builtin_ctz(static_cast<unsigned>(lanes));
        const int high = 31 - __builtin_clz(static_cast<unsigned>(lanes));
        if (lanes != (2 << high) - (1 << low)) return -1;
        if (first < 0) first = x + low;
        else if (low != 0 || last != x - 1) return -1;
        // Lanes outside the image read the image's first pixel instead.
        const __m256i wanted = _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(lanes), laneBits), laneBits);
        __m256i fetched = FetchEight(pixels, _mm256_and_si256(index, wanted));
        // A run that starts inside this group: its first lane moves to the front.
        if (low != 0)
            fetched = _mm256_permutevar8x32_epi32(fetched, _mm256_add_epi32(laneOrder, _mm256_set1_epi32(low)));
        // Eight pixels are stored even when fewer belong to the run; the
        // extra ones lie past its end and are overwritten or never read.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + (x + low - first)), fetched);
        last = x + high;
    }
    if (first < 0) return 0;
    *runStart = first;
    return static_cast<int>(last - first + 1);
}

// Every row of the draw: its span across the image, its run gathered and
// blended. The span arithmetic is the reference's, inlined here.
template <bool Unscaled>
__attribute__((target("avx2"))) int DrawRows(const RotatedMapping& m, int64_t top, int64_t bottom,
                                             const ImageView& view, int64_t stride, bool mirrored,
                                             ImageRowFn blendRow, const BlendSetup& setup, uint32_t* screen,
                                             uint32_t* rowBuffer, int64_t* fallbackRows) {
    const RowMapping mapping = DrawMapping(m, view);
    int fallbacks = 0;
    for (int64_t y = top; y <= bottom; ++y) {
        const ColumnSpan cols = ColumnsCrossing(m, y, view);
        if (cols.Empty()) continue;
        const ColumnSpan interior = ColumnsSurelyInside(m, y, view);
        int64_t runStart = 0;
        const int count = SampleRun<Unscaled>(m, mapping, y, cols.begin, cols.end, interior.begin, interior.end,
                                              view, stride, mirrored, rowBuffer, &runStart);
        if (count > 0) blendRow(screen + y * ScreenWidth + runStart, rowBuffer, count, 1, setup);
        else if (count < 0) fallbackRows[fallbacks++] = y;
    }
    return fallbacks;
}

}  // namespace

int DrawRotatedRowsFast(const RotatedMapping& m, int64_t top, int64_t bottom, const ImageView& view, int64_t stride,
                        bool mirrored, ImageRowFn blendRow, const BlendSetup& setup, uint32_t* screen,
                        uint32_t* rowBuffer, int64_t* fallbackRows) {
    if (m.inverseScale == 1.0)
        return DrawRows<true>(m, top, bottom, view, stride, mirrored, blendRow, setup, screen, rowBuffer,
                              fallbackRows);
    return DrawRows<false>(m, top, bottom, view, stride, mirrored, blendRow, setup, screen, rowBuffer,
                           fallbackRows);
}

}  // namespace platform_internal
