// The briefing's two menus: the top menu (set off, equipment, back to the
// title) and the equipment menu (equipment change, bullet making, item list,
// back). Menus flash their frames while they open and close.
#include "flow/briefing_pages.h"
#include "flow/title.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"
#include "shell/scene_numbers.h"

namespace {

struct MenuEntry {
    int frameX, frameY;   // the entry's plate
    int labelY;           // its label on the menu sheet (x 11, 130 x 19)
    int labelX, labelTop; // where the label is drawn
};

constexpr int TopMenuEntries = 3;
constexpr MenuEntry TopMenu[TopMenuEntries] = {
    {17, 445, 129, 70, 452},   // "ミッション選択": the mission map
    {28, 483, 151, 81, 490},   // "装備": the equipment menu
    {42, 521, 327, 95, 528},   // "タイトルへ戻る"
};

constexpr int EquipmentMenuEntries = 4;
constexpr MenuEntry EquipmentMenu[EquipmentMenuEntries] = {
    {12, 425, 195, 70, 432},   // equipment change
    {22, 463, 217, 81, 470},   // bullet making
    {35, 501, 239, 95, 508},   // item list
    {50, 539, 261, 110, 546},  // back
};

enum TopMenuChoice { TopSetOff = 0, TopEquipment = 1, TopBackToTitle = 2 };
enum EquipmentChoice { EquipChange = 0, EquipBulletMaking = 1, EquipItemList = 2, EquipBack = 3 };

void DrawMenu(const MenuEntry* entries, int count) {
    const int sheet = SceneImage[ImgMenuFrames];
    for (int i = 0; i < count; ++i) {
        const MenuEntry& e = entries[i];
        bool highlighted = i == MenuCursor;
        if (highlighted) {
            DrawImageRegion(e.frameX, e.frameY, 0, 77, 266, 43, sheet, 1, 0);
            BriefingGlow(e.frameX + 1, e.frameY - 1);
        } else {
            DrawImageRegion(e.frameX, e.frameY, 0, 0, 266, 38, sheet, 1, 0);
        }
        DrawImageRegion(e.labelX, e.labelTop, 11, e.labelY, 130, 19, sheet, 1, 0);
        if (highlighted) {
            SetBlendMode(BlendAdd, 144);
            DrawImageRegion(e.labelX, e.labelTop, 11, e.labelY, 130, 19, sheet, 1, 0);
            SetBlendMode(BlendOpaque, 0);
        }
    }
}

// Up and down step through a menu with wrap.
void StepCursor(bool up, int count) {
    PlaySoundEffect(SoundCursorMove);
    if (up) MenuCursor = MenuCursor == 0 ? count - 1 : MenuCursor - 1;
    else MenuCursor = MenuCursor == count - 1 ? 0 : MenuCursor + 1;
}

void ChooseTopMenuEntry(Briefing& b) {
    PlaySoundEffect(SoundCursorConfirm);
    switch (MenuCursor) {
    case TopSetOff:
        ClosePageTo(b, BriefingMissionMap);
        MenuColumn = MenuRow = 0;
        EnterMissionMap();
        break;
    case TopEquipment:
        ClosePageTo(b, BriefingEquipmentMenu);
        break;
    case TopBackToTitle:
        MenuColumn = MenuRow = 0;
        SwitchScene(SceneTitle);
        break;
    default: break;
    }
    MenuCursor = 0;
}

// Equipment change and bullet making are the first heroine's; the item list
// is everybody's. These pages open at once, fading in.
void OpenListPage(int page) {
    if (page != BriefingItemList && Heroine != 0) {
        PlaySoundEffect(SoundCursorCancel);
        return;
    }
    PlaySoundEffect(SoundCursorConfirm);
    MenuCursor = 0;
    SceneSubState = page;
    SceneInitDone = BriefingOpening;
    FadeLevel = 0;
}

void BackToTopMenu(Briefing& b) {
    PlaySoundEffect(SoundCursorConfirm);
    MenuCursor = 1;   // the top menu opens on its equipment entry
    ClosePageTo(b, BriefingTopMenu);
}

void ChooseEquipmentMenuEntry(Briefing& b) {
    switch (MenuCursor) {
    case EquipChange: OpenListPage(BriefingEquipmentChange); break;
    case EquipBulletMaking: OpenListPage(BriefingBulletMaking); break;
    case EquipItemList: OpenListPage(BriefingItemList); break;
    case EquipBack: BackToTopMenu(b); break;
    default: break;
    }
}

}  // namespace

void DrawTopMenu() { DrawMenu(TopMenu, TopMenuEntries); }
void DrawEquipmentMenu() { DrawMenu(EquipmentMenu, EquipmentMenuEntries); }

void DrawMenuFlash(int subScreen, int flashCounter) {
    if (flashCounter % 2 != 0) return;
    bool top = subScreen == BriefingTopMenu;
    const MenuEntry* entries = top ? TopMenu : EquipmentMenu;
    int count = top ? TopMenuEntries : EquipmentMenuEntries;
    for (int i = 0; i < count; ++i)
        DrawImageRegion(entries[i].frameX, entries[i].frameY, 0, 39, 266, 38, SceneImage[ImgMenuFrames], 1, 0);
}

void ClosePageTo(Briefing& b, int nextSubScreen) {
    b.nextSubScreen = static_cast<uint8_t>(nextSubScreen);
    SceneInitDone = BriefingClosing;
}

void TopMenuInput(Briefing& b, uint32_t pad) {
    bool up = pad & PadUp, down = pad & PadDown, confirm = ActionFlags[1];
    if (!up && !down && !confirm) {
        ReleaseMenuKeys();
        return;
    }
    if (!LatchPress()) return;
    if (up || down) StepCursor(up, TopMenuEntries);
    else ChooseTopMenuEntry(b);
}

void EquipmentMenuInput(Briefing& b, uint32_t pad) {
    bool up = pad & PadUp, down = pad & PadDown, confirm = ActionFlags[1], cancel = ActionFlags[2];
    if (!up && !down && !confirm && !cancel) {
        ReleaseMenuKeys();
        return;
    }
    if (!LatchPress()) return;
    if (up || down) StepCursor(up, EquipmentMenuEntries);
    else if (confirm) ChooseEquipmentMenuEntry(b);
    else BackToTopMenu(b);
}
