// Pads plugged in and out while the game runs, driven through SDL's virtual
// joysticks and the real event pump: the first pad works in the menus and in
// play, one pulled out mid-play leaves nothing held, and a layout file makes a
// joystick SDL does not know a pad.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "platform/services.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/platform/platform_fixtures.h"
#include "tests/platform/windowed_game.h"
#include "tests/player/heroine_test_room.h"
#include "world/room_loader.h"

namespace {

using namespace platform_internal;
using platform_test::WindowedGame;

// One press of a pad button: down for a frame, then up for a frame.
void Tap(WindowedGame& game, int pad, int button) {
    SetVirtualPadButton(pad, button, true);
    game.RunFrames(1);
    SetVirtualPadButton(pad, button, false);
    game.RunFrames(1);
}

TEST(Gamepad, PluggedInAfterStartWorksInTheMenus) {
    WindowedGame game(SceneTitle);
    START_WINDOWED_GAME(game);
    game.RunFrames(2);
    const int pad = AttachVirtualPad(true);
    ASSERT_GE(pad, 0);
    game.RunFrames(1);

    Tap(game, pad, VirtualDown);
    EXPECT_EQ(MenuCursor, 1);
    Tap(game, pad, VirtualDown);
    EXPECT_EQ(MenuCursor, 2);   // "カスタマイズ"
    Tap(game, pad, VirtualA);
    game.RunFrames(1);
    ASSERT_EQ(SceneState, SceneOptions);

    // The settings screen: the stick picks the sound entry, the d-pad turns it down.
    SetVirtualPadAxis(pad, VirtualLeftY, 32767);
    game.RunFrames(1);
    SetVirtualPadAxis(pad, VirtualLeftY, 0);
    game.RunFrames(1);
    EXPECT_EQ(MenuCursor, 1);
    Tap(game, pad, VirtualLeft);
    EXPECT_EQ(SoundVolume, 90);
    DetachVirtualPad(pad);
}

class GamepadInPlay : public testing::Test {
protected:
    void TearDown() override { SetRoomFileOverride(""); }
};

// A pad pulled out while its buttons are held lets go of all of them: she
// stops walking and no action stays on. A second pad plugged in all along
// then takes over.
TEST_F(GamepadInPlay, PulledOutMidPlayLeavesNothingHeld) {
    heroine_test::RoomPlan room;
    room.map = {
        "....................", "....................", "....................", "....................",
        "....................", "....................", "....................", "....................",
        "....................", "....................", "....................", "....................",
        "....................", ".....S..............", "####################",
    };
    const std::string roomPath = harness::TempPath("pad_room.bin");
    platform_test::WriteBytes(roomPath, heroine_test::RoomImageOf(room));
    SetRoomFileOverride(roomPath);
    WindowedGame game(SceneStageLoading);
    START_WINDOWED_GAME(game);
    const int first = AttachVirtualPad(true);
    const int second = AttachVirtualPad(true);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    game.RunFrames(10);
    ASSERT_EQ(SceneState, ScenePlay);

    SetVirtualPadButton(second, VirtualLeft, true);   // not the first pad: ignored
    game.RunFrames(3);
    const int standing = PlayerX;
    SetVirtualPadButton(first, VirtualRight, true);
    SetVirtualPadButton(first, VirtualX, true);   // C: action 3
    game.RunFrames(10);
    EXPECT_GT(PlayerX, standing) << "she walks right while the first pad holds right";
    EXPECT_EQ(ActionFlags[3], 1);

    DetachVirtualPad(first);
    SetVirtualPadButton(second, VirtualLeft, false);
    game.RunFrames(3);
    const int stopped = PlayerX;
    game.RunFrames(10);
    EXPECT_EQ(PlayerX, stopped) << "nothing holds right once the pad is gone";
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(ActionFlags[k], 0) << "action " << k;
    EXPECT_EQ(ReadPad(PadSourceKeyboardAndJoypad1), 0u);

    SetVirtualPadButton(second, VirtualLeft, true);
    game.RunFrames(10);
    EXPECT_LT(PlayerX, stopped) << "the pad left plugged in is now the first";
    DetachVirtualPad(second);
}

// A joystick without a layout SDL knows is no pad until a gamecontrollerdb.txt
// names it, beside the game's data or in the player's data folder. Its
// triggers then slide the briefing's map like Page Down and Delete.
TEST(Gamepad, ALayoutFileMakesAnUnknownJoystickAPad) {
    if (PlatformIsRunning()) GTEST_SKIP() << "a game session is running in this program";
    platform_test::UseDummyDrivers();
    const int wasHeadless = PlatformIsHeadless();
    enum Where { Nowhere, BesideTheData, InThePlayersFolder };
    for (Where where : {Nowhere, BesideTheData, InThePlayersFolder}) {
        platform_test::ScratchFolder folder;
        ASSERT_TRUE(folder.ok());
        const char* oldXdg = std::getenv("XDG_DATA_HOME");
        const std::string savedXdg = oldXdg ? oldXdg : "";
        setenv("XDG_DATA_HOME", (folder.path() + "/xdg").c_str(), 1);
        const int pad = AttachVirtualPad(false);   // plugged in before the game starts
        ASSERT_GE(pad, 0);
        // Its button 3 is the pad's A, its axes 4 and 5 the triggers (a file's
        // lines are read for the platform they name).
        const std::string layout =
            VirtualPadGuid(pad) + ",Test Stick,a:b3,b:b0,lefttrigger:a4,righttrigger:a5,platform:Linux,\n";
        if (where == BesideTheData) platform_test::WriteBytes("gamecontrollerdb.txt", platform_test::BytesOf(layout));
        if (where == InThePlayersFolder)
            platform_test::WriteBytes("xdg/kagebashiri/gamecontrollerdb.txt", platform_test::BytesOf(layout));

        PlatformUseHeadless(0);
        ASSERT_EQ(PlatformInit(), 0);
        SetVirtualPadButton(pad, 3, true);
        SetVirtualPadAxis(pad, VirtualLeftTrigger, 32767);
        ProcessMessage();
        const bool mapped = where != Nowhere;
        EXPECT_EQ(ReadPad(PadSourceKeyboardAndJoypad1), mapped ? PadZ : 0u) << "case " << where;
        EXPECT_EQ(IsKeyDown(KeyPageDown), mapped ? 1 : 0) << "case " << where;
        EXPECT_EQ(IsKeyDown(KeyDelete), 0);
        DetachVirtualPad(pad);
        PlatformEnd();
        if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
    }
    PlatformUseHeadless(wasHeadless);
}

}  // namespace
