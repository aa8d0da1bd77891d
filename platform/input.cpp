// Keyboard, joypad 1 and mouse, turned into the game's pad bits, key codes
// and mouse state. Joypad 1 is the first pad plugged in: pads may come and go
// while the game runs, and when it goes the next one takes its place. In
// headless mode everything comes from SetInjectedInput and SetInjectedKey
// instead.
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/services.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace {

// Which keys give which pad bits (physical positions, so the layout of the
// player's keyboard does not move Z, X and C around).
struct KeyBit {
    SDL_Scancode key;
    uint32_t bit;
};
constexpr KeyBit KeyBits[] = {
    {SDL_SCANCODE_DOWN, PadDown},   {SDL_SCANCODE_KP_2, PadDown},
    {SDL_SCANCODE_LEFT, PadLeft},   {SDL_SCANCODE_KP_4, PadLeft},
    {SDL_SCANCODE_RIGHT, PadRight}, {SDL_SCANCODE_KP_6, PadRight},
    {SDL_SCANCODE_UP, PadUp},       {SDL_SCANCODE_KP_8, PadUp},
    {SDL_SCANCODE_Z, PadZ},         {SDL_SCANCODE_X, PadX},
    {SDL_SCANCODE_C, PadC},         {SDL_SCANCODE_A, PadA},
    {SDL_SCANCODE_S, PadS},         {SDL_SCANCODE_D, PadD},
    {SDL_SCANCODE_Q, PadQ},         {SDL_SCANCODE_W, PadW},
    {SDL_SCANCODE_ESCAPE, PadEsc},  {SDL_SCANCODE_SPACE, PadSpace},
};

// Joypad buttons take the button bits from 0x10 upward; the ones past W skip
// the Esc and Space bits so a joypad can never quit the game by accident.
struct ButtonBit {
    SDL_GameControllerButton button;
    uint32_t bit;
};
constexpr ButtonBit ButtonBits[] = {
    {SDL_CONTROLLER_BUTTON_A, PadZ},
    {SDL_CONTROLLER_BUTTON_B, PadX},
    {SDL_CONTROLLER_BUTTON_X, PadC},
    {SDL_CONTROLLER_BUTTON_Y, PadA},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadS},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadD},
    {SDL_CONTROLLER_BUTTON_BACK, PadQ},
    {SDL_CONTROLLER_BUTTON_START, PadW},
    {SDL_CONTROLLER_BUTTON_GUIDE, 0x4000},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, 0x8000},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 0x10000},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadUp},
};

constexpr int StickDeadZone = 12000;   // of 32767: a resting stick never walks
constexpr int TriggerPulled = 24000;   // of 32767: a trigger counts once pulled three quarters

// The pad's layouts beyond SDL's own: a file of that name beside the game's
// data, then one in the player's data folder (a later line for the same pad
// wins). SDL_GAMECONTROLLERCONFIG, read by SDL itself, outranks both.
constexpr const char* MappingFileName = "gamecontrollerdb.txt";

// The game's key codes for IsKeyDown.
struct KeyCode {
    int code;
    SDL_Scancode key;
};
constexpr KeyCode KeyCodes[] = {
    {KeyEscape, SDL_SCANCODE_ESCAPE},
    {KeyPageDown, SDL_SCANCODE_PAGEDOWN},
    {KeyDelete, SDL_SCANCODE_DELETE},
};

bool g_keyHeld[SDL_NUM_SCANCODES];
bool g_keyPressedSinceRead[SDL_NUM_SCANCODES];   // the latch ReadPad clears

SDL_GameController* g_pad = nullptr;
SDL_JoystickID g_padId = -1;
uint32_t g_padPressedSinceRead = 0;
// The pad was read since the last pump: the next pump clears the latches, so
// every read between two pumps (the frame loop's and the heroine's own, in
// the same frame) sees the same short taps.
bool g_padReadSincePump = false;

int g_screenshotKeyPresses = 0;   // F12 presses not yet taken by the game
int g_fullScreenKeyPresses = 0;   // F11 or Alt+Enter presses not yet taken
int g_replayKeyPresses = 0;       // F10 presses not yet taken by the game
int g_mousePressedDuringPump = 0;
int g_wheelNotches = 0;

uint32_t g_injectedPad = 0;
int g_injectedMouseX = 0, g_injectedMouseY = 0, g_injectedButtons = 0;
std::set<int> g_injectedKeys;

