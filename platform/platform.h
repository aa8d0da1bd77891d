// The whole boundary between the game and the machine it runs on.
//
// Everything the game needs from the outside world goes through these plain
// functions: the window, drawing into the 800 x 600 back buffer, text, sound and
// music, the pad, keyboard and mouse, the clock, random numbers and the data
// files (loose or packed in .akn archives). Only files under platform/ include
// SDL; the game sees integers, opaque handles and its own key bits.
//
// Handles: images, sounds and text entries are positive integers; -1 means the
// load failed, and drawing or playing -1 does nothing. Data-file handles are
// positive; FileOpen returns -1 when the file cannot be found.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------------------
// Window, start-up and teardown

// 1 = a resizable window, 0 = full screen at the desktop's own resolution.
// Called before PlatformInit; called later it switches the open window at once.
void ChangeWindowMode(int windowed);
void SetWindowTitle(const char* text);        // UTF-8 caption
void SetLogEnabled(int enabled);              // the game passes 0
void SetScreenMode(int width, int height, int bits, int refresh);
void SetWindowIcon(int resourceNumber);
int PlatformInit();                           // 0 on success, -1 on failure
void PlatformEnd();
int ProcessMessage();                         // pumps events; nonzero once the window was closed
void ShowMouseCursor(int visible);

// Headless back end: no window, no audio device, the same drawing into memory
// and the same data files. Must be chosen before PlatformInit. In headless mode
// the clock is virtual (see AdvanceVirtualClock) and the pad, keys and mouse
// come from SetInjectedInput.
void PlatformUseHeadless(int headless);
int PlatformIsHeadless();

// Changes the working directory to the folder that holds the running
// executable, so relative data paths work from anywhere. Returns 0 on success.
int ChangeToExecutableDirectory();

// ---------------------------------------------------------------------------
// Time and random numbers

uint32_t NowMilliseconds();                   // monotonic; virtual in headless mode
uint64_t NowMicroseconds();                   // the same clock, high resolution (frame pacing)
void WaitMilliseconds(int ms);                // sleeps while pumping messages
void IdleMilliseconds(int ms);                // sleeps without pumping messages
// Sleeps without pumping messages until NowMicroseconds reaches the deadline
// (returns at once when it already has). Headless: the virtual clock jumps there.
void SleepUntilMicroseconds(uint64_t deadline);
void AdvanceVirtualClock(int ms);             // headless only: moves the virtual clock on
void AdvanceVirtualClockMicroseconds(uint64_t us);

int Random(int max);                          // uniform 0..max inclusive; 0 when max <= 0
void SeedRandom(uint32_t seed);               // same seed, same sequence

struct DateTime {
    int year, month, day, hour, minute, second;
};
void GetDateTime(DateTime* out);              // local time

// ---------------------------------------------------------------------------
// Input

// Pad bits returned by ReadPad(PadSourceKeyboardAndJoypad1).
enum : uint32_t {
    PadDown = 0x1, PadLeft = 0x2, PadRight = 0x4, PadUp = 0x8,
    PadZ = 0x10, PadX = 0x20, PadC = 0x40, PadA = 0x80,
    PadS = 0x100, PadD = 0x200, PadQ = 0x400, PadW = 0x800,
    PadEsc = 0x1000, PadSpace = 0x2000,
};
constexpr int PadSourceKeyboardAndJoypad1 = 0x1001;

// Sampled at most once per frame by the game. A key pressed and released
// between two calls still reads as held in the next call.
uint32_t ReadPad(int source);

// Key scan codes understood by IsKeyDown.
constexpr int KeyEscape = 0x01;
constexpr int KeyPageDown = 0xD1;
constexpr int KeyDelete = 0xD3;
int IsKeyDown(int scanCode);                  // 1 while held

void GetMousePosition(int* x, int* y);        // in back-buffer pixels
int GetMouseButtons();                        // 1 left, 2 right, 4 middle
int GetMouseWheelDelta();                     // notches since the previous call; positive away from the user

// Headless input for the next frames (pad bits, mouse position, buttons, wheel
// notches). The wheel value is consumed by the next GetMouseWheelDelta.
void SetInjectedInput(uint32_t pad, int mouseX, int mouseY, int mouseButtons, int wheel);
void SetInjectedKey(int scanCode, int down);

// ---------------------------------------------------------------------------
// Single-line text entry with input-method composition.
// Lengths count Shift-JIS bytes; a double-byte character is never split.

int CreateTextInput(int maxBytes, int cancelAllowed, int singleByteOnly, int digitsOnly);
void ActivateTextInput(int handle);           // gives it the keyboard; starts text input
int TextInputState(int handle);               // 0 typing, 1 confirmed, 2 cancelled, -1 no such entry
void SetTextInput(int handle, const char* sjisText);
int GetTextInput(int handle, char* sjisOut, int outBytes);   // bytes written, without the terminator
void DrawTextInput(int x, int y, int handle);
void DeleteTextInput(int handle);             // stops text input when no entry is left
void SetTextCaretBlink(int blink);
// Twelve colours with an edge colour each: normal text, normal edge, composition
// text, composition edge, ... (pairs in the order the editor passes them).
void SetTextInputColours(const uint32_t colours[12], const uint32_t edges[12]);

// Headless: feed typed text (UTF-8) or Enter/Escape to the active entry.
void InjectTextInput(const char* utf8);
void InjectTextInputKey(int confirm);         // 1 Enter, 0 Escape

// ---------------------------------------------------------------------------
// Images and drawing. All drawing goes to the 800 x 600 back buffer and is
// clipped to it. Colours are 0x00RRGGBB values from MakeColour.

int LoadImage(const char* path);              // PNG, JPEG or BMP; -1 on failure
void DeleteImage(int image);
int GetImageSize(int image, int* width, int* height);   // 0 on success, -1 for a bad handle

