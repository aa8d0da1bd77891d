// Loading images from data files and saving screenshots.
#include <gtest/gtest.h>

#include "platform/akn_format.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "tests/platform/platform_fixtures.h"

#include <vector>

namespace {

using platform_test::Bytes;
using platform_test::BytesOf;
using platform_test::HeadlessSession;
using platform_test::ReadBytes;
using platform_test::ScratchFolder;
using platform_test::WriteBytes;

std::vector<uint32_t> Screen() {
    return std::vector<uint32_t>(BackBufferPixels(), BackBufferPixels() + 800 * 600);
}

// A 2 x 2 24-bit BMP: red, green on the top row; blue, white below.
Bytes TinyBmp() {
    Bytes b;
    auto put = [&b](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    b.push_back('B');
    b.push_back('M');
    put(54 + 16, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(2, 4);
    put(2, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(16, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    const uint8_t rows[16] = {
        0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0, 0,   // bottom row: blue, white (BGR), padding
        0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0, 0,   // top row: red, green
    };
    b.insert(b.end(), rows, rows + 16);
    return b;
}

class Images : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.ok());
        ASSERT_TRUE(folder.ok());
    }
    HeadlessSession session;
    ScratchFolder folder;
};

TEST_F(Images, BmpDecodesToItsColours) {
    WriteBytes("patch/patch111.bmp", TinyBmp());
    int image = LoadImage("patch/patch111.bmp");
    ASSERT_GT(image, 0);
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(image, &w, &h), 0);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    ClearScreen();
    DrawImage(0, 0, image, 0);
    const uint32_t* px = BackBufferPixels();
    EXPECT_EQ(px[0] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(px[1] & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(px[800] & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(px[801] & 0xFFFFFF, 0xFFFFFFu);
    DeleteImage(image);
}

TEST_F(Images, MissingOrUndecodableFilesGiveMinusOne) {
    WriteBytes("gsx/not_really.png", BytesOf("\x89PNG\r\n\x1A\n then nothing"));
    EXPECT_EQ(LoadImage("gsx/not_really.png"), -1);
    EXPECT_EQ(LoadImage("gsx/missing.png"), -1);
    EXPECT_EQ(LoadImage(""), -1);
}

TEST_F(Images, ScreenshotIsAStablePngThatLoadsBackToTheSamePixels) {
    ClearScreen();
    DrawRect(10, 10, 200, 120, MakeColour(200, 40, 90), 1);
    DrawCircle(400, 300, 80, MakeColour(20, 220, 255), 1);
    DrawText(50, 500, "Screenshot", MakeColour(255, 255, 255));
    const std::vector<uint32_t> drawn = Screen();

    ASSERT_EQ(SaveScreenshot("shot1.png"), 0);
    ASSERT_EQ(SaveScreenshot("shot2.png"), 0);
    Bytes first = ReadBytes("shot1.png");
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, ReadBytes("shot2.png")) << "same pixels, same file";

    int image = LoadImage("shot1.png");
    ASSERT_GT(image, 0);
    ClearScreen();
    DrawImage(0, 0, image, 1);
    std::vector<uint32_t> reloaded = Screen();
    for (size_t i = 0; i < reloaded.size(); ++i) {
        ASSERT_EQ(reloaded[i] & 0xFFFFFF, drawn[i] & 0xFFFFFF) << "pixel " << i;
    }
    DeleteImage(image);
    EXPECT_EQ(SaveScreenshot("no/such/folder/shot.png"), -1);
}

// A screenshot of one filled rectangle, as PNG bytes.
Bytes PngOfRect(uint32_t colour) {
    ClearScreen();
    DrawRect(10, 10, 60, 40, colour, 1);
    EXPECT_EQ(SaveScreenshot("rect.png"), 0);
    return ReadBytes("rect.png");
}

// The colour the image shows inside its rectangle.
uint32_t ColourShown(int image) {
    ClearScreen();
    DrawImage(0, 0, image, 0);
    return BackBufferPixels()[20 * 800 + 20] & 0xFFFFFF;
}

void Pack(const std::string& archive, const std::string& name, const Bytes& bytes) {
    std::vector<uint8_t> packed;
    std::string error;
    ASSERT_TRUE(akn::BuildArchive({{name, bytes}}, "kelp_sov", &packed, &error)) << error;
    WriteBytes(archive, packed);
}

// A room of the same area, a restart or the title again loads the same files:
// a packed picture is decoded once and then shown from the kept pixels, but
// only while it is the same file; a loose file is followed as it changes.
TEST_F(Images, PicturesAreDecodedOnceWhileTheirFileStaysTheSame) {
    const uint32_t red = MakeColour(220, 30, 30), blue = MakeColour(30, 30, 220);
    const Bytes redPng = PngOfRect(red), bluePng = PngOfRect(blue);
    UseArchives(1);
    SetArchiveKey("kelp_sov");
    Pack("gsx.akn", "sheet.png", redPng);

    const int decodedBefore = platform_internal::DecodedImageCount();
    int image = LoadImage("gsx/sheet.png");
    EXPECT_EQ(ColourShown(image), red);
    DeleteImage(image);
    image = LoadImage("gsx/sheet.png");
    const int second = LoadImage("gsx/sheet.png");
    EXPECT_EQ(ColourShown(image), red);
    EXPECT_EQ(ColourShown(second), red);
    EXPECT_EQ(platform_internal::DecodedImageCount(), decodedBefore + 1) << "decoded again";
    DeleteImage(second);
    DeleteImage(image);

    Pack("gsx.akn", "sheet.png", bluePng);   // a new archive: a new picture
    image = LoadImage("gsx/sheet.png");
    EXPECT_EQ(ColourShown(image), blue);
    DeleteImage(image);

    WriteBytes("gsx/sheet.png", redPng);     // a loose file wins over the archive
    image = LoadImage("gsx/sheet.png");
    EXPECT_EQ(ColourShown(image), red);
    DeleteImage(image);
    WriteBytes("gsx/sheet.png", bluePng);    // rewritten at once, same name
    image = LoadImage("gsx/sheet.png");
    EXPECT_EQ(ColourShown(image), blue);
    DeleteImage(image);
}

// Pictures out of an archive skip the PNG's own checksums (the archive's
// checksum was just checked); a loose file has no other check and keeps them.
TEST_F(Images, ALoosePngWithAWrongChecksumIsRefused) {
    Bytes png = PngOfRect(MakeColour(0, 200, 0));
    png[29] ^= 0x5A;   // the header chunk's checksum
    WriteBytes("gsx/damaged.png", png);
    EXPECT_EQ(LoadImage("gsx/damaged.png"), -1);
}

// Headers claiming sizes no picture of the game has: refused from the header,
// before a pixel is made, with the file and the claimed size on stderr.
Bytes PngClaiming(uint32_t width, uint32_t height) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(uint8_t(v >> shift));
    const uint8_t rest[] = {8, 6, 0, 0, 0, 0x12, 0x34, 0x56, 0x78, 0, 0, 0, 10, 'I', 'D', 'A', 'T',
                            0x78, 0x9C, 0x63, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 'I', 'E', 'N', 'D',
                            0xAE, 0x42, 0x60, 0x82};
    b.insert(b.end(), rest, rest + sizeof rest);
    return b;
}

Bytes BmpClaiming(int32_t width, int32_t height) {
    Bytes b = TinyBmp();
    for (int i = 0; i < 4; ++i) {
        b[18 + i] = uint8_t(uint32_t(width) >> (8 * i));
        b[22 + i] = uint8_t(uint32_t(height) >> (8 * i));
    }
    b.resize(54);
    return b;
}

Bytes JpegClaiming(uint16_t width, uint16_t height) {
    return {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 'J', 'F', 0xFF, 0xC0, 0, 11, 8, uint8_t(height >> 8), uint8_t(height),
            uint8_t(width >> 8), uint8_t(width), 1, 1, 0x11, 0, 0xFF, 0xD9};
}

TEST_F(Images, HeadersClaimingHugeSizesAreRefusedBeforeDecoding) {
    struct Case {
        const char* path;
        Bytes bytes;
        const char* claim;
    } cases[] = {
        {"gsx/huge.png", PngClaiming(30000, 30000), "30000 x 30000"},
        {"gsx/wide.png", PngClaiming(16384, 4096), "16384 x 4096"},
        {"gsx/huge.bmp", BmpClaiming(100000, 100000), "100000 x 100000"},
        {"gsx/upside.bmp", BmpClaiming(8000, -8000), "8000 x 8000"},
        {"gsx/huge.jpg", JpegClaiming(65000, 65000), "65000 x 65000"},
    };
    for (const auto& c : cases) {
        WriteBytes(c.path, c.bytes);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(LoadImage(c.path), -1) << c.path;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(std::string("data file ") + c.path + " refused"), std::string::npos) << said;
        EXPECT_NE(said.find(c.claim), std::string::npos) << said;
    }
}

}  // namespace
