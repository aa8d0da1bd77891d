#include "flow/save_data.h"

#include <cstdio>

#include "platform/platform.h"
#include "shell/game_state.h"

namespace {

constexpr int TimesDetectedOffset = 490;
constexpr int TimesIncapacitatedOffset = 492;
constexpr int MaterialsOffset = 27;     // materials 0..6
constexpr int GadgetsOffset = 34;       // gadgets 0..12
constexpr int AmmoOffset = 13;          // ammunition 0..13

// A count as one record byte: -1 (not owned) becomes 255.
uint8_t CountByte(int16_t count) { return static_cast<uint8_t>(count & 0xFF); }

int16_t CountFromByte(uint8_t b) { return b == 255 ? -1 : b; }

}  // namespace

void CommitProgress() {
    PutBigEndian16(LiveProgress, TimesDetectedOffset, TimesDetected);
    PutBigEndian16(LiveProgress, TimesIncapacitatedOffset, TimesIncapacitated);
    for (int i = 0; i <= 6; ++i) LiveProgress[MaterialsOffset + i] = CountByte(MaterialCounts[i]);
    for (int i = 0; i <= 12; ++i) LiveProgress[GadgetsOffset + i] = CountByte(GadgetCounts[i]);
    for (int i = 0; i < ProgressBytes; ++i) SavedProgress[i] = LiveProgress[i];
}

void RestoreCheckpoint() {
    PlayerHP = PlayerMaxHP;
    for (int i = 0; i < ProgressBytes; ++i) LiveProgress[i] = SavedProgress[i];
    for (int i = 0; i <= 13; ++i) AmmoCounts[i] = CountFromByte(LiveProgress[AmmoOffset + i]);
    for (int i = 0; i <= 6; ++i) MaterialCounts[i] = CountFromByte(LiveProgress[MaterialsOffset + i]);
    for (int i = 0; i <= 12; ++i) GadgetCounts[i] = CountFromByte(LiveProgress[GadgetsOffset + i]);
}

void WriteSaveData(const char* path, int write) {
    DateTime now;
    GetDateTime(&now);
    uint8_t* r = SavedProgress;
    r[0] = 1;
    r[12] = DifficultyHard;
    r[3] = static_cast<uint8_t>(PlayerHP);
    r[6] = MissionArea;
    r[7] = MissionRoom;
    r[8] = AreaNo;
    r[9] = RoomNo;
    if (Heroine <= 1) r[10] = Heroine;
    PutBigEndian16(r, TimesDetectedOffset, TimesDetected);
    PutBigEndian16(r, TimesIncapacitatedOffset, TimesIncapacitated);
    if (Costume <= 1) r[11] = Costume;
    r[496] = static_cast<uint8_t>(AmmoType);
    r[497] = EquippedGadget;
    // Ammunition runs one byte into the materials; material 0 then takes that byte.
    for (int i = 0; i <= 14; ++i) r[AmmoOffset + i] = CountByte(AmmoCounts[i]);
    for (int i = 0; i <= 6; ++i) r[MaterialsOffset + i] = CountByte(MaterialCounts[i]);
    for (int i = 0; i <= 12; ++i) r[GadgetsOffset + i] = CountByte(GadgetCounts[i]);
    PutBigEndian16(r, 500, static_cast<uint16_t>(now.year));
    r[502] = static_cast<uint8_t>(now.month);
    r[503] = static_cast<uint8_t>(now.day);
    r[504] = static_cast<uint8_t>(now.hour);
    r[505] = static_cast<uint8_t>(now.minute);
    r[506] = static_cast<uint8_t>(now.second);
    if (!write) return;
    if (std::FILE* f = std::fopen(path, "wb")) {
        std::fwrite(SavedProgress, 1, ProgressBytes, f);
        std::fclose(f);
    }
    WaitMilliseconds(500);
}

const char* SaveSlotPath(int slot) {
    static char path[32];
    std::snprintf(path, sizeof path, "data/save%d.dat", slot);
    return path;
}
