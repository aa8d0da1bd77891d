// The save screen (scene 9) through which every game starts or continues:
// the three slots with their heroine, date, place and counters; a slot's menu
// "開始 / 消去 / 戻る"; the delete confirmation.
#pragma once

#include <cstdint>

#include "flow/slot_summary.h"

// Phases of the save screen.
enum SaveScreenPhase : int16_t {
    SaveFadeIn = 0,
    SaveChooseSlot = 1,
    SaveSlotMenu = 2,
    SaveFadeToTitle = 3,
    SaveFadeToStart = 4,
    SaveStart = 5,
    SaveConfirmDelete = 6,
};

// Entries of a slot's menu (MenuRow in SaveSlotMenu) and of the delete
// confirmation (MenuRow in SaveConfirmDelete).
enum SlotMenuEntry { SlotMenuStart = 0, SlotMenuDelete = 1, SlotMenuBack = 2 };
enum DeleteChoice { DeleteYes = 0, DeleteNo = 1 };

// The screen's object: created by the title and by the character select's
// cancel (scanning the slots), ended by whatever it starts. MenuCursor is the
// highlighted slot, MenuRow the entry of its menu.
class SaveSlots {
public:
    SaveSlots();
    ~SaveSlots();
    SaveSlots(const SaveSlots&) = delete;
    SaveSlots& operator=(const SaveSlots&) = delete;

    // The scene-9 handler.
    void Update(uint32_t pad);

    int menuSheet = 0;      // gsx/start_menu.png: slot panels, portraits, menu box, title
    int frameSheet = 0;     // gsx/briefing11.png: name tabs, title frame
    int backdrop = 0;       // gsx/briefing_back.png
    int fade = 0;
    int16_t phase = SaveFadeIn;
    SlotSummary slots[SaveSlotCount];

private:
    void SetUp();
    void Draw();
    void DrawSlot(int i);
    void DrawSlotMenu();
    void DrawDeleteConfirmation();
    void DrawFade();
    void Input(uint32_t pad);
    void MoveCursor(int step);
    void Confirm();
    void Cancel();
    void ChooseSlotMenuEntry();
    void Start();
};
