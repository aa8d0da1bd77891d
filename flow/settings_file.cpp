#include "flow/settings_file.h"

#include <cstdio>

#include "platform/platform.h"
#include "shell/game_state.h"

uint8_t SettingsRecord[SettingsRecordBytes];

namespace {

constexpr int KeyMapOffset = 1;     // bytes 1..8: action of the buttons Z X C A S D Q W
constexpr int MusicOffset = 9;
constexpr int SoundOffset = 10;
constexpr int ReducedEffectsOffset = 11;
constexpr int NoAutoSaveOffset = 12;
constexpr int FullScreenOffset = 40;

int ClampVolume(int v) { return v > 100 ? 100 : v; }

// Copies the live settings into the record.
void StoreSettings() {
    for (int k = 1; k <= 8; ++k) SettingsRecord[KeyMapOffset + k - 1] = static_cast<uint8_t>(KeyMap[k]);
    SettingsRecord[MusicOffset] = static_cast<uint8_t>(MusicVolume);
    SettingsRecord[SoundOffset] = static_cast<uint8_t>(SoundVolume);
    SettingsRecord[ReducedEffectsOffset] = ReducedEffects;
    SettingsRecord[NoAutoSaveOffset] = AutoSave ? 0 : 1;
    SettingsRecord[FullScreenOffset] = FullScreen ? 1 : 0;
}

}  // namespace

void ReadSettings() {
    FILE* f = std::fopen(SettingsFilePath, "rb");
    if (!f) {
        WriteSettings();
        return;
    }
    StoreSettings();  // bytes a short file lacks keep the defaults
    std::fread(SettingsRecord, 1, SettingsRecordBytes, f);
    std::fclose(f);
    for (int k = 1; k <= 8; ++k) KeyMap[k] = SettingsRecord[KeyMapOffset + k - 1];
    MusicVolume = ClampVolume(SettingsRecord[MusicOffset]);
    SoundVolume = ClampVolume(SettingsRecord[SoundOffset]);
    ReducedEffects = SettingsRecord[ReducedEffectsOffset];
    AutoSave = SettingsRecord[NoAutoSaveOffset] == 0;
    FullScreen = SettingsRecord[FullScreenOffset] != 0;
}

void WriteSettings() {
    StoreSettings();
    if (FILE* f = std::fopen(SettingsFilePath, "wb")) {
        std::fwrite(SettingsRecord, 1, SettingsRecordBytes, f);
        std::fclose(f);
    }
    WaitMilliseconds(500);
}
