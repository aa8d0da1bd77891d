#include "flow/save_slots.h"

#include "flow/briefing.h"
#include "flow/character_select.h"
#include "flow/new_game.h"
#include "flow/save_data.h"
#include "flow/trial_bonus.h"
#include "flow/unlocks.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"

namespace {

constexpr int SlotMenuEntries = 3;
constexpr int DeleteChoices = 2;

int Wrap(int value, int count) { return (value + count) % count; }

}  // namespace

SaveSlots::SaveSlots() { ScanSaveSlots(slots); }

SaveSlots::~SaveSlots() {
    DeleteImage(menuSheet);
    DeleteImage(frameSheet);
    DeleteImage(backdrop);
}

void SaveSlots::SetUp() {
    SceneInitDone = 1;
    LoadSceneImages();
    menuSheet = LoadImage("gsx/start_menu.png");
    frameSheet = LoadImage("gsx/briefing11.png");
    backdrop = LoadImage("gsx/briefing_back.png");
    if (MenuCursor < 0 || MenuCursor >= SaveSlotCount) MenuCursor = 0;
}

void SaveSlots::Update(uint32_t pad) {
    if (SceneInitDone == 0) SetUp();
    Draw();
    Input(pad);
    if (phase == SaveStart) Start();
}

void SaveSlots::Input(uint32_t pad) {
    bool up = pad & PadUp, down = pad & PadDown;
    bool confirm = ActionFlags[1], cancel = ActionFlags[2];
    if (!up && !down && !confirm && !cancel) {
        ReleaseMenuKeys();
        return;
    }
    if (!LatchPress()) return;
    if (up) {
        MoveCursor(-1);
    } else if (down) {
        MoveCursor(1);
    } else if (confirm) {
        Confirm();
    } else {
        Cancel();
    }
}

void SaveSlots::MoveCursor(int step) {
    switch (phase) {
    case SaveChooseSlot:
        MenuCursor = Wrap(MenuCursor + step, SaveSlotCount);
        MenuColumn = MenuRow = 0;
        break;
    case SaveSlotMenu:
        MenuRow = Wrap(MenuRow + step, SlotMenuEntries);
        break;
    case SaveConfirmDelete:
        MenuRow = Wrap(MenuRow + step, DeleteChoices);
        break;
    default:
        return;
    }
    PlaySoundEffect(SoundCursorMove);
}

void SaveSlots::Confirm() {
    switch (phase) {
    case SaveChooseSlot:
        PlaySoundEffect(SoundCursorConfirm);
        phase = SaveSlotMenu;
        break;
    case SaveSlotMenu:
        ChooseSlotMenuEntry();
        break;
    case SaveConfirmDelete:
        if (MenuRow == DeleteYes) {
            DeleteSaveSlot(MenuCursor + 1);
            ScanSaveSlots(slots);
            phase = SaveChooseSlot;
            PlaySoundEffect(SoundJammer);
        } else {
            MenuRow = SlotMenuDelete;
            phase = SaveSlotMenu;
        }
        break;
    default:
        break;
    }
}

void SaveSlots::ChooseSlotMenuEntry() {
    switch (MenuRow) {
    case SlotMenuStart:
        PlaySoundEffect(SoundCursorConfirm);
        phase = SaveFadeToStart;
        fade = 0;
        break;
    case SlotMenuDelete:
        if (!SlotInUse(slots[MenuCursor])) break;  // nothing to delete
        MenuRow = DeleteNo;                        // the safe answer comes first
        phase = SaveConfirmDelete;
        PlaySoundEffect(SoundCursorConfirm);
        break;
    default:
        MenuRow = 0;
        phase = SaveChooseSlot;
        PlaySoundEffect(SoundCursorCancel);
        break;
    }
}

void SaveSlots::Cancel() {
    if (phase == SaveChooseSlot) {
        PlaySoundEffect(SoundCursorCancel);
        phase = SaveFadeToTitle;
        fade = 0;
    } else if (phase == SaveSlotMenu) {
        PlaySoundEffect(SoundCursorCancel);
        phase = SaveChooseSlot;
    }
}

// The end of the fade to start: continue a used slot at the briefing, or
// start a new game in an empty one (choosing the heroine once the second
// episode is unlocked; otherwise the first heroine's story, by way of the
// trial clear bonus when it applies).
void SaveSlots::Start() {
    int slot = MenuCursor + 1;
    const char* path = SaveSlotPath(slot);
    SaveSlot = static_cast<uint8_t>(slot);
    if (SlotInUse(slots[MenuCursor])) {
        ReadSaveData(path);
        LoadHeroineSheets();
        SwitchScene(SceneBriefing);
        StartBriefing(new Briefing());
    } else if (UnlockSet(UnlockSecondEpisode)) {
        SwitchScene(SceneCharacterSelect);
        StartCharacterSelect(new CharacterSelect());
    } else {
        Heroine = 0;
        AreaNo = RoomNo = MissionArea = MissionRoom = 0;
        StopMusic();
        if (TrialClearBonusApplies()) {
            WriteSaveData(path, 0);
            SwitchScene(SceneTrialBonus);
        } else {
            Costume = 0;
            NewCampaign();
            LoadHeroineSheets();
            WriteSaveData(path, 0);
            StartOpeningCutscene(FirstHeroineOpening);
        }
    }
    EndSaveSlots();
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    DrawImage(520, 420, LoadingPicture, 1);
}
