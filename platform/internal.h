// Seams between the parts of the platform layer. Not for the game: the game
// includes platform.h only.
#pragma once

#include <cstdint>

namespace platform_internal {

// --- Compositor (compositor*.cpp) -------------------------------------------

constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;

// Takes a decoded image of width x height pixels, 0xAARRGGBB with straight
// (not premultiplied) alpha, row after row, and returns a new image handle
// (>= 1), or -1 when the size is unusable. The compositor keeps its own copy
// in whatever form its blitters like best.
int RegisterImage(int width, int height, const uint32_t* argb);
void ReleaseImage(int image);
void ReleaseAllImages();

// Draws an 8-bit coverage mask (text glyphs) in one colour at (x, y),
// honouring the blend mode, the brightness and the clipping like any image.
void DrawCoverageMask(int x, int y, const uint8_t* mask, int width, int height, int pitch,
                      uint32_t colour);

// The back buffer, 800 x 600, 0x00RRGGBB (the top byte is ignored).
uint32_t* BackBuffer();

// --- Data files (files.cpp, archive.cpp) ------------------------------------

// Reads a whole data file (loose first, then from its archive) into a buffer
// the caller frees with FreeDataFile. Returns false when it is missing or damaged.
bool ReadDataFile(const char* path, uint8_t** data, int* size);
void FreeDataFile(uint8_t* data);

}  // namespace platform_internal
