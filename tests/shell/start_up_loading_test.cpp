// Start-up as a player meets it: the logo comes up on the frame after the
// asset scene, and what start-up leaves for the logo's frames (the heroine
// sheets, the item sheet, the loading picture, the sounds) is all in place
// when the title comes, however quickly the logo is skipped.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"

namespace {

bool ImageLoaded(int image) {
    int width = 0, height = 0;
    return image > 0 && GetImageSize(image, &width, &height) == 0 && width > 0 && height > 0;
}

TEST(StartUpLoading, TheTitleAfterASkippedLogoFindsEveryResidentImage) {
    ASSERT_TRUE(harness::StartGame(SceneLoadAssets));
    harness::RunFrames(2);   // the asset scene, then the logo's first frame
    ASSERT_EQ(SceneState, SceneLogo);
    ASSERT_EQ(SceneInitDone, 1);
    // The logo's first frame: its white ground is on the screen.
    const uint32_t* screen = BackBufferPixels();
    EXPECT_EQ(screen[10 * 800 + 10] & 0xFFFFFFu, 0xFFFFFFu);

    // Two taps of Z, as quick as the key latch allows, then the fade-out.
    for (int tap = 0; tap < 2; ++tap) {
        harness::RunFrames(1, PadZ);
        harness::RunFrames(1);
    }
    for (int frame = 0; frame < 400 && SceneState == SceneLogo; ++frame) harness::RunFrames(1);
    ASSERT_EQ(SceneState, SceneTitle);
    harness::RunFrames(1);

    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(ImageLoaded(HeroineSheet[i])) << "heroine sheet " << i;
        EXPECT_TRUE(ImageLoaded(HeroineGogglesSheet[i])) << "goggles sheet " << i;
    }
    EXPECT_TRUE(ImageLoaded(ItemSheet));
    EXPECT_TRUE(ImageLoaded(LoadingPicture));
    for (int i = 0; i < SoundCount; ++i) EXPECT_NE(Sound[i], 0) << "sound " << i;
}

}  // namespace
