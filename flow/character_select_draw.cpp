// Drawing the character select: portraits sliding in, the three rows of
// option plates, the start dialog and the fades (which also move the screen
// on when they end).
#include <cstring>

#include "flow/character_select.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

// Fades count from 0 in steps of 10 and end once past 250, after 26 frames; the veil's alpha is
// clamped, so 255 - 260 draws nothing.
constexpr int FadeStep = 10;
constexpr int FadeDone = 250;
// A portrait slides the 300 pixels from 800 to 500 in 30 frames; its alpha climbs to 260 and is
// drawn capped at 255.
constexpr int PortraitStep = 10;
constexpr int PortraitRestX = 500;
constexpr int PortraitHiddenX = 800;

// Each row's header sits 40 pixels above its plates.
const int RowY[3] = {180, 300, 420};
const int HeaderY[3] = {140, 260, 380};
const char* const RowHeaders[3] = {"キャラクター", "コスチューム", "   難易度   "};
constexpr int LeftOptionX = 50;
constexpr int RightOptionX = 280;

uint32_t Blue() { return MakeColour(9, 176, 254); }

void DrawVeil(int alpha) {
    // Alpha is clamped into 0..255 because the fades push it past both ends.
    SetBlendMode(BlendAlpha, alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    SetBlendMode(BlendOpaque, 0);
}

// The label of option side (0 left, 1 right) on a row, in the given style:
// the first heroine's name and "ノーマル" gain a leading space on a chosen plate.
const char* OptionLabel(int row, int side, int style) {
    // Styles 1 and 2 both count as chosen.
    bool chosen = style != 0;
    switch (row) {
    case 0:
        return side ? "梢" : (chosen ? " 綾音" : "綾音");
    case 1:
        if (Heroine == 1) return side ? "梢の服" : "UNIT:KOZUE";
        return side ? "巫女服" : "UNIT:A";
    default:
        return side ? "ハード" : (chosen ? " ノーマル" : "ノーマル");
    }
}

// Reduces a row's global to 0 (left) or 1 (right), so any nonzero value picks the right plate.
int RowChoice(int row) {
    switch (row) {
    case 0: return Heroine ? 1 : 0;
    case 1: return Costume ? 1 : 0;
    default: return DifficultyHard ? 1 : 0;
    }
}

}  // namespace

void OptionBox(int x, int y, int style, const char* text) {
    const int frames = SceneImage[ImgMenuFrames];
    // Sheet row 0 holds the plain plate and row 77 the lit one. Each plate is built from a
    // 100-pixel left piece and a 90-pixel right piece, 190 pixels in all.
    int v = style == 0 ? 0 : 77;
    if (style == 2) SetDrawBrightness(255, 168, 168);
    DrawImageRegion(x, y, 0, v, 100, 43, frames, 1, 0);
    DrawImageRegion(x + 100, y, 175, v, 90, 43, frames, 1, 0);
    if (style == 2) SetDrawBrightness(255, 255, 255);
    if (style == 1) {
        // One to four additive glow passes, chosen anew each frame, make the active plate flicker.
        int flickers = Random(4) + 1;
        SetBlendMode(BlendAdd, 96);
        for (int n = 0; n < flickers; ++n) {
            DrawImageRegion(x, y, 245, 157, 100, 38, frames, 1, 0);
            DrawImageRegion(x + 100, y, 420, 157, 90, 38, frames, 1, 0);
        }
        SetBlendMode(BlendOpaque, 0);
    }
    // Centres the label by its byte length, 5 pixels per byte. For example, "UNIT:A" has 6 bytes,
    // so on the left plate at x 50 it starts at 50 + 120 - 30 = 140.
    int textX = x + 120 - 5 * static_cast<int>(std::strlen(text));
    DrawText(textX, y + 10, text, Blue());
    if (style != 0) {
        SetBlendMode(BlendAdd, 144);
        DrawText(textX, y + 10, text, Blue());
        SetBlendMode(BlendOpaque, 0);
    }
}

void CharacterSelect::Draw() {
    const int frames = SceneImage[ImgMenuFrames];
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    DrawImage(0, 0, backdrop, 1);
    DrawImage(0, 0, lines, 1);
    DrawImageRegion(95, 10, 185, 200, 327, 54, frames, 1, 0);
    DrawImageRegion(160, 23, 250, 254, 200, 30, frames, 1, 0);
    DrawPortraits();
    DrawRows();
    if (phase == SelectStartDialog) DrawStartDialog();
    // Fades come last so their veil covers everything else.
    DrawFades();
}

