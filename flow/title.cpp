/*
 * Runs the logo and title scenes, each called once per frame: a first frame with SceneInitDone at
 * 0 sets the scene up, then every frame draws and reads input. The logo reuses SceneSubState as
 * elapsed time and MenuCursor as fade position, both stepping by 2. It resets both before the
 * title, whose menu index is MenuCursor.
 */
#include "flow/title.h"

#include <cstring>

#include "editor/stage_editor.h"
#include "flow/save_slots.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"

namespace {

// Logo timing, in the units SceneSubState (elapsed) and MenuCursor (fade) count.
constexpr int LogoFadeEnd = 755;        // the fade position stops here
// Traced through LogoAlpha: fade 100 gives alpha 100, 254 gives 501 clamped to 255, 600 gives 155
// and 755 gives 0, so the logo stays opaque from 254 to about 500.
constexpr int LogoFullyShown = 254;     // from here on the logo is opaque until the fade-out
constexpr int LogoSkipElapsed = 600;    // a skip jumps the elapsed time here...
constexpr int LogoSkipFade = 500;       // ...and the fade position here (start of the fade-out)
// Without a skip, elapsed passes 850 on frame 426 (2 per frame); after a skip to 600 it takes 126
// more frames.
constexpr int LogoDoneElapsed = 850;    // past this the title follows

constexpr int TitleEntryCount = 4;
// Top-left corners of the four menu plates, in entry order; each plate's text sits 60 right and 10
// down.
const int TitleEntryX[TitleEntryCount] = {23, 35, 49, 66};
const int TitleEntryY[TitleEntryCount] = {393, 436, 479, 522};
const char* const TitleEntryText[TitleEntryCount] = {
    "UNIT:A ミッション開始",
    "朧月神社地下訓練場",
    "カスタマイズ",
    "UNIT:A 稼業終了",
};

bool Confirm() { return ActionFlags[1] != 0; }

int LogoAlpha(int fade) {
    int alpha = fade <= 253 ? fade : LogoFadeEnd - fade;
    return alpha > 255 ? 255 : alpha;
}

void LogoSetUp() {
    SceneInitDone = 1;
    MenuCursor = 0;
    SceneSubState = 0;
    LoadSceneImages();
    // A missing logo picture moves to the file error scene; LogoScreen sees the changed SceneState
    // and draws nothing this frame.
    if (SceneImage[ImgLogo] == -1) SceneState = SceneFileError;
}

void TitleSetUp() {
    SceneInitDone = 1;
    MenuColumn = MenuRow = 0;
    ScrollX = ScrollY = 0;
    PlayerHP = 100;
    EndBriefing();
    EndStageEditor();
    EndCharacterSelect();
    EndSaveSlots();
    LoadSceneImages();
    PlayBgm("bzx/title.ogg", PlayLoop);
    // No editor or story room stays loaded behind the title.
    std::memset(RoomImage, 0, sizeof RoomImage);
    std::memset(MapGrid, 0, sizeof MapGrid);
    PlayFromStageList = 0;
    EditorTestPlay = 0;
}

void DrawTitle() {
    const int frames = SceneImage[ImgMenuFrames];
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    DrawImage(450, 330, SceneImage[ImgBigNvg], 1);
    DrawImage(0, -20, SceneImage[ImgTitle], 1);
    DrawImageRegion(430, 560, 212, 310, 300, 29, frames, 1, 0);
    DrawImage(0, 0, SceneImage[ImgTitleLine], 1);

    const uint32_t textColour = MakeColour(9, 176, 254);
    for (int i = 0; i < TitleEntryCount; ++i) {
        int x = TitleEntryX[i], y = TitleEntryY[i];
        bool highlighted = i == MenuCursor;
        // The frame sheet holds the plain plate at row 0 and the lit plate at row 77, both 266 by
        // 43.
        DrawImageRegion(x, y, 0, highlighted ? 77 : 0, 266, 43, frames, 1, 0);
        if (highlighted) BriefingGlow(x + 1, y - 1);
        DrawText(x + 60, y + 10, TitleEntryText[i], textColour);
        if (highlighted) {
            SetBlendMode(BlendAdd, 144);
            DrawText(x + 60, y + 10, TitleEntryText[i], textColour);
            SetBlendMode(BlendOpaque, 0);
        }
    }

    SetBlendMode(BlendAdd, 64);
    for (int i = 0; i < 3; ++i) DrawImage(450, 330, SceneImage[ImgBigNvgLight], 1);
    SetBlendMode(BlendOpaque, 0);
}

void ChooseTitleEntry() {
    switch (MenuCursor) {
    case 0:
        MenuColumn = MenuRow = 0;
        SwitchScene(SceneSaveSlots);
        StartSaveSlots(new SaveSlots());
        DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
        DrawImage(520, 420, LoadingPicture, 1);
        break;
    case 1:
        StopMusic();
        MenuCursor = 0;
        SwitchScene(SceneEditorStageList);
        StartStageEditor(new StageEditor());
        break;
    case 2:
        SwitchScene(SceneOptions);
        break;
    case 3:
        QuitRequested = 1;
        break;
    }
}

void TitleInput(uint32_t pad) {
    bool up = pad & PadUp, down = pad & PadDown;
    if (!up && !down && !Confirm()) {
        ReleaseMenuKeys();
        return;
    }
    if (!LatchPress()) return;
    // Up takes priority over down, and down over confirm; the cursor wraps, so up from entry 0
    // lands on entry 3 and down from 3 lands on 0.
    if (up) {
        PlaySoundEffect(SoundCursorMove);
        MenuCursor = MenuCursor == 0 ? TitleEntryCount - 1 : MenuCursor - 1;
        MenuColumn = MenuRow = 0;
    } else if (down) {
        PlaySoundEffect(SoundCursorMove);
        MenuCursor = MenuCursor == TitleEntryCount - 1 ? 0 : MenuCursor + 1;
        MenuColumn = MenuRow = 0;
    } else {
        PlaySoundEffect(SoundCursorConfirm);
        ChooseTitleEntry();
    }
}

}  // namespace

