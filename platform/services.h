// Seams between the platform services (window and events, input, text, text
// entry, sound, data files, clock). Not for the game: the game includes
// platform.h only. Free of SDL so the tests may include it; the event handlers
// take SDL's event union by a forward declaration.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace platform_internal {

// --- Window and events (platform_sdl.cpp) -----------------------------------

// Pumps pending window-system events into the services below; remembers a
// close request. Does nothing in headless mode.
void PumpEvents();
// True between a successful PlatformInit and PlatformEnd.
bool PlatformIsRunning();
// The game's window; null in headless mode or before PlatformInit.
SDL_Window* GameWindow();
// Window coordinates to back-buffer pixels (the picture is scaled to the window
// with its aspect kept).
void WindowToScreen(int windowX, int windowY, int* x, int* y);
void ScreenToWindow(int x, int y, int* windowX, int* windowY);

// --- Presenting (present.cpp, picture_fit.cpp) --------------------------------

// The picture's place in the window, in window pixels.
struct PictureRect {
    int x, y, width, height;
};
// Where the picture goes in a window of this size: the largest whole factor
// when one of 2 or more fits, otherwise as large as fits; 4:3 kept, centred.
PictureRect FitPicture(int windowWidth, int windowHeight);
// Window pixels to picture pixels and back (a picture pixel's top-left corner).
void WindowToPicture(const PictureRect& r, int windowX, int windowY, int* x, int* y);
void PictureToWindow(const PictureRect& r, int x, int y, int* windowX, int* windowY);
// A window's size in the points the pointer is reported in and in the pixels
// drawn (the two differ on a high-density display).
struct WindowScale {
    int pointsWidth, pointsHeight, pixelsWidth, pixelsHeight;
};
// The pointer's position in window points to picture pixels; outside the
// picture (on the bars) it lies outside 0..799 x 0..599.
void PointerToPicture(const PictureRect& r, const WindowScale& scale, int pointerX, int pointerY, int* x, int* y);

// How frames reach the window: straight onto the window's own surface when the
// window shows the picture at 1:1, or through a renderer that scales it.
enum class PresentPath { None, WindowSurface, ScaledRenderer };
PresentPath CurrentPresentPath();
// Picks the path for the window as it is now (at start and when its size
// changes); false when neither path can show anything.
bool ChoosePresentPath(SDL_Window* window);
void ClosePresenter();

// --- Data files (files.cpp) --------------------------------------------------

// A data path as found from the data root (SetDataRoot); unchanged without one.
std::string DataRootPath(const std::string& path);

// --- Clock and random numbers (time_random.cpp) -----------------------------

// Restarts the clock for a new PlatformInit: the real clock counts from here,
// the virtual one from 0.
void ResetClock();
// Seeds the generator from the clock unless the game seeded it already.
void SeedRandomUnlessSeeded();
// The system's monotonic clock in microseconds, and its reading at the last
// ResetClock (NowMicroseconds counts from there).
uint64_t MonotonicMicroseconds();
uint64_t ClockStartMicroseconds();
// Headless: moves the virtual clock on to `us` (never back).
void SetVirtualClockMicroseconds(uint64_t us);

// --- Input (input.cpp) ------------------------------------------------------

void ResetInput();                       // forgets keys, latches, mouse and controllers
// Reads the pad layout files (gamecontrollerdb.txt beside the data, then in
// the player's data folder) and opens the first pad already plugged in.
void OpenControllers();
void CloseControllers();
void InputHandleEvent(const SDL_Event& event);
// A key went down or up; keys are USB HID keyboard usage numbers (29 is Z,
// 80 the left arrow), as SDL's scancodes are.
void InputKeyEvent(int usbKeyUsage, bool down);
// Called before each pump: mouse buttons pressed during the pump stay visible
// until the next one, so a click shorter than a frame is still seen.
void InputBeginPump();

