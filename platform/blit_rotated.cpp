// The fast sampler of turned images (see rotated_rows.h): four screen pixels
// at a time in AVX2 doubles, chosen at run time when the CPU has AVX2. The
// inside test and the truncation to source pixels are the reference's, in
// the same order and without fused multiply-adds, so the pixels match.
#include "platform/rotated_rows.h"

#include <immintrin.h>

namespace platform_internal {

__attribute__((target("avx2"))) int SampleRotatedRun(const RotatedMapping& m, int64_t y, int64_t begin,
                                                      int64_t end, const ImageView& view, int64_t stride,
                                                      bool mirrored, uint32_t* out, int64_t* runStart) {
    const double py = static_cast<double>(y) + (0.5 - SampleNudge) - m.centreY;
    const __m256d pySin = _mm256_set1_pd(py * m.sinA);
    const __m256d pyCos = _mm256_set1_pd(py * m.cosA);
    const __m256d cosA = _mm256_set1_pd(m.cosA), sinA = _mm256_set1_pd(m.sinA);
    const __m256d inverseScale = _mm256_set1_pd(m.inverseScale);
    const __m256d halfWidth = _mm256_set1_pd(m.halfWidth), halfHeight = _mm256_set1_pd(m.halfHeight);
    const __m256d nudge = _mm256_set1_pd(0.5 - SampleNudge), centreX = _mm256_set1_pd(m.centreX);
    const __m256d width = _mm256_set1_pd(view.width), height = _mm256_set1_pd(view.height);
    const __m256d zero = _mm256_setzero_pd(), four = _mm256_set1_pd(4.0);
    const __m128i strideLanes = _mm_set1_epi32(static_cast<int>(stride));
    const __m128i mirrorBase = _mm_set1_epi32(view.width - 1);

    __m256d xs = _mm256_set_pd(double(begin + 3), double(begin + 2), double(begin + 1), double(begin));
    int64_t first = -1, last = -1;
    for (int64_t x = begin; x < end; x += 4, xs = _mm256_add_pd(xs, four)) {
        const __m256d px = _mm256_sub_pd(_mm256_add_pd(xs, nudge), centreX);
        const __m256d u =
            _mm256_add_pd(_mm256_mul_pd(_mm256_add_pd(_mm256_mul_pd(px, cosA), pySin), inverseScale), halfWidth);
        const __m256d v =
            _mm256_add_pd(_mm256_mul_pd(_mm256_sub_pd(pyCos, _mm256_mul_pd(px, sinA)), inverseScale), halfHeight);
        const __m256d inside = _mm256_and_pd(
            _mm256_and_pd(_mm256_cmp_pd(u, zero, _CMP_GE_OQ), _mm256_cmp_pd(u, width, _CMP_LT_OQ)),
            _mm256_and_pd(_mm256_cmp_pd(v, zero, _CMP_GE_OQ), _mm256_cmp_pd(v, height, _CMP_LT_OQ)));
        int lanes = _mm256_movemask_pd(inside);
        if (end - x < 4) lanes &= (1 << (end - x)) - 1;
        if (lanes == 0) {
            if (first >= 0) break;   // past the run
            continue;
        }
        __m128i sx = _mm256_cvttpd_epi32(u);
        const __m128i sy = _mm256_cvttpd_epi32(v);
        if (mirrored) sx = _mm_sub_epi32(mirrorBase, sx);
        const __m128i indexLanes = _mm_add_epi32(_mm_mullo_epi32(sy, strideLanes), sx);
        if (lanes == 0xF && (first < 0 || last == x - 1)) {
            // The common case inside the image: four more pixels of the run,
            // fetched at once.
            if (first < 0) first = x;
            const __m128i four = _mm_i32gather_epi32(reinterpret_cast<const int*>(view.pixels), indexLanes, 4);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (x - first)), four);
            last = x + 3;
            continue;
        }
        alignas(16) int32_t index[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(index), indexLanes);
        for (int lane = 0; lane < 4; ++lane) {
            if (!(lanes >> lane & 1)) {
                if (first >= 0 && last == x + lane - 1) {
                    // The run ended inside this group; anything inside later
                    // would be a second run.
                    const int later = lanes >> lane;
                    if (later != 0) return -1;
                    break;
                }
                continue;
            }
            if (first < 0) first = x + lane;
            else if (last != x + lane - 1) return -1;
            last = x + lane;
            out[last - first] = view.pixels[index[lane]];
        }
    }
    if (first < 0) return 0;
    // A later group with inside pixels after the run closed would have been
    // caught above; one after a group that ended the run is checked here.
    *runStart = first;
    return static_cast<int>(last - first + 1);
}

}  // namespace platform_internal
