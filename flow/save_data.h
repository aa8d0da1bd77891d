// Progress records: the committed copy a save slot holds and the live copy of
// the room attempt in play, and moving data between them and the campaign.
#pragma once

// Packs the live inventory and counters into LiveProgress and commits it over
// SavedProgress (leaving a room through an exit door).
void CommitProgress();

// A restart: full hit points, the committed progress over the live copy, and
// the inventory as it was committed.
void RestoreCheckpoint();

// Packs the campaign into SavedProgress (valid mark, hit points, where she
// stands, heroine, difficulty, inventory, counters, the date) and, when write
// is set, writes the 512 bytes to the slot file at path and waits half a second.
void WriteSaveData(const char* path, int write);
// The path of save slot 1..3: "data/save1.dat".
const char* SaveSlotPath(int slot);