// transparent = 1 honours the image's alpha channel; 0 copies it opaque.
void DrawImage(int x, int y, int image, int transparent);
void DrawImageRegion(int x, int y, int srcX, int srcY, int width, int height, int image,
                     int transparent, int mirrored);
void DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent);
void DrawImageRotated(int centreX, int centreY, double scale, double angleRadians, int image,
                      int transparent, int mirrored);
// One region (a sheet cell) turned and scaled about its own centre, put at (centreX, centreY).
void DrawImageRegionRotated(int centreX, int centreY, int srcX, int srcY, int width, int height,
                            double scale, double angleRadians, int image, int transparent, int mirrored);

uint32_t MakeColour(int r, int g, int b);
void DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int filled);   // (x2, y2) exclusive
void DrawLine(int x1, int y1, int x2, int y2, uint32_t colour, int thickness = 1);
void DrawCircle(int x, int y, int radius, uint32_t colour, int filled);
void DrawPixel(int x, int y, uint32_t colour);

// Blend modes; the parameter 0..255 scales the source. Stays until changed.
enum { BlendOpaque = 0, BlendAlpha = 1, BlendAdd = 2, BlendSubtract = 3 };
void SetBlendMode(int mode, int param);
// Multiplies every drawn colour (images, primitives, text) until reset to 255, 255, 255.
void SetDrawBrightness(int r, int g, int b);

constexpr int DrawTargetBackBuffer = -2;
void SetDrawTarget(int target);
void ClearScreen();                           // back buffer to black
void FlipScreen();                            // presents the back buffer
int PresentedFrameCount();                    // FlipScreen calls since start (headless too)

// The back buffer: 800 x 600 pixels, 0x00RRGGBB, row after row.
const uint32_t* BackBufferPixels();
int SaveScreenshot(const char* pngPath);      // 0 on success
// Copies the back buffer now and writes it as a PNG on a worker thread, so the
// frame goes on at once. 0 when the write was started; -1 while another is
// still being written or the copy could not be made.
int SaveScreenshotInBackground(const char* pngPath);
// The last background write: 0 still writing (or none yet), 1 written, -1 failed.
int ScreenshotWriteResult();
void FinishScreenshotWrites();                // waits for a write in flight
// Presses of the screenshot key (F12) since the previous call; holding it
// down counts once.
int TakeScreenshotKeyPresses();
// Presses of the full-screen keys (F11, or Enter with Alt held) since the
// previous call; holding a key down counts once. The game decides the mode
// and sets it with ChangeWindowMode.
int TakeFullScreenKeyPresses();
// Presses of the replay key (F10) since the previous call, counted the same way.
int TakeReplayKeyPresses();

// ---------------------------------------------------------------------------
// Text, drawn with the bundled Japanese font. Strings are Shift-JIS (code page 932).

void DrawText(int x, int y, const char* sjisText, uint32_t colour);
void DrawTextFormatted(int x, int y, uint32_t colour, const char* sjisFormat, ...);
void SetFontSize(int size);                   // 12 at start
void SetFontThickness(int weight);            // 2 at start; higher weights draw bolder
int GetTextWidth(const char* sjisText);       // pixels at the current size and thickness

// Conversions between Shift-JIS (code page 932) and UTF-8. Return the bytes
// written without the terminator, or -1 when the input cannot be converted.
int SjisToUtf8(const char* sjis, char* out, int outBytes);
int Utf8ToSjis(const char* utf8, char* out, int outBytes);

// ---------------------------------------------------------------------------
// Sound effects and music. Volumes: the game passes its 0..100 settings
// unchanged on a 0..255 scale.

enum { PlayOnce = 1, PlayLoop = 3 };
int LoadSound(const char* path, int bufferCount);    // WAV, Ogg Vorbis or MP3; -1 on failure
void DeleteSound(int sound);
void PlaySound(int sound, int playType, int fromStart);
void SetSoundVolume(int volume, int sound);

int PlayMusic(const char* path, int playType);       // one streamed track; 0 on success
void PrepareMusic(const char* path);                 // read, check and open it off the play thread
void StopMusic();
int IsMusicPlaying();
void SetMusicVolume(int volume);

// Headless record of what was played, for tests: the sound handles played since
// the last call (up to max), and the path of the music now playing ("" if none).
int TakePlayedSounds(int* handles, int max);
const char* CurrentMusicPath();

// ---------------------------------------------------------------------------
// Data files: a loose file under the path first, otherwise the archive named by
// the path's first folder ("patch/patch111.bmp" is read from "patch.akn").

void UseArchives(int enabled);
// Data files (loose, archives and the font) are looked up under this folder
// instead of the working folder; "" goes back to the working folder. The files
// the game writes (settings, save slots, editor stages) stay in the working folder.
void SetDataRoot(const char* folder);
void SetArchiveExtension(const char* extension);     // "akn"
void SetArchiveKey(const char* key8);                // the 8-character key the archives were packed with

// Damaged or missing data is said on stderr, once per file and reason:
// "data file PATH refused: WHY". The game's screens stay as they are.
void ReportDataFileProblem(const char* path, const char* why);
// The same for a file that cannot be found, saying where it was looked for
// (its loose file, its folder's archive and whether that archive is usable).
void ReportMissingDataFile(const char* path);

int FileSize(const char* path);               // bytes, or -1 when missing
int FileOpen(const char* path);               // handle, or -1 when missing
int FileRead(void* buffer, int bytes, int handle);   // bytes actually read (0 at the end)
int FileReadLine(char* buffer, int bufferBytes, int handle);   // one line without CR LF; -1 at the end
int FileEof(int handle);                      // 1 once everything was read
void FileClose(int handle);

