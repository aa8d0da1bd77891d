// The scene machine and the frame loop's per-frame order.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/platform.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "shell/scene_objects.h"
#include "shell/scene_table.h"
#include "story/cutscene.h"
#include "story/event_script.h"
#include "tests/support/game_harness.h"

namespace {

TEST(SceneMachine, StorySceneWithoutHandlerStillRunsTheStoryObjects) {
    ASSERT_TRUE(harness::StartGame(SceneStory));
    EXPECT_EQ(HandlerForScene(SceneStory), nullptr);
    auto* cutscene = new Cutscene(CutscenePrologue);
    // A script with no file of its own, given three window fades by hand.
    auto* script = new EventScript(999, ScriptModeCutscene);
    for (int line = 0; line < 3; ++line) std::snprintf(script->command[line], ScriptCommandBytes, "window_on");
    script->lineCount = 3;
    StartCutscene(cutscene);
    StartEventScript(script);
    harness::RunFrames(3);
    EXPECT_EQ(cutscene->framesRun, 3);
    EXPECT_EQ(script->windowAlpha, 60);
    EXPECT_EQ(SceneState, SceneStory);
    EndAllSceneObjects();
}

// Choosing "カスタマイズ" on the title switches the scene in that frame; the
// new screen's set-up and drawing run from the next frame on.
TEST(SceneMachine, ASwitchTakesEffectFromTheNextFrame) {
    ASSERT_TRUE(harness::StartGame(SceneTitle));
    harness::RunFrames(1);
    ASSERT_EQ(SceneInitDone, 1);
    for (int step = 0; step < 2; ++step) {
        harness::RunFrames(1, PadDown);
        harness::RunFrames(1);
    }
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(SceneState, SceneOptions);
    EXPECT_EQ(SceneInitDone, 0) << "its set-up waits for the next frame";
    const std::vector<uint32_t> title(BackBufferPixels(), BackBufferPixels() + 800 * 600);
    harness::RunFrames(1);
    EXPECT_EQ(SceneState, SceneOptions);
    EXPECT_EQ(SceneInitDone, 1);
    const std::vector<uint32_t> customise(BackBufferPixels(), BackBufferPixels() + 800 * 600);
    EXPECT_NE(customise, title) << "the customise screen draws from its first frame";
}

// An object may end itself (or be replaced) from inside its own update, so
// it must outlive that call: ending clears the pointer at once and deletes
// the object only after the frame's handlers have returned.
TEST(SceneMachine, AnEndedObjectIsDeletedOnlyAfterTheFrame) {
    ASSERT_TRUE(harness::StartGame(SceneStory));
    StartCutscene(new Cutscene(CutscenePrologue));
    auto* replacement = new Cutscene(CutscenePrologue);
    StartCutscene(replacement);
    EXPECT_EQ(ActiveCutscene, replacement);
    EXPECT_EQ(EndedSceneObjectsWaiting(), 1);   // the replaced one, not leaked
    EndCutscene();
    EXPECT_EQ(ActiveCutscene, nullptr);
    EXPECT_EQ(EndedSceneObjectsWaiting(), 2);   // still alive for the rest of the frame
    harness::RunFrames(1);
    EXPECT_EQ(EndedSceneObjectsWaiting(), 0);
}

TEST(FrameLoop, EscOrAQuitRequestEndsTheLoop) {
    ASSERT_TRUE(harness::StartGame(SceneTitle));
    SetInjectedKey(KeyEscape, 0);
    EXPECT_TRUE(FrameLoopShouldRun());
    SetInjectedKey(KeyEscape, 1);
    EXPECT_FALSE(FrameLoopShouldRun());
    SetInjectedKey(KeyEscape, 0);
    QuitRequested = 1;
    EXPECT_FALSE(FrameLoopShouldRun());
    QuitRequested = 0;
}

}  // namespace
