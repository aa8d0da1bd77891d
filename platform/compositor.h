// Seams between the compositor's own files (state, image table, blits,
// shapes), plus the switch tests and the benchmark use to pick the scalar
// reference blenders. Not for the game.
#pragma once

#include <cstdint>

#include "platform/blit_rows.h"
#include "platform/internal.h"

namespace platform_internal {

// Every draw call after this uses the scalar reference row blenders (true) or
// the fastest ones for this CPU (false, the default). All give the same
// pixels; tests compare them.
void UseReferenceBlitters(bool reference);
bool UsingReferenceBlitters();
// The same for one named set; a set this CPU cannot run gives SSE2. Turned
// images are sampled eight pixels at a time on the AVX2 path only.
void UseRowPath(RowPath path);
RowPath ActiveRowPath();

// The row blenders in use, and the blend setup the current blend mode,
// parameter and brightness give a draw whose source alpha is used or not.
const RowBlenders& ActiveRowBlenders();
BlendSetup CurrentBlendSetup(bool sourceAlphaUsed);

// Puts blend mode, parameter and brightness back to their start values
// (opaque, 255, white). For tests and the benchmark.
void ResetDrawState();

// A registered image as the blitters see it: straight-alpha 0xAARRGGBB rows.
// opaque is true when every pixel has alpha 255.
struct ImageView {
    int width = 0;
    int height = 0;
    const uint32_t* pixels = nullptr;
    bool opaque = false;
    int stride = 0;        // pixels from one row to the next; 0 = width (a whole image)
};

// Finds a live image; false for -1, released or never-issued handles.
bool FindImage(int image, ImageView* view);

// Blends a solid colour into the back-buffer span [x0, x1) of row y, clipped
// to the screen. 64-bit so that far off-screen coordinates cannot overflow.
void FillScreenSpan(int64_t x0, int64_t x1, int64_t y, uint32_t colour, const BlendSetup& setup);

}  // namespace platform_internal