// The chosen heroine's portrait slides in from the right and brightens; the
// other slides out and fades.
void CharacterSelect::DrawPortraits() {
    for (int h = 0; h < 2; ++h) {
        // Both portraits are drawn at their current place first; the step taken below shows only
        // on the next frame.
        SetBlendMode(BlendAlpha, portraitAlpha[h] > 255 ? 255 : portraitAlpha[h]);
        DrawImageRegion(portraitX[h], 0, 0, 0, 290, 600, portrait[h], 1, 0);
        SetBlendMode(BlendOpaque, 0);
    }
    for (int h = 0; h < 2; ++h) {
        bool chosen = h == (Heroine ? 1 : 0);
        if (chosen) {
            if (portraitX[h] > PortraitRestX) portraitX[h] -= PortraitStep;
            if (portraitAlpha[h] < 255) portraitAlpha[h] += PortraitStep;
        } else {
            if (portraitX[h] < PortraitHiddenX) portraitX[h] += PortraitStep;
            if (portraitAlpha[h] > 0) portraitAlpha[h] -= PortraitStep;
        }
    }
}

void CharacterSelect::DrawRows() {
    const int frames = SceneImage[ImgMenuFrames];
    for (int row = 0; row < 3; ++row) {
        // Rows are phases 1..3. During the dialog and the closing fades every row counts as
        // passed; during the opening fade no row shows a choice.
        bool active = phase == row + 1;
        bool passed = phase > row + 1;
        if (!active) SetBlendMode(BlendAlpha, 108);
        DrawImageRegion(175, HeaderY[row], 323, 282, 190, 27, frames, 1, 0);
        SetBlendMode(BlendOpaque, 0);
        DrawText(235, HeaderY[row] + 7, RowHeaders[row], MakeColour(0, 0, 0));
        // Both plates are drawn plain first, then the chosen side is drawn again over its plate in
        // the row's style.
        OptionBox(LeftOptionX, RowY[row], 0, OptionLabel(row, 0, 0));
        OptionBox(RightOptionX, RowY[row], 0, OptionLabel(row, 1, 0));
        if (!active && !passed) continue;
        int side = RowChoice(row);
        int style = active ? 1 : 2;
        OptionBox(side ? RightOptionX : LeftOptionX, RowY[row], style, OptionLabel(row, side, style));
    }
}

void CharacterSelect::DrawStartDialog() {
    const int frames = SceneImage[ImgMenuFrames];
    DrawVeil(128);
    DrawImageRegion(150, 480, 270, 0, 241, 50, frames, 1, 0);
    DrawImageRegion(150, 530, 270, 100, 241, 50, frames, 1, 0);
    SetBlendMode(BlendAlpha, 96);
    // The yellow bar sits under Start at x 200..260, or, with DialogCancel (1), under Cancel at x
    // 270..330.
    DrawRect(200 + 70 * dialogChoice, 530, 260 + 70 * dialogChoice, 550, MakeColour(255, 255, 0), 1);
    SetBlendMode(BlendOpaque, 0);
    DrawText(205, 505, "ミッションを開始します", MakeColour(255, 255, 255));
    DrawText(218, 535, "Start", Blue());
    DrawText(285, 535, "Cancel", Blue());
}

void CharacterSelect::DrawFades() {
    switch (phase) {
    case SelectFadeIn:
        DrawVeil(255 - fade);
        fade += FadeStep;
        if (fade > FadeDone) {
            phase = SelectHeroineRow;
            fade = 0;
        }
        break;
    case SelectFadeToSaveScreen:
    case SelectFadeToStart:
        DrawVeil(fade);
        fade += FadeStep;
        // Past 250 the screen moves on: either back to the save screen, or to SelectStart with a
        // black screen and the loading picture for this last frame.
        if (fade <= FadeDone) break;
        if (phase == SelectFadeToSaveScreen) {
            BackToSaveScreen();
        } else {
            phase = SelectStart;
            DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
            DrawImage(520, 420, LoadingPicture, 1);
        }
        break;
    default:
        break;
    }
}
