/*
 * Runs the key configuration screen on a working copy of the key map. Set-up copies KeyMap into
 * KeyMapEdit once per visit. Each frame then clamps the cursor, draws, and reads input over nine
 * entries: seven action rows, then Accept and Cancel. A button pressed on an action row swaps
 * assignments in the copy through AssignAction. Accept copies the map back and writes the
 * settings, while Cancel discards the copy.
 */
#include "flow/key_config.h"

#include "flow/settings_file.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"
#include "shell/scene_numbers.h"

int KeyMapEdit[9];

namespace {

constexpr int ActionRows = 7;                  // actions 1..7; the W button's action 8 is not offered
constexpr int EntryAccept = 7, EntryCancel = 8;
constexpr int KeyConfigEntryCount = 9;
constexpr int ButtonCount = 7;                 // Z X C A S D Q

// The pad bit of each button 1..7.
constexpr uint32_t ButtonPadBits[ButtonCount + 1] = {0, PadZ, PadX, PadC, PadA, PadS, PadD, PadQ};

int EntryY(int entry) {
    // Action rows sit 30 apart from y 175, so row 6 is at 355; Accept and Cancel follow after a
    // gap, at 415 and 445.
    if (entry == EntryAccept) return 415;
    if (entry == EntryCancel) return 445;
    return 175 + 30 * entry;
}

void DrawKeyConfig() {
    const int sheet = SceneImage[ImgOption3];
    DrawImageRegion(0, 0, 0, 0, 800, 600, SceneImage[ImgOption], 1, 0);
    DrawImageRegion(325, 35, 0, 260, 220, 40, SceneImage[ImgOption2], 1, 0);
    SetBlendMode(BlendAlpha, 128);
    DrawImageRegion(170, 175, 0, 0, 215, 310, sheet, 1, 0);
    SetBlendMode(BlendOpaque, 0);
    int y = EntryY(MenuCursor);
    // The whole column was drawn at half alpha; redrawing the cursor's 31-pixel band opaque from
    // the same place in the sheet (y − 175) lights that entry.
    DrawImageRegion(170, y, 0, y - 175, 215, 31, sheet, 1, 0);

    // Each action's row names the button that triggers it.
    for (int a = 1; a <= ActionRows; ++a) {
        for (int b = 1; b <= ButtonCount; ++b) {
            if (KeyMapEdit[b] != a) continue;
            SetBlendMode(BlendAlpha, 128);
            // Action a's row sits at 30a + 145, level with entry a − 1; the button's name comes
            // from sheet row 30(b − 1).
            DrawImageRegion(410, 30 * a + 145, 286, 30 * b - 30, 180, 31, sheet, 1, 0);
            SetBlendMode(BlendOpaque, 0);
            if (a == MenuCursor + 1) DrawImageRegion(410, 30 * a + 145, 286, 30 * b - 30, 180, 31, sheet, 1, 0);
        }
    }
}

// The lowest button pressed this frame, or 0.
int PressedButton(uint32_t pad) {
    for (int b = 1; b <= ButtonCount; ++b)
        if (pad & ButtonPadBits[b]) return b;
    return 0;
}

void Accept() {
    PlaySoundEffect(SoundCursorConfirm);
    MenuCursor = 0;
    // Entries 1..8 are copied back, so button 8, which no row edits, keeps the value it had when
    // the screen opened.
    for (int k = 1; k <= 8; ++k) KeyMap[k] = KeyMapEdit[k];
    WriteSettings();
    SceneState = SceneOptions;   // back to the customise screen as it was left
}

void Cancel() {
    PlaySoundEffect(SoundCursorCancel);
    MenuCursor = 0;
    SceneState = SceneOptions;
}

void KeyConfigInput(uint32_t pad) {
    bool up = pad & PadUp, down = pad & PadDown;
    int button = PressedButton(pad);
    if (!up && !down && !ActionFlags[1] && button == 0) {
        ReleaseKeyLatch();
        return;
    }
    if (!LatchPress()) return;
    if (up || down) {
        PlaySoundEffect(SoundCursorMove);
        if (up) MenuCursor = MenuCursor == 0 ? KeyConfigEntryCount - 1 : MenuCursor - 1;
        else MenuCursor = MenuCursor == KeyConfigEntryCount - 1 ? 0 : MenuCursor + 1;
    } else if (ActionFlags[1] && MenuCursor == EntryAccept) {
        Accept();
    } else if (ActionFlags[1] && MenuCursor == EntryCancel) {
        Cancel();
    } else if (MenuCursor < ActionRows && button != 0) {
        AssignAction(KeyMapEdit, button, MenuCursor + 1);
    }
}

void KeyConfigSetUp() {
    SceneInitDone = 1;
    for (int k = 0; k <= 8; ++k) KeyMapEdit[k] = KeyMap[k];
    LoadSceneImages();
    WaitMilliseconds(500);
}

}  // namespace

void AssignAction(int* keyMap, int button, int action) {
    for (int b = 1; b <= ButtonCount; ++b) {
        if (keyMap[b] == action) {
            // Example: Z holds 1 and X holds 2. Giving X action 1 finds Z, hands Z X's old 2, then
            // X takes 1. If no button 1..7 holds the action, only the named button changes.
            keyMap[b] = keyMap[button];
            break;
        }
    }
    keyMap[button] = action;
}

void KeyConfigScreen(uint32_t pad) {
    if (SceneInitDone == 0) KeyConfigSetUp();
    // The shared cursor may arrive out of range from another screen, and EntryY needs it in 0..8.
    if (MenuCursor < 0 || MenuCursor >= KeyConfigEntryCount) MenuCursor = 0;
    DrawKeyConfig();
    KeyConfigInput(pad);
}
