// Loading images from data files: PNG (with alpha), JPEG and BMP through
// SDL_image, handed to the compositor as straight-alpha 0xAARRGGBB pixels.
#include "platform/internal.h"
#include "platform/platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <vector>

namespace {

// Any decoded surface to 0xAARRGGBB rows; opaque formats get alpha 255 and a
// colour key (paletted PNG with one transparent index) becomes alpha 0.
bool ToArgb(SDL_Surface* decoded, std::vector<uint32_t>* pixels) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    pixels->resize(size_t(argb->w) * size_t(argb->h));
    if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(pixels->data() + size_t(y) * size_t(argb->w),
                    static_cast<const uint8_t*>(argb->pixels) + size_t(y) * size_t(argb->pitch),
                    size_t(argb->w) * 4);
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

}  // namespace

// A new image handle, or -1 when the file is missing or does not decode.
int LoadImage(const char* path) {
    uint8_t* data = nullptr;
    int size = 0;
    if (!platform_internal::ReadDataFile(path, &data, &size)) return -1;
    SDL_Surface* decoded = nullptr;
    if (SDL_RWops* rw = SDL_RWFromConstMem(data, size)) decoded = IMG_Load_RW(rw, 1);
    platform_internal::FreeDataFile(data);
    if (!decoded) return -1;
    std::vector<uint32_t> pixels;
    const int width = decoded->w, height = decoded->h;
    const bool converted = ToArgb(decoded, &pixels);
    SDL_FreeSurface(decoded);
    if (!converted || width <= 0 || height <= 0) return -1;
    return platform_internal::RegisterImage(width, height, pixels.data());
}
