// The real game in a real window on SDL's dummy video driver, frame by frame:
// the event pump runs before every frame as in play, so pads plugged in, keys,
// window sizes and the pointer reach the game the way a player's do. Starts
// only in a program where no game session runs yet (every test runs in a
// program of its own under ctest).
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/platform.h"
#include "platform/services.h"
#include "shell/assets.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "shell/scene_objects.h"
#include "tests/support/temp_path.h"

namespace platform_test {

// SDL's dummy drivers, with pads heard without the keyboard focus: the dummy
// window never gets it, and SDL gives pad presses only to a focused window.
inline void UseDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
}

class WindowedGame {
public:
    // Starts the game with its settings and saves in a scratch folder, then
    // puts it in `scene` (its set-up runs in the first frame).
    explicit WindowedGame(int scene) {
        if (platform_internal::PlatformIsRunning()) return;
        UseDummyDrivers();
        char cwd[4096];
        previousFolder_ = getcwd(cwd, sizeof cwd) ? cwd : ".";
        previousDataRoot_ = platform_internal::CurrentArchiveSettings().dataRoot;
        wasHeadless_ = PlatformIsHeadless();
        owned_ = true;
        home_ = harness::TempPath("windowed_home");
        std::error_code ec;
        std::filesystem::create_directories(home_ + "/data", ec);
        std::filesystem::create_directories(home_ + "/stage", ec);
        if (chdir(home_.c_str()) != 0) return;
        SetDataRoot(KAGE_GAME_DIR);
        PlatformUseHeadless(0);
        running_ = StartUp() == 0;
        if (!running_) return;
        AssetLoadingScene(0);
        SeedRandom(1);
        ResetAll();
        ResetStageState();
        SceneState = scene;
        SceneInitDone = 0;
    }
    ~WindowedGame() {
        if (!owned_) return;
        if (running_) Teardown();
        if (chdir(previousFolder_.c_str()) != 0) std::perror("chdir");
        SetDataRoot(previousDataRoot_.c_str());
        PlatformUseHeadless(wasHeadless_);
    }
    bool running() const { return running_; }
    const std::string& home() const { return home_; }

    // One frame as the game loop runs it: the pump, then the frame.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            ProcessMessage();
            RunFrame();
        }
    }

private:
    bool owned_ = false;   // this test started the platform (or tried to)
    bool running_ = false;
    int wasHeadless_ = 0;
    std::string home_, previousFolder_, previousDataRoot_;
};

}  // namespace platform_test

// Starts the windowed game or skips the test where a game session already runs.
#define START_WINDOWED_GAME(game)                                                                  \
    do {                                                                                           \
        if (!(game).running() && platform_internal::PlatformIsRunning())                          \
            GTEST_SKIP() << "a game session is running in this program";                           \
        ASSERT_TRUE((game).running());                                                             \
    } while (0)
