// SSE2 row blenders, four pixels per step. They give exactly the pixels of
// BlendPixel: the same x / 255 rounding (((x + 128) * 257) >> 16 on 16-bit
// lanes), the same order of brightness, parameter and blend. Shortcuts are
// taken only where they cannot change a result: a group of four fully
// transparent pixels is skipped, a group of four fully opaque pixels with
// nothing to scale is copied, and a zero blend parameter draws nothing.
// Skipping leaves a pixel exactly as BlendPixel would, because the compositor
// keeps the top byte of every back-buffer pixel at zero. Leftover pixels at the
// end of a row go through BlendPixel itself.
//
// Pixels are 0xAARRGGBB, so in memory each is the bytes B, G, R, A; widened to
// 16 bits, two pixels fill one register as lanes B G R A B G R A.
#include <emmintrin.h>

#include "platform/blit_rows.h"

namespace platform_internal {
namespace {

inline __m128i Div255Lanes(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Copies the alpha lane of each pixel into its four lanes.
inline __m128i BroadcastAlpha(__m128i wide) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, 0xFF), 0xFF);
}

template <bool Mirrored>
inline __m128i LoadFour(const uint32_t* src) {
    if (!Mirrored) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    // src is the first pixel in drawing order, the rightmost of the four in memory.
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src - 3));
    return _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3));
}

inline void StoreFour(uint32_t* dst, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), v);
}

inline __m128i LoadDst(const uint32_t* dst) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
}

// Per-lane multipliers: the brightness on the colour lanes, the blend
// parameter on the alpha lane.
inline __m128i ScaleLanes(const BlendSetup& s) {
    return _mm_set_epi16(s.alphaScale, s.brightR, s.brightG, s.brightB, s.alphaScale, s.brightR,
                         s.brightG, s.brightB);
}

inline bool AllLanesEqual(__m128i a, __m128i b) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(a, b)) == 0xFFFF;
}

inline bool BrightnessIsIdentity(const BlendSetup& s) {
    return s.brightR == 255 && s.brightG == 255 && s.brightB == 255;
}

// Opaque rows with nothing to blend: every pixel replaces the back buffer,
// optionally multiplied by the brightness.
template <bool Mirrored, bool Bright>
void CopyRow(uint32_t* dst, const uint32_t* src, int count, const BlendSetup& setup) {
    const __m128i rgbBits = _mm_set1_epi32(0x00FFFFFF);
    const __m128i zero = _mm_setzero_si128();
    const __m128i scale = ScaleLanes(setup);
    const int step = Mirrored ? -1 : 1;
    int i = 0;
    for (; i + 4 <= count; i += 4, src += 4 * step) {
        __m128i s = LoadFour<Mirrored>(src);
        if (Bright) {
            const __m128i lo = Div255Lanes(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), scale));
            const __m128i hi = Div255Lanes(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), scale));
            s = _mm_packus_epi16(lo, hi);
        }
        StoreFour(dst + i, _mm_and_si128(s, rgbBits));
    }
    for (; i < count; ++i, src += step) dst[i] = BlendPixel(dst[i], *src, setup);
}

