// Recorded pad input for the headless runner.
//
// One line per run of frames: "COUNT PADMASK [MX MY BUTTONS WHEEL]", numbers
// in decimal or 0x hex. The pad mask (and the mouse, when given) is held for
// COUNT frames; the wheel notches are delivered on the first frame of the run.
// '#' starts a comment. After the last line nothing is held.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct InputRun {
    int frames = 0;
    uint32_t pad = 0;
    int mouseX = 0, mouseY = 0, mouseButtons = 0, wheel = 0;
};

struct FrameInput {
    uint32_t pad = 0;
    int mouseX = 0, mouseY = 0, mouseButtons = 0, wheel = 0;
};

// Parses an input script. Returns false with "file:line: message" in error.
bool ReadInputScript(const std::string& path, std::vector<InputRun>* runs, std::string* error);
bool ParseInputScript(const std::string& text, const std::string& name, std::vector<InputRun>* runs,
                      std::string* error);

// The input of frame (0-based) under the script: the run that covers it, or
// nothing held (and the mouse where the last run left it) beyond the end.
FrameInput InputForFrame(const std::vector<InputRun>& runs, long frame);

// Walks the runs frame after frame, for long inputs (a replay of an hour is
// some 200000 frames): each step costs the same, however far it has come.
struct InputPlayhead {
    size_t run = 0;
    long frameInRun = 0;
    int mouseX = 0, mouseY = 0;
};

// The input of the next frame, the same as InputForFrame gives it.
FrameInput NextFrameInput(const std::vector<InputRun>& runs, InputPlayhead* head);

// The frames all the runs cover.
long InputFrameCount(const std::vector<InputRun>& runs);
