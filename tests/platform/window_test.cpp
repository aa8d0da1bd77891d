// The windowed back end on SDL's dummy video driver: start-up, a presented
// frame and teardown work without a display.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/services.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

TEST(Window, StartsPresentsAndEndsOnTheDummyDriver) {
    if (platform_internal::PlatformIsRunning()) GTEST_SKIP() << "a game session is running in this program";
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int wasHeadless = PlatformIsHeadless();
    PlatformUseHeadless(0);
    ChangeWindowMode(1);
    SetWindowTitle("\xE5\xBD\xB1\xE8\xB5\xB0\xE3\x82\x8A UNIT:A  ver1.1.1");
    SetLogEnabled(0);
    SetScreenMode(800, 600, 32, 60);
    SetWindowIcon(101);
    ASSERT_EQ(PlatformInit(), 0);
    ShowMouseCursor(0);
    EXPECT_EQ(PlatformIsHeadless(), 0);
    EXPECT_EQ(ProcessMessage(), 0);
    ClearScreen();
    DrawText(10, 10, "ok", MakeColour(255, 255, 255));
    FlipScreen();
    int x = -1, y = -1;
    GetMousePosition(&x, &y);
    EXPECT_EQ(GetMouseButtons(), 0);
    const uint32_t before = NowMilliseconds();
    WaitMilliseconds(20);
    EXPECT_GE(NowMilliseconds() - before, 20u);
    PlatformEnd();
    PlatformUseHeadless(wasHeadless);
}

TEST(StartUp, ChangesToTheExecutablesFolder) {
    char before[4096], after[4096], exe[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    exe[n] = 0;
    std::string folder(exe);
    folder.resize(folder.rfind('/'));
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(ChangeToExecutableDirectory(), 0);
    ASSERT_NE(getcwd(after, sizeof after), nullptr);
    EXPECT_EQ(std::string(after), folder);
    ASSERT_EQ(chdir(before), 0);
}

}  // namespace
