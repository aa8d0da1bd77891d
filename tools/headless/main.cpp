// kagebashiri-headless: the game's real frame loop without a window, a sound
// device or pacing, driven by recorded pad input, for tests and debugging.
//
//   --frames N            run N frames, then exit 0
//   --input FILE          pad input: one line per run, "COUNT PADMASK [MX MY BUTTONS WHEEL]"
//   --seed N              seed of the random generator (default 1)
//   --scene N             start in scene N (after loading the sounds and
//                         resident images) instead of the start-up path; the
//                         save screen (9), the character select (7) and the
//                         briefing (12) start with their screen objects, as the
//                         title or a room's exit would make them
//   --screenshot FILE.png the back buffer after the last frame
//   --dump FILE.json      the shared game state after the last frame
//   --room AREA ROOM      start by loading that room (0-based) as the briefing would;
//                         a room that is not on the ship is refused
//   --heroine N           with --room or --cutscene: play as heroine N (0 or 1)
//   --room-file FILE      play FILE (a 3000-byte room image) in place of the room's own file
//   --stage SLOT          test-play editor stage slot SLOT (1..15) as the stage list's
//                         "プレイ" does; the run comes back to the stage list. A fresh
//                         home starts with the game's example stages
//   --home DIR            the folder of the files the game writes (settings, save
//                         slots, editor stages); without it a fresh empty folder is
//                         used and removed afterwards, so earlier runs and a
//                         player's own settings never change a run
//   --cutscene N          play cut-scene N: alone in the story scene, or with --room
//                         in that room from its first play frame
//   --data DIR            read the game's data (archives, font, loose files) from DIR
//                         instead of the runner's own folder
//   --hash-every N        print "frame F hash H" (H: 16 hex digits, a hash of all the
//                         state the dump shows) after every N-th frame, so that two
//                         runs that part can be compared line by line
//   --replay FILE         play a replay recorded in the game with F10 (its own seed,
//                         starting room, campaign and settings, then its pad input);
//                         without --frames, all of its frames
//   --help, -h            print the usage and exit 0
//
// The same arguments give the same files.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flow/character_select.h"
#include "flow/save_slots.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "story/cutscene.h"
#include "world/room_loader.h"
#include "world/stage_tables.h"
#include "tools/headless/input_script.h"
#include "tools/headless/replay_start.h"
#include "tools/headless/state_dump.h"

namespace {

struct Options {
    bool help = false;
    long frames = 0;
    std::string inputPath;
    uint32_t seed = 1;
    int scene = -1;
    std::string screenshotPath;
    std::string dumpPath;
    int area = -1, room = -1;
    int heroine = 0;
    std::string roomFile;
    int stage = 0;
    std::string home;
    std::string dataRoot;
    long hashEvery = 0;
    int cutscene = -1;
    std::string replayPath;
    bool framesGiven = false, seedGiven = false;
};

void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: kagebashiri-headless --frames N [--input FILE] [--seed N] [--scene N]\n"
                 "                            [--screenshot FILE.png] [--dump FILE.json]\n"
                 "                            [--room AREA ROOM [--heroine N]] [--room-file FILE]\n"
                 "                            [--stage SLOT]\n"
                 "                            [--home DIR] [--data DIR] [--hash-every N] [--cutscene N] [--help]\n"
                 "       kagebashiri-headless --replay FILE [--frames N] [--hash-every N] [--screenshot FILE.png]\n"
                 "                            [--dump FILE.json] [--home DIR] [--data DIR]\n");
}

