// Replay files (.kgr), as the headless runner's --replay reads them: the
// header and the input lines. A refused file must say which file, which line
// and why; an accepted one must read back the same when the game writes its
// header out again, and is started as recorded (the campaign, the settings,
// the room it names) and played for a few frames.
#include "tools/fuzz/fuzz_entry.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/replay_file.h"
#include "shell/scene_numbers.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/headless/input_script.h"
#include "tools/headless/replay_start.h"

namespace {

constexpr const char* ReplayName = "fuzz.kgr";

// "fuzz.kgr:LINE: REASON", with LINE one of the file's lines (0 for an
// empty file, which has none).
bool NamesFileLineAndReason(const std::string& error, const uint8_t* data, size_t size) {
    const std::string prefix = std::string(ReplayName) + ":";
    if (error.compare(0, prefix.size(), prefix) != 0) return false;
    size_t at = prefix.size();
    long line = 0;
    while (at < error.size() && std::isdigit(static_cast<unsigned char>(error[at])) && line < 100000000)
        line = line * 10 + (error[at++] - '0');
    long lines = 1;
    for (size_t i = 0; i < size; ++i) lines += data[i] == '\n';
    const long first = size == 0 ? 0 : 1;
    return at > prefix.size() && line >= first && line <= lines && error.compare(at, 2, ": ") == 0 &&
           error.size() > at + 2;
}

}  // namespace

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartGameOnce();
    fuzz::WriteHomeFile(ReplayName, data, size);
    ReplayStart start;
    std::vector<InputRun> runs;
    std::string error;
    const bool accepted = ReadReplayFile(ReplayName, &start, &runs, &error);
    fuzz::RemoveHomeFile(ReplayName);
    if (!accepted) {
        if (!NamesFileLineAndReason(error, data, size)) __builtin_trap();
        return 0;
    }
    // What the game writes of an accepted start, it reads back unchanged.
    const std::string header = ReplayHeaderText(start);
    ReplayStart again;
    std::string ignored;
    if (!ParseReplayText(header, ReplayName, &again, &ignored, &error) || ReplayHeaderText(again) != header)
        __builtin_trap();

    // As the runner starts a replay, less the sounds and resident pictures,
    // which stay loaded from the process's start.
    fuzz::ResetGame(SceneStageLoading);
    ApplyReplayStart(start);
    SeedRandom(start.seed);
    InputPlayhead playhead;
    for (int frame = 0; frame < 8; ++frame)
        if (!PlayRecordedFrame(NextFrameInput(runs, &playhead))) break;
    return 0;
}
