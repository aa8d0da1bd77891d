// AVX2 row blenders, eight pixels per step: the arithmetic of the SSE2
// blenders on registers twice as wide, with the same shortcuts (a group of
// fully transparent pixels skipped, a group of fully opaque pixels with
// nothing to scale copied). A draw's rows go through one call: the blend
// set-up is picked once, then every row runs the same group blender, two
// groups per step. The compositor chooses them at start when the CPU has
// AVX2. Every pixel matches the reference bit for bit.
//
// 256-bit unpacks and packs work within each 128-bit half, so widening a
// group of eight gives pixels 0, 1, 4, 5 in the low register and 2, 3, 6, 7
// in the high one; packing them back restores the order.
#include <immintrin.h>

#include "platform/blit_rows.h"

// Only this file's own functions are built for AVX2; they are reached only
// through Avx2RowBlenders, which the compositor uses only when the CPU has it.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

namespace platform_internal {
namespace {

inline __m256i Div255Lanes(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

inline __m256i BroadcastAlpha(__m256i wide) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(wide, 0xFF), 0xFF);
}

template <bool Mirrored>
inline __m256i LoadEight(const uint32_t* src) {
    if (!Mirrored) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
    // src is the first pixel in drawing order, the rightmost of the eight in memory.
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src - 7));
    return _mm256_permutevar8x32_epi32(v, _mm256_set_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

inline __m256i LoadDst(const uint32_t* dst) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst)); }

inline void StoreEight(uint32_t* dst, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), v); }

inline __m256i ScaleLanes(const BlendSetup& s) {
    const __m128i half = _mm_set_epi16(s.alphaScale, s.brightR, s.brightG, s.brightB, s.alphaScale, s.brightR,
                                       s.brightG, s.brightB);
    return _mm256_broadcastsi128_si256(half);
}

inline bool AllLanesEqual(__m256i a, __m256i b) {
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, b)) == -1;
}

inline bool BrightnessIsIdentity(const BlendSetup& s) {
    return s.brightR == 255 && s.brightG == 255 && s.brightB == 255;
}

// Which of a group's eight lanes lie inside a tail of `left` pixels.
inline __m256i TailLanes(int left) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(left), _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0));
}

// The last pixels of a row, fewer than eight, in drawing order; the lanes past
// them are zeros. Masked loads read only the row's own pixels.
template <bool Mirrored>
inline __m256i LoadTail(const uint32_t* src, int left, __m256i inTail) {
    if (!Mirrored) return _mm256_maskload_epi32(reinterpret_cast<const int*>(src), inTail);
    // Memory lanes 8 - left .. 7 hold src[-(left - 1)] .. src[0]; reversed, they come first.
    const __m256i inMemory =
        _mm256_cmpgt_epi32(_mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0), _mm256_set1_epi32(7 - left));
    const __m256i v = _mm256_maskload_epi32(reinterpret_cast<const int*>(src - 7), inMemory);
    return _mm256_permutevar8x32_epi32(v, _mm256_set_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// Drives one group blender over every row of a draw: two groups of eight per
// step, then one, then the row's last pixels as one group in a scratch copy of
// the back buffer, written back through a masked store. The group blender
// g(dst, s) blends the eight source pixels s into dst[0..7] (or leaves them).
template <bool Mirrored, typename Group>
void EachGroup(uint32_t* dst, int64_t dstStride, const uint32_t* src, int64_t srcStride, int count, int rows,
               const Group& g) {
    constexpr int step = Mirrored ? -1 : 1;
    const int whole = count & ~7;
    const int left = count - whole;
    const __m256i inTail = TailLanes(left);
    for (int r = 0; r < rows; ++r, dst += dstStride, src += srcStride) {
        const uint32_t* s = src;
        int i = 0;
        for (; i + 16 <= whole; i += 16, s += 16 * step) {
            const __m256i a = LoadEight<Mirrored>(s), b = LoadEight<Mirrored>(s + 8 * step);
            g(dst + i, a);
            g(dst + i + 8, b);
        }
        if (i < whole) {
            g(dst + i, LoadEight<Mirrored>(s));
            i += 8;
            s += 8 * step;
        }
        if (left == 0) continue;
        alignas(32) uint32_t target[8];
        StoreEight(target, _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + i), inTail));
        g(target, LoadTail<Mirrored>(s, left, inTail));
        _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), inTail, LoadDst(target));
    }
}

