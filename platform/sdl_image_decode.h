// Pictures SDL_image decodes: the BMPs, and any JPEG libjpeg alone does not
// take. Also the yardstick the quick JPEG path is held to.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/internal.h"

namespace platform_internal {

// 0xAARRGGBB rows (opaque formats get alpha 255, a colour key alpha 0). False
// when SDL_image refuses the bytes.
bool DecodeWithSdlImage(const uint8_t* data, size_t size, bool bmp, int* width, int* height, PixelRows* pixels);

}  // namespace platform_internal
