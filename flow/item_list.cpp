// The item list: the key items of the story she has picked up so far.
#include "flow/briefing_pages.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"
#include "shell/save_record.h"

namespace {

constexpr int KeyItems = 8;   // story items 0..7 are the listed key items

}  // namespace

void DrawItemListPanel() { DrawImageRegion(270, 155, 0, 0, 265, 197, SceneImage[ImgBriefing4], 1, 0); }

void DrawItemList() {
    for (int item = 0; item < KeyItems; ++item)
        if (SavedProgress[StoryItemOffset(item)])
            DrawImageRegion(310, 170 + 20 * item, 387, 280 + 20 * item, 100, 20, SceneImage[ImgBriefingStr], 1, 0);
}

void ItemListInput(Briefing& b, uint32_t) {
    bool cancel = ActionFlags[2];
    if (!cancel) {
        ReleaseMenuKeys();
        return;
    }
    if (!LatchPress()) return;
    PlaySoundEffect(SoundCursorConfirm);
    ClearBulletPlan(b);
    MenuCursor = 2;
    ClosePageTo(b, BriefingEquipmentMenu);
}
