// Loading images from data files and saving screenshots.
#include <gtest/gtest.h>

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

}  // namespace