// Alpha blending with per-pixel alpha (or every alpha forced to 255), with or
// without the parameter and the brightness.
template <bool Mirrored, bool Scaled>
void LerpRow(uint32_t* dst, const uint32_t* src, int count, const BlendSetup& setup) {
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i rgbBits = _mm_set1_epi32(0x00FFFFFF);
    const __m128i zero = _mm_setzero_si128();
    const __m128i ff = _mm_set1_epi16(255);
    const __m128i forceAlpha = setup.sourceAlphaUsed ? zero : alphaBits;
    const __m128i scale = ScaleLanes(setup);
    const bool opaqueGivesSource = setup.alphaScale == 255;
    const int step = Mirrored ? -1 : 1;
    int i = 0;
    for (; i + 4 <= count; i += 4, src += 4 * step) {
        const __m128i s = _mm_or_si128(LoadFour<Mirrored>(src), forceAlpha);
        const __m128i alpha = _mm_and_si128(s, alphaBits);
        if (AllLanesEqual(alpha, zero)) continue;
        const bool allOpaque = opaqueGivesSource && AllLanesEqual(alpha, alphaBits);
        if (!Scaled && allOpaque) {
            StoreFour(dst + i, _mm_and_si128(s, rgbBits));
            continue;
        }
        __m128i lo = _mm_unpacklo_epi8(s, zero);
        __m128i hi = _mm_unpackhi_epi8(s, zero);
        if (Scaled) {
            lo = Div255Lanes(_mm_mullo_epi16(lo, scale));
            hi = Div255Lanes(_mm_mullo_epi16(hi, scale));
            if (allOpaque) {
                StoreFour(dst + i, _mm_and_si128(_mm_packus_epi16(lo, hi), rgbBits));
                continue;
            }
        }
        const __m128i d = LoadDst(dst + i);
        const __m128i alphaLo = BroadcastAlpha(lo);
        const __m128i alphaHi = BroadcastAlpha(hi);
        lo = Div255Lanes(_mm_add_epi16(_mm_mullo_epi16(lo, alphaLo),
                                       _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_xor_si128(alphaLo, ff))));
        hi = Div255Lanes(_mm_add_epi16(_mm_mullo_epi16(hi, alphaHi),
                                       _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_xor_si128(alphaHi, ff))));
        StoreFour(dst + i, _mm_and_si128(_mm_packus_epi16(lo, hi), rgbBits));
    }
    for (; i < count; ++i, src += step) dst[i] = BlendPixel(dst[i], *src, setup);
}

// Additive and subtractive blending: the source times its alpha, added to or
// taken from the back buffer with saturation.
template <bool Mirrored, bool Scaled, bool Subtract>
void AddSubtractRow(uint32_t* dst, const uint32_t* src, int count, const BlendSetup& setup) {
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i rgbBits = _mm_set1_epi32(0x00FFFFFF);
    const __m128i zero = _mm_setzero_si128();
    const __m128i forceAlpha = setup.sourceAlphaUsed ? zero : alphaBits;
    const __m128i scale = ScaleLanes(setup);
    const int step = Mirrored ? -1 : 1;
    int i = 0;
    for (; i + 4 <= count; i += 4, src += 4 * step) {
        const __m128i s = _mm_or_si128(LoadFour<Mirrored>(src), forceAlpha);
        const __m128i alpha = _mm_and_si128(s, alphaBits);
        if (AllLanesEqual(alpha, zero)) continue;
        __m128i amount;
        if (!Scaled && AllLanesEqual(alpha, alphaBits)) {
            amount = _mm_and_si128(s, rgbBits);
        } else {
            __m128i lo = _mm_unpacklo_epi8(s, zero);
            __m128i hi = _mm_unpackhi_epi8(s, zero);
            if (Scaled) {
                lo = Div255Lanes(_mm_mullo_epi16(lo, scale));
                hi = Div255Lanes(_mm_mullo_epi16(hi, scale));
            }
            lo = Div255Lanes(_mm_mullo_epi16(lo, BroadcastAlpha(lo)));
            hi = Div255Lanes(_mm_mullo_epi16(hi, BroadcastAlpha(hi)));
            amount = _mm_and_si128(_mm_packus_epi16(lo, hi), rgbBits);
        }
        const __m128i d = LoadDst(dst + i);
        const __m128i out = Subtract ? _mm_subs_epu8(d, amount) : _mm_adds_epu8(d, amount);
        StoreFour(dst + i, _mm_and_si128(out, rgbBits));
    }
    for (; i < count; ++i, src += step) dst[i] = BlendPixel(dst[i], *src, setup);
}

