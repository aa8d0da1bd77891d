// The quick PNG path for our own archives' pictures: every row filter on RGB
// and RGBA rows gives back the pixels that were encoded, and every picture it
// does not take (or a damaged one) is left to the general decoder.
#include <gtest/gtest.h>

#include <libdeflate.h>
#include <spng.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/png_fast.h"

namespace {

using Bytes = std::vector<uint8_t>;

// One test picture in the layout libspng encodes for 8-bit truecolour: width times channels
// samples per row and no filter bytes.
struct Picture {
    int width, height;
    int channels;             // 3 or 4
    Bytes samples;            // R G B (A) per pixel, row after row
};

// Samples come from a linear congruential generator, so each seed gives the same picture on every
// run; seed is taken by value, so the caller's seed does not advance.
Picture Noise(int width, int height, int channels, bool opaque, uint32_t seed) {
    Picture p{width, height, channels, Bytes(size_t(width) * height * channels)};
    for (size_t i = 0; i < p.samples.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        // The sample is the byte just above bit 16 of the generator state.
        p.samples[i] = uint8_t(seed >> 16);
        // Runs of equal bytes make the predictors tie, which is where they differ.
        if ((seed >> 8) % 5 == 0 && i >= size_t(channels)) p.samples[i] = p.samples[i - size_t(channels)];
        // Applied after the run copy, so with opaque set every alpha sample ends at 255 and the
        // decoder's opaque flag can be checked against it.
        if (opaque && channels == 4 && i % 4 == 3) p.samples[i] = 255;
    }
    return p;
}

// Encodes with libspng, every row with the filter (or choice of filters) asked for.
Bytes Encode(const Picture& p, int filterChoice, bool interlaced = false) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    // Encoding to a buffer lets spng_get_png_buffer hand back the whole file, which the caller
    // owns and releases with free.
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(ctx, SPNG_FILTER_CHOICE, filterChoice);
    spng_ihdr header{};
    header.width = uint32_t(p.width);
    header.height = uint32_t(p.height);
    header.bit_depth = 8;
    header.color_type = p.channels == 4 ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
    header.interlace_method = interlaced ? SPNG_INTERLACE_ADAM7 : SPNG_INTERLACE_NONE;
    spng_set_ihdr(ctx, &header);
    Bytes out;
    // On any encoding failure the result stays empty, which the tests assert against before
    // decoding.
    if (spng_encode_image(ctx, p.samples.data(), p.samples.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) == 0) {
        size_t size = 0;
        int error = 0;
        uint8_t* png = static_cast<uint8_t*>(spng_get_png_buffer(ctx, &size, &error));
        if (png) out.assign(png, png + size);
        std::free(png);
    }
    spng_ctx_free(ctx);
    return out;
}

// Packs samples as 0xAARRGGBB, the form the decoded rows are compared in; an RGB pixel 0x12 0x34
// 0x56 gives 0xFF123456, since RGB counts as alpha 255.
std::vector<uint32_t> AsArgb(const Picture& p) {
    std::vector<uint32_t> argb;
    for (size_t i = 0; i < p.samples.size(); i += size_t(p.channels)) {
        const uint32_t alpha = p.channels == 4 ? p.samples[i + 3] : 255u;
        argb.push_back(alpha << 24 | uint32_t(p.samples[i]) << 16 | uint32_t(p.samples[i + 1]) << 8 | p.samples[i + 2]);
    }
    return argb;
}

bool Decode(const Bytes& png, int* width, int* height, std::vector<uint32_t>* argb, bool* opaque) {
    platform_internal::PixelRows pixels;
    // Only the quick path is tried, so false here means the picture was refused, with no fallback.
    if (!platform_internal::DecodeSimplePng(png.data(), png.size(), width, height, &pixels, opaque)) return false;
    argb->assign(pixels.begin(), pixels.end());
    return true;
}

