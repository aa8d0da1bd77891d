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
void CloseControllers();
void InputHandleEvent(const SDL_Event& event);
// A key went down or up; keys are USB HID keyboard usage numbers (29 is Z,
// 80 the left arrow), as SDL's scancodes are.
void InputKeyEvent(int usbKeyUsage, bool down);
// Called before each pump: mouse buttons pressed during the pump stay visible
// until the next one, so a click shorter than a frame is still seen.
void InputBeginPump();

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
