#include "flow/save_data.h"

#include "shell/game_state.h"

namespace {

constexpr int TimesDetectedOffset = 490;
constexpr int TimesIncapacitatedOffset = 492;
constexpr int MaterialsOffset = 27;     // materials 0..6
constexpr int GadgetsOffset = 34;       // gadgets 0..12

// A count as one record byte: -1 (not owned) becomes 255.
uint8_t CountByte(int16_t count) { return static_cast<uint8_t>(count & 0xFF); }

void PutBigEndian16(uint8_t* record, int offset, uint16_t value) {
    record[offset] = static_cast<uint8_t>(value >> 8);
    record[offset + 1] = static_cast<uint8_t>(value & 0xFF);
}

}  // namespace

void CommitProgress() {
    PutBigEndian16(LiveProgress, TimesDetectedOffset, TimesDetected);
    PutBigEndian16(LiveProgress, TimesIncapacitatedOffset, TimesIncapacitated);
    for (int i = 0; i <= 6; ++i) LiveProgress[MaterialsOffset + i] = CountByte(MaterialCounts[i]);
    for (int i = 0; i <= 12; ++i) LiveProgress[GadgetsOffset + i] = CountByte(GadgetCounts[i]);
    for (int i = 0; i < ProgressBytes; ++i) SavedProgress[i] = LiveProgress[i];
}