// F11, or Enter with an Alt key held, switches between window and full screen.
bool IsFullScreenKey(int usbKeyUsage) {
    if (usbKeyUsage == SDL_SCANCODE_F11) return true;
    const bool enter = usbKeyUsage == SDL_SCANCODE_RETURN || usbKeyUsage == SDL_SCANCODE_KP_ENTER;
    return enter && (g_keyHeld[SDL_SCANCODE_LALT] || g_keyHeld[SDL_SCANCODE_RALT]);
}

uint32_t BitForButton(uint8_t button) {
    for (const ButtonBit& b : ButtonBits)
        if (b.button == button) return b.bit;
    return 0;
}

int MouseBit(uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
    }
}

void OpenFirstController() {
    if (g_pad) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        g_pad = SDL_GameControllerOpen(i);
        if (g_pad) {
            g_padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(g_pad));
            return;
        }
    }
}

bool TriggerPulledOn(SDL_GameControllerAxis trigger) {
    return g_pad && SDL_GameControllerGetAxis(g_pad, trigger) > TriggerPulled;
}

void LoadMappingFile(const std::string& path) {
    if (path.empty() || SDL_GameControllerAddMappingsFromFile(path.c_str()) >= 0) return;
    // A missing file is the usual case; only a file that is there but unreadable is worth a word.
    if (SDL_RWops* f = SDL_RWFromFile(path.c_str(), "rb")) {
        SDL_RWclose(f);
        std::fprintf(stderr, "pad layouts in %s not read: %s\n", path.c_str(), SDL_GetError());
    }
}

uint32_t ControllerBits() {
    if (!g_pad) return 0;
    uint32_t bits = g_padPressedSinceRead;
    for (const ButtonBit& b : ButtonBits)
        if (SDL_GameControllerGetButton(g_pad, b.button)) bits |= b.bit;
    const int x = SDL_GameControllerGetAxis(g_pad, SDL_CONTROLLER_AXIS_LEFTX);
    const int y = SDL_GameControllerGetAxis(g_pad, SDL_CONTROLLER_AXIS_LEFTY);
    if (x < -StickDeadZone) bits |= PadLeft;
    if (x > StickDeadZone) bits |= PadRight;
    if (y < -StickDeadZone) bits |= PadUp;
    if (y > StickDeadZone) bits |= PadDown;
    return bits;
}

}  // namespace

