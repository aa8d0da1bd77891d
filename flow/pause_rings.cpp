#include "flow/pause_rings.h"

#include "flow/menu_glow.h"
#include "platform/platform.h"
#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"

QuickRing Ring;

namespace {

// Left edge of the plate in each visible row: the rows bow out towards the
// middle of the screen halfway up.
constexpr int AmmoArc[AmmoTypeCount] = {534, 543, 550, 554, 557, 559, 560, 559, 557, 554, 550, 543};
constexpr int GadgetArc[GadgetTypeCount] = {36, 27, 20, 16, 13, 11, 10, 11, 13, 16};

constexpr int RowPitch = 36;
constexpr int LowestRowY = 490;
constexpr int PlateWidth = 228, PlateHeight = 34, PlateLitY = 69;
constexpr int IconSize[2] = {25, 18};
constexpr int AmmoIconRow = 280, GadgetIconRow = 298;

int RowTop(int r) { return LowestRowY - RowPitch * r; }

// Rebuilds the visible rows from what she carries: a count of -1 is a kind
// she does not own.
void CollectRows(const int16_t* counts, int kindCount) {
    Ring.rows = 0;
    for (int k = 0; k < kindCount && Ring.rows < RingRowLimit; ++k)
        if (counts[k] >= 0) Ring.kinds[Ring.rows++] = k;
}

int RowOfKind(int kind) {
    for (int r = 0; r < Ring.rows; ++r)
        if (Ring.kinds[r] == kind) return r;
    return 0;
}

// A count of rounds or units from the briefing sheet's small digits, ending
// at unitsX; anything over 99 shows as 99.
void DrawCount(int n, int unitsX, int y) {
    const int digits = SceneImage[ImgBriefingStr];
    if (n > 99) n = 99;
    if (n >= 10) DrawImageRegion(unitsX - 8, y, 126, 201 + 20 * (n / 10), 12, 15, digits, 1, 0);
    DrawImageRegion(unitsX, y, 126, 201 + 20 * (n % 10), 12, 15, digits, 1, 0);
}

void DrawTimesSign(int x, int y) {
    DrawImageRegion(x, y, 0, 440, 20, 20, SceneImage[ImgBriefingStr], 1, 0);
}

void DrawPlate(int x, int y, bool highlighted, int mirrored) {
    DrawImageRegion(x, y, 0, highlighted ? PlateLitY : 0, PlateWidth, PlateHeight,
                    SceneImage[ImgPauseWindow], 1, mirrored);
}

// The box under the ring with the highlighted kind's description.
void DrawDescription(int boxX, int textX, const char* text) {
    const int ui = SceneImage[ImgInterface];
    SetDrawBrightness(168, 168, 255);
    DrawImageRegion(boxX, 531, 0, 186, 414, 34, ui, 1, 0);
    DrawImageRegion(boxX + 240, 531, 0, 223, 335, 34, ui, 1, 0);
    SetDrawBrightness(255, 255, 255);
    DrawText(textX, 542, text, MakeColour(9, 176, 254));
}

// Up climbs to the next row and wraps from the top row to the lowest; down
// the other way. Both repeat while held.
bool MoveRingCursor(uint32_t pad) {
    bool up = pad & PadUp, down = pad & PadDown;
    if (!up && !down) return false;
    if (AutoRepeatStep() && Ring.rows > 0) {
        if (up) MenuCursor = MenuCursor >= Ring.rows - 1 ? 0 : MenuCursor + 1;
        else MenuCursor = MenuCursor <= 0 ? Ring.rows - 1 : MenuCursor - 1;
    }
    return true;
}

void CloseRing() {
    KeyLatch = 1;
    Paused = 0;
    MenuCursor = 0;
    SceneSubState = 0;
}

void SetUpRing(const int16_t* counts, int kindCount, int current) {
    Ring.openedWith = AmmoType;
    CollectRows(counts, kindCount);
    MenuCursor = RowOfKind(current);
    RepeatCounter = 0;
    RepeatSkip = 0;
    SceneSubState = 1;
}

// --- Ammunition ring ---------------------------------------------------------

void DrawAmmoRing() {
    DrawImageRegion(500, 0, 0, 0, 300, 600, SceneImage[ImgSelectLine], 1, 0);
    for (int r = 0; r < Ring.rows; ++r) {
        const int k = Ring.kinds[r], x = AmmoArc[r], y = RowTop(r);
        const bool lit = r == MenuCursor;
        DrawPlate(x, y, lit, 1);
        if (lit) MenuGlow(x - 10, y - 1, 1);
        DrawImageRegion(x + 15, y + 5, IconSize[0] * k, AmmoIconRow, IconSize[0], IconSize[1], ItemSheet, 1, 0);
        DrawTimesSign(x + 140, y + 7);
        DrawImageRegion(x + 45, y + 5, 0, 121 + 20 * k, 100, 20, SceneImage[ImgPauseWindow], 1, 0);
        DrawCount(AmmoCounts[k], x + 163, y + 7);
    }
    int k = RingSelection();
    if (k >= 0) DrawDescription(110, 127, AmmoDescriptions[k]);
}

// Letting the key go takes the highlighted type. Taking the one she already
// had also ends the equipment pose the key started.
void ChooseAmmo() {
    int k = RingSelection();
    CloseRing();
    if (k < 0) return;
    AmmoType = static_cast<int16_t>(k);
    if (k == Ring.openedWith) {
        PlayerStateTimer = 0;
        PlayerState = HeroineFree;
    }
}

// --- Gadget ring ---------------------------------------------------------------

void DrawGadgetRing() {
    DrawImageRegion(0, 0, 0, 0, 300, 600, SceneImage[ImgSelectLine], 1, 1);
    for (int r = 0; r < Ring.rows; ++r) {
        const int k = Ring.kinds[r], x = GadgetArc[r], y = RowTop(r);
        const bool lit = r == MenuCursor;
        DrawPlate(x, y, lit, 0);
        if (lit) MenuGlow(x, y - 1, 0);
        DrawImageRegion(x + 50, y + 5, IconSize[0] * k, GadgetIconRow, IconSize[0], IconSize[1], ItemSheet, 1, 0);
        if (k > 0) {
            DrawTimesSign(x + 170, y + 7);
            DrawCount(GadgetCounts[k], x + 193, y + 7);
        }
        DrawImageRegion(x + 75, y + 5, 116, 121 + 20 * k, 100, 20, SceneImage[ImgPauseWindow], 1, 0);
    }
    int k = RingSelection();
    if (k >= 0) DrawDescription(120, 132, GadgetDescriptions[k]);
}

bool StandingStill() {
    return !Jumping && !PadJumping && !Falling && !OnLadder && PlayerState == HeroineFree;
}

// Confirm on the ration row eats one, once per press, unless she is
// unhurt; the press is taken either way and the ring stays open.
bool EatRation() {
    if (!ActionFlags[1] || RingSelection() != GadgetRation || GadgetCounts[GadgetRation] < 1) return false;
    if (!KeyLatch && PlayerHP != PlayerMaxHP) {
        PlayerHP += 50;
        if (PlayerHP > PlayerMaxHP) PlayerHP = PlayerMaxHP;
        --GadgetCounts[GadgetRation];
        PlaySoundEffect(SoundRation);
    }
    KeyLatch = 1;
    return true;
}

// Letting the key go wears the highlighted gadget. The box is only put up
// where she stands still on her feet.
void ChooseGadget() {
    int k = RingSelection();
    CloseRing();
    if (k < 0) return;
    EquippedGadget = static_cast<uint8_t>(k);
    BoxActive = k == GadgetBox && StandingStill() ? 1 : 0;
    PlaySoundEffect(SoundGadgetChange);
}

}  // namespace

int RingSelection() {
    bool ringUp = Paused && (PauseMode == 1 || PauseMode == 2) && SceneSubState == 1;
    if (!ringUp || MenuCursor < 0 || MenuCursor >= Ring.rows) return -1;
    return Ring.kinds[MenuCursor];
}

void AmmoRing(uint32_t pad) {
    if (SceneSubState == 0) {
        SetUpRing(AmmoCounts, AmmoTypeCount, AmmoType);
        return;
    }
    CollectRows(AmmoCounts, AmmoTypeCount);
    DrawAmmoRing();
    if (MoveRingCursor(pad)) return;
    if (!ActionFlags[6]) ChooseAmmo();
    else ReleaseMenuKeys();
}

void GadgetRing(uint32_t pad) {
    if (SceneSubState == 0) {
        SetUpRing(GadgetCounts, GadgetTypeCount, EquippedGadget);
        return;
    }
    CollectRows(GadgetCounts, GadgetTypeCount);
    DrawGadgetRing();
    if (MoveRingCursor(pad)) return;
    if (EatRation()) return;
    if (!ActionFlags[7]) ChooseGadget();
    else ReleaseMenuKeys();
}
