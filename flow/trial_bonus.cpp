/*
 * Checks for the trial edition's clear file and runs the costume choice scene. The scene uses
 * MenuCursor as the costume number, toggled between the two options. Confirm sets up a fresh
 * campaign for the first heroine in that costume, saves it to the current slot and plays her
 * opening; cancel returns to the title.
 */
#include "flow/trial_bonus.h"

#include <cstdio>

#include "flow/new_game.h"
#include "flow/save_data.h"
#include "flow/title.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"
#include "shell/scene_numbers.h"

namespace {

constexpr const char* TrialClearFilePath = "trial.dat";
constexpr int TrialClearFileBytes = 50;
constexpr int TrialClearedA = 12;   // both set once the trial edition was cleared
constexpr int TrialClearedB = 13;

struct CostumeOption {
    int frameX, frameY, frameHeight;
    int textX, textY;
    const char* text;
};
// frameHeight differs per option, so each plate is drawn at its own height from row 0 or row 77 of
// the frame sheet.
const CostumeOption CostumeOptions[2] = {
    {50, 50, 42, 110, 61, "UNIT:A スニーキングスーツ"},
    {90, 95, 38, 150, 106, "朧月神社 巫女服"},
};

void TrialBonusSetUp() {
    SceneInitDone = 1;
    MenuCursor = 0;
    LoadSceneImages();
}

void DrawTrialBonus() {
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    DrawImage(0, 0, SceneImage[ImgBriefingBack], 1);
    DrawText(21, 13, "体験版クリア特典", MakeColour(128, 128, 255));
    DrawText(20, 12, "体験版クリア特典", MakeColour(255, 255, 255));
    for (int i = 0; i < 2; ++i) {
        const CostumeOption& o = CostumeOptions[i];
        bool highlighted = i == MenuCursor;
        DrawImageRegion(o.frameX, o.frameY, 0, highlighted ? 77 : 0, 266, o.frameHeight,
                        SceneImage[ImgMenuFrames], 1, 0);
        if (highlighted) BriefingGlow(o.frameX + 1, o.frameY - 1);
        DrawText(o.textX, o.textY, o.text, MakeColour(9, 176, 254));
    }
}

// The first heroine's new game in the chosen costume; unlike the other new
// games this one writes the slot at once.
void StartWithChosenCostume() {
    // The cursor index doubles as the costume number: 0 for the first option, 1 for the second.
    Costume = static_cast<uint8_t>(MenuCursor);
    Heroine = 0;
    AreaNo = RoomNo = MissionArea = MissionRoom = 0;
    NewCampaign();
    StopMusic();
    LoadHeroineSheets();
    WriteSaveData(SaveSlotPath(SaveSlot), 1);
    StartOpeningCutscene(FirstHeroineOpening);
}

void TrialBonusInput(uint32_t pad) {
    bool up = pad & PadUp, down = pad & PadDown;
    bool confirm = ActionFlags[1], cancel = ActionFlags[2];
    if (!up && !down && !confirm && !cancel) {
        ReleaseMenuKeys();
        return;
    }
    if (!LatchPress()) return;
    if (up || down) {
        PlaySoundEffect(SoundCursorMove);
        // With two options, up and down both just toggle between 0 and 1.
        MenuCursor = MenuCursor == 0 ? 1 : 0;
    } else if (confirm) {
        PlaySoundEffect(SoundCursorConfirm);
        StartWithChosenCostume();
    } else {
        PlaySoundEffect(SoundCursorCancel);
        SwitchScene(SceneTitle);
    }
}

}  // namespace

bool TrialClearBonusApplies() {
    std::FILE* f = std::fopen(TrialClearFilePath, "rb");
    if (!f) return false;
    // Zero-filled first, so a file shorter than 50 bytes leaves the unread bytes at 0 and the
    // bonus does not apply.
    uint8_t record[TrialClearFileBytes] = {};
    std::fread(record, 1, TrialClearFileBytes, f);
    std::fclose(f);
    return record[TrialClearedA] != 0 && record[TrialClearedB] != 0;
}

void TrialBonusScreen(uint32_t pad) {
    if (SceneInitDone == 0) TrialBonusSetUp();
    DrawTrialBonus();
    TrialBonusInput(pad);
}
