// The settings file "pre.dat": one 50-byte record beside the program with the
// key map, the volumes, the light and window modes, auto-save and the unlock
// flags that outlive save slots.
#pragma once

#include <cstdint>

constexpr int SettingsRecordBytes = 50;
constexpr const char* SettingsFilePath = "pre.dat";

// Offsets of the settings inside the record (the unlock flags are read where
// they are used).
enum SettingsOffset {
    SettingsKeyMap = 1,          // bytes 1..8: action of the buttons Z X C A S D Q W
    SettingsMusicVolume = 9,
    SettingsSoundVolume = 10,
    SettingsReducedEffects = 11,
    SettingsNoAutoSave = 12,     // 0 = the slot is written at every briefing
    SettingsFullScreen = 40,
};

// The record as last read or written; the unlock bytes are read from here.
extern uint8_t SettingsRecord[SettingsRecordBytes];

// Reads "pre.dat" into the settings; creates it from the current settings
// when it is missing. Bytes a short file lacks keep the current settings.
// Damaged values never reach the game: a key map with an entry outside 1..8
// or without a button for action 1 (confirm) becomes the default map, a
// volume over 100 becomes 100 and a light mode other than 0 or 1 becomes 0.
// Every other byte is kept as read.
void ReadSettings();

// Writes the settings into the record and the record to "pre.dat" (whole,
// never half), then waits half a second. A failed write is shown on screen
// and the old file stays as it was.
void WriteSettings();

// True when every entry of the key map (1..8) is an action 1..8 and some
// button triggers action 1.
bool KeyMapUsable(const int* keyMap);
