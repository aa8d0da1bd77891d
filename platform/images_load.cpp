// Loading images from data files, handed to the compositor as straight-alpha
// 0xAARRGGBB pixels. The plain RGB and RGBA PNGs of our own archives, whose
// checksum was just checked, take the quick path of png_fast.cpp; other PNGs
// go through libspng (for archived files without checking the PNG's own
// checksums a second time); JPEG and BMP through SDL_image.
//
// Decoded pictures are kept by what they were decoded from (a packed file's
// archive, place and checksum; a loose file's name and content), so a room of
// the same area, a restart or a return to the title shows the same sheets
// again without decoding them: the new handle shares the kept pixels. Pictures
// no handle shows any more are dropped, oldest first, beyond a memory budget.
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/services.h"

#include <spng.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/akn_format.h"
#include "platform/jpeg_fast.h"
#include "platform/png_fast.h"
#include "platform/sdl_image_decode.h"

namespace {

// Pixels of pictures no handle shows, kept for a later load (bytes).
constexpr size_t KeptPictureBudget = size_t(256) << 20;

struct KeptPicture {
    platform_internal::SharedPixels pixels;
    int width = 0;
    int height = 0;
    bool opaque = false;
    uint64_t lastUse = 0;
};
std::map<std::string, KeptPicture> g_kept;
uint64_t g_useCounter = 0;
int g_decodeCount = 0;

// No sheet, backdrop or portrait of the game comes near these; a header that
// claims more is damaged or hostile and is refused before any pixel is made.
constexpr uint32_t MaxSheetSide = 4096;
constexpr uint64_t MaxSheetPixels = uint64_t{1} << 24;

bool IsPng(const std::vector<uint8_t>& bytes) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

uint32_t BigEndian32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint32_t LittleEndian32(const uint8_t* p) { return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]; }

// The picture size a PNG, BMP or JPEG header states, read before decoding.
// False when the header does not say (too short, or a kind read elsewhere).
bool HeaderSize(const std::vector<uint8_t>& bytes, uint64_t* width, uint64_t* height) {
    const uint8_t* b = bytes.data();
    const size_t n = bytes.size();
    if (IsPng(bytes)) {
        if (n < 24) return false;   // IHDR: width and height right after the chunk type
        *width = BigEndian32(b + 16);
        *height = BigEndian32(b + 20);
        return true;
    }
    if (n >= 26 && b[0] == 'B' && b[1] == 'M') {
        const uint32_t infoSize = LittleEndian32(b + 14);
        if (infoSize == 12) {   // the old core header: 16-bit sizes
            *width = uint32_t(b[18] | b[19] << 8);
            *height = uint32_t(b[20] | b[21] << 8);
        } else {
            // Signed: a negative height means rows stored top down.
            *width = uint64_t(std::llabs(int64_t(int32_t(LittleEndian32(b + 18)))));
            *height = uint64_t(std::llabs(int64_t(int32_t(LittleEndian32(b + 22)))));
        }
        return true;
    }
    if (n >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        // JPEG: walk the marker segments to the first start-of-frame.
        size_t i = 2;
        while (i + 9 <= n) {
            if (b[i] != 0xFF) return false;
            const uint8_t marker = b[i + 1];
            if (marker == 0xFF) { ++i; continue; }
            const size_t length = size_t(b[i + 2]) << 8 | b[i + 3];
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                *height = uint32_t(b[i + 5] << 8 | b[i + 6]);
                *width = uint32_t(b[i + 7] << 8 | b[i + 8]);
                return true;
            }
            if (length < 2) return false;
            i += 2 + length;
        }
    }
    return false;
}

// Why the picture is refused before decoding, or "" when its header allows it.
std::string RefusalBeforeDecoding(const std::vector<uint8_t>& bytes) {
    uint64_t width = 0, height = 0;
    if (!HeaderSize(bytes, &width, &height)) return "it is not a PNG, JPEG or BMP picture of a readable size";
    if (width <= MaxSheetSide && height <= MaxSheetSide && width * height <= MaxSheetPixels) return "";
    return "its header claims " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, more than any picture of the game";
}

bool DecodePng(const std::vector<uint8_t>& bytes, bool checksumsVerified, int* width, int* height,
               platform_internal::PixelRows* pixels, bool* opaque) {
    spng_ctx* ctx = spng_ctx_new(checksumsVerified ? SPNG_CTX_IGNORE_ADLER32 : 0);
    if (!ctx) return false;
    if (checksumsVerified) spng_set_crc_action(ctx, SPNG_CRC_USE, SPNG_CRC_USE);
    bool ok = spng_set_png_buffer(ctx, bytes.data(), bytes.size()) == 0;
    spng_ihdr header{};
    size_t size = 0;
    ok = ok && spng_get_ihdr(ctx, &header) == 0 && header.width > 0 && header.height > 0 &&
         header.width <= 16384 && header.height <= 16384 &&
         spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size) == 0 &&
         size == size_t(header.width) * header.height * 4;
    if (ok) {
        pixels->resize(size / 4);
        ok = spng_decode_image(ctx, pixels->data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) == 0;
    }
    spng_ctx_free(ctx);
    if (!ok) return false;
    *opaque = platform_internal::RgbaToArgb(pixels->data(), pixels->size());
    *width = int(header.width);
    *height = int(header.height);
    return true;
}

