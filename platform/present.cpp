// Presenting the back buffer. Two paths, chosen when the window opens and
// again whenever its size changes:
//
// - Window surface: when the window shows the picture at 1:1, the back buffer
//   is copied row by row onto the window's own surface and shown (on X11 a
//   shared-memory image), with no texture upload and no scaling pass at all.
// - Scaled renderer: when the window is larger or smaller (full screen, a big
//   window), a streaming texture is scaled nearest-neighbour into the
//   rectangle FitPicture gives: whole factors where they fit, 4:3 kept.
//
// Vsync is asked for on the renderer where the driver offers it. It only makes
// the present wait for the display; the game's step is kept by the frame
// pacing's own absolute schedule, so vsync never changes it. If one path
// cannot be had the other is used; only when neither can does the window fail.
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/services.h"

#include <SDL.h>

#include <cstring>

namespace {

SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_texture = nullptr;
platform_internal::PresentPath g_path = platform_internal::PresentPath::None;
platform_internal::PictureRect g_picture{0, 0, platform_internal::ScreenWidth, platform_internal::ScreenHeight};
platform_internal::WindowScale g_scale{0, 0, 0, 0};   // unknown until a window is measured
int g_presentedFrames = 0;

using platform_internal::ScreenHeight;
using platform_internal::ScreenWidth;

bool OpenScaledRenderer() {
    if (g_texture) return true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (!g_renderer) g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!g_renderer) g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_ACCELERATED);
    if (!g_renderer) g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
    if (!g_renderer) return false;
    // The back buffer's top byte is not alpha: a format that ignores it, copied, never blended.
    g_texture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth,
                                  ScreenHeight);
    if (!g_texture) return false;
    SDL_SetTextureBlendMode(g_texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(g_texture, SDL_ScaleModeNearest);
    return true;
}

void CloseScaledRenderer() {
    if (g_texture) SDL_DestroyTexture(g_texture);
    if (g_renderer) SDL_DestroyRenderer(g_renderer);
    g_texture = nullptr;
    g_renderer = nullptr;
}

bool WindowSurfaceIsOneToOne() {
    SDL_Surface* surface = SDL_GetWindowSurface(g_window);
    return surface && surface->w == ScreenWidth && surface->h == ScreenHeight;
}

// The back buffer onto the window's surface at 1:1, centred when the surface
// is larger (the fallback when no renderer can be made).
bool PresentOnWindowSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(g_window);
    if (!surface) return false;
    const int left = surface->w > ScreenWidth ? (surface->w - ScreenWidth) / 2 : 0;
    const int top = surface->h > ScreenHeight ? (surface->h - ScreenHeight) / 2 : 0;
    const int width = surface->w < ScreenWidth ? surface->w : ScreenWidth;
    const int height = surface->h < ScreenHeight ? surface->h : ScreenHeight;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    uint8_t* target = static_cast<uint8_t*>(surface->pixels) + top * surface->pitch +
                      left * surface->format->BytesPerPixel;
    const uint32_t* source = BackBufferPixels();
    const uint32_t format = surface->format->format;
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
        for (int y = 0; y < height; ++y)
            std::memcpy(target + y * surface->pitch, source + y * ScreenWidth, size_t(width) * 4);
    } else {
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, source, ScreenWidth * 4, format, target,
                          surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return SDL_UpdateWindowSurface(g_window) == 0;
}

bool PresentScaled() {
    if (SDL_UpdateTexture(g_texture, nullptr, BackBufferPixels(), ScreenWidth * 4) != 0) return false;
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_renderer);
    const SDL_Rect target{g_picture.x, g_picture.y, g_picture.width, g_picture.height};
    SDL_RenderCopy(g_renderer, g_texture, nullptr, &target);
    SDL_RenderPresent(g_renderer);
    return true;
}

void MeasurePicture() {
    int w = ScreenWidth, h = ScreenHeight;
    if (g_renderer) SDL_GetRendererOutputSize(g_renderer, &w, &h);
    else SDL_GetWindowSize(g_window, &w, &h);
    g_scale = {0, 0, w, h};
    SDL_GetWindowSize(g_window, &g_scale.pointsWidth, &g_scale.pointsHeight);
    g_picture = platform_internal::FitPicture(w, h);
    if (g_path == platform_internal::PresentPath::WindowSurface) {
        // Drawn at 1:1, centred in a larger surface.
        g_picture = {w > ScreenWidth ? (w - ScreenWidth) / 2 : 0, h > ScreenHeight ? (h - ScreenHeight) / 2 : 0,
                     ScreenWidth, ScreenHeight};
    }
}

}  // namespace

namespace platform_internal {

// A window that already has a renderer keeps it (SDL cannot hand such a window
// back to its surface); otherwise 1:1 takes the surface and anything else the
// renderer, each falling back on the other.
bool ChoosePresentPath(SDL_Window* window) {
    // The window's own surface as the system's plain image (on X11 shared
    // memory), not one SDL backs with a renderer of its own: such a surface
    // would keep the scaling renderer from ever being made once the player
    // resizes the window or goes full screen.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    g_window = window;
    if (!window) {
        g_path = PresentPath::None;
        return false;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const bool oneToOne = w == ScreenWidth && h == ScreenHeight;
    if (!g_renderer && oneToOne && WindowSurfaceIsOneToOne()) {
        g_path = PresentPath::WindowSurface;
    } else if (OpenScaledRenderer()) {
        g_path = PresentPath::ScaledRenderer;
    } else {
        CloseScaledRenderer();
        g_path = SDL_GetWindowSurface(window) ? PresentPath::WindowSurface : PresentPath::None;
    }
    MeasurePicture();
    return g_path != PresentPath::None;
}

void ClosePresenter() {
    CloseScaledRenderer();
    g_window = nullptr;
    g_path = PresentPath::None;
    g_picture = {0, 0, ScreenWidth, ScreenHeight};
    g_scale = {0, 0, 0, 0};
}

PresentPath CurrentPresentPath() { return g_path; }

void WindowToScreen(int windowX, int windowY, int* x, int* y) {
    PointerToPicture(g_picture, g_scale, windowX, windowY, x, y);
}

// Back to window points, where the input method's candidate box is placed.
void ScreenToWindow(int x, int y, int* windowX, int* windowY) {
    PictureToWindow(g_picture, x, y, windowX, windowY);
    if (g_scale.pixelsWidth <= 0 || g_scale.pixelsHeight <= 0) return;
    *windowX = static_cast<int>(int64_t{*windowX} * g_scale.pointsWidth / g_scale.pixelsWidth);
    *windowY = static_cast<int>(int64_t{*windowY} * g_scale.pointsHeight / g_scale.pixelsHeight);
}

}  // namespace platform_internal

// Shows the back buffer by the chosen path. In headless mode nothing is shown,
// but the frame still counts as presented.
void FlipScreen() {
    ++g_presentedFrames;
    switch (g_path) {
        case platform_internal::PresentPath::WindowSurface:
            if (!PresentOnWindowSurface() && OpenScaledRenderer()) {
                g_path = platform_internal::PresentPath::ScaledRenderer;
                MeasurePicture();
            }
            break;
        case platform_internal::PresentPath::ScaledRenderer:
            PresentScaled();
            break;
        case platform_internal::PresentPath::None:
            return;
    }
    platform_internal::LogPresentedFrame();
}

int PresentedFrameCount() { return g_presentedFrames; }
