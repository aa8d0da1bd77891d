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
    // An 800 x 600 window shows the back buffer 1:1 on its own surface.
    EXPECT_EQ(platform_internal::CurrentPresentPath(), platform_internal::PresentPath::WindowSurface);
    const int presented = PresentedFrameCount();
    FlipScreen();
    EXPECT_EQ(PresentedFrameCount(), presented + 1);
    int x = -1, y = -1;
    GetMousePosition(&x, &y);
    EXPECT_EQ(GetMouseButtons(), 0);
    const uint32_t before = NowMilliseconds();
    WaitMilliseconds(20);
    EXPECT_GE(NowMilliseconds() - before, 20u);
    PlatformEnd();
    PlatformUseHeadless(wasHeadless);
}

// The picture in windows of several sizes: whole factors where one of 2 or
// more fits, otherwise as large as fits; always 4:3 and centred. Mouse
// positions map back onto the picture pixel under them.
TEST(Window, PictureFitsWholeFactorsAndKeepsItsAspect) {
    using platform_internal::FitPicture;
    struct Case {
        int windowW, windowH;
        platform_internal::PictureRect expected;
    } cases[] = {
        {800, 600, {0, 0, 800, 600}},
        {1600, 1200, {0, 0, 1600, 1200}},
        {2560, 1440, {480, 120, 1600, 1200}},    // 2x fits, 2.4x would not be whole
        {3840, 2160, {720, 180, 2400, 1800}},
        {1920, 1080, {240, 0, 1440, 1080}},      // no whole factor above 1: fill the height
        {1024, 768, {0, 0, 1024, 768}},
        {640, 480, {0, 0, 640, 480}},            // smaller than the picture
        {800, 700, {0, 50, 800, 600}},
    };
    for (const Case& c : cases) {
        const platform_internal::PictureRect r = FitPicture(c.windowW, c.windowH);
        EXPECT_EQ(r.x, c.expected.x) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(r.y, c.expected.y) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(r.width, c.expected.width) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(r.height, c.expected.height) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(r.width * 3, r.height * 4);
    }
    // 2x in a 2560 x 1440 screen: the window pixel pairs of picture pixel
    // (399, 299) map onto it, the border left of the picture onto -1.
    const platform_internal::PictureRect r = FitPicture(2560, 1440);
    int x = 0, y = 0;
    platform_internal::WindowToPicture(r, 480 + 798, 120 + 598, &x, &y);
    EXPECT_EQ(x, 399);
    EXPECT_EQ(y, 299);
    platform_internal::WindowToPicture(r, 480 + 799, 120 + 599, &x, &y);
    EXPECT_EQ(x, 399);
    EXPECT_EQ(y, 299);
    platform_internal::WindowToPicture(r, 479, 120, &x, &y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 0);
    int wx = 0, wy = 0;
    platform_internal::PictureToWindow(r, 399, 299, &wx, &wy);
    EXPECT_EQ(wx, 480 + 798);
    EXPECT_EQ(wy, 120 + 598);
    // Between whole factors every window pixel still lands on one picture pixel.
    const platform_internal::PictureRect fill = FitPicture(1920, 1080);
    platform_internal::WindowToPicture(fill, 240 + 1439, 1079, &x, &y);
    EXPECT_EQ(x, 799);
    EXPECT_EQ(y, 599);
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
