/*
 * Fills one summary per slot: each file is read raw into a zeroed record, then the panel figures
 * are picked from fixed record offsets. A missing file is created as a zero record, and a deleted
 * one becomes a short zero file; both leave the valid mark at 0, which SlotInUse counts as empty.
 */
#include "flow/slot_summary.h"

#include <cstdio>
#include <cstring>

#include "flow/save_data.h"

namespace {

// A deleted slot keeps a file, shorter than a record and all zeros.
constexpr int DeletedSlotBytes = 255;

void Summarise(SlotSummary* s) {
    const uint8_t* r = s->record;
    s->heroine = r[SaveHeroine];
    for (int i = 0; i < 7; ++i) s->date[i] = r[SaveYear + i];
    s->difficulty = r[SaveDifficulty];
    s->timesDetected = static_cast<int16_t>(GetBigEndian16(r, SaveTimesDetected));
    s->timesIncapacitated = static_cast<int16_t>(GetBigEndian16(r, SaveTimesIncapacitated));
    int targets = 0;
    // Each room gives one byte (0..255); they are summed in an int and then narrowed to int16.
    for (int room = 0; room < ShipRoomCount; ++room) targets += r[SaveBestTargetsFirst + room];
    s->targets = static_cast<int16_t>(targets);
}

}  // namespace

void ScanSaveSlots(SlotSummary summaries[SaveSlotCount]) {
    for (int i = 0; i < SaveSlotCount; ++i) {
        SlotSummary* s = &summaries[i];
        std::memset(s, 0, sizeof *s);
        const char* path = SaveSlotPath(i + 1);
        if (std::FILE* f = std::fopen(path, "rb")) {
            std::fread(s->record, 1, ProgressBytes, f);
            std::fclose(f);
            Summarise(s);
        } else {
            WriteSlotFile(path, s->record, ProgressBytes);
        }
    }
}

bool SlotInUse(const SlotSummary& slot) {
    uint8_t mark = slot.record[SaveValidMark];
    return mark >= 1 && mark <= 3;
}

void DeleteSaveSlot(int slot) {
    uint8_t zeros[DeletedSlotBytes] = {};
    WriteSlotFile(SaveSlotPath(slot), zeros, DeletedSlotBytes);
}
