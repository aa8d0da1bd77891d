// The pad: key bits, the latch that keeps a short tap for one read, and the
// headless injection the replay runner uses.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/services.h"
#include "tests/platform/platform_fixtures.h"

namespace {

using platform_internal::InputBeginPump;
using platform_internal::InputKeyEvent;

// The next frame's message pump: the latches of what was read are cleared.
void NextFrame() { InputBeginPump(); }
using platform_test::HeadlessSession;

// USB HID keyboard usages of the keys the game reads.
enum : int {
    UsageA = 4, UsageC = 6, UsageD = 7, UsageQ = 20, UsageS = 22, UsageW = 26, UsageX = 27, UsageZ = 29,
    UsageEscape = 41, UsageSpace = 44, UsageDelete = 76, UsagePageDown = 78,
    UsageRight = 79, UsageLeft = 80, UsageDown = 81, UsageUp = 82,
    UsageKeypad2 = 90, UsageKeypad4 = 92, UsageKeypad6 = 94, UsageKeypad8 = 96,
};

TEST(Pad, EveryGameKeyGivesItsBit) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    struct Case {
        int usage;
        uint32_t bit;
    } cases[] = {
        {UsageDown, PadDown},   {UsageKeypad2, PadDown}, {UsageLeft, PadLeft}, {UsageKeypad4, PadLeft},
        {UsageRight, PadRight}, {UsageKeypad6, PadRight}, {UsageUp, PadUp},    {UsageKeypad8, PadUp},
        {UsageZ, PadZ},         {UsageX, PadX},           {UsageC, PadC},      {UsageA, PadA},
        {UsageS, PadS},         {UsageD, PadD},           {UsageQ, PadQ},      {UsageW, PadW},
        {UsageEscape, PadEsc},  {UsageSpace, PadSpace},
    };
    ReadPad(PadSourceKeyboardAndJoypad1);
    NextFrame();
    for (const Case& c : cases) {
        InputKeyEvent(c.usage, true);
        EXPECT_EQ(ReadPad(PadSourceKeyboardAndJoypad1), c.bit) << "usage " << c.usage;
        InputKeyEvent(c.usage, false);
        NextFrame();
        ReadPad(PadSourceKeyboardAndJoypad1);
        NextFrame();
    }
}

// A key pressed and released between two frames reads as held for one frame:
// for every read of that frame (the frame loop's and the heroine's own), and
// for none of the next.
TEST(Pad, ATapBetweenTwoFramesIsHeldForOneFrame) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    ReadPad(PadSourceKeyboardAndJoypad1);
    NextFrame();
    InputKeyEvent(UsageZ, true);
    InputKeyEvent(UsageZ, false);
    EXPECT_EQ(ReadPad(PadSourceKeyboardAndJoypad1), PadZ);
    EXPECT_EQ(ReadPad(PadSourceKeyboardAndJoypad1), PadZ);
    NextFrame();
    EXPECT_EQ(ReadPad(PadSourceKeyboardAndJoypad1), 0u);

    InputKeyEvent(UsageX, true);   // held over several frames
    EXPECT_EQ(ReadPad(PadSourceKeyboardAndJoypad1), PadX);
    NextFrame();
    EXPECT_EQ(ReadPad(PadSourceKeyboardAndJoypad1), PadX);
    InputKeyEvent(UsageX, false);
    NextFrame();
    EXPECT_EQ(ReadPad(PadSourceKeyboardAndJoypad1), 0u);
}

TEST(Pad, ArrowAndKeypadShareADirectionWithoutCancellingEachOther) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    ReadPad(PadSourceKeyboardAndJoypad1);
    InputKeyEvent(UsageLeft, true);
    InputKeyEvent(UsageKeypad4, true);
    InputKeyEvent(UsageLeft, false);
    ReadPad(PadSourceKeyboardAndJoypad1);
    NextFrame();
    EXPECT_EQ(ReadPad(PadSourceKeyboardAndJoypad1), PadLeft) << "keypad 4 still held";
    InputKeyEvent(UsageKeypad4, false);
    NextFrame();
    EXPECT_EQ(ReadPad(PadSourceKeyboardAndJoypad1), 0u);
}

TEST(Keys, IsKeyDownFollowsTheKeysTheGameAsksFor) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    struct Case {
        int code, usage;
    } cases[] = {{KeyEscape, UsageEscape}, {KeyPageDown, UsagePageDown}, {KeyDelete, UsageDelete}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsKeyDown(c.code), 0);
        InputKeyEvent(c.usage, true);
        EXPECT_EQ(IsKeyDown(c.code), 1);
        InputKeyEvent(c.usage, false);
        EXPECT_EQ(IsKeyDown(c.code), 0);
    }
    SetInjectedKey(KeyPageDown, 1);
    EXPECT_EQ(IsKeyDown(KeyPageDown), 1);
    SetInjectedKey(KeyPageDown, 0);
    EXPECT_EQ(IsKeyDown(KeyPageDown), 0);
}

TEST(Injection, PadAndMouseHoldWhileTheWheelIsTakenOnce) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    SetInjectedInput(PadZ | PadRight, 123, 456, 1 | 4, 2);
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(ReadPad(PadSourceKeyboardAndJoypad1), PadZ | PadRight);
        int x = -1, y = -1;
        GetMousePosition(&x, &y);
        EXPECT_EQ(x, 123);
        EXPECT_EQ(y, 456);
        EXPECT_EQ(GetMouseButtons(), 1 | 4);
    }
    EXPECT_EQ(GetMouseWheelDelta(), 2);
    EXPECT_EQ(GetMouseWheelDelta(), 0);
    SetInjectedInput(0, 0, 0, 0, -1);
    SetInjectedInput(0, 0, 0, 0, -1);
    EXPECT_EQ(GetMouseWheelDelta(), -2) << "notches add up until read";
}

}  // namespace
