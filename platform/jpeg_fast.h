// JPEG pictures (the game's backdrops) decoded straight to the compositor's
// pixels; the same pixels SDL_image gives, without its extra surface.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/internal.h"

namespace platform_internal {

// 0xAARRGGBB rows with alpha 255. False when the file does not decode (or is
// in a colour space other than YCbCr, RGB or grey), with nothing promised
// about the outputs.
bool DecodeJpeg(const uint8_t* data, size_t size, int* width, int* height, PixelRows* pixels);

}  // namespace platform_internal
