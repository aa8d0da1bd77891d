// Progress records: the committed copy a save slot holds and the live copy of
// the room attempt in play, and moving data between them and the campaign.
#pragma once

// Packs the live inventory and counters into LiveProgress and commits it over
// SavedProgress (leaving a room through an exit door).
void CommitProgress();