// The whole usage, for --help: what each option does.
void Help() {
    Usage(stdout);
    std::printf(
        "\n"
        "Plays the game's frame loop without a window, a sound device or pacing.\n"
        "\n"
        "  --frames N             run N frames, then exit\n"
        "  --input FILE           pad input, one line per run: COUNT PADMASK [MX MY BUTTONS WHEEL]\n"
        "  --seed N               seed of the random generator (default 1)\n"
        "  --scene N              start in scene N instead of the start-up path\n"
        "  --screenshot FILE.png  write the screen after the last frame\n"
        "  --dump FILE.json       write the game state after the last frame\n"
        "  --room AREA ROOM       start by loading that room (both 0-based)\n"
        "  --heroine N            with --room or --cutscene: play as heroine N (0 or 1)\n"
        "  --room-file FILE       play FILE (a 3000-byte room image) in place of the room's own file\n"
        "  --stage SLOT           test-play editor stage slot SLOT (1..15) as the stage list's\n"
        "                         play entry does; a fresh home starts with the example stages\n"
        "  --home DIR             keep the files the game writes in DIR (default: a fresh\n"
        "                         folder, removed afterwards)\n"
        "  --data DIR             read the game's data (archives, font, loose files) from DIR\n"
        "  --hash-every N         print \"frame F hash H\" after every N-th frame (H: a hash of the\n"
        "                         state the dump shows), to find the first frame two runs differ\n"
        "  --cutscene N           play cut-scene N (0..16): alone in the story scene, or with\n"
        "                         --room in that room from its first play frame\n"
        "  --replay FILE          play a replay the game recorded (F10): its seed, starting room,\n"
        "                         campaign and settings, then its input; without --frames, all of it\n"
        "  --help, -h             print this and exit\n");
}

bool ParseLong(const char* text, long low, long high, long* value) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 0);
    if (end == text || *end != '\0' || v < low || v > high) return false;
    *value = v;
    return true;
}

// Paths given on the command line are taken from where the runner was
// started, before it moves into the game's folder.
std::string Absolute(const char* path) {
    std::error_code ec;
    auto p = std::filesystem::absolute(path, ec);
    return ec ? std::string(path) : p.string();
}

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            o->help = true;
            return true;
        }
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long n;
        if (!value) {
            std::fprintf(stderr, "%s needs a value\n", a.c_str());
            return false;
        }
        ++i;
        if (a == "--frames" && ParseLong(value, 0, LONG_MAX, &n)) {
            o->frames = n;
            o->framesGiven = true;
        } else if (a == "--input") {
            o->inputPath = Absolute(value);
        } else if (a == "--seed" && ParseLong(value, 0, 0xFFFFFFFFl, &n)) {
            o->seed = static_cast<uint32_t>(n);
            o->seedGiven = true;
        } else if (a == "--scene" && ParseLong(value, 0, 99, &n)) {
            o->scene = static_cast<int>(n);
        } else if (a == "--screenshot") {
            o->screenshotPath = Absolute(value);
        } else if (a == "--dump") {
            o->dumpPath = Absolute(value);
        } else if (a == "--room" && ParseLong(value, 0, 7, &n)) {
            o->area = static_cast<int>(n);
            if (i + 1 >= argc || !ParseLong(argv[i + 1], 0, 255, &n)) {
                std::fprintf(stderr, "--room needs AREA and ROOM\n");
                return false;
            }
            o->room = static_cast<int>(n);
            ++i;
            if (!RoomOnShip(o->area, o->room)) {
                std::fprintf(stderr, "--room %d %d: no such room on the ship\n", o->area, o->room);
                return false;
            }
        } else if (a == "--heroine" && ParseLong(value, 0, 1, &n)) {
            o->heroine = static_cast<int>(n);
        } else if (a == "--room-file") {
            o->roomFile = Absolute(value);
        } else if (a == "--stage" && ParseLong(value, 1, 15, &n)) {
            o->stage = static_cast<int>(n);
        } else if (a == "--home") {
            o->home = Absolute(value);
        } else if (a == "--cutscene" && ParseLong(value, 0, 16, &n)) {
            o->cutscene = static_cast<int>(n);
        } else if (a == "--data") {
            o->dataRoot = Absolute(value);
        } else if (a == "--replay") {
            o->replayPath = Absolute(value);
        } else if (a == "--hash-every" && ParseLong(value, 1, LONG_MAX, &n)) {
            o->hashEvery = n;
        } else {
            std::fprintf(stderr, "unknown option or bad value: %s %s\n", a.c_str(), value);
            return false;
        }
    }
    // A replay brings its own start, seed and input.
    if (!o->replayPath.empty() && (!o->inputPath.empty() || o->seedGiven || o->scene >= 0 || o->room >= 0 ||
                                   !o->roomFile.empty() || o->stage > 0 || o->cutscene >= 0)) {
        std::fprintf(stderr, "--replay cannot go with --input, --seed, --scene, --room, --room-file, --stage or --cutscene\n");
        return false;
    }
    return true;
}