template <bool Mirrored>
void ImageRowFor(uint32_t* dst, const uint32_t* src, int count, const BlendSetup& setup) {
    const bool bright = !BrightnessIsIdentity(setup);
    const bool scaled = bright || setup.alphaScale != 255;
    switch (setup.op) {
        case BlendOp::Lerp:
            if (!setup.sourceAlphaUsed && setup.alphaScale == 255) {
                if (bright) CopyRow<Mirrored, true>(dst, src, count, setup);
                else CopyRow<Mirrored, false>(dst, src, count, setup);
            } else if (scaled) {
                LerpRow<Mirrored, true>(dst, src, count, setup);
            } else {
                LerpRow<Mirrored, false>(dst, src, count, setup);
            }
            break;
        case BlendOp::Add:
            if (scaled) AddSubtractRow<Mirrored, true, false>(dst, src, count, setup);
            else AddSubtractRow<Mirrored, false, false>(dst, src, count, setup);
            break;
        case BlendOp::Subtract:
            if (scaled) AddSubtractRow<Mirrored, true, true>(dst, src, count, setup);
            else AddSubtractRow<Mirrored, false, true>(dst, src, count, setup);
            break;
    }
}

void FastImageRow(uint32_t* dst, const uint32_t* src, int count, int srcStep,
                  const BlendSetup& setup) {
    // A zero parameter leaves every pixel as it was in every mode.
    if (setup.alphaScale == 0 || count <= 0) return;
    if (srcStep < 0) ImageRowFor<true>(dst, src, count, setup);
    else ImageRowFor<false>(dst, src, count, setup);
}

void StoreSolid(uint32_t* dst, int count, uint32_t colour) {
    const __m128i v = _mm_set1_epi32(static_cast<int>(colour));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        StoreFour(dst + i, v);
        StoreFour(dst + i + 4, v);
    }
    for (; i < count; ++i) dst[i] = colour;
}

// The solid colour's contribution is the same for every pixel, so it is
// worked out once: c' * a for a blend, Div255(c' * a) for add and subtract.
void FastFillRow(uint32_t* dst, int count, uint32_t colour, const BlendSetup& setup) {
    const uint32_t alpha = setup.alphaScale;   // a solid colour has alpha 255
    if (alpha == 0 || count <= 0) return;
    const uint32_t r = Div255(((colour >> 16) & 255u) * setup.brightR);
    const uint32_t g = Div255(((colour >> 8) & 255u) * setup.brightG);
    const uint32_t b = Div255((colour & 255u) * setup.brightB);
    BlendSetup solid = setup;
    solid.sourceAlphaUsed = false;
    const __m128i rgbBits = _mm_set1_epi32(0x00FFFFFF);
    int i = 0;
    if (setup.op == BlendOp::Lerp) {
        if (alpha == 255) {
            StoreSolid(dst, count, r << 16 | g << 8 | b);
            return;
        }
        const __m128i zero = _mm_setzero_si128();
        const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - alpha));
        const __m128i source = _mm_set_epi16(0, static_cast<short>(r * alpha), static_cast<short>(g * alpha),
                                             static_cast<short>(b * alpha), 0, static_cast<short>(r * alpha),
                                             static_cast<short>(g * alpha), static_cast<short>(b * alpha));
        for (; i + 4 <= count; i += 4) {
            const __m128i d = LoadDst(dst + i);
            const __m128i lo = Div255Lanes(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), source));
            const __m128i hi = Div255Lanes(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), source));
            StoreFour(dst + i, _mm_and_si128(_mm_packus_epi16(lo, hi), rgbBits));
        }
    } else {
        const uint32_t amount = Div255(r * alpha) << 16 | Div255(g * alpha) << 8 | Div255(b * alpha);
        const __m128i add = _mm_set1_epi32(static_cast<int>(amount));
        if (setup.op == BlendOp::Add) {
            for (; i + 4 <= count; i += 4)
                StoreFour(dst + i, _mm_and_si128(_mm_adds_epu8(LoadDst(dst + i), add), rgbBits));
        } else {
            for (; i + 4 <= count; i += 4)
                StoreFour(dst + i, _mm_and_si128(_mm_subs_epu8(LoadDst(dst + i), add), rgbBits));
        }
    }
    for (; i < count; ++i) dst[i] = BlendPixel(dst[i], colour, solid);
}

}  // namespace

const RowBlenders Sse2RowBlenders = {FastImageRow, FastFillRow, EachRow<FastImageRow>, GatherByColumns};

}  // namespace platform_internal