// Our own archives' pictures take the quick path; whatever it does not take
// (or a loose file, whose checksums libspng checks) goes through libspng.
bool DecodeArchivedOrAnyPng(const std::vector<uint8_t>& bytes, bool fromArchive, int* width, int* height,
                            platform_internal::PixelRows* pixels, bool* opaque) {
    if (fromArchive && platform_internal::DecodeSimplePng(bytes.data(), bytes.size(), width, height, pixels, opaque))
        return true;
    return DecodePng(bytes, fromArchive, width, height, pixels, opaque);
}

// A JPEG straight from libjpeg; a BMP (or a JPEG libjpeg alone does not take)
// as SDL_image decodes it.
bool DecodeJpegOrBmp(const std::vector<uint8_t>& bytes, int* width, int* height,
                     platform_internal::PixelRows* pixels, bool* opaque) {
    const bool bmp = bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
    if (!bmp && platform_internal::DecodeJpeg(bytes.data(), bytes.size(), width, height, pixels)) {
        *opaque = true;
        return true;
    }
    if (!platform_internal::DecodeWithSdlImage(bytes.data(), bytes.size(), bmp, width, height, pixels)) return false;
    *opaque = platform_internal::AllOpaque(pixels->data(), pixels->size());
    return true;
}

// Drops the least recently used pictures no handle shows until those left fit
// the budget.
void TrimKeptPictures() {
    for (;;) {
        size_t unusedBytes = 0;
        auto oldest = g_kept.end();
        for (auto it = g_kept.begin(); it != g_kept.end(); ++it) {
            if (it->second.pixels.use_count() > 1) continue;
            unusedBytes += it->second.pixels->size() * 4;
            if (oldest == g_kept.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (unusedBytes <= KeptPictureBudget || oldest == g_kept.end()) return;
        g_kept.erase(oldest);
    }
}

int ShowKept(KeptPicture& kept) {
    kept.lastUse = ++g_useCounter;
    return platform_internal::RegisterSharedImage(kept.width, kept.height, kept.pixels, kept.opaque);
}

// A loose file is known by its name and content (it may be rewritten at any time).
std::string LooseFingerprint(const char* path, const std::vector<uint8_t>& bytes) {
    return std::string("loose|") + path + "|" + std::to_string(bytes.size()) + "|" +
           std::to_string(akn::Crc32(bytes.data(), bytes.size()));
}

}  // namespace

namespace platform_internal {

void ForgetDecodedImages() { g_kept.clear(); }

int DecodedImageCount() { return g_decodeCount; }

}  // namespace platform_internal

// A new image handle, or -1 when the file is missing or does not decode.
int LoadImage(const char* path) {
    std::string fingerprint;
    const bool packed = platform_internal::PackedFileFingerprint(path, &fingerprint);
    if (packed) {
        auto kept = g_kept.find(fingerprint);
        if (kept != g_kept.end()) return ShowKept(kept->second);
    }
    std::vector<uint8_t> bytes;
    bool fromArchive = false;
    if (!platform_internal::ReadDataBytes(path, &bytes, &fromArchive)) {
        ReportMissingDataFile(path);
        return -1;
    }
    if (!packed) {
        fingerprint = LooseFingerprint(path, bytes);
        auto kept = g_kept.find(fingerprint);
        if (kept != g_kept.end()) return ShowKept(kept->second);
    }
    const std::string refusal = RefusalBeforeDecoding(bytes);
    if (!refusal.empty()) {
        ReportDataFileProblem(path, refusal.c_str());
        return -1;
    }
    int width = 0, height = 0;
    bool opaque = false;
    platform_internal::PixelRows pixels;
    const bool decoded = IsPng(bytes) ? DecodeArchivedOrAnyPng(bytes, fromArchive, &width, &height, &pixels, &opaque)
                                      : DecodeJpegOrBmp(bytes, &width, &height, &pixels, &opaque);
    if (!decoded) {
        ReportDataFileProblem(path, "it does not decode as a picture");
        return -1;
    }
    ++g_decodeCount;
    KeptPicture picture;
    picture.opaque = opaque;
    picture.pixels = std::make_shared<const platform_internal::PixelRows>(std::move(pixels));
    picture.width = width;
    picture.height = height;
    KeptPicture& kept = g_kept[fingerprint] = std::move(picture);
    const int image = ShowKept(kept);
    TrimKeptPictures();
    return image;
}
