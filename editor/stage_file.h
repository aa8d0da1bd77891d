// Stage files: the editor's stages in the 3000-byte room layout, one file per
// slot 1..15 in the folder "stage" beside the program, with the stage's name
// and starting ammunition in bytes room files leave unused.
#pragma once

#include <cstdint>

class StageEditor;

// "stage/01.stg" .. "stage/09.stg" for slots 1..9, "stage/10.stg" .. "stage/15.stg" after.
const char* StageFilePath(int slot);

// Reads the slot's stage into the editor and the map and opens the editing
// screen. Returns -1, changing nothing, when the file cannot be read or is
// too short to be a stage (a line on screen says which); values out of range
// are brought into range, and a line on screen says so.
int LoadStage(StageEditor& editor, int slot);

// Builds the stage's image in RoomImage and writes it to the slot's file
// through a temporary file in the same folder, so a failed write never
// damages the old stage. Returns false (and puts the failure on screen) when
// the file could not be written. Waits half a second either way.
bool SaveStage(StageEditor& editor, int slot);

// The stage image of the editor's state: every cell's and enemy field's low
// byte, lit flag 0 for a dark stage, the name's 50 bytes, the ammunition
// counts, zero in every reserved byte.
void EncodeStageImage(const StageEditor& editor, uint8_t image[]);

// Fills the editor and the map from a stage image of `bytes` bytes. Returns
// -1 when it is shorter than a stage file (nothing changes), 1 when some value
// was out of range and was brought into range, 0 when it was whole.
int DecodeStageImage(StageEditor& editor, const uint8_t image[], int bytes);

// The name and presence of every slot, for the stage list.
void ReadStageNames(StageEditor& editor);