namespace platform_internal {

void ResetInput() {
    CloseControllers();
    std::memset(g_keyHeld, 0, sizeof g_keyHeld);
    std::memset(g_keyPressedSinceRead, 0, sizeof g_keyPressedSinceRead);
    g_mousePressedDuringPump = 0;
    g_wheelNotches = 0;
    g_screenshotKeyPresses = 0;
    g_fullScreenKeyPresses = 0;
    g_replayKeyPresses = 0;
    g_injectedPad = 0;
    g_injectedMouseX = g_injectedMouseY = g_injectedButtons = 0;
    g_injectedKeys.clear();
}

void OpenControllers() {
    LoadMappingFile(DataRootPath(MappingFileName));
    const std::string userFolder = UserDataFolder();
    if (!userFolder.empty()) LoadMappingFile(userFolder + "/" + MappingFileName);
    // A pad that only a file's layout makes usable was plugged in before the
    // layouts were known, and SDL announces no new pad for it.
    OpenFirstController();
}

void CloseControllers() {
    if (g_pad) SDL_GameControllerClose(g_pad);
    g_pad = nullptr;
    g_padId = -1;
    g_padPressedSinceRead = 0;
}

void InputKeyEvent(int usbKeyUsage, bool down) {
    if (usbKeyUsage < 0 || usbKeyUsage >= SDL_NUM_SCANCODES) return;
    const bool newPress = down && !g_keyHeld[usbKeyUsage];
    if (usbKeyUsage == SDL_SCANCODE_F12 && newPress) ++g_screenshotKeyPresses;
    if (newPress && IsFullScreenKey(usbKeyUsage)) ++g_fullScreenKeyPresses;
    if (newPress && usbKeyUsage == SDL_SCANCODE_F10) ++g_replayKeyPresses;
    g_keyHeld[usbKeyUsage] = down;
    if (down) g_keyPressedSinceRead[usbKeyUsage] = true;
}

void InputBeginPump() {
    g_mousePressedDuringPump = 0;
    if (g_padReadSincePump) {
        std::memset(g_keyPressedSinceRead, 0, sizeof g_keyPressedSinceRead);
        g_padPressedSinceRead = 0;
        g_padReadSincePump = false;
    }
}

void InputHandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        InputKeyEvent(int(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
        break;
    case SDL_WINDOWEVENT:
        // Keys released while another window has the focus never report it.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) std::memset(g_keyHeld, 0, sizeof g_keyHeld);
        break;
    case SDL_MOUSEBUTTONDOWN:
        g_mousePressedDuringPump |= MouseBit(e.button.button);
        break;
    case SDL_MOUSEWHEEL:
        g_wheelNotches += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        break;
    case SDL_CONTROLLERDEVICEADDED:
        OpenFirstController();
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (g_pad && e.cdevice.which == g_padId) {
            CloseControllers();
            OpenFirstController();
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        if (g_pad && e.cbutton.which == g_padId) g_padPressedSinceRead |= BitForButton(e.cbutton.button);
        break;
    default:
        break;
    }
}

}  // namespace platform_internal

// Keys held now, plus keys pressed since the previous call even if already
// released: a tap shorter than a frame still counts for one frame.
uint32_t ReadPad(int source) {
    (void)source;   // the game only reads keyboard and joypad 1 together
    uint32_t bits = PlatformIsHeadless() ? g_injectedPad : 0;
    for (const KeyBit& k : KeyBits)
        if (g_keyHeld[k.key] || g_keyPressedSinceRead[k.key]) bits |= k.bit;
    bits |= ControllerBits();
    g_padReadSincePump = true;
    return bits;
}

// The pad's triggers stand for the two keys that slide the briefing's map.
int IsKeyDown(int scanCode) {
    if (PlatformIsHeadless() && g_injectedKeys.count(scanCode)) return 1;
    if (scanCode == KeyPageDown && TriggerPulledOn(SDL_CONTROLLER_AXIS_TRIGGERLEFT)) return 1;
    if (scanCode == KeyDelete && TriggerPulledOn(SDL_CONTROLLER_AXIS_TRIGGERRIGHT)) return 1;
    for (const KeyCode& k : KeyCodes)
        if (k.code == scanCode) return g_keyHeld[k.key] ? 1 : 0;
    return 0;
}

void GetMousePosition(int* x, int* y) {
    int px = g_injectedMouseX, py = g_injectedMouseY;
    if (!PlatformIsHeadless()) {
        int windowX = 0, windowY = 0;
        SDL_GetMouseState(&windowX, &windowY);
        platform_internal::WindowToScreen(windowX, windowY, &px, &py);
    }
    if (x) *x = px;
    if (y) *y = py;
}

int GetMouseButtons() {
    if (PlatformIsHeadless()) return g_injectedButtons;
    const uint32_t state = SDL_GetMouseState(nullptr, nullptr);
    int buttons = g_mousePressedDuringPump;
    if (state & SDL_BUTTON_LMASK) buttons |= 1;
    if (state & SDL_BUTTON_RMASK) buttons |= 2;
    if (state & SDL_BUTTON_MMASK) buttons |= 4;
    return buttons;
}

int GetMouseWheelDelta() {
    int notches = g_wheelNotches;
    g_wheelNotches = 0;
    return notches;
}

void SetInjectedInput(uint32_t pad, int mouseX, int mouseY, int mouseButtons, int wheel) {
    g_injectedPad = pad;
    g_injectedMouseX = mouseX;
    g_injectedMouseY = mouseY;
    g_injectedButtons = mouseButtons;
    g_wheelNotches += wheel;
}

void SetInjectedKey(int scanCode, int down) {
    if (down) g_injectedKeys.insert(scanCode);
    else g_injectedKeys.erase(scanCode);
}

int TakeFullScreenKeyPresses() {
    int presses = g_fullScreenKeyPresses;
    g_fullScreenKeyPresses = 0;
    return presses;
}

int TakeScreenshotKeyPresses() {
    int presses = g_screenshotKeyPresses;
    g_screenshotKeyPresses = 0;
    return presses;
}

int TakeReplayKeyPresses() {
    int presses = g_replayKeyPresses;
    g_replayKeyPresses = 0;
    return presses;
}