TEST(QuickPng, EveryFilterGivesBackTheEncodedPixels) {
    const struct { int filter; const char* name; } filters[] = {
        {SPNG_FILTER_CHOICE_NONE, "none"}, {SPNG_FILTER_CHOICE_SUB, "sub"}, {SPNG_FILTER_CHOICE_UP, "up"},
        {SPNG_FILTER_CHOICE_AVG, "average"}, {SPNG_FILTER_CHOICE_PAETH, "paeth"}, {SPNG_FILTER_CHOICE_ALL, "mixed"},
    };
    // Includes 1 x 1 and one-pixel-wide pictures, where Sub, Up and Paeth find no left or upper
    // neighbour for most bytes, and RGBA both with and without see-through pixels.
    const struct { int width, height, channels; bool opaque; } shapes[] = {
        {1, 1, 4, false}, {37, 19, 4, false}, {64, 9, 4, true}, {1, 5, 3, true}, {29, 23, 3, true},
    };
    // The seed goes up per picture, so every filter and shape pair gets different noise.
    uint32_t seed = 7;
    for (const auto& f : filters) {
        for (const auto& s : shapes) {
            const Picture picture = Noise(s.width, s.height, s.channels, s.opaque, seed++);
            const Bytes png = Encode(picture, f.filter);
            ASSERT_FALSE(png.empty());
            int width = 0, height = 0;
            bool opaque = false;
            std::vector<uint32_t> argb;
            const std::string what = std::string(f.name) + " " + std::to_string(s.width) + "x" +
                                     std::to_string(s.height) + "x" + std::to_string(s.channels);
            ASSERT_TRUE(Decode(png, &width, &height, &argb, &opaque)) << what;
            EXPECT_EQ(width, s.width) << what;
            EXPECT_EQ(height, s.height) << what;
            EXPECT_EQ(argb, AsArgb(picture)) << what;
            // RGB shapes are listed as opaque, so the decoder must report an RGB picture as opaque
            // too.
            EXPECT_EQ(opaque, s.opaque) << what;
        }
    }
}

// Replaces the first chunk of `type` (its length, type and body; the checksum
// is left as it was) with `body`.
Bytes WithChunk(Bytes png, const char* type, const Bytes& body) {
    // Chunks start after the 8-byte signature; each has 4 length bytes, 4 type bytes, the body and
    // a 4-byte checksum, hence the step of 12 plus the length.
    size_t at = 8;
    while (at + 8 <= png.size()) {
        const uint32_t length = uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3];
        if (std::memcmp(&png[at + 4], type, 4) == 0) {
            Bytes chunk = {uint8_t(body.size() >> 24), uint8_t(body.size() >> 16), uint8_t(body.size() >> 8),
                           uint8_t(body.size())};
            chunk.insert(chunk.end(), type, type + 4);
            chunk.insert(chunk.end(), body.begin(), body.end());
            // Only length, type and body (8 plus length bytes) are removed, so the old checksum
            // stays right after the new body.
            png.erase(png.begin() + long(at), png.begin() + long(at + 8 + length));
            png.insert(png.begin() + long(at), chunk.begin(), chunk.end());
            return png;
        }
        at += 12 + length;
    }
    return png;
}

// Inserts a chunk right after the header chunk.
Bytes WithExtraChunk(Bytes png, const char* type, const Bytes& body) {
    // Only the low length byte is set, so the body must be under 256 bytes; the checksum is
    // written as four zero bytes.
    Bytes chunk = {0, 0, 0, uint8_t(body.size())};
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    chunk.insert(chunk.end(), 4, 0);
    // Offset 33 is the end of the header chunk: 8 signature bytes plus IHDR's 4 length, 4 type, 13
    // body and 4 checksum bytes.
    png.insert(png.begin() + 33, chunk.begin(), chunk.end());
    return png;
}

TEST(QuickPng, PicturesItDoesNotTakeAreLeftToTheGeneralDecoder) {
    const Picture rgb = Noise(16, 8, 3, true, 99);
    const Bytes good = Encode(rgb, SPNG_FILTER_CHOICE_ALL);
    // Rows of the right size whose first row names filter 9.
    Bytes rows(size_t(8) * (16 * 3 + 1), 0);
    // Every other byte stays zero, so only the filter number makes these 8 rows of 49 bytes (one
    // filter byte plus 16 x 3 samples) unusable.
    rows[0] = 9;
    // 64 bytes over the input leave room for the zlib framing; libdeflate_zlib_compress returns 0
    // when the output does not fit, which the assertion below catches.
    Bytes stream(rows.size() + 64);
    libdeflate_compressor* packer = libdeflate_alloc_compressor(6);
    stream.resize(libdeflate_zlib_compress(packer, rows.data(), rows.size(), stream.data(), stream.size()));
    libdeflate_free_compressor(packer);
    ASSERT_FALSE(stream.empty());
    // A tRNS chunk on truecolour holds one 16-bit colour key (here 1, 2, 3); cutting 30 bytes
    // drops the 12-byte IEND and the end of IDAT; dropping the first byte breaks the signature.
    const struct { const char* why; Bytes png; } cases[] = {
        {"interlaced", Encode(rgb, SPNG_FILTER_CHOICE_ALL, true)},
        {"a colour key", WithExtraChunk(good, "tRNS", {0, 1, 0, 2, 0, 3})},
        {"a filter number past 4", WithChunk(good, "IDAT", stream)},
        {"the image data cut short", Bytes(good.begin(), good.end() - 30)},
        {"not a PNG", Bytes(good.begin() + 1, good.end())},
        {"empty", Bytes()},
    };
    for (const auto& c : cases) {
        int width = 0, height = 0;
        bool opaque = false;
        std::vector<uint32_t> argb;
        EXPECT_FALSE(Decode(c.png, &width, &height, &argb, &opaque)) << c.why;
    }
}

}  // namespace