// Reads the game's data from its own folder and keeps what it writes in the
// home folder (a temporary one unless given). Returns false when the home
// folder cannot be made.
bool EnterHome(const Options& o, std::string* temporaryHome) {
    ChangeToExecutableDirectory();
    std::error_code ec;
    SetDataRoot(o.dataRoot.empty() ? std::filesystem::current_path(ec).string().c_str() : o.dataRoot.c_str());
    std::string home = o.home;
    if (home.empty()) {
        char pattern[] = "/tmp/kagebashiri-home-XXXXXX";
        if (!mkdtemp(pattern)) return false;
        home = *temporaryHome = pattern;
    }
    std::filesystem::create_directories(home + "/data", ec);
    std::filesystem::create_directories(home + "/stage", ec);
    // A fresh home holds the example stages, as the game's folder does on a first start.
    if (o.stage > 0 && !temporaryHome->empty())
        std::filesystem::copy("stage", home + "/stage",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing, ec);
    ec.clear();
    std::filesystem::current_path(home, ec);
    return !ec;
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        Usage(stderr);
        return 2;
    }
    if (options.help) {
        Help();
        return 0;
    }
    std::vector<InputRun> input;
    if (!options.inputPath.empty()) {
        std::string error;
        if (!ReadInputScript(options.inputPath, &input, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }

    ReplayStart replayStart;
    if (!options.replayPath.empty()) {
        std::string error;
        if (!ReadReplayFile(options.replayPath, &replayStart, &input, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        if (!options.framesGiven) options.frames = InputFrameCount(input);
    }

    std::string temporaryHome;
    if (!EnterHome(options, &temporaryHome)) {
        std::fprintf(stderr, "cannot make the home folder\n");
        return 1;
    }
    PlatformUseHeadless(1);
    SeedRandom(options.seed);
    if (StartUp() == -1) {
        std::fprintf(stderr, "the platform could not start\n");
        return 1;
    }
    SeedRandom(options.seed);
    if (!options.roomFile.empty()) SetRoomFileOverride(options.roomFile);
    bool inRoom = options.room >= 0 || !options.roomFile.empty();
    int pendingCutscene = inRoom ? options.cutscene : -1;
    if (inRoom) {
        StartInRoom(options.area, options.room, options.heroine);
    } else if (options.cutscene >= 0) {
        StartInCutscene(options.cutscene, options.heroine);
    } else if (options.stage > 0) {
        if (!StartStageTestPlay(options.stage))
            std::fprintf(stderr, "stage slot %d could not be loaded; the stage list is shown\n", options.stage);
    } else if (options.scene >= 0) {
        StartInScene(options.scene);
    } else if (!options.replayPath.empty()) {
        StartReplay(replayStart);
    }

    long frame = 0;
    InputPlayhead playhead;
    while (frame < options.frames) {
        if (pendingCutscene >= 0 && SceneState == ScenePlay && SceneInitDone == 1) {
            StartCutscene(new Cutscene(pendingCutscene));
            pendingCutscene = -1;
        }
        const bool ran = options.replayPath.empty() ? PlayReplayFrame(InputForFrame(input, frame))
                                                    : PlayRecordedFrame(NextFrameInput(input, &playhead));
        if (!ran) break;
        ++frame;
        if (options.hashEvery > 0 && frame % options.hashEvery == 0)
            std::printf("frame %ld hash %016llx\n", frame, static_cast<unsigned long long>(StateHash(frame)));
    }

    int result = 0;
    if (!options.screenshotPath.empty() && SaveScreenshot(options.screenshotPath.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s\n", options.screenshotPath.c_str());
        result = 1;
    }
    if (!options.dumpPath.empty() && !WriteFile(options.dumpPath, DumpGameState(frame))) {
        std::fprintf(stderr, "cannot write %s\n", options.dumpPath.c_str());
        result = 1;
    }
    Teardown();
    if (!temporaryHome.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(temporaryHome, ec);
    }
    return result;
}
