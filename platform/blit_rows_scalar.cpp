// The reference row blenders: one pixel at a time through BlendPixel, with no
// shortcuts, so that the fast paths have something plain to be checked against.
#include "platform/blit_rows.h"

namespace platform_internal {
namespace {

void ReferenceImageRow(uint32_t* dst, const uint32_t* src, int count, int srcStep,
                       const BlendSetup& setup) {
    for (int i = 0; i < count; ++i) {
        dst[i] = BlendPixel(dst[i], *src, setup);
        src += srcStep;
    }
}

void ReferenceFillRow(uint32_t* dst, int count, uint32_t colour, const BlendSetup& setup) {
    BlendSetup solid = setup;
    solid.sourceAlphaUsed = false;
    for (int i = 0; i < count; ++i) dst[i] = BlendPixel(dst[i], colour, solid);
}

}  // namespace

const RowBlenders ReferenceRowBlenders = {ReferenceImageRow, ReferenceFillRow, EachRow<ReferenceImageRow>,
                                          GatherByColumns};

}  // namespace platform_internal
