/*
 * Runs the character select scene. Each frame, Update draws the screen, and drawing also advances
 * the fades and the portraits. Update then runs Start once the phase has reached SelectStart, and
 * finally reads the pad. Input turns one press at a time into Step, Confirm or Cancel, which
 * change the shared Heroine, Costume and DifficultyHard choices or move the phase between the
 * rows, the start dialog and the two closing fades. A finished fade ends either in
 * BackToSaveScreen or, through SelectStart, in Start, which builds the new campaign and hands over
 * to the heroine's opening.
 */
#include "flow/character_select.h"

#include "flow/new_game.h"
#include "flow/save_data.h"
#include "flow/save_slots.h"
#include "flow/unlocks.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"

// Loads the shared scene images plus the four this screen owns; the destructor deletes exactly
// these four.
CharacterSelect::CharacterSelect() {
    LoadSceneImages();
    backdrop = LoadImage("gsx/briefing_back.png");
    lines = LoadImage("gsx/char_sele_line.png");
    portrait[0] = LoadImage("evx/ayune.png");
    portrait[1] = LoadImage("evx/kozue.png");
}

CharacterSelect::~CharacterSelect() {
    DeleteImage(backdrop);
    DeleteImage(lines);
    DeleteImage(portrait[0]);
    DeleteImage(portrait[1]);
}

void CharacterSelect::Update(uint32_t pad) {
    // Draw comes before the SelectStart check because DrawFades is what sets that phase, so Start
    // runs in the same call that draws the loading picture.
    SceneInitDone = 1;
    Draw();
    if (phase == SelectStart) Start();
    Input(pad);
}

void CharacterSelect::Input(uint32_t pad) {
    bool left = pad & PadLeft, right = pad & PadRight;
    bool confirm = ActionFlags[1], cancel = ActionFlags[2];
    if (!left && !right && !confirm && !cancel) {
        ReleaseKeyLatch();
        return;
    }
    // One action per press: a key held on must be let go before the next press counts. Left or
    // right beats confirm, and confirm beats cancel.
    if (!LatchPress()) return;
    if (left || right) {
        PlaySoundEffect(SoundCursorMove);
        Step(right);
    } else if (confirm) {
        Confirm();
    } else {
        PlaySoundEffect(SoundCursorCancel);
        Cancel();
    }
}

// Left and right: the heroine row takes the side pressed; the other rows and
// the dialog have two choices, and either key switches between them.
void CharacterSelect::Step(bool right) {
    switch (phase) {
    case SelectHeroineRow:
        Heroine = right ? 1 : 0;
        break;
    case SelectCostumeRow:
        Costume = Costume ? 0 : 1;
        break;
    case SelectDifficultyRow:
        DifficultyHard = DifficultyHard ? 0 : 1;
        break;
    case SelectStartDialog:
        dialogChoice = dialogChoice == DialogStart ? DialogCancel : DialogStart;
        break;
    default:
        break;
    }
}

void CharacterSelect::Confirm() {
    switch (phase) {
    case SelectHeroineRow:
    case SelectCostumeRow:
    case SelectDifficultyRow:
        PlaySoundEffect(SoundCursorConfirm);
        // From the difficulty row this lands on the start dialog.
        phase = static_cast<int16_t>(phase + 1);
        break;
    case SelectStartDialog:
        if (dialogChoice == DialogStart) {
            phase = SelectFadeToStart;
            fade = 0;
            PlaySoundEffect(SoundHeavyShot);
        } else {
            // Choosing Cancel in the dialog returns to the difficulty row, with no sound played
            // here.
            phase = SelectDifficultyRow;
        }
        break;
    default:
        PlaySoundEffect(SoundCursorConfirm);
        break;
    }
}

void CharacterSelect::Cancel() {
    switch (phase) {
    case SelectHeroineRow:
        // Starts the fade to black; DrawFades calls BackToSaveScreen once the fade has finished.
        phase = SelectFadeToSaveScreen;
        fade = 0;
        break;
    case SelectCostumeRow:
    case SelectDifficultyRow:
    case SelectStartDialog:
        phase = static_cast<int16_t>(phase - 1);
        break;
    default:
        break;
    }
}

void CharacterSelect::BackToSaveScreen() {
    MenuCursor = 0;
    SwitchScene(SceneSaveSlots);
    EndCharacterSelect();
    StartSaveSlots(new SaveSlots());
}

// The new game as chosen: a fresh campaign for the heroine with the gadgets
// her own unlocks give, packed into the slot's record (the slot file is first
// written when the briefing opens), then her opening.
void CharacterSelect::Start() {
    StopMusic();
    LoadHeroineSheets();
    NewCampaign();
    GiveUnlockedGadgets();
    WriteSaveData(SaveSlotPath(SaveSlot), 0);
    EndCharacterSelect();
    StartOpeningCutscene(Heroine ? SecondHeroineOpening : FirstHeroineOpening);
}
