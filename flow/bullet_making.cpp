// Bullet making: the first heroine turns materials into rounds of the
// ammunition types she owns. Right plans one more round while the materials
// last and the count stays under 99, left one fewer; confirm makes them.
#include "flow/briefing_pages.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"

namespace {

constexpr int MakeableAmmoTypes = 8;   // types 0..7
constexpr int MostRounds = 99;         // no type is made past 99 rounds

// Materials one round costs, per ammunition type, in material order.
constexpr int Recipes[MakeableAmmoTypes][BulletMaterialKinds] = {
    {1, 0, 0, 0},   // tranquilliser
    {3, 0, 0, 1},   // strong tranquilliser
    {0, 1, 0, 0},   // metal
    {0, 2, 0, 1},   // armour-piercing
    {0, 0, 1, 0},   // spark
    {0, 0, 2, 1},   // plasma
    {0, 2, 2, 0},   // pulse
    {0, 0, 3, 2},   // shield
};

// Clamps the shared MenuCursor into 0..7, so a cursor left past the last type picks the last type
// and a negative one picks the first.
int ChosenType() {
    if (MenuCursor < 0) return 0;
    return MenuCursor < MakeableAmmoTypes ? MenuCursor : MakeableAmmoTypes - 1;
}

// One more round of the chosen type: it must be owned, every material it
// needs must still cover a round after what is already planned, and the
// count must stay within 99.
bool CanPlanOneMore(const Briefing& b, int type) {
    // A negative count marks a type not owned. Only materials with a nonzero need are checked.
    // Example: a strong tranquilliser costs 3 of material 0 and 1 of material 3; with 7 and 2 in
    // stock, two rounds pass, and a third fails because 7 - 6 = 1 < 3.
    if (AmmoCounts[type] < 0) return false;
    for (int k = 0; k < BulletMaterialKinds; ++k) {
        int need = Recipes[type][k];
        if (need > 0 && MaterialCounts[k] - b.materialCost[k] < need) return false;
    }
    // The check runs before the increment: with 97 owned, two rounds can be planned (97 + 1 < 99),
    // and a third stops at 97 + 2 = 99, so owned plus planned ends at 99 at most.
    return AmmoCounts[type] + b.roundsToMake < MostRounds;
}

void PlanOneMore(Briefing& b, int type) {
    if (!CanPlanOneMore(b, type)) return;
    ++b.roundsToMake;
    for (int k = 0; k < BulletMaterialKinds; ++k) b.materialCost[k] += Recipes[type][k];
}

// Subtracts the recipe of the type now chosen. This undoes what PlanOneMore added only because
// ChooseType clears the plan on every up or down press, so materialCost stays roundsToMake times
// one type's recipe.
void PlanOneFewer(Briefing& b, int type) {
    if (b.roundsToMake <= 0) return;
    --b.roundsToMake;
    for (int k = 0; k < BulletMaterialKinds; ++k) b.materialCost[k] -= Recipes[type][k];
}

// Adds the rounds and spends the materials together, then clears the plan so the same cost cannot
// be taken twice. With nothing planned it does nothing, not even the sound.
void MakeRounds(Briefing& b, int type) {
    if (b.roundsToMake <= 0) return;
    PlaySoundEffect(SoundBulletMaking);
    AmmoCounts[type] += b.roundsToMake;
    for (int k = 0; k < BulletMaterialKinds; ++k) MaterialCounts[k] -= b.materialCost[k];
    ClearBulletPlan(b);
}

// No wrap: the cursor stops at the first and last type, and the move sound plays only on a real
// move. The plan is cleared even when the cursor did not move.
void ChooseType(Briefing& b, bool up) {
    int before = MenuCursor;
    if (up && MenuCursor > 0) --MenuCursor;
    if (!up && MenuCursor < MakeableAmmoTypes - 1) ++MenuCursor;
    if (MenuCursor != before) PlaySoundEffect(SoundCursorMove);
    ClearBulletPlan(b);
}

void DrawAmmunition(const Briefing& b) {
    const int text = SceneImage[ImgBriefingStr];
    for (int j = 0; j < MakeableAmmoTypes; ++j) {
        int y = 121 + 20 * j;
        // An unowned type gets the blank plate two pixels lower, and no count.
        if (AmmoCounts[j] < 0) {
            DrawImageRegion(153, 123 + 20 * j, 0, 160, 100, 20, text, 1, 0);
            continue;
        }
        DrawImageRegion(153, y, 0, 20 * j, 100, 20, text, 1, 0);
        DrawImageRegion(300, y, 0, 180, 100, 20, text, 1, 0);
        DrawCountDigits(320, 332, y, AmmoCounts[j]);
    }
    // The planned rounds show in a red tint beside the chosen row only; brightness is reset to
    // white so later drawing is not tinted.
    if (b.roundsToMake <= 0) return;
    int y = 121 + 20 * ChosenType();
    SetDrawBrightness(255, 96, 96);
    DrawImageRegion(350, y, 0, 400, 100, 20, text, 1, 0);
    DrawCountDigits(360, 372, y, b.roundsToMake);
    SetDrawBrightness(255, 255, 255);
}

void DrawMaterials(const Briefing& b) {
    const int text = SceneImage[ImgBriefingStr];
    for (int k = 0; k < BulletMaterialKinds; ++k) {
        int y = 164 + 20 * k;
        if (MaterialCounts[k] < 0) {
            DrawImageRegion(450, y, 0, 160, 115, 20, text, 1, 0);
        } else {
            DrawImageRegion(450, y, 122, 20 * k, 115, 20, text, 1, 0);
            DrawImageRegion(597, y, 0, 180, 100, 20, text, 1, 0);
            DrawCountDigits(617, 629, y, MaterialCounts[k]);
        }
        if (b.materialCost[k] == 0) continue;
        SetDrawBrightness(168, 168, 255);
        DrawImageRegion(647, y, 0, 420, 100, 20, text, 1, 0);
        DrawCountDigits(657, 669, y, b.materialCost[k]);
        SetDrawBrightness(255, 255, 255);
    }
}

}  // namespace

