// Drawing the heroine: how visible she looks (dark in the dark, and the two
// camouflages), her frame from her own sheets and then the goggles sheets,
// the blink after a hit, the shock of a knock-back and the aim line.
#include "player/heroine_draw.h"

#include "platform/platform.h"
#include "player/heroine.h"
#include "player/heroine_frames.h"
#include "player/heroine_timers.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"

int16_t IdleBlink;
int16_t IdlePhase;
int16_t HeroineCycle;

namespace {

constexpr int DarkGrey = 64;

// 96 one time in six, else 80 (or 48) one time in five, else 64.
int Flicker(int middle) {
    if (Random(5) == 0) return 96;
    if (Random(4) == 0) return middle;
    return 64;
}

// What enemies see of her, she shows on screen: the optical camouflage
// swaps light and dark, the stealth camouflage makes her see-through.
void SetVisibilityLook() {
    if (PlayerState == HeroineHeldByCutscene) return;
    if (EquippedGadget == GadgetOpticalCamouflage) {
        if (InLightCount != 0) {
            int grey = Flicker(80);
            SetDrawBrightness(grey, grey, grey);
        }
    } else if (EquippedGadget == GadgetStealthCamouflage) {
        SetBlendMode(BlendAlpha, Flicker(48));
    } else if (InLightCount == 0) {
        SetDrawBrightness(DarkGrey, DarkGrey, DarkGrey);
    }
}

// She blinks for the 100 frames after a hit, shown on every third.
bool ShownThisFrame() { return DamageFlash == 0 || DamageFlash % 3 == 0; }

// The shock of a knock-back: a flash alternating every frame over her
// thrown-back pose, which changes every five. It is drawn once, from her own
// second sheet, and does not blink: the shock shows in full even while she
// still flashes from an earlier hit (or a ration that just saved her).
void DrawKnockedBack() {
    int t = PlayerStateTimer;
    int sheet = HeroineSheet[2];
    int mirrored = PlayerFacing == 1 ? 1 : 0;
    DrawImageRegion(PlayerX - 60, PlayerY - 54, (t / 5) % 2 * 120, 432, 120, 108, sheet, 1, mirrored);
    DrawImageRegion(PlayerX - 80, PlayerY - 80, t % 2 * 160, 864, 160, 160, sheet, 1, mirrored);
}

void DrawPass(const int sheets[4], const HeroineFrame& f) {
    if (!ShownThisFrame()) return;
    int mirrored = PlayerFacing == 1 ? 1 : 0;
    if (f.sheet < 1 || f.sheet > 3) return;
    DrawImageRegion(PlayerX + f.dx, PlayerY + f.dy, f.srcX, f.srcY, HeroineFrameWidth, HeroineFrameHeight,
                    sheets[f.sheet], 1, f.mirrorable ? mirrored : 0);
}

void DrawAimLine() {
    if (PlayerState != HeroineAiming || EquippedGadget == GadgetGoggles) return;
    DrawLine(AimProbe.startX, AimProbe.startY, AimProbe.endX, AimProbe.endY, MakeColour(255, 64, 64));
    DrawCircle(AimProbe.endX, AimProbe.endY, 2, MakeColour(255, 0, 0), 1);
}

void AdvanceCounters() {
    if (++IdleBlink > 39) {
        IdleBlink = 0;
        if (++IdlePhase > 4) IdlePhase = 0;
    }
    if (++HeroineCycle > 39) HeroineCycle = 0;
}

}  // namespace

void DrawHeroine() {
    SetVisibilityLook();
    if (PlayerState == HeroineKnockedBack) {
        DrawKnockedBack();
    } else {
        HeroineFrame frame = ChooseHeroineFrame();
        DrawPass(HeroineSheet, frame);
        if (EquippedGadget == GadgetGoggles) DrawPass(HeroineGogglesSheet, frame);
    }
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BlendOpaque, 0);
    DrawAimLine();
    if (Paused) return;
    AdvanceHeroineTimers();
    AdvanceCounters();
}

void ResetHeroineDrawing() { IdleBlink = IdlePhase = HeroineCycle = 0; }
