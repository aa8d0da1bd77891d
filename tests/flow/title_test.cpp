// The logo's timing and the title menu.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"

namespace {

// Runs frames until the scene changes; returns how many ran (limit + 1 if never).
int FramesUntilSceneLeaves(int scene, int limit) {
    for (int n = 1; n <= limit; ++n) {
        harness::RunFrames(1);
        if (SceneState != scene) return n;
    }
    return limit + 1;
}

TEST(Logo, RunsItsCourseThenTheTitle) {
    ASSERT_TRUE(harness::StartGame(SceneLogo));
    // 850 units of elapsed time at two a frame: the title after 426 frames.
    EXPECT_EQ(FramesUntilSceneLeaves(SceneLogo, 1000), 426);
    EXPECT_EQ(SceneState, SceneTitle);
    EXPECT_EQ(SceneInitDone, 0);
}

TEST(Logo, TwoConfirmsShowItFullyThenStartTheFadeOut) {
    ASSERT_TRUE(harness::StartGame(SceneLogo));
    harness::RunFrames(5);
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(MenuCursor, 254);         // shown fully at once
    harness::RunFrames(2, PadZ);        // held: the latch ignores it
    EXPECT_EQ(MenuCursor, 258);
    harness::RunFrames(1);
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(SceneSubState, 600);      // the fade-out starts
    EXPECT_EQ(MenuCursor, 500);
    // From 600 the elapsed time reaches 850 in 125 frames and passes it in the next.
    EXPECT_EQ(FramesUntilSceneLeaves(SceneLogo, 1000), 126);
    EXPECT_EQ(SceneState, SceneTitle);
}

TEST(Title, MenuWrapsAndMovesOncePerPress) {
    ASSERT_TRUE(harness::StartGame(SceneTitle));
    harness::RunFrames(1);
    EXPECT_EQ(MenuCursor, 0);
    harness::RunFrames(4, PadUp);  // held: one step only
    EXPECT_EQ(MenuCursor, 3);      // from the first entry up to "UNIT:A 稼業終了"
    harness::RunFrames(1);
    harness::RunFrames(1, PadDown);
    EXPECT_EQ(MenuCursor, 0);
    harness::RunFrames(1);
    harness::RunFrames(1, PadDown);
    EXPECT_EQ(MenuCursor, 1);
}

TEST(Title, ExitEntryEndsTheGame) {
    ASSERT_TRUE(harness::StartGame(SceneTitle));
    harness::RunFrames(1);
    harness::RunFrames(1, PadUp);
    harness::RunFrames(1);
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(QuitRequested, 1);
    EXPECT_FALSE(FrameLoopShouldRun());
    QuitRequested = 0;
}

TEST(Title, EntriesOpenTheirScenes) {
    struct Case {
        int downs;
        int scene;
    } cases[] = {{0, SceneSaveSlots}, {1, SceneEditorStageList}, {2, SceneOptions}};
    for (const auto& c : cases) {
        ASSERT_TRUE(harness::StartGame(SceneTitle));
        harness::RunFrames(1);
        for (int i = 0; i < c.downs; ++i) {
            harness::RunFrames(1, PadDown);
            harness::RunFrames(1);
        }
        harness::RunFrames(1, PadZ);
        EXPECT_EQ(SceneState, c.scene) << "entry " << c.downs;
        EXPECT_EQ(SceneInitDone, 0);
        if (c.scene == SceneSaveSlots) EXPECT_NE(SaveSlotScreen, nullptr);
        if (c.scene == SceneEditorStageList) EXPECT_NE(ActiveStageEditor, nullptr);
    }
}

TEST(Title, ClearsAnyRoomLeftInTheBuffers) {
    ASSERT_TRUE(harness::StartGame(SceneTitle));
    RoomImage[10] = 42;
    MapGrid[3][4] = 59;
    EditorTestPlay = 1;
    PlayFromStageList = 1;
    harness::RunFrames(1);
    EXPECT_EQ(RoomImage[10], 0);
    EXPECT_EQ(MapGrid[3][4], 0);
    EXPECT_EQ(EditorTestPlay, 0);
    EXPECT_EQ(PlayFromStageList, 0);
    EXPECT_STREQ(CurrentMusicPath(), "bzx/title.ogg");
}

}  // namespace
