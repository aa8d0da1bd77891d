// Seams between the parts of the platform layer. Not for the game: the game
// includes platform.h only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform_internal {

// --- Compositor (compositor*.cpp) -------------------------------------------

constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;

// Takes a decoded image of width x height pixels, 0xAARRGGBB with straight
// (not premultiplied) alpha, row after row, and returns a new image handle
// (>= 1), or -1 when the size is unusable. The compositor keeps its own copy
// in whatever form its blitters like best.
int RegisterImage(int width, int height, const uint32_t* argb);
// Rows of pixels whose storage is not cleared when made (a decoder fills
// every pixel at once), and pixels that stay unchanged once made, shared by
// every image handle showing them.
template <typename T>
struct UnclearedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UnclearedAllocator<U>;
    };
    UnclearedAllocator() = default;
    template <typename U>
    UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using PixelRows = std::vector<uint32_t, UnclearedAllocator<uint32_t>>;
using SharedPixels = std::shared_ptr<const PixelRows>;
// The same without a copy: the handle shares the pixels (width x height of
// them; opaque when every alpha is 255). -1 when the size is unusable.
int RegisterSharedImage(int width, int height, SharedPixels pixels, bool opaque);
// True when every pixel's alpha is 255.
bool AllOpaque(const uint32_t* argb, size_t count);
void ReleaseImage(int image);
void ReleaseAllImages();

// --- Image files (images_load.cpp) -------------------------------------------

// Drops every decoded picture kept for later loads (handles keep theirs).
void ForgetDecodedImages();
// Files decoded so far (a load served from the kept pictures does not count).
int DecodedImageCount();

// Draws an 8-bit coverage mask (text glyphs) in one colour at (x, y),
// honouring the blend mode, the brightness and the clipping like any image.
void DrawCoverageMask(int x, int y, const uint8_t* mask, int width, int height, int pitch,
                      uint32_t colour);

// The back buffer, 800 x 600, 0x00RRGGBB (the top byte is ignored).
uint32_t* BackBuffer();

// --- Frame log (frame_log.cpp) -------------------------------------------------

// Notes a frame shown in the window, when KAGE_FRAME_LOG asks for a log.
void LogPresentedFrame();
void CloseFrameLog();

// --- Music (audio.cpp) ---------------------------------------------------------

// The bytes the mixer streams the current track from; null when none plays.
const std::vector<uint8_t>* PlayingMusicBytes();

// --- Data files (files.cpp, archive.cpp) ------------------------------------

// Reads a whole data file (loose first, then from its archive) into a buffer
// the caller frees with FreeDataFile. Returns false when it is missing or damaged.
bool ReadDataFile(const char* path, uint8_t** data, int* size);
void FreeDataFile(uint8_t* data);
// The same into a vector; fromArchive (when given) tells whether the bytes came
// out of an archive, whose checksum they have just passed.
bool ReadDataBytes(const char* path, std::vector<uint8_t>* out, bool* fromArchive);
// Stands for a packed file's content without reading it: its archive (as it is
// on disk now), place, size and checksum. False when a loose file of that name
// takes precedence, or there is no such file.
bool PackedFileFingerprint(const char* path, std::string* fingerprint);
// Where a packed file lies, worked out on the play thread so that another
// thread can read and check it (ReadPlannedFile touches no shared state).
struct PlannedRead {
    std::string archivePath;   // the archive on disk
    std::string entryName;
    uint32_t offset = 0, size = 0, crc = 0;
    uint64_t archiveSize = 0;
    std::string key;
};
// False when a loose file of that name takes precedence, or there is no such packed file.
bool PlanPackedRead(const char* path, PlannedRead* plan);
// The file's bytes, unobscured and checked; false with the archive's complaint
// ("data archive PATH: why") in `error` when it cannot be read or is damaged.
bool ReadPlannedFile(const PlannedRead& plan, std::vector<uint8_t>* out, std::string* error);

}  // namespace platform_internal
