// The settings file "pre.dat": one 50-byte record beside the program with the
// key map, the volumes, the light and window modes, auto-save and the unlock
// flags that outlive save slots.
#pragma once

#include <cstdint>

constexpr int SettingsRecordBytes = 50;
constexpr const char* SettingsFilePath = "pre.dat";

// The record as last read or written; the unlock bytes are read from here.
extern uint8_t SettingsRecord[SettingsRecordBytes];

// Reads "pre.dat" into the settings; creates it from the current settings when
// it is missing. A short file keeps the defaults for the bytes it lacks, and
// out-of-range values are brought back into range.
void ReadSettings();
// Writes the settings into the record and the record to "pre.dat", then waits
// half a second.
void WriteSettings();
