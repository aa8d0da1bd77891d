/*
 * Decodes BMP or JPEG bytes held in memory with SDL_image, converts the result to 32-bit ARGB and
 * copies it into a packed pixel vector, one entry per pixel. Width and height are written only
 * once both decoding and conversion succeed.
 */
#include "platform/sdl_image_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace platform_internal {

bool DecodeWithSdlImage(const uint8_t* data, size_t size, bool bmp, int* width, int* height, PixelRows* pixels) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) return false;
    // Each kind read by its own decoder, so the size checked in the header
    // is the size decoded.
    SDL_Surface* decoded = bmp ? IMG_LoadBMP_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!decoded) return false;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!argb) return false;
    pixels->resize(size_t(argb->w) * size_t(argb->h));
    if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
    // Surface rows may be padded (pitch can exceed width times 4), so each row is copied on its
    // own and the padding is dropped.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(pixels->data() + size_t(y) * size_t(argb->w),
                    static_cast<const uint8_t*>(argb->pixels) + size_t(y) * size_t(argb->pitch),
                    size_t(argb->w) * 4);
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    *width = argb->w;
    *height = argb->h;
    SDL_FreeSurface(argb);
    // A picture that decodes to zero width or height still fills the outputs but counts as a
    // failure.
    return *width > 0 && *height > 0;
}

}  // namespace platform_internal
