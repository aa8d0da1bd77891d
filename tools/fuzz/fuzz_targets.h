// The fuzz targets under the names the regression replay links them by: in a
// build without libFuzzer each target's entry point is compiled under one of
// these names, so one program can run the inputs of every target.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {
int FuzzArchiveInput(const uint8_t* data, size_t size);
int FuzzEventScriptInput(const uint8_t* data, size_t size);
int FuzzInputScriptInput(const uint8_t* data, size_t size);
int FuzzPictureInput(const uint8_t* data, size_t size);
int FuzzReplayFileInput(const uint8_t* data, size_t size);
int FuzzRoomInput(const uint8_t* data, size_t size);
int FuzzSaveSlotInput(const uint8_t* data, size_t size);
int FuzzSettingsInput(const uint8_t* data, size_t size);
int FuzzStageFileInput(const uint8_t* data, size_t size);
int FuzzStageTablesInput(const uint8_t* data, size_t size);
}
