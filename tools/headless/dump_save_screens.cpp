// The save screen and the character select, while they run.
#include "flow/character_select.h"
#include "flow/save_slots.h"
#include "shell/game_state.h"
#include "tools/headless/dump_sections.h"

namespace {

// The slot and row come from the shared MenuCursor and MenuRow globals, not from the screen
// object.
void DumpSaveScreen(JsonWriter& j, const SaveSlots& s) {
    j.BeginObject("saveScreen");
    j.Number("phase", s.phase);
    j.Number("fade", s.fade);
    j.Number("slot", MenuCursor);
    j.Number("menuRow", MenuRow);
    // SlotInUse is applied to each of the SaveSlotCount slot records, giving one number per slot
    // on one line.
    int inUse[SaveSlotCount];
    for (int i = 0; i < SaveSlotCount; ++i) inUse[i] = SlotInUse(s.slots[i]);
    j.Numbers("slotInUse", inUse, SaveSlotCount);
    j.EndObject();
}

// The heroine, costume and difficulty are read from the shared globals the screen sets; each of
// the two portraits has a position and an alpha.
void DumpCharacterSelect(JsonWriter& j, const CharacterSelect& c) {
    j.BeginObject("characterSelect");
    j.Number("phase", c.phase);
    j.Number("fade", c.fade);
    j.Number("Heroine", Heroine);
    j.Number("Costume", Costume);
    j.Number("DifficultyHard", DifficultyHard);
    j.Number("dialogChoice", c.dialogChoice);
    j.Numbers("portraitX", c.portraitX, 2);
    j.Numbers("portraitAlpha", c.portraitAlpha, 2);
    j.EndObject();
}

}  // namespace

// Each screen is dumped only while its object exists, so the dump holds both, one or neither, and
// an absent screen leaves no key.
void DumpSaveScreens(JsonWriter& j) {
    if (SaveSlotScreen) DumpSaveScreen(j, *SaveSlotScreen);
    if (CharacterSelectScreen) DumpCharacterSelect(j, *CharacterSelectScreen);
}
