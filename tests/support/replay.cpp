/*
 * Plays recorded pad input through the real frame loop in-process, keeping one shared ReplayState
 * for the current run. StartReplay must come first: it resets that state, compiles the fixture
 * room if one is named, reads the input script, starts the game, enters a fresh or copied home
 * folder and seeds the run. PlayReplayTo then runs frame by frame until the target frame or until
 * a frame fails to run. The dump readers search the runner's dump text by key.
 */
#include "tests/support/replay.h"

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <system_error>

#include "platform/platform.h"
#include "shell/frame_loop.h"
#include "tests/support/game_harness.h"
#include "tests/support/temp_path.h"
#include "tools/headless/input_script.h"
#include "tools/headless/replay_start.h"
#include "tools/headless/state_dump.h"
#include "world/room_loader.h"

namespace harness {
namespace {

// Shared by every function here, so only one replay runs at a time.
struct ReplayState {
    std::vector<InputRun> input;
    long frame = 0;
    bool stopped = false;   // a frame did not run: the loop has ended
    int starts = 0;         // numbers the home folders
    std::string home;       // the folder the run plays in
};
ReplayState Current;

// Compiles the fixture room with the room compiler; the image's path, or
// empty when it does not compile.
std::string CompileFixtureRoom(const std::string& name) {
    std::string image = TempPath("replay_" + name + ".img");
    std::string command = std::string(KAGE_TOOLS_DIR) + "/roomc --room " + KAGE_SOURCE_DIR + "/tests/fixtures/" +
                          name + ".room --to " + image + " > /dev/null 2>&1";
    return std::system(command.c_str()) == 0 ? image : "";
}

// Like the runner, each run keeps what the game writes in a folder of its own.
bool EnterHome(const std::string& earlier) {
    std::string home = TempPath("replay_home_" + std::to_string(++Current.starts));
    std::error_code ec;
    // Clears the folder first so the recursive copy lands in an empty target; any copy error gives
    // false.
    std::filesystem::remove_all(home, ec);
    if (!earlier.empty()) {
        std::filesystem::copy(earlier, home, std::filesystem::copy_options::recursive, ec);
        if (ec) return false;
    }
    std::filesystem::create_directories(home + "/data", ec);
    std::filesystem::create_directories(home + "/stage", ec);
    std::filesystem::current_path(home, ec);
    Current.home = home;
    return !ec;
}

}  // namespace

bool StartReplay(const ReplaySetup& setup) {
    // Keeps the start count across resets so each run's home folder gets a new number; the third
    // start plays in replay_home_3.
    Current = ReplayState{{}, 0, false, Current.starts, {}};
    std::string image;
    // A room is compiled only when one is named, and a failed compile returns false before the
    // game starts.
    if (!setup.room.empty() && (image = CompileFixtureRoom(setup.room)).empty()) return false;
    if (!setup.input.empty()) {
        std::string error;
        std::string path = std::string(KAGE_SOURCE_DIR) + "/tests/replays/" + setup.input + ".input";
        if (!ReadInputScript(path, &Current.input, &error)) return false;
    }
    // EnterHome must follow StartGame, which moves the working folder back to the harness home.
    if (!StartGame(0) || !EnterHome(setup.home)) return false;
    StopMusic();
    if (StartUp() == -1) return false;
    SeedRandom(setup.seed);
    SetRoomFileOverride(image);
    if (!image.empty()) StartInRoom(0, 0, setup.heroine);
    return true;
}

std::string PlayWholeReplay(const std::string& input, const std::string& home) {
    ReplaySetup setup;
    setup.input = input;
    setup.home = home;
    if (!StartReplay(setup)) return "";
    PlayReplayTo(ReplayInputFrames());
    return Current.home;
}

void PlayReplayTo(long frame) {
    while (!Current.stopped && Current.frame < frame) {
        // A frame that does not run sets stopped, so later calls return at once without running
        // more frames.
        if (!PlayReplayFrame(InputForFrame(Current.input, Current.frame))) {
            Current.stopped = true;
            break;
        }
        ++Current.frame;
    }
}

long ReplayFrame() { return Current.frame; }

long ReplayInputFrames() {
    // Sums the runs' lengths; runs of 40, 1 and 59 frames give 100.
    long frames = 0;
    for (const InputRun& run : Current.input) frames += run.frames;
    return frames;
}

std::string ReplayHome() { return Current.home; }

std::string ReplayDump() { return DumpGameState(Current.frame); }

uint64_t ReplayHash() { return StateHash(Current.frame); }

std::string ReplayDumpAfter(long frame) {
    PlayReplayTo(frame);
    return ReplayDump();
}

bool DumpHas(const std::string& dump, const std::string& keyAndValue) {
    return dump.find("\"" + keyAndValue) != std::string::npos;
}

int DumpNumber(const std::string& dump, const std::string& key) {
    std::smatch m;
    // Matches the first `"key": number` in the dump, minus sign allowed.
    if (!std::regex_search(dump, m, std::regex("\"" + key + "\": (-?[0-9]+)"))) return -9999;
    return std::stoi(m[1]);
}

std::string DumpText(const std::string& dump, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex("\"" + key + "\": \"([^\"]*)\""))) return "";
    return m[1];
}

std::vector<int> DumpNumbers(const std::string& dump, const std::string& key) {
    std::vector<int> values;
    std::string opening = "\"" + key + "\": [";
    auto at = dump.find(opening);
    if (at == std::string::npos) return values;
    at += opening.size();
    // Reads only up to the first ']' after the opening, splitting the items on commas.
    std::istringstream in(dump.substr(at, dump.find(']', at) - at));
    std::string item;
    while (std::getline(in, item, ',')) values.push_back(std::stoi(item));
    return values;
}

}  // namespace harness
