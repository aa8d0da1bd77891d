// F12 in the real frame: the PNG holds the frame the player saw (never the
// note), the note follows, holding the key takes one picture, and the menu
// answers the pad in the same frames as if nothing happened.
#include "platform/platform.h"
#include "platform/services.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/screenshot_key.h"
#include "tests/support/game_harness.h"

#include <gtest/gtest.h>
#include <spng.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int UsageF12 = 69;   // USB HID keyboard usage of F12

// The PNG's pixels as 0x00RRGGBB, or empty when it cannot be read.
std::vector<uint32_t> ReadPngPixels(const char* path, int* width, int* height) {
    std::vector<uint32_t> pixels;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return pixels;
    spng_ctx* ctx = spng_ctx_new(0);
    spng_set_png_file(ctx, f);
    spng_ihdr ihdr{};
    size_t size = 0;
    if (spng_get_ihdr(ctx, &ihdr) == 0 && spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size) == 0) {
        std::vector<uint8_t> rgba(size);
        if (spng_decode_image(ctx, rgba.data(), size, SPNG_FMT_RGBA8, 0) == 0) {
            *width = int(ihdr.width);
            *height = int(ihdr.height);
            for (size_t i = 0; i + 3 < size; i += 4)
                pixels.push_back(uint32_t(rgba[i]) << 16 | uint32_t(rgba[i + 1]) << 8 | rgba[i + 2]);
        }
    }
    spng_ctx_free(ctx);
    std::fclose(f);
    return pixels;
}

std::vector<uint32_t> ShownFrame() {
    const uint32_t* p = BackBufferPixels();
    std::vector<uint32_t> frame(p, p + 800 * 600);
    for (uint32_t& c : frame) c &= 0xFFFFFF;
    return frame;
}

// One frame with F12 going down (again, when `held`, as key repeat does).
void PressF12(uint32_t pad = 0) {
    platform_internal::InputKeyEvent(UsageF12, true);
    harness::RunFrames(1, pad);
}

void ReleaseF12() { platform_internal::InputKeyEvent(UsageF12, false); }

void RemoveScreenshots() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(".", ec))
        if (e.path().filename().string().rfind("screenshot_", 0) == 0) std::filesystem::remove(e.path(), ec);
}

TEST(ScreenshotKey, SavesTheShownFrameThenNotesItOnScreen) {
    ASSERT_TRUE(harness::StartGame(SceneTitle));
    RemoveScreenshots();
    harness::RunFrames(30);
    PressF12();
    const std::vector<uint32_t> seen = ShownFrame();
    ReleaseF12();
    FinishScreenshotWrites();

    int w = 0, h = 0;
    std::vector<uint32_t> saved = ReadPngPixels("screenshot_0001.png", &w, &h);
    ASSERT_EQ(w, 800);
    ASSERT_EQ(h, 600);
    EXPECT_TRUE(saved == seen) << "the PNG is the frame on screen when F12 went down";

    harness::RunFrames(1);
    EXPECT_NE(std::strstr(ScreenshotNote(), "screenshot_0001.png"), nullptr);

    // A second picture while the note shows: the note is on screen, not in the file.
    PressF12();
    const std::vector<uint32_t> shown = ShownFrame();
    ReleaseF12();
    FinishScreenshotWrites();
    saved = ReadPngPixels("screenshot_0002.png", &w, &h);
    ASSERT_EQ(saved.size(), shown.size());
    int noteRowsDiffer = 0, restDiffers = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        const bool inNote = i / 800 < 30;
        (inNote ? noteRowsDiffer : restDiffers) += saved[i] != shown[i];
    }
    EXPECT_GT(noteRowsDiffer, 0) << "the note is drawn after the picture is taken";
    EXPECT_EQ(restDiffers, 0);
    harness::RunFrames(200);
    EXPECT_STREQ(ScreenshotNote(), "") << "the note goes away by itself";
}

TEST(ScreenshotKey, HeldKeyTakesOnePictureAndPlayGoesOn) {
    ASSERT_TRUE(harness::StartGame(SceneTitle));
    RemoveScreenshots();
    harness::RunFrames(30);
    const int cursorBefore = MenuCursor;
    // Down held through the frames F12 is held: the menu moves as it always does.
    for (int frame = 0; frame < 20; ++frame) PressF12(PadDown);
    ReleaseF12();
    harness::RunFrames(1);
    FinishScreenshotWrites();
    harness::RunFrames(1);
    EXPECT_TRUE(std::filesystem::exists("screenshot_0001.png"));
    EXPECT_FALSE(std::filesystem::exists("screenshot_0002.png")) << "key repeat is not a new press";
    EXPECT_EQ(SceneState, SceneTitle);
    EXPECT_NE(MenuCursor, cursorBefore) << "the pad still works while F12 is down";
}

}  // namespace
