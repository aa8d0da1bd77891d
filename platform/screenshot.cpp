// Saving the back buffer as a PNG file, at once or on a worker thread.
#include "platform/internal.h"
#include "platform/platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

int WritePng(const uint32_t* pixels, const char* pngPath) {
    using platform_internal::ScreenHeight;
    using platform_internal::ScreenWidth;
    // The back buffer's top byte is not alpha; the RGB888 layout ignores it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), ScreenWidth,
                                                              ScreenHeight, 32, ScreenWidth * 4,
                                                              SDL_PIXELFORMAT_RGB888);
    if (!surface) return -1;
    int result = IMG_SavePNG(surface, pngPath) == 0 ? 0 : -1;
    SDL_FreeSurface(surface);
    return result;
}

// The background write. Joined on the way out too, so a program that ends
// while a picture is being written finishes the file instead of aborting.
struct Writer {
    std::thread thread;
    ~Writer() {
        if (thread.joinable()) thread.join();
    }
};
Writer g_writer;
std::atomic<int> g_writeResult{0};   // 0 writing or none, 1 written, -1 failed
std::atomic<bool> g_writing{false};

}  // namespace

// The same pixels always give the same file: the PNG carries no time stamp.
int SaveScreenshot(const char* pngPath) {
    if (!pngPath) return -1;
    return WritePng(BackBufferPixels(), pngPath);
}

int SaveScreenshotInBackground(const char* pngPath) {
    if (!pngPath || g_writing) return -1;
    FinishScreenshotWrites();
    using platform_internal::ScreenHeight;
    using platform_internal::ScreenWidth;
    std::vector<uint32_t> copy(size_t(ScreenWidth) * ScreenHeight);
    std::memcpy(copy.data(), BackBufferPixels(), copy.size() * sizeof(uint32_t));
    g_writeResult = 0;
    g_writing = true;
    g_writer.thread = std::thread([pixels = std::move(copy), path = std::string(pngPath)] {
        g_writeResult = WritePng(pixels.data(), path.c_str()) == 0 ? 1 : -1;
        g_writing = false;
    });
    return 0;
}

int ScreenshotWriteResult() { return g_writing ? 0 : g_writeResult.load(); }

void FinishScreenshotWrites() {
    if (g_writer.thread.joinable()) g_writer.thread.join();
}
