/*
 * Inventory counts and counters move between the live globals and two byte records: LiveProgress
 * for the room attempt and SavedProgress for what is committed. CommitProgress packs into
 * LiveProgress, then copies all of it over SavedProgress. RestoreCheckpoint copies the other way,
 * then unpacks. WriteSaveData packs straight into SavedProgress and writes it to disk only when
 * asked. Each count takes one byte and each counter two big-endian bytes.
 */
#include "flow/save_data.h"

#include <cstdio>

#include "platform/platform.h"
#include "shell/game_state.h"

namespace {

// A count as one record byte: -1 (not owned) becomes 255.
uint8_t CountByte(int16_t count) { return static_cast<uint8_t>(count & 0xFF); }

// This is the inverse of CountByte for counts 0..254 and for -1.
int16_t CountFromByte(uint8_t b) { return b == 255 ? -1 : b; }

}  // namespace

void CommitProgress() {
    PutBigEndian16(LiveProgress, SaveTimesDetected, TimesDetected);
    PutBigEndian16(LiveProgress, SaveTimesIncapacitated, TimesIncapacitated);
    for (int i = 0; i < SavedMaterialTypes; ++i) LiveProgress[SaveMaterialsFirst + i] = CountByte(MaterialCounts[i]);
    for (int i = 0; i < SavedGadgetTypes; ++i) LiveProgress[SaveGadgetsFirst + i] = CountByte(GadgetCounts[i]);
    for (int i = 0; i < ProgressBytes; ++i) SavedProgress[i] = LiveProgress[i];
}

void RestoreCheckpoint() {
    PlayerHP = PlayerMaxHP;
    for (int i = 0; i < ProgressBytes; ++i) LiveProgress[i] = SavedProgress[i];
    // These bytes hold whatever the last WriteSaveData stored, since CommitProgress never packs
    // ammunition.
    for (int i = 0; i < SavedAmmoTypes; ++i) AmmoCounts[i] = CountFromByte(LiveProgress[SaveAmmoFirst + i]);
    for (int i = 0; i < SavedMaterialTypes; ++i) MaterialCounts[i] = CountFromByte(LiveProgress[SaveMaterialsFirst + i]);
    for (int i = 0; i < SavedGadgetTypes; ++i) GadgetCounts[i] = CountFromByte(LiveProgress[SaveGadgetsFirst + i]);
}

void WriteSaveData(const char* path, int write) {
    DateTime now;
    GetDateTime(&now);
    uint8_t* r = SavedProgress;
    r[SaveValidMark] = 1;
    r[SaveDifficulty] = DifficultyHard;
    r[SaveHitPoints] = static_cast<uint8_t>(PlayerHP);
    r[SaveMissionArea] = MissionArea;
    r[SaveMissionRoom] = MissionRoom;
    r[SaveAreaNo] = AreaNo;
    r[SaveRoomNo] = RoomNo;
    // A heroine or costume above 1 leaves the byte the record already holds.
    if (Heroine <= 1) r[SaveHeroine] = Heroine;
    PutBigEndian16(r, SaveTimesDetected, TimesDetected);
    PutBigEndian16(r, SaveTimesIncapacitated, TimesIncapacitated);
    if (Costume <= 1) r[SaveCostume] = Costume;
    r[SaveAmmoType] = static_cast<uint8_t>(AmmoType);
    r[SaveEquippedGadget] = EquippedGadget;
    // Ammunition runs one byte into the materials; material 0 then takes that byte.
    for (int i = 0; i <= SavedAmmoTypes; ++i) r[SaveAmmoFirst + i] = CountByte(AmmoCounts[i]);
    for (int i = 0; i < SavedMaterialTypes; ++i) r[SaveMaterialsFirst + i] = CountByte(MaterialCounts[i]);
    for (int i = 0; i < SavedGadgetTypes; ++i) r[SaveGadgetsFirst + i] = CountByte(GadgetCounts[i]);
    PutBigEndian16(r, SaveYear, static_cast<uint16_t>(now.year));
    r[SaveMonth] = static_cast<uint8_t>(now.month);
    r[SaveDay] = static_cast<uint8_t>(now.day);
    r[SaveHour] = static_cast<uint8_t>(now.hour);
    r[SaveMinute] = static_cast<uint8_t>(now.minute);
    r[SaveSecond] = static_cast<uint8_t>(now.second);
    // With write at 0, only the record in memory changes; the file and the wait are skipped.
    if (!write) return;
    if (std::FILE* f = std::fopen(path, "wb")) {
        std::fwrite(SavedProgress, 1, ProgressBytes, f);
        std::fclose(f);
    }
    // The half-second wait follows the attempt whether or not the file opened.
    WaitMilliseconds(500);
}

const char* SaveSlotPath(int slot) {
    // The buffer is static, so each call overwrites the path an earlier call returned.
    static char path[32];
    std::snprintf(path, sizeof path, "data/save%d.dat", slot);
    return path;
}
