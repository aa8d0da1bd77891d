/*
 * Runs the customise screen. Each frame, CustomiseScreen sets the screen up on its first frame,
 * keeps MenuCursor within the six entries, draws the sheet and reads one press. Up and down wrap
 * through the entries, left and right change the chosen setting at once, and confirm acts only on
 * key config and back. Both of those write the settings and give every sound the sound volume
 * before leaving, for the key config scene or for the title.
 */
#include "flow/customise_screen.h"

#include "flow/settings_file.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"
#include "shell/scene_numbers.h"

namespace {

enum CustomiseEntry {
    EntryMusic = 0, EntrySound = 1, EntryLightMode = 2, EntryWindowMode = 3,
    EntryKeyConfig = 4, EntryBack = 5,
};
constexpr int CustomiseEntryCount = 6;

constexpr int VolumeStep = 10;
constexpr int MaxVolume = 100;
constexpr int TitleEntryCustomise = 2;   // the title's "カスタマイズ"

// The highlight band of each entry in the customise sheet: screen y, sheet y, height.
struct Band {
    int y, sheetY, height;
};
// This table is indexed by MenuCursor, so the cursor must lie in 0..5; CustomiseScreen resets any
// other value first.
constexpr Band EntryBands[CustomiseEntryCount] = {
    {200, 91, 45}, {245, 136, 45}, {290, 181, 40}, {335, 226, 40}, {380, 271, 40}, {420, 311, 40},
};

// Option sheet regions.
struct Region {
    int x, y, w, h;
};
constexpr Region VolumeSegment = {12, 434, 25, 40};
constexpr Region ArrowLeft = {9, 478, 23, 33};
constexpr Region ArrowRight = {67, 478, 23, 33};
constexpr Region LightNormal = {0, 348, 220, 43};
constexpr Region LightReduced = {0, 391, 220, 43};
constexpr Region ModeFullScreen = {0, 516, 220, 43};
constexpr Region ModeWindow = {0, 561, 220, 43};
constexpr Region RestartNote = {3, 603, 128, 29};

void Draw(int x, int y, Region r, int image) { DrawImageRegion(x, y, r.x, r.y, r.w, r.h, image, 1, 0); }

void DrawFaint(int x, int y, Region r, int image) {
    SetBlendMode(BlendAlpha, 128);
    Draw(x, y, r, image);
    SetBlendMode(BlendOpaque, 0);
}

// Volume bar: one segment per ten, with arrows while the entry is chosen.
void DrawVolume(int volume, int y, int arrowY, bool chosen) {
    const int sheet = SceneImage[ImgOption2];
    // Segments are 22 pixels apart: volume 70 draws 7 of them from x 420 to 552, and volume 55
    // draws 5.
    for (int i = 0; i < volume / VolumeStep; ++i) Draw(420 + 22 * i, y, VolumeSegment, sheet);
    if (!chosen) return;
    Draw(395, arrowY, ArrowLeft, sheet);
    Draw(645, arrowY, ArrowRight, sheet);
}

void DrawCustomise() {
    const int sheet = SceneImage[ImgOption2];
    DrawImageRegion(0, 0, 0, 0, 800, 600, SceneImage[ImgOption], 1, 0);
    DrawImageRegion(340, 30, 0, 27, 127, 47, sheet, 1, 0);
    DrawFaint(167, 192, {0, 83, 220, 270}, sheet);
    const Band& band = EntryBands[MenuCursor];
    DrawImageRegion(167, band.y, 0, band.sheetY, 220, band.height, sheet, 1, 0);

    DrawVolume(MusicVolume, 210, 212, MenuCursor == EntryMusic);
    DrawVolume(SoundVolume, 251, 254, MenuCursor == EntrySound);

    DrawFaint(420, 290, LightNormal, sheet);
    DrawFaint(560, 292, LightReduced, sheet);
    // Both options are drawn faint, then the one in force is drawn over its faint copy at full
    // strength.
    if (ReducedEffects == 0) Draw(420, 290, LightNormal, sheet);
    if (ReducedEffects == 1) Draw(560, 292, LightReduced, sheet);

    DrawFaint(450, 335, ModeFullScreen, sheet);
    DrawFaint(560, 335, ModeWindow, sheet);
    if (FullScreen) Draw(450, 335, ModeFullScreen, sheet);
    else Draw(560, 335, ModeWindow, sheet);
    if (MenuCursor == EntryWindowMode) Draw(475, 370, RestartNote, sheet);
}

// Steps of ten, wrapping from 0 round to 100 and from 100 to 0; a volume
// between the steps stops at the end before it wraps.
int StepVolume(int volume, int direction) {
    // Examples: left from 0 gives 100, from 5 gives 0 and from 55 gives 45; right from 100 gives
    // 0, from 95 gives 100 and from 55 gives 65.
    if (direction < 0) return volume <= 0 ? MaxVolume : (volume < VolumeStep ? 0 : volume - VolumeStep);
    return volume >= MaxVolume ? 0 : (volume > MaxVolume - VolumeStep ? MaxVolume : volume + VolumeStep);
}

// While adjusting, only the three menu sounds take the new volume, so the move sound played next
// is heard at it; every other sound follows when the screen is left.
void ApplySoundVolumeToMenus() {
    SetSoundVolume(SoundVolume, Sound[SoundCursorConfirm]);
    SetSoundVolume(SoundVolume, Sound[SoundCursorMove]);
    SetSoundVolume(SoundVolume, Sound[SoundCursorCancel]);
}

void ApplySoundVolumeToAll() {
    for (int i = 0; i < SoundCount; ++i) SetSoundVolume(SoundVolume, Sound[i]);
}

void SetReducedEffects(uint8_t value) {
    // Only a real change plays the move sound.
    if (ReducedEffects == value) return;
    ReducedEffects = value;
    PlaySoundEffect(SoundCursorMove);
}

// Left (-1) or right (+1) on the chosen entry. The window mode applies from
// the next start.
void ChangeValue(int direction) {
    switch (MenuCursor) {
    case EntryMusic:
        MusicVolume = StepVolume(MusicVolume, direction);
        SetMusicVolume(MusicVolume);
        break;
    case EntrySound:
        SoundVolume = StepVolume(SoundVolume, direction);
        ApplySoundVolumeToMenus();
        PlaySoundEffect(SoundCursorMove);
        break;
    case EntryLightMode: SetReducedEffects(direction < 0 ? 0 : 1); break;
    // Left picks full screen and right the window, with no sound.
    case EntryWindowMode: FullScreen = direction < 0 ? 1 : 0; break;
    default: break;
    }
}

// Back on the title with "カスタマイズ" highlighted; the title keeps its
// music and only brings back its pictures.
void ReturnToTitle() {
    // Sets SceneState directly rather than calling SwitchScene, unlike the key config path.
    SceneState = SceneTitle;
    LoadSceneImages();
    MenuCursor = TitleEntryCustomise;
    MenuColumn = MenuRow = 0;
    ScrollX = ScrollY = 0;
}

void ChooseEntry() {
    // Confirm on the other four entries does nothing.
    if (MenuCursor == EntryKeyConfig) {
        PlaySoundEffect(SoundCursorConfirm);
        WriteSettings();
        ApplySoundVolumeToAll();
        SwitchScene(SceneKeyConfig);
        MenuCursor = 0;
    } else if (MenuCursor == EntryBack) {
        PlaySoundEffect(SoundCursorCancel);
        WriteSettings();
        ApplySoundVolumeToAll();
        ReturnToTitle();
    }
}

void CustomiseInput(uint32_t pad) {
    bool up = pad & PadUp, down = pad & PadDown, left = pad & PadLeft, right = pad & PadRight;
    bool confirm = ActionFlags[1];
    if (!up && !down && !left && !right && !confirm) {
        ReleaseKeyLatch();
        return;
    }
    // One step per press, with no auto-repeat, so each change of ten in volume takes a press. Up
    // and down beat left and right, which beat confirm.
    if (!LatchPress()) return;
    if (up || down) {
        PlaySoundEffect(SoundCursorMove);
        if (up) MenuCursor = MenuCursor == 0 ? CustomiseEntryCount - 1 : MenuCursor - 1;
        else MenuCursor = MenuCursor == CustomiseEntryCount - 1 ? 0 : MenuCursor + 1;
    } else if (left || right) {
        ChangeValue(left ? -1 : 1);
    } else {
        ChooseEntry();
    }
}

void CustomiseSetUp() {
    SceneInitDone = 1;
    MenuCursor = 0;
    LoadSceneImages();
}

}  // namespace

void CustomiseScreen(uint32_t pad) {
    if (SceneInitDone == 0) CustomiseSetUp();
    // MenuCursor is shared with other scenes; an out-of-range value is reset here before
    // DrawCustomise indexes EntryBands with it.
    if (MenuCursor < 0 || MenuCursor >= CustomiseEntryCount) MenuCursor = 0;
    DrawCustomise();
    CustomiseInput(pad);
}
