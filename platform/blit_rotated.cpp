// The fast sampler of turned images (see rotated_rows.h): four screen pixels
// at a time in AVX2 doubles, chosen at run time when the CPU has AVX2. The
// inside test and the truncation to source pixels are the reference's, in
// the same order and without fused multiply-adds, so the pixels match.
#include "platform/rotated_rows.h"

#include <immintrin.h>

namespace platform_internal {

namespace {

// Unscaled: the scale is 1, and multiplying by an inverse scale of exactly 1
// changes nothing, so it is left out.
template <bool Unscaled>
__attribute__((target("avx2"))) int SampleRun(const RotatedMapping& m, int64_t y, int64_t begin, int64_t end,
                                              const ImageView& view, int64_t stride, bool mirrored, uint32_t* out,
                                              int64_t* runStart) {
    const double py = static_cast<double>(y) + (0.5 - SampleNudge) - m.centreY;
    const __m256d pySin = _mm256_set1_pd(py * m.sinA);
    const __m256d pyCos = _mm256_set1_pd(py * m.cosA);
    const __m256d cosA = _mm256_set1_pd(m.cosA), sinA = _mm256_set1_pd(m.sinA);
    const __m256d inverseScale = _mm256_set1_pd(m.inverseScale);
    const __m256d halfWidth = _mm256_set1_pd(m.halfWidth), halfHeight = _mm256_set1_pd(m.halfHeight);
    const __m256d width = _mm256_set1_pd(view.width), height = _mm256_set1_pd(view.height);
    const __m256d zero = _mm256_setzero_pd(), four = _mm256_set1_pd(4.0);
    const __m128i strideLanes = _mm_set1_epi32(static_cast<int>(stride));
    const __m128i mirrorBase = _mm_set1_epi32(view.width - 1);
    const __m128i laneBits = _mm_set_epi32(8, 4, 2, 1);
    const __m128i laneOrder = _mm_set_epi32(3, 2, 1, 0);
    const int* pixels = reinterpret_cast<const int*>(view.pixels);

    // The screen offsets from the centre, x + (0.5 - nudge) - centreX, are
    // whole numbers plus a fraction of twelve bits, so they are exact and
    // stepping them by four gives the very values the reference computes.
    const double nudge = 0.5 - SampleNudge;
    __m256d px = _mm256_sub_pd(_mm256_add_pd(_mm256_set_pd(double(begin + 3), double(begin + 2),
                                                           double(begin + 1), double(begin)),
                                             _mm256_set1_pd(nudge)),
                               _mm256_set1_pd(m.centreX));
    int64_t first = -1, last = -1;
    for (int64_t x = begin; x < end; x += 4, px = _mm256_add_pd(px, four)) {
        __m256d u = _mm256_add_pd(_mm256_mul_pd(px, cosA), pySin);
        __m256d v = _mm256_sub_pd(pyCos, _mm256_mul_pd(px, sinA));
        if (!Unscaled) {
            u = _mm256_mul_pd(u, inverseScale);
            v = _mm256_mul_pd(v, inverseScale);
        }
        u = _mm256_add_pd(u, halfWidth);
        v = _mm256_add_pd(v, halfHeight);
        const __m256d inside = _mm256_and_pd(
            _mm256_and_pd(_mm256_cmp_pd(u, zero, _CMP_GE_OQ), _mm256_cmp_pd(u, width, _CMP_LT_OQ)),
            _mm256_and_pd(_mm256_cmp_pd(v, zero, _CMP_GE_OQ), _mm256_cmp_pd(v, height, _CMP_LT_OQ)));
        int lanes = _mm256_movemask_pd(inside);
        if (end - x < 4) lanes &= (1 << (end - x)) - 1;

        __m128i sx = _mm256_cvttpd_epi32(u);
        const __m128i sy = _mm256_cvttpd_epi32(v);
        if (mirrored) sx = _mm_sub_epi32(mirrorBase, sx);
        const __m128i index = _mm_add_epi32(_mm_mullo_epi32(sy, strideLanes), sx);
        alignas(16) int32_t at[4];
        if (lanes == 0xF && first >= 0 && last == x - 1) {
            // The common case: four more pixels of a run already started.
            _mm_store_si128(reinterpret_cast<__m128i*>(at), index);
            uint32_t* to = out + (x - first);
            to[0] = static_cast<uint32_t>(pixels[at[0]]);
            to[1] = static_cast<uint32_t>(pixels[at[1]]);
            to[2] = static_cast<uint32_t>(pixels[at[2]]);
            to[3] = static_cast<uint32_t>(pixels[at[3]]);
            last = x + 3;
            continue;
        }
        if (lanes == 0) {
            if (first >= 0) break;   // past the run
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
        const __m128i wanted = _mm_cmpeq_epi32(_mm_and_si128(_mm_set1_epi32(lanes), laneBits), laneBits);
        _mm_store_si128(reinterpret_cast<__m128i*>(at), _mm_and_si128(index, wanted));
        __m128i fetched = _mm_setr_epi32(pixels[at[0]], pixels[at[1]], pixels[at[2]], pixels[at[3]]);
        if (low != 0) {
            // The run starts inside this group: its first lane moves to the front.
            fetched = _mm_castps_si128(_mm_permutevar_ps(_mm_castsi128_ps(fetched),
                                                         _mm_add_epi32(laneOrder, _mm_set1_epi32(low))));
        }
        // Four pixels are stored even when fewer belong to the run; the
        // extra ones lie past its end and are overwritten or never read.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (x + low - first)), fetched);
        last = x + high;
    }
    if (first < 0) return 0;
    *runStart = first;
    return static_cast<int>(last - first + 1);
}

}  // namespace

int SampleRotatedRun(const RotatedMapping& m, int64_t y, int64_t begin, int64_t end, const ImageView& view,
                     int64_t stride, bool mirrored, uint32_t* out, int64_t* runStart) {
    if (m.inverseScale == 1.0) return SampleRun<true>(m, y, begin, end, view, stride, mirrored, out, runStart);
    return SampleRun<false>(m, y, begin, end, view, stride, mirrored, out, runStart);
}

}  // namespace platform_internal