void ClearBulletPlan(Briefing& b) {
    b.roundsToMake = 0;
    for (int16_t& cost : b.materialCost) cost = 0;
}

void DrawBulletMakingPanels() {
    const int panels = SceneImage[ImgBriefing3];
    DrawImageRegion(135, 105, 0, 0, 265, 197, panels, 1, 0);
    DrawImageRegion(430, 145, 0, 197, 265, 122, panels, 1, 0);
}

void DrawBulletMakingLists(const Briefing& b) {
    int c = ChosenType();
    // The cursor bar is drawn first so the list overlay and the names land on top of it.
    DrawCursorBar(150, 122 + 20 * c, 378, 139 + 20 * c);
    DrawImageRegion(153, 123, 277, 21, 150, 162, SceneImage[ImgBriefing3], 1, 0);
    DrawAmmunition(b);
    DrawImageRegion(447, 159, 277, 212, 150, 89, SceneImage[ImgBriefing3], 1, 0);
    DrawMaterials(b);
}

void BulletMakingInput(Briefing& b, uint32_t pad) {
    bool left = pad & PadLeft, right = pad & PadRight, up = pad & PadUp, down = pad & PadDown;
    bool confirm = ActionFlags[1], cancel = ActionFlags[2];
    if (!left && !right && !up && !down && !confirm && !cancel) {
        ReleaseMenuKeys();
        return;
    }
    int type = ChosenType();
    if (left || right) {
        // Left and right go through auto-repeat, so holding right keeps planning rounds; right
        // wins when both are held.
        if (!AutoRepeatStep()) return;
        if (right) PlanOneMore(b, type);
        else PlanOneFewer(b, type);
        return;
    }
    if (!LatchPress()) return;
    if (up || down) {
        ChooseType(b, up);
    } else if (confirm) {
        MakeRounds(b, type);
    } else {
        PlaySoundEffect(SoundCursorConfirm);
        // Leaving clears the plan, so nothing is spent; cursor 1 opens the equipment menu on its
        // bullet making entry.
        ClearBulletPlan(b);
        MenuCursor = 1;
        ClosePageTo(b, BriefingEquipmentMenu);
    }
}
