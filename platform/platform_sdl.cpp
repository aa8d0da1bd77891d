// The window, start-up and teardown of all platform services and the event
// pump (present.cpp shows the frames). In headless mode there is no window and
// no audio device; drawing still happens in memory.
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/services.h"

#include <SDL.h>

#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

constexpr const char* FontPath = "font/ipag.ttf";
constexpr int IconSize = 32;
// The smallest window the player may drag it to: the picture at 2:5 scale.
constexpr int MinimumWindowWidth = 320;
constexpr int MinimumWindowHeight = 240;

// Settings the game makes before PlatformInit.
bool g_windowed = false;
bool g_headless = false;
bool g_wantIcon = false;
bool g_cursorVisible = true;
std::string g_title = "";

bool g_initialised = false;
bool g_closeRequested = false;
SDL_Window* g_window = nullptr;

// The game's icon, drawn here rather than shipped: a pale crescent moon on a
// night-blue disc.
uint32_t IconPixel(int x, int y) {
    auto inside = [x, y](double cx, double cy, double r) {
        double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        return dx * dx + dy * dy <= r * r;
    };
    if (!inside(16, 16, 15.5)) return 0x00000000;
    if (inside(14, 17, 10.5) && !inside(19, 13, 9.5)) return 0xFFF4E8A8;
    return inside(16, 16, 14.5) ? 0xFF1C2748 : 0xFF0C1020;
}

void ApplyIcon() {
    if (!g_window || !g_wantIcon) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, IconSize, IconSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    for (int y = 0; y < IconSize; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(icon->pixels) + y * icon->pitch);
        for (int x = 0; x < IconSize; ++x) row[x] = IconPixel(x, y);
    }
    SDL_SetWindowIcon(g_window, icon);
    SDL_FreeSurface(icon);
}

bool OpenWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot start the video system: %s\n", SDL_GetError());
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::fprintf(stderr, "no joypad support: %s\n", SDL_GetError());
    // Full screen covers the desktop at its own resolution: the display's mode never changes.
    const uint32_t flags = SDL_WINDOW_RESIZABLE | (g_windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    using platform_internal::ScreenHeight;
    using platform_internal::ScreenWidth;
    g_window = SDL_CreateWindow(g_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                ScreenWidth, ScreenHeight, flags);
    if (!g_window || !platform_internal::ChoosePresentPath(g_window)) {
        std::fprintf(stderr, "cannot open the game window: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(g_window, MinimumWindowWidth, MinimumWindowHeight);
    ApplyIcon();
    SDL_ShowCursor(g_cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    return true;
}

bool IsAltEnter(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
    const SDL_Keycode key = e.key.keysym.sym;
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
}

void CloseWindow() {
    platform_internal::ClosePresenter();
    if (g_window) SDL_DestroyWindow(g_window);
    g_window = nullptr;
}

}  // namespace

namespace platform_internal {

void PumpEvents() {
    if (g_headless || !g_initialised) return;
    InputBeginPump();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) g_closeRequested = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) g_closeRequested = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            ChoosePresentPath(g_window);
        InputHandleEvent(e);
        if (!IsAltEnter(e)) TextInputHandleEvent(e);   // Alt+Enter switches full screen, never confirms
    }
}

bool PlatformIsRunning() { return g_initialised; }

SDL_Window* GameWindow() { return g_window; }

}  // namespace platform_internal

// Takes effect at PlatformInit, or at once when the window is already open;
// the new size reaches the presenter through the window's size event.
void ChangeWindowMode(int windowed) {
    g_windowed = windowed != 0;
    if (g_window) SDL_SetWindowFullscreen(g_window, g_windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SetWindowTitle(const char* text) {
    g_title = text ? text : "";
    if (g_window) SDL_SetWindowTitle(g_window, g_title.c_str());
}

void SetLogEnabled(int) {}

// The game always asks for 800 x 600 at 32 bits; the back buffer is that size.
void SetScreenMode(int, int, int, int) {}

// The game's only icon (resource 101) is drawn in code; any number shows it.
void SetWindowIcon(int) {
    g_wantIcon = true;
    ApplyIcon();
}

void PlatformUseHeadless(int headless) {
    if (!g_initialised) g_headless = headless != 0;
}

int PlatformIsHeadless() { return g_headless ? 1 : 0; }

// -1 only when no window or renderer can be made at all; a missing audio
// device or font leaves the game silent or without text instead.
int PlatformInit() {
    if (g_initialised) return 0;
    if (g_headless) {
        SDL_Init(0);
    } else if (!OpenWindow()) {
        CloseWindow();
        SDL_Quit();
        return -1;
    }
    // SDL starts with text input on; it is only wanted while a text entry is active.
    if (!g_headless) SDL_StopTextInput();
    g_initialised = true;
    g_closeRequested = false;
    platform_internal::ResetClock();
    platform_internal::ResetInput();
    if (!g_headless) platform_internal::OpenControllers();
    platform_internal::OpenAudio(g_headless);
    platform_internal::OpenFont(platform_internal::DataRootPath(FontPath).c_str());
    platform_internal::SeedRandomUnlessSeeded();
    return 0;
}

void PlatformEnd() {
    if (!g_initialised) return;
    FinishScreenshotWrites();   // a screenshot taken just before quitting still lands
    platform_internal::DeleteAllTextInputs();
    platform_internal::CloseAudio();
    platform_internal::CloseFrameLog();
    platform_internal::CloseFont();
    platform_internal::ReleaseAllImages();
    platform_internal::ForgetDecodedImages();
    platform_internal::CloseAllDataFiles();
    platform_internal::ResetInput();
    CloseWindow();
    SDL_Quit();
    g_initialised = false;
}

int ProcessMessage() {
    platform_internal::PumpEvents();
    return g_closeRequested ? -1 : 0;
}

void ShowMouseCursor(int visible) {
    g_cursorVisible = visible != 0;
    if (g_window) SDL_ShowCursor(g_cursorVisible ? SDL_ENABLE : SDL_DISABLE);
}

int ChangeToExecutableDirectory() {
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return -1;
    path[n] = 0;
    std::string folder(path);
    size_t slash = folder.rfind('/');
    if (slash == std::string::npos) return -1;
    folder.resize(slash == 0 ? 1 : slash);
    return chdir(folder.c_str()) == 0 ? 0 : -1;
}
