// The image table. A handle packs a slot number (low 16 bits) with the slot's
// generation (bits 16..30), so a handle kept after DeleteImage never reaches
// the image loaded into the same slot later: it simply draws nothing. Freed
// slots are reused lowest first.
#include <cstddef>
#include <vector>

#include "platform/compositor.h"
#include "platform/platform.h"

namespace platform_internal {
namespace {

constexpr int SlotBits = 16;
constexpr int MaxSlots = (1 << SlotBits) - 1;     // slot 0 is never used
constexpr int MaxGeneration = (1 << 15) - 1;      // keeps handles positive
constexpr int MaxImageSide = 16384;
constexpr int64_t MaxImagePixels = int64_t{1} << 26;

struct ImageSlot {
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    int generation = 0;
    bool inUse = false;
    bool opaque = false;
};

std::vector<ImageSlot> gSlots(1);   // index 0 stands for "no image"

ImageSlot* SlotOf(int image) {
    if (image <= 0) return nullptr;
    const int slot = image & MaxSlots;
    const int generation = image >> SlotBits;
    if (slot == 0 || slot >= static_cast<int>(gSlots.size())) return nullptr;
    ImageSlot& s = gSlots[slot];
    return (s.inUse && s.generation == generation) ? &s : nullptr;
}

int FreeSlot() {
    for (int i = 1; i < static_cast<int>(gSlots.size()); ++i)
        if (!gSlots[i].inUse) return i;
    if (static_cast<int>(gSlots.size()) > MaxSlots) return -1;
    gSlots.emplace_back();
    return static_cast<int>(gSlots.size()) - 1;
}

void Empty(ImageSlot& s) {
    std::vector<uint32_t>().swap(s.pixels);
    s.inUse = false;
    s.width = s.height = 0;
}

}  // namespace

int RegisterImage(int width, int height, const uint32_t* argb) {
    if (argb == nullptr || width <= 0 || height <= 0 || width > MaxImageSide || height > MaxImageSide ||
        int64_t{width} * height > MaxImagePixels)
        return -1;
    const int slot = FreeSlot();
    if (slot < 0) return -1;
    ImageSlot& s = gSlots[slot];
    s.pixels.assign(argb, argb + static_cast<std::size_t>(width) * height);
    s.width = width;
    s.height = height;
    s.generation = s.generation % MaxGeneration + 1;
    s.inUse = true;
    s.opaque = true;
    for (uint32_t p : s.pixels) {
        if ((p >> 24) != 255u) {
            s.opaque = false;
            break;
        }
    }
    return s.generation << SlotBits | slot;
}

void ReleaseImage(int image) {
    if (ImageSlot* s = SlotOf(image)) Empty(*s);
}

void ReleaseAllImages() {
    for (ImageSlot& s : gSlots)
        if (s.inUse) Empty(s);
}

bool FindImage(int image, ImageView* view) {
    const ImageSlot* s = SlotOf(image);
    if (s == nullptr) return false;
    view->width = s->width;
    view->height = s->height;
    view->pixels = s->pixels.data();
    view->opaque = s->opaque;
    return true;
}

}  // namespace platform_internal

using namespace platform_internal;

void DeleteImage(int image) { ReleaseImage(image); }

int GetImageSize(int image, int* width, int* height) {
    ImageView view;
    const bool found = FindImage(image, &view);
    if (width) *width = view.width;
    if (height) *height = view.height;
    return found ? 0 : -1;
}
