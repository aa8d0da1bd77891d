// The windowed back end on SDL's dummy video driver: start-up, a presented
// frame and teardown work without a display.
#include <gtest/gtest.h>

#include "editor/stage_editor.h"
#include "flow/settings_file.h"
#include "platform/platform.h"
#include "platform/services.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "tests/platform/platform_fixtures.h"
#include "tests/platform/windowed_game.h"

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

// The pointer in window points to the game's 800 x 600 pixels: bars lie
// outside the picture, and a window drawn at a higher density than its points
// (a high-density display) maps the same.
TEST(Window, PointerMapsOntoThePictureInEveryWindow) {
    struct Case {
        const char* what;
        platform_internal::WindowScale window;
        int pointerX, pointerY, x, y;
    } cases[] = {
        {"1:1", {800, 600, 800, 600}, 799, 599, 799, 599},
        {"bars left and right", {1000, 600, 1000, 600}, 100, 0, 0, 0},
        {"on the left bar", {1000, 600, 1000, 600}, 99, 300, -1, 300},
        {"on the right bar", {1000, 600, 1000, 600}, 900, 300, 800, 300},
        {"bars above and below", {800, 900, 800, 900}, 400, 150, 400, 0},
        {"on the lower bar", {800, 900, 800, 900}, 400, 750, 400, 600},
        {"twice the size", {1600, 1200, 1600, 1200}, 1599, 1199, 799, 599},
        {"full screen 1280 x 1024", {1280, 1024, 1280, 1024}, 640, 512, 400, 300},
        {"full screen 1920 x 1080", {1920, 1080, 1920, 1080}, 240 + 720, 540, 400, 300},
        {"full screen 1920 x 1080, left bar", {1920, 1080, 1920, 1080}, 239, 540, -1, 300},
        {"full screen 1024 x 768", {1024, 768, 1024, 768}, 1023, 767, 799, 599},
        {"high density, 1:1 in points", {800, 600, 1600, 1200}, 400, 300, 400, 300},
        {"high density with bars", {1000, 600, 2000, 1200}, 100, 599, 0, 599},
    };
    for (const Case& c : cases) {
        const platform_internal::PictureRect r =
            platform_internal::FitPicture(c.window.pixelsWidth, c.window.pixelsHeight);
        int x = 0, y = 0;
        platform_internal::PointerToPicture(r, c.window, c.pointerX, c.pointerY, &x, &y);
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
    }
}

// The editor's stage list clicked by a player through the real window: the
// slot under the pointer opens in a wide, a tall and a doubled window and in
// full screen, and a pointer on a bar is outside the editor's screen.
TEST(Window, EditorClicksLandOnTheirButtonsInEveryWindowMode) {
    platform_test::WindowedGame game(SceneEditorStageList);
    START_WINDOWED_GAME(game);
    StartStageEditor(new StageEditor());
    game.RunFrames(2);
    ASSERT_NE(ActiveStageEditor, nullptr);
    struct Case {
        const char* what;
        int width, height;   // 0: full screen
    } cases[] = {{"a wide window", 1000, 600}, {"a tall window", 800, 900}, {"twice the size", 1600, 1200},
                 {"full screen", 0, 0}};
    for (const Case& c : cases) {
        ChangeWindowMode(c.width == 0 ? 0 : 1);
        if (c.width) platform_internal::ResizeWindow(c.width, c.height);
        game.RunFrames(1);
        int w = 0, h = 0;
        platform_internal::GameWindowSize(&w, &h);
        if (c.width) {
            ASSERT_EQ(w, c.width) << c.what;
            ASSERT_EQ(h, c.height) << c.what;
        }
        const platform_internal::PictureRect r = platform_internal::FitPicture(w, h);
        // The first slot's button, 300 across and 75 down the game's screen.
        const int slotX = r.x + 300 * r.width / 800, slotY = r.y + 75 * r.height / 600;
        platform_internal::MoveMouseInWindow(slotX, slotY);
        platform_internal::ClickMouseInWindow(1);
        game.RunFrames(2);
        EXPECT_EQ(ActiveStageEditor->mode, EditorModeSlotMenu) << c.what;
        platform_internal::ClickMouseInWindow(2);   // back to the list
        game.RunFrames(2);
        EXPECT_EQ(ActiveStageEditor->mode, EditorModeSlotList) << c.what;
        if (r.x > 0 || r.y > 0) {
            platform_internal::MoveMouseInWindow(r.x > 0 ? r.x - 1 : slotX, r.y > 0 ? r.y - 1 : slotY);
            game.RunFrames(1);
            EXPECT_FALSE(ActiveStageEditor->mouseInWindow) << c.what;
        }
    }
}

// F11 and Alt+Enter switch the open window to full screen at the desktop's
// size and back, from any screen, and the settings file keeps the choice.
TEST(Window, FullScreenKeysSwitchTheModeAndTheSettingsKeepIt) {
    platform_test::WindowedGame game(SceneTitle);
    START_WINDOWED_GAME(game);
    game.RunFrames(2);
    ASSERT_FALSE(platform_internal::GameWindowIsFullScreen());
    enum : int { UsageReturn = 40, UsageF11 = 68, UsageLeftAlt = 226 };

    platform_internal::InputKeyEvent(UsageF11, true);
    game.RunFrames(2);
    platform_internal::InputKeyEvent(UsageF11, false);
    game.RunFrames(1);
    EXPECT_TRUE(platform_internal::GameWindowIsFullScreen());
    EXPECT_EQ(FullScreen, 1);
    EXPECT_EQ(platform_test::ReadBytes(SettingsFilePath).at(SettingsFullScreen), 1);
    EXPECT_EQ(platform_internal::CurrentPresentPath(), platform_internal::PresentPath::ScaledRenderer);

    platform_internal::InputKeyEvent(UsageReturn, true);   // Enter alone is no switch
    game.RunFrames(1);
    platform_internal::InputKeyEvent(UsageReturn, false);
    EXPECT_TRUE(platform_internal::GameWindowIsFullScreen());
    platform_internal::InputKeyEvent(UsageLeftAlt, true);
    platform_internal::InputKeyEvent(UsageReturn, true);
    game.RunFrames(1);
    platform_internal::InputKeyEvent(UsageReturn, false);
    platform_internal::InputKeyEvent(UsageLeftAlt, false);
    game.RunFrames(1);
    EXPECT_FALSE(platform_internal::GameWindowIsFullScreen());
    EXPECT_EQ(FullScreen, 0);
    EXPECT_EQ(platform_test::ReadBytes(SettingsFilePath).at(SettingsFullScreen), 0);
    EXPECT_EQ(SceneState, SceneTitle);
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
