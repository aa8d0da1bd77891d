#include "flow/save_data.h"

#include <cstdio>
#include <cstring>

#include "flow/file_replace.h"
#include "flow/ship_map.h"
#include "flow/write_failure_notice.h"
#include "platform/platform.h"
#include "player/weapons.h"
#include "shell/game_state.h"
#include "shell/save_record.h"

namespace {

// A count as one record byte: -1 (not owned) becomes 255.
uint8_t CountByte(int16_t count) { return static_cast<uint8_t>(count & 0xFF); }

int16_t CountFromByte(uint8_t b) { return b == 255 ? -1 : b; }

void PackCounters(uint8_t* record) {
    PutBigEndian16(record, SaveTimesDetected, TimesDetected);
    PutBigEndian16(record, SaveTimesIncapacitated, TimesIncapacitated);
}

void PackMaterialsAndGadgets(uint8_t* record) {
    for (int i = 0; i < SavedMaterialTypes; ++i) record[SaveMaterialsFirst + i] = CountByte(MaterialCounts[i]);
    for (int i = 0; i < SavedGadgetTypes; ++i) record[SaveGadgetsFirst + i] = CountByte(GadgetCounts[i]);
}

// Ammunition 0..14: the fifteenth count runs one byte into the materials,
// where material 0 then overwrites it (PackMaterialsAndGadgets runs after).
void PackAmmunition(uint8_t* record) {
    for (int i = 0; i <= SavedAmmoTypes; ++i) record[SaveAmmoFirst + i] = CountByte(AmmoCounts[i]);
}

void UnpackInventory(const uint8_t* record, int ammoTypes) {
    for (int i = 0; i < ammoTypes; ++i) AmmoCounts[i] = CountFromByte(record[SaveAmmoFirst + i]);
    for (int i = 0; i < SavedMaterialTypes; ++i) MaterialCounts[i] = CountFromByte(record[SaveMaterialsFirst + i]);
    for (int i = 0; i < SavedGadgetTypes; ++i) GadgetCounts[i] = CountFromByte(record[SaveGadgetsFirst + i]);
}

void PackDate(uint8_t* record) {
    DateTime now;
    GetDateTime(&now);
    PutBigEndian16(record, SaveYear, static_cast<uint16_t>(now.year));
    record[SaveMonth] = static_cast<uint8_t>(now.month);
    record[SaveDay] = static_cast<uint8_t>(now.day);
    record[SaveHour] = static_cast<uint8_t>(now.hour);
    record[SaveMinute] = static_cast<uint8_t>(now.minute);
    record[SaveSecond] = static_cast<uint8_t>(now.second);
}

// Values from a slot that later index the map, the room files and the
// equipment tables: out of range (a damaged or foreign file), they fall back
// to where and how a new game starts.
void KeepCampaignInRange() {
    if (ShipNodeIndex(MissionArea, MissionRoom) < 0) MissionArea = MissionRoom = 0;
    if (ShipRoomIndex(AreaNo, RoomNo) < 0) AreaNo = RoomNo = 0;
    if (AmmoType < 0 || AmmoType >= AmmoTypeCount) AmmoType = 0;
    if (EquippedGadget >= GadgetTypeCount) EquippedGadget = 0;
    if (PlayerHP > PlayerMaxHP) PlayerHP = PlayerMaxHP;
}

void UnpackSavedProgress() {
    const uint8_t* r = SavedProgress;
    DifficultyHard = r[SaveDifficulty] != 0;
    PlayerHP = r[SaveHitPoints];
    MissionArea = r[SaveMissionArea];
    MissionRoom = r[SaveMissionRoom];
    AreaNo = r[SaveAreaNo];
    RoomNo = r[SaveRoomNo];
    Heroine = r[SaveHeroine] != 0;
    TimesDetected = GetBigEndian16(r, SaveTimesDetected);
    TimesIncapacitated = GetBigEndian16(r, SaveTimesIncapacitated);
    Costume = r[SaveCostume] != 0;
    AmmoType = r[SaveAmmoType];
    EquippedGadget = r[SaveEquippedGadget];
    // Ammunition 0..11 only, and the ring air-hole and wire rounds are never
    // owned after loading, whatever the record held.
    UnpackInventory(r, AmmoTypeCount);
    AmmoCounts[AmmoRingAirHole] = -1;
    AmmoCounts[AmmoWire] = -1;
    KeepCampaignInRange();
}

}  // namespace

void CommitProgress() {
    PackCounters(LiveProgress);
    PackMaterialsAndGadgets(LiveProgress);
    std::memcpy(SavedProgress, LiveProgress, ProgressBytes);
}

void RestoreCheckpoint() {
    PlayerHP = PlayerMaxHP;
    std::memcpy(LiveProgress, SavedProgress, ProgressBytes);
    UnpackInventory(LiveProgress, SavedAmmoTypes);
}

void WriteSaveData(const char* path, int write) {
    uint8_t* r = SavedProgress;
    r[SaveValidMark] = 1;
    r[SaveDifficulty] = DifficultyHard;
    r[SaveHitPoints] = static_cast<uint8_t>(PlayerHP);
    r[SaveMissionArea] = MissionArea;
    r[SaveMissionRoom] = MissionRoom;
    r[SaveAreaNo] = AreaNo;
    r[SaveRoomNo] = RoomNo;
    if (Heroine <= 1) r[SaveHeroine] = Heroine;
    PackCounters(r);
    if (Costume <= 1) r[SaveCostume] = Costume;
    r[SaveAmmoType] = static_cast<uint8_t>(AmmoType);
    r[SaveEquippedGadget] = EquippedGadget;
    PackAmmunition(r);
    PackMaterialsAndGadgets(r);
    PackDate(r);
    if (!write) return;
    WriteSlotFile(path, SavedProgress, ProgressBytes);
    WaitMilliseconds(500);
}

void ReadSaveData(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) {
        WriteSaveData(path, 1);
        return;
    }
    std::memset(SavedProgress, 0, ProgressBytes);
    std::fread(SavedProgress, 1, ProgressBytes, f);
    std::fclose(f);
    UnpackSavedProgress();
}

const char* SaveSlotPath(int slot) {
    static char path[32];
    std::snprintf(path, sizeof path, "data/save%d.dat", slot);
    return path;
}

bool WriteSlotFile(const char* path, const uint8_t* bytes, int size) {
    if (ReplaceFile(path, bytes, static_cast<size_t>(size))) return true;
    char line[160];
    std::snprintf(line, sizeof line, "セーブデータを書き込めませんでした（%s）", path);
    ShowWriteFailure(line);
    return false;
}