// Opaque pixels with nothing to blend: they replace the back buffer with
// their top byte cleared. Bound by memory like memcpy.
struct CopyGroup {
    __m256i rgbBits;
    CopyGroup() : rgbBits(_mm256_set1_epi32(0x00FFFFFF)) {}
    void operator()(uint32_t* dst, __m256i s) const { StoreEight(dst, _mm256_and_si256(s, rgbBits)); }
};

// The same, multiplied by the brightness.
struct BrightCopyGroup {
    __m256i rgbBits = _mm256_set1_epi32(0x00FFFFFF);
    __m256i zero = _mm256_setzero_si256();
    __m256i scale;
    explicit BrightCopyGroup(const BlendSetup& setup) : scale(ScaleLanes(setup)) {}
    void operator()(uint32_t* dst, __m256i s) const {
        const __m256i lo = Div255Lanes(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), scale));
        const __m256i hi = Div255Lanes(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), scale));
        StoreEight(dst, _mm256_and_si256(_mm256_packus_epi16(lo, hi), rgbBits));
    }
};

// Alpha blending. A group of fully transparent pixels is skipped; a group of
// fully opaque ones (with the parameter at 255) replaces the back buffer.
template <bool Scaled>
struct LerpGroup {
    __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    __m256i rgbBits = _mm256_set1_epi32(0x00FFFFFF);
    __m256i zero = _mm256_setzero_si256();
    __m256i ff = _mm256_set1_epi16(255);
    __m256i forceAlpha, scale;
    bool opaqueGivesSource;
    explicit LerpGroup(const BlendSetup& setup)
        : forceAlpha(setup.sourceAlphaUsed ? _mm256_setzero_si256() : _mm256_set1_epi32(int(0xFF000000u))),
          scale(ScaleLanes(setup)),
          opaqueGivesSource(setup.alphaScale == 255) {}
    void operator()(uint32_t* dst, __m256i source) const {
        const __m256i s = _mm256_or_si256(source, forceAlpha);
        const __m256i alpha = _mm256_and_si256(s, alphaBits);
        if (AllLanesEqual(alpha, zero)) return;
        const bool allOpaque = opaqueGivesSource && AllLanesEqual(alpha, alphaBits);
        if (!Scaled && allOpaque) {
            StoreEight(dst, _mm256_and_si256(s, rgbBits));
            return;
        }
        __m256i lo = _mm256_unpacklo_epi8(s, zero);
        __m256i hi = _mm256_unpackhi_epi8(s, zero);
        if (Scaled) {
            lo = Div255Lanes(_mm256_mullo_epi16(lo, scale));
            hi = Div255Lanes(_mm256_mullo_epi16(hi, scale));
            if (allOpaque) {
                StoreEight(dst, _mm256_and_si256(_mm256_packus_epi16(lo, hi), rgbBits));
                return;
            }
        }
        const __m256i d = LoadDst(dst);
        const __m256i alphaLo = BroadcastAlpha(lo);
        const __m256i alphaHi = BroadcastAlpha(hi);
        lo = Div255Lanes(_mm256_add_epi16(_mm256_mullo_epi16(lo, alphaLo),
                                          _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero),
                                                             _mm256_xor_si256(alphaLo, ff))));
        hi = Div255Lanes(_mm256_add_epi16(_mm256_mullo_epi16(hi, alphaHi),
                                          _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero),
                                                             _mm256_xor_si256(alphaHi, ff))));
        StoreEight(dst, _mm256_and_si256(_mm256_packus_epi16(lo, hi), rgbBits));
    }
};

