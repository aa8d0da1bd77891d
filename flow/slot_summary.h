// What the save screen knows of the three slot files: each slot's whole
// record and the figures its panel shows.
#pragma once

#include <cstdint>

#include "shell/save_record.h"

constexpr int SaveSlotCount = 3;

struct SlotSummary {
    uint8_t heroine;                // record byte of the heroine (portrait)
    uint8_t record[ProgressBytes];  // the whole record as read; zeros past a short file's end
    uint8_t date[7];                // year high, year low, month, day, hour, minute, second
    int16_t difficulty;
    int16_t timesDetected;
    int16_t timesIncapacitated;
    int16_t targets;                // best targets destroyed, summed over every room
};

// Reads the three slot files into summaries[0..2]. A missing slot file is
// created as 512 zero bytes, and shows as empty.
void ScanSaveSlots(SlotSummary summaries[SaveSlotCount]);

// A slot holds a game when its valid mark is 1..3; anything else is empty.
bool SlotInUse(const SlotSummary& slot);

// Deletes the game in slot 1..3: the file becomes 255 zero bytes, which read
// as an empty slot.
void DeleteSaveSlot(int slot);
