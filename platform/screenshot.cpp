// Saving the back buffer as a PNG file.
#include "platform/internal.h"
#include "platform/platform.h"

#include <SDL.h>
#include <SDL_image.h>

// The same pixels always give the same file: the PNG carries no time stamp.
int SaveScreenshot(const char* pngPath) {
    if (!pngPath) return -1;
    using platform_internal::ScreenHeight;
    using platform_internal::ScreenWidth;
    // The back buffer's top byte is not alpha; the RGB888 layout ignores it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(BackBufferPixels()), ScreenWidth, ScreenHeight, 32, ScreenWidth * 4,
        SDL_PIXELFORMAT_RGB888);
    if (!surface) return -1;
    int result = IMG_SavePNG(surface, pngPath) == 0 ? 0 : -1;
    SDL_FreeSurface(surface);
    return result;
}