// Additive and subtractive blending, saturating per channel; fully
// transparent groups are skipped.
template <bool Scaled, bool Subtract>
struct AddSubtractGroup {
    __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    __m256i rgbBits = _mm256_set1_epi32(0x00FFFFFF);
    __m256i zero = _mm256_setzero_si256();
    __m256i forceAlpha, scale;
    explicit AddSubtractGroup(const BlendSetup& setup)
        : forceAlpha(setup.sourceAlphaUsed ? _mm256_setzero_si256() : _mm256_set1_epi32(int(0xFF000000u))),
          scale(ScaleLanes(setup)) {}
    void operator()(uint32_t* dst, __m256i source) const {
        const __m256i s = _mm256_or_si256(source, forceAlpha);
        const __m256i alpha = _mm256_and_si256(s, alphaBits);
        if (AllLanesEqual(alpha, zero)) return;
        __m256i amount;
        if (!Scaled && AllLanesEqual(alpha, alphaBits)) {
            amount = _mm256_and_si256(s, rgbBits);
        } else {
            __m256i lo = _mm256_unpacklo_epi8(s, zero);
            __m256i hi = _mm256_unpackhi_epi8(s, zero);
            if (Scaled) {
                lo = Div255Lanes(_mm256_mullo_epi16(lo, scale));
                hi = Div255Lanes(_mm256_mullo_epi16(hi, scale));
            }
            lo = Div255Lanes(_mm256_mullo_epi16(lo, BroadcastAlpha(lo)));
            hi = Div255Lanes(_mm256_mullo_epi16(hi, BroadcastAlpha(hi)));
            amount = _mm256_and_si256(_mm256_packus_epi16(lo, hi), rgbBits);
        }
        const __m256i d = LoadDst(dst);
        const __m256i out = Subtract ? _mm256_subs_epu8(d, amount) : _mm256_adds_epu8(d, amount);
        StoreEight(dst, _mm256_and_si256(out, rgbBits));
    }
};

// Picks the group blender for the set-up once per draw.
template <bool Mirrored>
void ImageRowsFor(uint32_t* dst, int64_t dstStride, const uint32_t* src, int64_t srcStride, int count, int rows,
                  const BlendSetup& setup) {
    const bool bright = !BrightnessIsIdentity(setup);
    const bool scaled = bright || setup.alphaScale != 255;
    const auto run = [&](const auto& group) {
        EachGroup<Mirrored>(dst, dstStride, src, srcStride, count, rows, group);
    };
    switch (setup.op) {
        case BlendOp::Lerp:
            if (!setup.sourceAlphaUsed && setup.alphaScale == 255) {
                if (bright) run(BrightCopyGroup(setup));
                else run(CopyGroup());
            } else if (scaled) {
                run(LerpGroup<true>(setup));
            } else {
                run(LerpGroup<false>(setup));
            }
            break;
        case BlendOp::Add:
            if (scaled) run(AddSubtractGroup<true, false>(setup));
            else run(AddSubtractGroup<false, false>(setup));
            break;
        case BlendOp::Subtract:
            if (scaled) run(AddSubtractGroup<true, true>(setup));
            else run(AddSubtractGroup<false, true>(setup));
            break;
    }
}

void Avx2ImageRows(uint32_t* dst, int64_t dstStride, const uint32_t* src, int64_t srcStride, int count, int rows,
                   int srcStep, const BlendSetup& setup) {
    if (setup.alphaScale == 0 || count <= 0 || rows <= 0) return;
    if (srcStep < 0) ImageRowsFor<true>(dst, dstStride, src, srcStride, count, rows, setup);
    else ImageRowsFor<false>(dst, dstStride, src, srcStride, count, rows, setup);
}

