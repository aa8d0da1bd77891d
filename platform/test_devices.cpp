// Stand-in devices for tests: virtual pads plugged in and out, the window
// resized and the pointer moved and clicked, all through SDL itself so the
// game's event pump and input reading see them as they would see a player.
#include "platform/services.h"

#include <SDL.h>

namespace {

constexpr int VirtualPadAxes = 6;
constexpr int VirtualPadButtons = 15;
constexpr int MaxVirtualPads = 4;

struct VirtualPad {
    SDL_Joystick* joystick = nullptr;   // held open to set its buttons and axes
    SDL_JoystickID id = -1;
};
VirtualPad g_virtualPads[MaxVirtualPads];

int DeviceIndexOf(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
    return -1;
}

// SDL_Quit closes every joystick: the pads it took are forgotten.
SDL_Joystick* JoystickOf(int pad) {
    if (!SDL_WasInit(SDL_INIT_JOYSTICK))
        for (VirtualPad& p : g_virtualPads) p = {};
    if (pad < 0 || pad >= MaxVirtualPads) return nullptr;
    return g_virtualPads[pad].joystick;
}

}  // namespace

namespace platform_internal {

int AttachVirtualPad(bool standardLayout) {
    int pad = 0;
    while (pad < MaxVirtualPads && JoystickOf(pad)) ++pad;
    if (pad == MaxVirtualPads) return -1;
    // Kept running until SDL_Quit, so a pad may be plugged in before the game starts.
    if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return -1;
    const SDL_JoystickType type = standardLayout ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
    const int device = SDL_JoystickAttachVirtual(type, VirtualPadAxes, VirtualPadButtons, 0);
    SDL_Joystick* joystick = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
    if (!joystick) return -1;
    g_virtualPads[pad] = {joystick, SDL_JoystickInstanceID(joystick)};
    return pad;
}

void SetVirtualPadButton(int pad, int button, bool down) {
    if (SDL_Joystick* j = JoystickOf(pad)) SDL_JoystickSetVirtualButton(j, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void SetVirtualPadAxis(int pad, int axis, int value) {
    if (SDL_Joystick* j = JoystickOf(pad)) SDL_JoystickSetVirtualAxis(j, axis, Sint16(value));
}

void DetachVirtualPad(int pad) {
    SDL_Joystick* j = JoystickOf(pad);
    if (!j) return;
    const int device = DeviceIndexOf(g_virtualPads[pad].id);
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    SDL_JoystickClose(j);
    g_virtualPads[pad] = {};
}

std::string VirtualPadGuid(int pad) {
    SDL_Joystick* j = JoystickOf(pad);
    if (!j) return "";
    SDL_JoystickGUID guid = SDL_JoystickGetGUID(j);
    guid.data[2] = guid.data[3] = 0;   // layout files leave out the name's checksum
    char text[33];
    SDL_JoystickGetGUIDString(guid, text, sizeof text);
    return text;
}

void ResizeWindow(int width, int height) {
    if (SDL_Window* window = GameWindow()) SDL_SetWindowSize(window, width, height);
}

void GameWindowSize(int* width, int* height) {
    *width = *height = 0;
    if (SDL_Window* window = GameWindow()) SDL_GetWindowSize(window, width, height);
}

bool GameWindowIsFullScreen() {
    SDL_Window* window = GameWindow();
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void MoveMouseInWindow(int windowX, int windowY) {
    if (SDL_Window* window = GameWindow()) SDL_WarpMouseInWindow(window, windowX, windowY);
}

void ClickMouseInWindow(int button) {
    SDL_Event e{};
    e.button.button = button == 2 ? SDL_BUTTON_RIGHT : button == 4 ? SDL_BUTTON_MIDDLE : SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    SDL_GetMouseState(&e.button.x, &e.button.y);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

}  // namespace platform_internal
