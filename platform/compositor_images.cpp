// The image table. A handle packs a slot number (low 16 bits) with the slot's
// generation (bits 16..30), so a handle kept after DeleteImage never reaches
// the image loaded into the same slot later: it simply draws nothing. Freed
// slots are reused lowest first. Pixels are never changed once registered, so
// several slots (and the loader's cache of decoded files) may share them.
#include <cstddef>
#include <memory>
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
    SharedPixels pixels;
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
    s.pixels.reset();
    s.inUse = false;
    s.width = s.height = 0;
}

bool UsableSize(int width, int height) {
    return width > 0 && height > 0 && width <= MaxImageSide && height <= MaxImageSide &&
           int64_t{width} * height <= MaxImagePixels;
}

}  // namespace

bool AllOpaque(const uint32_t* argb, size_t count) {
    uint32_t all = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i) all &= argb[i];
    return (all >> 24) == 255u;
}

int RegisterSharedImage(int width, int height, SharedPixels pixels, bool opaque) {
    if (!pixels || !UsableSize(width, height) || pixels->size() != static_cast<std::size_t>(width) * height)
        return -1;
    const int slot = FreeSlot();
    if (slot < 0) return -1;
    ImageSlot& s = gSlots[slot];
    s.pixels = std::move(pixels);
    s.width = width;
    s.height = height;
    s.generation = s.generation % MaxGeneration + 1;
    s.inUse = true;
    s.opaque = opaque;
    return s.generation << SlotBits | slot;
}

int RegisterImage(int width, int height, const uint32_t* argb) {
    if (argb == nullptr || !UsableSize(width, height)) return -1;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    auto pixels = std::make_shared<const PixelRows>(argb, argb + count);
    return RegisterSharedImage(width, height, std::move(pixels), AllOpaque(argb, count));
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
    view->pixels = s->pixels->data();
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
