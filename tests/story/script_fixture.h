// Event scripts for tests: a script object whose lines are given in the test
// (UTF-8, as the story sources are written) instead of read from the data,
// started as the running script and played through the real frame loop.
#pragma once

#include <cstdio>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/scene_objects.h"
#include "story/event_script.h"
#include "tests/support/game_harness.h"

namespace story_test {

using Line = std::pair<const char*, const char*>;   // command, argument

inline EventScript* StartScript(int event, int mode, const std::vector<Line>& lines) {
    auto* s = new EventScript(event, mode);
    int n = 0;
    for (const Line& line : lines) {
        std::snprintf(s->command[n], ScriptCommandBytes, "%s", line.first);
        Utf8ToSjis(line.second, s->argument[n], ScriptArgumentBytes);
        ++n;
    }
    s->lineCount = static_cast<int16_t>(n);
    StartEventScript(s);
    return s;
}

// Runs frames until the running script is on `line` (or has ended); returns
// the frames it took, or -1 when it is not there after `limit` frames.
inline int FramesUntilLine(int line, int limit, uint32_t pad = 0) {
    for (int frames = 1; frames <= limit; ++frames) {
        harness::RunFrames(1, pad);
        if (!ActiveEventScript || ActiveEventScript->currentLine >= line) return frames;
    }
    return -1;
}

}  // namespace story_test
