// How a recorded run begins and advances, shared by the headless runner and
// the tests that replay recorded input in-process: the same start, the same
// frame step, so both reach the same state on the same frame.
#pragma once

#include <string>
#include <vector>

#include "shell/replay_file.h"
#include "tools/headless/input_script.h"

// As the briefing sends her off: a fresh campaign for the heroine (0 or 1),
// the room chosen (0-based area and room), then the stage-loading scene.
void StartInRoom(int area, int room, int heroine);

// A fresh campaign for the heroine (0 or 1) watching cut-scene `kind` in the
// story scene, as a new game's opening would start it.
void StartInCutscene(int kind, int heroine);

// As the stage list's "プレイ" on the slot (1..15): the sounds and resident
// images, the stage list's editor, then the slot's stage loaded and its test
// play started. False when the stage does not load (the list stays).
bool StartStageTestPlay(int slot);

// Loads the sounds and resident images, then enters the scene.
void StartInScene(int scene);

// One frame of a replay: the recorded input is applied, and unless the
// window is closed, Esc is held or the game asked to quit, the frame runs and
// 17 virtual milliseconds pass. Returns false when the frame did not run.
bool PlayReplayFrame(const FrameInput& input);

// Reads a replay file the game recorded (F10): its header into start and its
// pad input into runs. False with "file:line: message" in error.
bool ReadReplayFile(const std::string& path, ReplayStart* start, std::vector<InputRun>* runs, std::string* error);

// The sounds and resident images, then the recording's campaign, settings and
// scene, and its seed last, as the game had them on the recording's first frame.
void StartReplay(const ReplayStart& start);

// One frame of a replay file: as PlayReplayFrame, with the briefing map's
// scroll keys taken from the bits above the pad's.
bool PlayRecordedFrame(const FrameInput& input);
