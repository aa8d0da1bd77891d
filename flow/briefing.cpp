#include "flow/briefing.h"

#include "flow/briefing_pages.h"
#include "flow/save_data.h"
#include "flow/ship_map.h"
#include "platform/platform.h"
#include "player/heroine.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/save_record.h"
#include "shell/scene_objects.h"

namespace {

constexpr int FlashEnd = 8;        // a menu's flash ends when its counter passes this
constexpr int FadeStep = 20;
constexpr int FadeEnd = 234;       // a panel's fade ends when FadeLevel passes this
constexpr int MapScrollStep = 8;   // Page Down and Delete slide the map

bool IsMenuPage(int subScreen) {
    return subScreen == BriefingTopMenu || subScreen == BriefingEquipmentMenu;
}

void PlaceObjectiveMarker(Briefing& b) {
    int room = ShipRoomIndex(SavedProgress[SaveObjectiveArea], SavedProgress[SaveObjectiveRoom]);
    b.objectiveShown = room >= 0;
    if (room < 0) return;
    b.markerX = ShipRooms[room].markerX;
    b.markerY = ShipRooms[room].markerY;
}

int SumOfBestTargets() {
    int sum = 0;
    for (int i = 0; i < ShipRoomCount; ++i) sum += SavedProgress[SaveBestTargetsFirst + i];
    return sum;
}

// The map opens with the heroine's junction near the middle of the screen.
int ScrollToJunction() {
    int scroll = 400 - ShipNodes[CurrentShipNode()].x;
    if (scroll < -530) return -530;
    if (scroll > 50) return 50;
    return scroll;
}

void SetUp(Briefing& b) {
    // A junction that is not on the map (a damaged slot) puts her at the first one.
    if (ShipNodeIndex(MissionArea, MissionRoom) < 0) MissionArea = MissionRoom = 0;
    // Normal difficulty heals her between rooms; on hard her wounds carry over.
    if (!DifficultyHard) PlayerHP = PlayerMaxHP;
    // The campaign, ammunition included, is packed into the committed record
    // on every arrival, so a restart returns to this briefing's ammunition;
    // only the file write waits on auto-save.
    WriteSaveData(SaveSlotPath(SaveSlot), AutoSave);
    PlaceObjectiveMarker(b);
    LoadSceneImages();
    SceneInitDone = BriefingOpening;
    MenuCursor = 0;
    ScrollY = 0;
    b.destinationChosen = 0;
    MenuColumn = MenuRow = 0;
    SceneSubState = BriefingTopMenu;
    ClearBulletPlan(b);
    PlayBgm("bzx/briefing.ogg", PlayLoop);
    TargetsTotalBest = static_cast<uint16_t>(SumOfBestTargets());
    ScrollX = ScrollToJunction();
}

void DrawPanels(int subScreen) {
    switch (subScreen) {
    case BriefingEquipmentChange: DrawEquipmentPanels(); break;
    case BriefingBulletMaking: DrawBulletMakingPanels(); break;
    case BriefingItemList: DrawItemListPanel(); break;
    default: break;
    }
}

void DrawPanelsAtAlpha(int subScreen, int alpha) {
    SetBlendMode(BlendAlpha, alpha);
    DrawPanels(subScreen);
    SetBlendMode(BlendOpaque, 0);
}

// Opening: menus flash their frames, the other pages fade in.
void Opening(Briefing& b) {
    int page = SceneSubState;
    if (IsMenuPage(page)) {
        ++b.flashCounter;
        DrawMenuFlash(page, b.flashCounter);
        if (b.flashCounter > FlashEnd) {
            b.flashCounter = 0;
            SceneInitDone = BriefingInteractive;
        }
        return;
    }
    FadeLevel += FadeStep;
    DrawPanelsAtAlpha(page, FadeLevel);
    if (FadeLevel > FadeEnd) {
        FadeLevel = 0;
        SceneInitDone = BriefingInteractive;
    }
}

// Closing: menus flash, panels fade out; then the next page opens.
void Closing(Briefing& b) {
    int page = SceneSubState;
    bool done;
    if (IsMenuPage(page)) {
        ++b.flashCounter;
        DrawMenuFlash(page, b.flashCounter);
        done = b.flashCounter > FlashEnd;
        if (done) b.flashCounter = 0;
    } else {
        FadeLevel += FadeStep;
        DrawPanelsAtAlpha(page, 255 - FadeLevel);
        done = FadeLevel > FadeEnd;
        if (done) FadeLevel = 0;
    }
    if (!done) return;
    SceneSubState = b.nextSubScreen;
    SceneInitDone = BriefingOpening;
}

void DrawPage(const Briefing& b) {
    switch (SceneSubState) {
    case BriefingTopMenu: DrawTopMenu(); break;
    case BriefingEquipmentMenu: DrawEquipmentMenu(); break;
    case BriefingEquipmentChange:
        DrawEquipmentPanels();
        DrawEquipmentLists(b);
        break;
    case BriefingBulletMaking:
        DrawBulletMakingPanels();
        DrawBulletMakingLists(b);
        break;
    case BriefingItemList:
        DrawItemListPanel();
        DrawItemList();
        break;
    default: break;
    }
}

void PageInput(Briefing& b, uint32_t pad) {
    switch (SceneSubState) {
    case BriefingTopMenu: TopMenuInput(b, pad); break;
    case BriefingMissionMap: MissionMapInput(b, pad); break;
    case BriefingEquipmentMenu: EquipmentMenuInput(b, pad); break;
    case BriefingEquipmentChange: EquipmentChangeInput(b, pad); break;
    case BriefingBulletMaking: BulletMakingInput(b, pad); break;
    case BriefingItemList: ItemListInput(b, pad); break;
    default: break;
    }
}

// Page Down and Delete slide the map; it is not held to its edges.
void ScrollKeys() {
    if (IsKeyDown(KeyPageDown)) ScrollX -= MapScrollStep;
    else if (IsKeyDown(KeyDelete)) ScrollX += MapScrollStep;
}

}  // namespace

Briefing::Briefing() {
    EndCharacterSelect();
    Frozen = 0;
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    DrawImage(520, 420, LoadingPicture, 1);
}

void Briefing::Update(uint32_t pad) {
    if (SceneInitDone == BriefingSetUp) SetUp(*this);

    DrawShipMap(*this);
    if (SceneSubState == BriefingMissionMap) DrawDirectionArrows(*this);
    DrawImage(0, 0, SceneImage[ImgBriefingLine], 1);
    if (SceneSubState == BriefingMissionMap) {
        DrawRoomNamePlate();
        if (Heroine == 0) DrawObjectiveMarker(*this);
    }
    DrawStatusPanel();

    switch (SceneInitDone) {
    case BriefingOpening: Opening(*this); break;
    case BriefingClosing: Closing(*this); break;
    case BriefingInteractive:
        DrawPage(*this);
        PageInput(*this, pad);
        ScrollKeys();
        break;
    default: break;
    }
}