void Avx2ImageRow(uint32_t* dst, const uint32_t* src, int count, int srcStep, const BlendSetup& setup) {
    Avx2ImageRows(dst, 0, src, 0, count, 1, srcStep, setup);
}

// Eight source pixels per gather instruction; the last few one at a time.
void Avx2GatherRow(uint32_t* out, const uint32_t* src, const int* columns, int count) {
    const int* pixels = reinterpret_cast<const int*>(src);
    int j = 0;
    for (; j + 8 <= count; j += 8) {
        const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(columns + j));
        StoreEight(out + j, _mm256_i32gather_epi32(pixels, at, 4));
    }
    for (; j < count; ++j) out[j] = src[columns[j]];
}

void StoreSolid(uint32_t* dst, int count, uint32_t colour) {
    const __m256i v = _mm256_set1_epi32(static_cast<int>(colour));
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        StoreEight(dst + i, v);
        StoreEight(dst + i + 8, v);
    }
    for (; i < count; ++i) dst[i] = colour;
}

// As the SSE2 fill: the solid colour's share is worked out once per row.
void Avx2FillRow(uint32_t* dst, int count, uint32_t colour, const BlendSetup& setup) {
    const uint32_t alpha = setup.alphaScale;
    if (alpha == 0 || count <= 0) return;
    const uint32_t r = Div255(((colour >> 16) & 255u) * setup.brightR);
    const uint32_t g = Div255(((colour >> 8) & 255u) * setup.brightG);
    const uint32_t b = Div255((colour & 255u) * setup.brightB);
    const __m256i rgbBits = _mm256_set1_epi32(0x00FFFFFF);
    int i = 0;
    if (setup.op == BlendOp::Lerp) {
        if (alpha == 255) {
            StoreSolid(dst, count, r << 16 | g << 8 | b);
            return;
        }
        const __m256i zero = _mm256_setzero_si256();
        const __m256i keep = _mm256_set1_epi16(static_cast<short>(255 - alpha));
        const __m256i source = _mm256_broadcastsi128_si256(
            _mm_set_epi16(0, static_cast<short>(r * alpha), static_cast<short>(g * alpha),
                          static_cast<short>(b * alpha), 0, static_cast<short>(r * alpha),
                          static_cast<short>(g * alpha), static_cast<short>(b * alpha)));
        for (; i + 8 <= count; i += 8) {
            const __m256i d = LoadDst(dst + i);
            const __m256i lo =
                Div255Lanes(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), keep), source));
            const __m256i hi =
                Div255Lanes(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), keep), source));
            StoreEight(dst + i, _mm256_and_si256(_mm256_packus_epi16(lo, hi), rgbBits));
        }
    } else {
        const uint32_t amount = Div255(r * alpha) << 16 | Div255(g * alpha) << 8 | Div255(b * alpha);
        const __m256i add = _mm256_set1_epi32(static_cast<int>(amount));
        if (setup.op == BlendOp::Add) {
            for (; i + 8 <= count; i += 8)
                StoreEight(dst + i, _mm256_and_si256(_mm256_adds_epu8(LoadDst(dst + i), add), rgbBits));
        } else {
            for (; i + 8 <= count; i += 8)
                StoreEight(dst + i, _mm256_and_si256(_mm256_subs_epu8(LoadDst(dst + i), add), rgbBits));
        }
    }
    if (i < count) {
        const __m256i inRow =
            _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0));
        alignas(32) uint32_t target[8];
        StoreEight(target, _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + i), inRow));
        Avx2FillRow(target, 8, colour, setup);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), inRow, LoadDst(target));
    }
}

}  // namespace
}  // namespace platform_internal

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

namespace platform_internal {

const RowBlenders Avx2RowBlenders = {Avx2ImageRow, Avx2FillRow, Avx2ImageRows, Avx2GatherRow};

}  // namespace platform_internal
