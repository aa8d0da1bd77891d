/*
 * Settings travel between the live globals, SettingsRecord and pre.dat. ReadSettings fills the
 * record from the current settings, reads the file over it, unpacks it, repairs bad values and
 * packs them back, so the record matches what the game uses. WriteSettings packs the settings and
 * replaces the whole file. StoreSettings leaves the other bytes, such as the unlock flags, as the
 * record holds them.
 */
#include "flow/settings_file.h"

#include <cstdio>

#include "flow/file_replace.h"
#include "flow/write_failure_notice.h"
#include "platform/platform.h"
#include "shell/game_state.h"

uint8_t SettingsRecord[SettingsRecordBytes];

namespace {

constexpr int MaxVolume = 100;

// Copies the live settings into the record.
void StoreSettings() {
    for (int k = 1; k <= 8; ++k) SettingsRecord[SettingsKeyMap + k - 1] = static_cast<uint8_t>(KeyMap[k]);
    SettingsRecord[SettingsMusicVolume] = static_cast<uint8_t>(MusicVolume);
    SettingsRecord[SettingsSoundVolume] = static_cast<uint8_t>(SoundVolume);
    SettingsRecord[SettingsReducedEffects] = ReducedEffects;
    // The value is stored inverted: auto-save on writes 0.
    SettingsRecord[SettingsNoAutoSave] = AutoSave ? 0 : 1;
    SettingsRecord[SettingsFullScreen] = FullScreen ? 1 : 0;
}

void UnpackSettings() {
    for (int k = 1; k <= 8; ++k) KeyMap[k] = SettingsRecord[SettingsKeyMap + k - 1];
    MusicVolume = SettingsRecord[SettingsMusicVolume];
    SoundVolume = SettingsRecord[SettingsSoundVolume];
    ReducedEffects = SettingsRecord[SettingsReducedEffects];
    AutoSave = SettingsRecord[SettingsNoAutoSave] == 0;
    FullScreen = SettingsRecord[SettingsFullScreen] != 0;
}

// The player must always be able to confirm, and the menus' volume steps
// and the light mode's two choices must meet the values they start from.
void RepairSettings() {
    if (!KeyMapUsable(KeyMap))
        for (int k = 1; k <= 8; ++k) KeyMap[k] = k;
    if (MusicVolume > MaxVolume) MusicVolume = MaxVolume;
    if (SoundVolume > MaxVolume) SoundVolume = MaxVolume;
    // These values come from single bytes, so only values that are too large need repair.
    if (ReducedEffects > 1) ReducedEffects = 0;
}

}  // namespace

bool KeyMapUsable(const int* keyMap) {
    bool confirmReachable = false;
    for (int k = 1; k <= 8; ++k) {
        // An entry of 0 or 9 fails at once. A map such as 2,2,3,4,5,6,7,8 passes the range test
        // but fails for lack of a 1.
        if (keyMap[k] < 1 || keyMap[k] > 8) return false;
        if (keyMap[k] == 1) confirmReachable = true;
    }
    return confirmReachable;
}

void ReadSettings() {
    std::FILE* f = std::fopen(SettingsFilePath, "rb");
    if (!f) {
        WriteSettings();
        return;
    }
    StoreSettings();  // bytes a short file lacks keep the current settings
    std::fread(SettingsRecord, 1, SettingsRecordBytes, f);
    std::fclose(f);
    UnpackSettings();
    RepairSettings();
    // Packing again puts the repaired values into the record.
    StoreSettings();
}

void WriteSettings() {
    StoreSettings();
    if (!ReplaceFile(SettingsFilePath, SettingsRecord, SettingsRecordBytes))
        ShowWriteFailure("設定ファイル（pre.dat）を保存できませんでした。設定はこのまま続けて使えます。");
    // The wait happens after a failed write too.
    WaitMilliseconds(500);
}