void BriefingGlow(int x, int y) {
    // Draws the glow one more time than Random(4) returns, so its brightness flickers from frame
    // to frame.
    int n = Random(4);
    SetBlendMode(BlendAdd, 96);
    for (int i = 0; i <= n; ++i) DrawImageRegion(x, y, 245, 157, 266, 38, SceneImage[ImgMenuFrames], 1, 0);
    SetBlendMode(BlendOpaque, 0);
}

void LogoScreen(uint32_t) {
    if (SceneInitDone == 0) {
        LogoSetUp();
        if (SceneState != SceneLogo) return;
    }
    DrawRect(0, 0, 800, 600, MakeColour(255, 255, 255), 1);
    SceneSubState += 2;
    if (MenuCursor < LogoFadeEnd) MenuCursor += 2;
    SetBlendMode(BlendAlpha, LogoAlpha(MenuCursor));
    DrawImageRegion(209, 250, 241, 20, 382, 70, SceneImage[ImgLogo], 1, 0);
    SetBlendMode(BlendOpaque, 0);

    if (!Confirm()) {
        ReleaseKeyLatch();
    } else if (LatchPress()) {
        // A first confirm only brings the logo to full view; a later one jumps to the fade-out,
        // and once elapsed is past 600 confirm does nothing.
        if (MenuCursor < LogoFullyShown) {
            MenuCursor = LogoFullyShown;
        } else if (SceneSubState < LogoSkipElapsed) {
            SceneSubState = LogoSkipElapsed;
            MenuCursor = LogoSkipFade;
        }
    }

    if (SceneSubState > LogoDoneElapsed) {
        // Both counters are reset because the title reuses MenuCursor as its menu cursor.
        MenuCursor = 0;
        SceneSubState = 0;
        SwitchScene(SceneTitle);
    }
}

void TitleScreen(uint32_t pad) {
    if (SceneInitDone == 0) TitleSetUp();
    DrawTitle();
    TitleInput(pad);
}
