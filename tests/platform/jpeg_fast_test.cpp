// The game's JPEG backdrops decoded straight by libjpeg give exactly the
// pixels SDL_image and a conversion to 0xAARRGGBB give.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/akn_format.h"
#include "platform/jpeg_fast.h"
#include "platform/sdl_image_decode.h"

namespace {

// Skips when gsx.akn is not in the working folder; otherwise every entry whose name ends in ".jpg"
// goes through both decoders and must give the same width, height and pixel rows.
TEST(GameImages, JpegBackdropsDecodeToSdlImagesPixels) {
    std::FILE* f = std::fopen("gsx.akn", "rb");
    if (!f) GTEST_SKIP() << "the game's picture archive is not built here";
    // Seeking to the end and reading the position gives the archive size that ReadIndex needs to
    // find the index.
    fseeko(f, 0, SEEK_END);
    const uint64_t size = uint64_t(ftello(f));
    akn::Index index;
    std::string error;
    ASSERT_TRUE(akn::ReadIndex(akn::FileReader(f), size, KAGE_ARCHIVE_KEY, &index, &error)) << error;
    int checked = 0;
    for (const akn::Entry& entry : index.entries) {
        // The suffix test is case-sensitive and needs at least four characters, so a name like
        // "a.JPG" is skipped, not checked.
        if (entry.name.size() < 4 || entry.name.compare(entry.name.size() - 4, 4, ".jpg") != 0) continue;
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(akn::ReadEntry(akn::FileReader(f), index, entry, KAGE_ARCHIVE_KEY, &bytes, &error)) << error;
        int width = 0, height = 0;
        platform_internal::PixelRows pixels;
        ASSERT_TRUE(platform_internal::DecodeJpeg(bytes.data(), bytes.size(), &width, &height, &pixels)) << entry.name;

        int sdlWidth = 0, sdlHeight = 0;
        platform_internal::PixelRows sdlPixels;
        ASSERT_TRUE(platform_internal::DecodeWithSdlImage(bytes.data(), bytes.size(), false, &sdlWidth, &sdlHeight,
                                                          &sdlPixels))
            << entry.name;
        EXPECT_EQ(width, sdlWidth) << entry.name;
        EXPECT_EQ(height, sdlHeight) << entry.name;
        // PixelRows are compared whole with ==, so a single differing pixel fails the entry.
        EXPECT_TRUE(pixels == sdlPixels) << entry.name;
        ++checked;
    }
    std::fclose(f);
    // Guards against a pass that did no work: an archive with no ".jpg" entry would otherwise
    // succeed silently.
    EXPECT_GT(checked, 0) << "no JPEG in gsx.akn";
}

TEST(GameImages, DamagedJpegsAreRefused) {
    // The bytes open like a JFIF file (SOI marker, then an APP0 segment of length 16) but stop
    // right after the identifier, so decoding must fail instead of reading past the end.
    const uint8_t notJpeg[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0};
    int width = 0, height = 0;
    platform_internal::PixelRows pixels;
    EXPECT_FALSE(platform_internal::DecodeJpeg(notJpeg, sizeof notJpeg, &width, &height, &pixels));
    // Zero length with a valid pointer checks the empty case apart from the truncated one.
    EXPECT_FALSE(platform_internal::DecodeJpeg(notJpeg, 0, &width, &height, &pixels));
}

}  // namespace