// --- Stand-in devices for tests (test_devices.cpp) ---------------------------
// What a player's hands would do to a real window (SDL's dummy video driver
// will do), sent through SDL so the game reads it as it reads the real thing.

// Buttons and axes of a pad with SDL's standard layout, as AttachVirtualPad
// numbers them.
enum VirtualPadButton {
    VirtualA = 0, VirtualB = 1, VirtualX = 2, VirtualY = 3, VirtualBack = 4, VirtualGuide = 5,
    VirtualStart = 6, VirtualLeftStick = 7, VirtualRightStick = 8, VirtualLeftShoulder = 9,
    VirtualRightShoulder = 10, VirtualUp = 11, VirtualDown = 12, VirtualLeft = 13, VirtualRight = 14,
};
enum VirtualPadAxis {
    VirtualLeftX = 0, VirtualLeftY = 1, VirtualRightX = 2, VirtualRightY = 3,
    VirtualLeftTrigger = 4, VirtualRightTrigger = 5,
};
// Plugs in a pad that exists only in software, with 15 buttons and 6 axes:
// with SDL's standard layout, or a bare joystick that only a layout file
// makes a pad. Returns its handle, or -1 when SDL cannot make one.
int AttachVirtualPad(bool standardLayout);
void SetVirtualPadButton(int pad, int button, bool down);   // seen at the next pump
void SetVirtualPadAxis(int pad, int axis, int value);       // -32768..32767
void DetachVirtualPad(int pad);                             // unplugged; removed at the next pump
// The pad's identity as layout files list it (its GUID, version-free).
std::string VirtualPadGuid(int pad);
// The window as the player would make it: a new size (as by dragging its
// edge), the pointer moved to a window point and a click there.
void ResizeWindow(int width, int height);
void GameWindowSize(int* width, int* height);               // in points; 0 x 0 without a window
bool GameWindowIsFullScreen();
void MoveMouseInWindow(int windowX, int windowY);
void ClickMouseInWindow(int button);                        // down and up; 1 left, 2 right, 4 middle

// --- Text (text.cpp) --------------------------------------------------------

bool OpenFont(const char* path);         // false leaves text drawing silent
void CloseFont();
// Shift-JIS or UTF-8 to code points; bytes that do not decode become '?'.
std::vector<uint32_t> DecodeSjis(const char* sjis, size_t length);
std::vector<uint32_t> DecodeUtf8(const char* utf8, size_t length);
// Draws code points at the current font size and weight with the top of the
// line at y; returns the width drawn. '\n' starts a new line.
int DrawCodepoints(int x, int y, const uint32_t* codepoints, size_t count, uint32_t colour);
int MeasureCodepoints(const uint32_t* codepoints, size_t count);   // widest line
int FontLineHeight();
// Bytes of one Shift-JIS character starting with this byte (1 or 2).
int SjisCharBytes(uint8_t lead);

// --- Text entry (text_input.cpp) ----------------------------------------------

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };
void TextInputHandleEvent(const SDL_Event& event);
void TextInputEditKey(EditKey key);      // what the keyboard would do to the active entry
void TextInputCompose(const char* utf8, int cursor);   // input-method composition ("" ends it)
void DeleteAllTextInputs();

// --- Sound (audio.cpp) ------------------------------------------------------

// Opens the mixer (in headless mode on SDL's dummy driver, which nothing is
// ever played through); without a device the game runs silent.
void OpenAudio(bool headless);
void CloseAudio();

// --- Data files (files.cpp) -------------------------------------------------

void CloseAllDataFiles();                // open handles and the archive cache

// What UseArchives, SetArchiveExtension and SetArchiveKey set, so a caller that
// changes them for a while can put them back.
struct ArchiveSettings {
    bool enabled = false;
    std::string extension;
    std::string key;
    std::string dataRoot;
};
ArchiveSettings CurrentArchiveSettings();

}  // namespace platform_internal
