// Equipment change: the first heroine picks the ammunition she fires and the
// gadget she wears from what she owns. Two lists side by side; left and
// right swap between them.
#include "flow/briefing_pages.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"

namespace {

// Rows 0..7 of the ammunition list index AmmoCounts directly; a type with a negative count is
// neither drawn nor choosable.
constexpr int ListedAmmoTypes = 8;   // types 0..7
// Gadget rows are offset by one: row i shows gadget i + 1, so GadgetCounts is read at 1..9 and 0
// is left to mean no gadget is worn.
constexpr int ListedGadgets = 9;     // gadgets 1..9

enum EquipmentList { AmmunitionList = 0, GadgetList = 1 };

int ListLength(const Briefing& b) {
    return b.equipmentList == AmmunitionList ? ListedAmmoTypes : ListedGadgets;
}

void DrawAmmunitionList() {
    const int text = SceneImage[ImgBriefingStr];
    for (int i = 0; i < ListedAmmoTypes; ++i) {
        if (AmmoCounts[i] < 0) continue;
        int y = 171 + 20 * i;
        // The name strip comes from row i of the briefing text sheet (source y 20i), then the
        // strip at source y 180, which the count digits are drawn over.
        DrawImageRegion(198, y, 0, 20 * i, 100, 20, text, 1, 0);
        DrawImageRegion(290, y, 0, 180, 100, 20, text, 1, 0);
        DrawCountDigits(310, 322, y, AmmoCounts[i]);
        if (AmmoType == i) DrawChosenMark(166, 173 + 20 * i);
    }
}

void DrawGadgetList() {
    const int text = SceneImage[ImgBriefingStr];
    for (int i = 0; i < ListedGadgets; ++i) {
        int gadget = i + 1, y = 179 + 20 * i;
        // An unowned gadget (negative count) still gets its row: a placeholder strip from source y
        // 160 takes the place of its icon, name and count.
        if (GadgetCounts[gadget] < 0) {
            DrawImageRegion(476, y, 0, 160, 100, 20, text, 1, 0);
            continue;
        }
        DrawImageRegion(448, y, 25 * i, 178, 25, 18, ItemSheet, 1, 0);
        DrawImageRegion(476, y, 387, 20 * i, 120, 20, text, 1, 0);
        DrawImageRegion(588, y, 0, 180, 100, 20, text, 1, 0);
        // Counts above 9 are shown as 9; the stored count is not changed.
        DrawCountDigits(615, 615, y, GadgetCounts[gadget] > 9 ? 9 : GadgetCounts[gadget]);
        if (EquippedGadget == gadget) DrawChosenMark(426, 183 + 20 * i);
    }
}

void Choose(const Briefing& b) {
    int c = MenuCursor;
    if (b.equipmentList == AmmunitionList) {
        if (c < 0 || c >= ListedAmmoTypes || AmmoCounts[c] < 0) return;
        AmmoType = static_cast<int16_t>(c);
        PlaySoundEffect(SoundCursorConfirm);
        return;
    }
    int gadget = c + 1;
    if (c < 0 || c >= ListedGadgets || GadgetCounts[gadget] < 0) return;
    // Choosing the gadget she already wears takes it off.
    EquippedGadget = static_cast<uint8_t>(EquippedGadget == gadget ? 0 : gadget);
    PlaySoundEffect(SoundCursorConfirm);
}

void SwitchList(Briefing& b) {
    PlaySoundEffect(SoundCursorMove);
    b.equipmentList = b.equipmentList == AmmunitionList ? GadgetList : AmmunitionList;
    // The ammunition list is one row shorter.
    if (b.equipmentList == AmmunitionList && MenuCursor >= ListedAmmoTypes) MenuCursor = ListedAmmoTypes - 1;
}

void StepCursor(const Briefing& b, bool up) {
    int length = ListLength(b);
    // Both directions wrap. In the gadget list (9 rows), up from 0 goes to 8 and down from 8 goes
    // to 0.
    if (up) MenuCursor = MenuCursor <= 0 ? length - 1 : MenuCursor - 1;
    else MenuCursor = MenuCursor >= length - 1 ? 0 : MenuCursor + 1;
}

}  // namespace

void DrawEquipmentPanels() {
    const int panels = SceneImage[ImgBriefing4];
    DrawImageRegion(142, 155, 0, 0, 265, 197, panels, 1, 0);
    DrawImageRegion(155, 152, 236, 0, 184, 191, panels, 1, 0);
    DrawImageRegion(400, 155, 233, 205, 255, 225, panels, 1, 0);
}

void DrawEquipmentLists(const Briefing& b) {
    int c = MenuCursor;
    // The bar is drawn before both lists, so their strips land on top of it.
    if (b.equipmentList == AmmunitionList) DrawCursorBar(190, 173 + 20 * c, 340, 189 + 20 * c);
    else DrawCursorBar(448, 181 + 20 * c, 638, 199 + 20 * c);
    DrawAmmunitionList();
    DrawGadgetList();
}

void EquipmentChangeInput(Briefing& b, uint32_t pad) {
    bool left = pad & PadLeft, right = pad & PadRight, up = pad & PadUp, down = pad & PadDown;
    bool confirm = ActionFlags[1], cancel = ActionFlags[2];
    if (!left && !right && !up && !down && !confirm && !cancel) {
        ReleaseMenuKeys();
        return;
    }
    // Up and down are checked before the latch and step through AutoRepeatStep, so holding them
    // keeps the cursor moving; the other keys need a fresh press through LatchPress.
    if (up || down) {
        if (AutoRepeatStep()) StepCursor(b, up);
        return;
    }
    if (!LatchPress()) return;
    // Left or right wins over confirm and cancel pressed in the same frame, and confirm wins over
    // cancel.
    if (left || right) {
        SwitchList(b);
    } else if (confirm) {
        Choose(b);
    } else {
        // Leaving puts the cursor back on entry 0 before handing back to the equipment menu page.
        PlaySoundEffect(SoundCursorConfirm);
        MenuCursor = 0;
        ClosePageTo(b, BriefingEquipmentMenu);
    }
}
