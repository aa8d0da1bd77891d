// A room event as a player meets it: the heroine walks into the event trigger
// of the crew quarters' square, play stands still while 綾音 and みお talk,
// and holding confirm reads the conversation through and hands play back.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "story/event_script.h"
#include "tests/support/game_harness.h"
#include "tools/headless/replay_start.h"

namespace {

constexpr int CrewSquareArea = 0, CrewSquareRoom = 3;   // room 1-4
constexpr int CrewSquareEvent = 50;

TEST(RoomEvent, WalkingIntoTheTriggerPlaysTheScriptAndConfirmHandsPlayBack) {
    ASSERT_TRUE(harness::StartGame(SceneStageLoading));
    StartInRoom(CrewSquareArea, CrewSquareRoom, 0);
    harness::RunFrames(2);
    ASSERT_EQ(SceneState, ScenePlay);

    int walked = 0;
    while (!ActiveEventScript && walked < 600) {
        harness::RunFrames(1, PadRight);
        ++walked;
    }
    ASSERT_NE(ActiveEventScript, nullptr) << "the trigger was never reached";
    EXPECT_EQ(ActiveEventScript->eventNumber, CrewSquareEvent);
    EXPECT_EQ(ActiveEventScript->mode, ScriptModeStageEvent);
    EXPECT_EQ(Paused, 1);
    EXPECT_EQ(PauseMode, 4);
    EXPECT_EQ(LiveProgress[EventFlagOffset(CrewSquareEvent)], 1);

    // Without confirm the conversation waits on its first line, room frozen.
    int x = PlayerX;
    harness::RunFrames(200, PadRight);
    ASSERT_NE(ActiveEventScript, nullptr);
    EXPECT_EQ(ActiveEventScript->windowAlpha, 255);
    EXPECT_EQ(ActiveEventScript->textShown, 1);
    EXPECT_STREQ(ActiveEventScript->command[ActiveEventScript->currentLine], "key_wait");
    EXPECT_EQ(ActiveEventScript->x[ScriptLeft], 20);
    EXPECT_EQ(ActiveEventScript->x[ScriptRight], 430);
    EXPECT_EQ(PlayerX, x);
    EXPECT_STREQ(CurrentMusicPath(), "bzx/event.ogg");

    int frames = 0;
    while (ActiveEventScript && frames < 2000) {
        harness::RunFrames(1, PadZ);
        ++frames;
    }
    EXPECT_EQ(ActiveEventScript, nullptr);
    EXPECT_EQ(Paused, 0);
    EXPECT_STREQ(CurrentMusicPath(), "bzx/stage_01.ogg") << "the room's own music again";
    EXPECT_EQ(LiveProgress[SaveObjectiveArea], 1);
    EXPECT_EQ(LiveProgress[SaveObjectiveRoom], 0);

    // Play goes on, and the event does not start again.
    harness::RunFrames(30, PadRight);
    EXPECT_GT(PlayerX, x);
    EXPECT_EQ(ActiveEventScript, nullptr);
}

}  // namespace
