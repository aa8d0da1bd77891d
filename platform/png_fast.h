// The quick way through the pictures of our own archives: the PNGs the game
// ships are 8-bit RGB or RGBA, not interlaced, and their bytes have passed the
// archive's checksum, so their own chunk checksums are not read again.
// Anything else (palettes, 16 bits, interlacing, a colour key, a damaged
// stream) is left to the general decoder.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/internal.h"

namespace platform_internal {

// Decodes to 0xAARRGGBB rows (straight alpha; alpha 255 for RGB pictures).
// False, with nothing promised about the outputs, when the picture is not of
// the kind above or does not decode cleanly.
bool DecodeSimplePng(const uint8_t* data, size_t size, int* width, int* height, PixelRows* pixels,
                     bool* opaque);

// R, G, B, A bytes to 0xAARRGGBB words in place; true when every alpha is 255.
bool RgbaToArgb(uint32_t* pixels, size_t count);

}  // namespace platform_internal
