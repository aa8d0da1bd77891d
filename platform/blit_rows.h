// Row blenders: the innermost loops of all drawing. Every draw call works out
// one BlendSetup from the blend mode, its parameter, the brightness and the
// transparent flag, clips itself to the screen and then hands whole rows to
// these functions.
//
// There are three sets with identical results: a plain scalar reference that
// spells out the arithmetic one pixel at a time, SSE2 fast paths (every x86-64
// CPU has SSE2) and AVX2 ones, eight pixels at a time, for the CPUs that have
// AVX2. Tests switch between them and demand the same pixels, bit for bit.
#pragma once

#include <cstdint>

namespace platform_internal {

// The three ways a source pixel meets the back buffer. Opaque mode is an
// alpha blend whose parameter is fixed at 255.
enum class BlendOp : uint8_t { Lerp, Add, Subtract };

struct BlendSetup {
    BlendOp op = BlendOp::Lerp;
    bool sourceAlphaUsed = true;   // transparent = 1; otherwise every pixel counts as alpha 255
    uint8_t alphaScale = 255;      // the blend parameter (255 in opaque mode)
    uint8_t brightR = 255, brightG = 255, brightB = 255;
};

// x / 255 rounded to nearest, exact for every x in 0..255 * 255. The SSE2 code
// computes the same value as ((x + 128) * 257) >> 16.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// One pixel by the book. s is 0xAARRGGBB straight alpha, d is 0x00RRGGBB; the
// result always has a zero top byte.
//   a'  = Div255(a * alphaScale)                (a = 255 when alpha is ignored)
//   c'  = Div255(c * brightness)                per channel
//   Lerp:     Div255(c' * a' + d * (255 - a'))
//   Add:      min(255, d + Div255(c' * a'))
//   Subtract: max(0,   d - Div255(c' * a'))
inline uint32_t BlendPixel(uint32_t d, uint32_t s, const BlendSetup& b) {
    const uint32_t a = Div255((b.sourceAlphaUsed ? s >> 24 : 255u) * b.alphaScale);
    const uint32_t src[3] = {Div255(((s >> 16) & 255u) * b.brightR),
                             Div255(((s >> 8) & 255u) * b.brightG), Div255((s & 255u) * b.brightB)};
    const uint32_t dst[3] = {(d >> 16) & 255u, (d >> 8) & 255u, d & 255u};
    uint32_t out[3];
    for (int i = 0; i < 3; ++i) {
        switch (b.op) {
            case BlendOp::Lerp:
                out[i] = Div255(src[i] * a + dst[i] * (255u - a));
                break;
            case BlendOp::Add: {
                const uint32_t sum = dst[i] + Div255(src[i] * a);
                out[i] = sum > 255u ? 255u : sum;
                break;
            }
            case BlendOp::Subtract: {
                const uint32_t take = Div255(src[i] * a);
                out[i] = dst[i] > take ? dst[i] - take : 0u;
                break;
            }
        }
    }
    return out[0] << 16 | out[1] << 8 | out[2];
}

// Blends count source pixels into dst. srcStep is +1, or -1 for a mirrored
// row, in which case src points at the rightmost source pixel of the run.
using ImageRowFn = void (*)(uint32_t* dst, const uint32_t* src, int count, int srcStep,
                            const BlendSetup& setup);
// Blends one solid colour (0x00RRGGBB, alpha 255) into count pixels.
using FillRowFn = void (*)(uint32_t* dst, int count, uint32_t colour, const BlendSetup& setup);

// The rows of one draw: row r blends count pixels from src + r * srcStride
// into dst + r * dstStride. A srcStride of 0 blends one gathered source row
// into several screen rows (a stretched image's repeated rows). The blend
// set-up is worked out once for all the rows.
using ImageRowsFn = void (*)(uint32_t* dst, int64_t dstStride, const uint32_t* src, int64_t srcStride, int count,
                             int rows, int srcStep, const BlendSetup& setup);
// Gathers count source pixels by column: out[j] = src[columns[j]].
using GatherRowFn = void (*)(uint32_t* out, const uint32_t* src, const int* columns, int count);

struct RowBlenders {
    ImageRowFn imageRow;
    FillRowFn fillRow;
    ImageRowsFn imageRows;
    GatherRowFn gatherRow;
};

// Rows one at a time through a row blender, for the sets without a rows
// blender of their own.
template <ImageRowFn Row>
void EachRow(uint32_t* dst, int64_t dstStride, const uint32_t* src, int64_t srcStride, int count, int rows,
             int srcStep, const BlendSetup& setup) {
    for (int r = 0; r < rows; ++r) Row(dst + r * dstStride, src + r * srcStride, count, srcStep, setup);
}

// The plain gather, one pixel at a time.
inline void GatherByColumns(uint32_t* out, const uint32_t* src, const int* columns, int count) {
    for (int j = 0; j < count; ++j) out[j] = src[columns[j]];
}

extern const RowBlenders ReferenceRowBlenders;   // blit_rows_scalar.cpp
extern const RowBlenders Sse2RowBlenders;        // blit_rows_sse2.cpp
extern const RowBlenders Avx2RowBlenders;        // blit_rows_avx2.cpp; only where the CPU has AVX2

// The sets by name, for choosing one at start (blit_paths.cpp).
enum class RowPath : uint8_t { Reference, Sse2, Avx2 };

// True when this CPU can run the path.
bool RowPathAvailable(RowPath path);
const RowBlenders& RowBlendersOf(RowPath path);
// The fastest path this CPU runs, unless the environment variable
// KAGE_BLITTERS names another ("reference", "sse2" or "avx2") that it can run.
RowPath DefaultRowPath();
const char* RowPathName(RowPath path);

}  // namespace platform_internal
