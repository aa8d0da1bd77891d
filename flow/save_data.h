// Progress records: the committed copy a save slot holds and the live copy of
// the room attempt in play, and moving data between them, the campaign and the
// slot files. The record's layout is in shell/save_record.h.
#pragma once

#include <cstdint>

// Packs the live inventory and counters into LiveProgress and commits it over
// SavedProgress (leaving a room through an exit door). Ammunition is not
// packed here: it reaches the record at the next WriteSaveData.
void CommitProgress();

// A restart: full hit points, the committed progress over the live copy, and
// the inventory as it was committed.
void RestoreCheckpoint();

// Packs the campaign into SavedProgress (valid mark, hit points, where she
// stands, heroine, difficulty, inventory, counters, the date) and, when write
// is set, writes the 512 bytes to the slot file at path (through a temporary
// file, so a failed write keeps the old slot) and waits half a second.
void WriteSaveData(const char* path, int write);

// Reads the slot file at path into SavedProgress and unpacks it into the
// campaign; a missing file is created from the current campaign instead. A
// short file reads as zeros past its end. Values that would index a table
// (where she stands, the room, the ammunition type, the gadget) fall back to
// the start of the game when out of range; the record keeps its bytes as read.
void ReadSaveData(const char* path);

// The path of save slot 1..3: "data/save1.dat".
const char* SaveSlotPath(int slot);

// Writes a slot file (or any of its bytes: a deleted slot is shorter) in place
// of the old one, never leaving it half written. A slot that cannot be written
// keeps its old file and says so in a line at the foot of the screen; false
// then.
bool WriteSlotFile(const char* path, const uint8_t* bytes, int size);
