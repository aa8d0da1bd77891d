// The replay key: F10 records the pad input of play into a replay file
// (replay-YYYYmmdd-HHMMSS.kgr, shell/replay_file.h) in the folder of the
// saves, for the headless runner to play back exactly.
//
// A recording begins where the game can begin it again: the first press waits
// for the next room to be loaded (a new game's first room, the room the
// briefing sends her to, a restart after the continue screen), restarts the
// random generator there with a new seed and writes the header; every frame
// after that adds its pad word. A second press stops (or, while still waiting,
// cancels). Ending the game while recording keeps what was recorded. Rooms of
// the stage editor's test play are not recorded.
#pragma once

#include <cstdint>

// At the top of a frame, before the pad is read: takes F10 presses and starts
// the recording when the awaited room load has come.
void HandleReplayKey();

// After the frame loop read the pad: adds this frame's pad word while recording.
void RecordReplayPad(uint32_t pad);

// Draws the note of the last press while it lasts, and a mark while recording.
// The frame loop calls it after everything else is drawn.
void DrawReplayNote();

// Writes out and closes a recording still running (the game is ending).
void FinishReplayRecording();

// The note now shown ("" when none is), in Shift-JIS like the game's texts.
const char* ReplayNote();

// True from the start of a recording until it is stopped.
bool ReplayRecording();
