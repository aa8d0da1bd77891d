// The status panels: the selected ammunition with its count (bottom right),
// the worn gadget with its count (bottom left) and the hit-point gauge (left).
#include "platform/platform.h"
#include "player/heroine_draw.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int DigitWidth = 9;
constexpr int DigitHeight = 16;
constexpr int DigitRow = 11;

int Interface() { return SceneImage[ImgInterface]; }
int Numbers() { return SceneImage[ImgNumbers]; }

void DrawDigit(int x, int y, int digit) {
    DrawImageRegion(x, y, digit * DigitWidth, DigitRow, DigitWidth, DigitHeight, Numbers(), 1, 0);
}

void DrawMultiplicationSign(int x, int y) {
    DrawImageRegion(x, y, 0, 440, 20, 20, SceneImage[ImgBriefingStr], 1, 0);
}

// The panel plate, mirrored for the left-hand panel.
void DrawPlate(int x, int y, int mirrored) { DrawImageRegion(x, y, 0, 92, 83, 61, Interface(), 1, mirrored); }

}  // namespace

void DrawAmmoPanel() {
    DrawPlate(710, 535, 0);
    int type = AmmoType;
    if (type < 0 || type >= AmmoTypeCount) return;
    DrawImageRegion(720, 545, 441, 494 - 20 * type, 70, 16, Interface(), 1, 0);
    DrawImageRegion(723, 563, 25 * type, 280, 25, 18, ItemSheet, 1, 0);
    DrawMultiplicationSign(748, 565);
    int count = AmmoCounts[type];
    if (count < 0) return;   // not owned: no count to show
    if (count > 99) count = 99;
    if (count >= 10) {
        DrawDigit(763, 563, count / 10);
        DrawDigit(773, 563, count % 10);
    } else {
        DrawDigit(773, 563, count);
    }
}

void DrawGadgetPanel() {
    int gadget = EquippedGadget;
    if (gadget == GadgetNone || gadget >= GadgetSlots) return;
    DrawPlate(10, 535, 1);
    DrawImageRegion(20, 545, 352, 514 - 20 * gadget, 70, 16, Interface(), 1, 0);
    DrawImageRegion(23, 563, 25 * gadget, 300, 25, 18, ItemSheet, 1, 0);
    int count = GadgetCounts[gadget];
    if (gadget == GadgetRation) {
        if (count >= 0) DrawDigit(53, 563, count % 10);
        DrawImageRegion(63, 568, 46, 44, 9, 11, Numbers(), 1, 0);
        DrawImageRegion(73, 568, 45, 0, 9, 11, Numbers(), 1, 0);
    } else {
        DrawMultiplicationSign(48, 565);
        if (count >= 0) DrawDigit(63, 563, count % 10);
    }
}

// The bar turns from the first colour to the second at 40 and the third at 20.
void DrawHealthGauge() {
    if (PlayerHP > 0) {
        int colourX = PlayerHP <= 20 ? 193 : PlayerHP <= 40 ? 175 : 157;
        DrawImageRegion(19, 200 - PlayerHP, colourX, 7, 13, PlayerHP, Interface(), 1, 0);
    }
    DrawImageRegion(4, 93, 101, 0, 44, 141, Interface(), 1, 0);
}
