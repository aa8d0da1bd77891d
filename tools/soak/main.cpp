// kagebashiri-soak: plays the game headless from a cold start for a long run
// of frames with seeded random input, the way a player who presses anything
// would: menus, the save screen, the briefing, rooms, pause and its rings,
// game over and continue, the editor. It fails on a crash, on a scene that
// does not change for too long, and on memory that keeps growing.
//
//   --frames N          frames to play (default 216000: one hour at 60 frames a second)
//   --seed N            seed of the input and of the game (default 1)
//   --stuck-frames N    longest stay in one scene before the run fails (default 36000)
//   --memory-slack MB   how much more the second half may use than the first (default 96)
//   --help, -h          print this and exit
//
// When the game quits (the title's quit), it starts again at the title.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "platform/platform.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tools/soak/soak_input.h"

namespace {

struct Options {
    long frames = 216000;
    uint32_t seed = 1;
    long stuckFrames = 36000;
    long memorySlackMb = 96;
};

bool ParseLong(const char* text, long low, long high, long* value) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 0);
    if (!text || end == text || *end != '\0' || v < low || v > high) return false;
    *value = v;
    return true;
}

void Usage(FILE* out) {
    std::fprintf(out, "usage: kagebashiri-soak [--frames N] [--seed N] [--stuck-frames N] [--memory-slack MB]\n");
}

// 0 parsed, 1 help asked for, 2 bad arguments.
int ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") return 1;
        long n = 0;
        const char* value = i + 1 < argc ? argv[++i] : nullptr;
        if (!value) return 2;
        if (a == "--frames" && ParseLong(value, 1, LONG_MAX, &n)) o->frames = n;
        else if (a == "--seed" && ParseLong(value, 0, 0xFFFFFFFFl, &n)) o->seed = uint32_t(n);
        else if (a == "--stuck-frames" && ParseLong(value, 1, LONG_MAX, &n)) o->stuckFrames = n;
        else if (a == "--memory-slack" && ParseLong(value, 0, 1 << 20, &n)) o->memorySlackMb = n;
        else return 2;
    }
    return 0;
}

// Resident memory of the process in megabytes.
long ResidentMegabytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long pages = 0, resident = 0;
    int got = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return got == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    switch (ParseOptions(argc, argv, &o)) {
    case 1: Usage(stdout); return 0;
    case 2: Usage(stderr); return 2;
    default: break;
    }
    // Data from the game's own folder; what it writes goes to a scratch home.
    ChangeToExecutableDirectory();
    std::error_code ec;
    SetDataRoot(std::filesystem::current_path(ec).string().c_str());
    char pattern[] = "/tmp/kagebashiri-soak-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const std::string home = pattern;
    std::filesystem::create_directories(home + "/data", ec);
    std::filesystem::create_directories(home + "/stage", ec);
    std::filesystem::current_path(home, ec);

    PlatformUseHeadless(1);
    SeedRandom(o.seed);
    if (StartUp() == -1) {
        std::fprintf(stderr, "soak: the platform could not start\n");
        return 1;
    }
    SoakInput input(o.seed);
    std::set<int> scenesSeen;
    int lastScene = -1;
    long sceneSince = 0, restarts = 0, firstHalfPeak = 0, secondHalfPeak = 0;
    const long warmUp = o.frames / 10;   // sheets and sounds of the first screens settle
    int result = 0;
    long played = 0;
    for (long frame = 0; frame < o.frames; ++frame, played = frame) {
        if (!FrameLoopShouldRun()) {
            // The title's quit: start again as a player would.
            ++restarts;
            QuitRequested = 0;
            ResetAll();
            SceneState = SceneTitle;
            SceneInitDone = 0;
        }
        const SoakFrame in = input.Next(SceneState);
        SetInjectedInput(in.pad, in.mouseX, in.mouseY, in.mouseButtons, in.wheel);
        SetInjectedKey(KeyEscape, 0);
        RunFrame();
        AdvanceVirtualClock(FrameMilliseconds);

        scenesSeen.insert(SceneState);
        if (SceneState != lastScene) {
            lastScene = SceneState;
            sceneSince = frame;
        } else if (frame - sceneSince > o.stuckFrames) {
            std::fprintf(stderr, "soak: stuck in scene %d for %ld frames (from frame %ld)\n", lastScene,
                         frame - sceneSince, sceneSince);
            result = 1;
            break;
        }
        if (frame % 600 == 0 && frame >= warmUp) {
            long rss = ResidentMegabytes();
            long& peak = frame < (warmUp + o.frames) / 2 ? firstHalfPeak : secondHalfPeak;
            if (rss > peak) peak = rss;
        }
    }
    if (result == 0 && secondHalfPeak > firstHalfPeak + o.memorySlackMb) {
        std::fprintf(stderr, "soak: memory grew from %ld MB to %ld MB between the halves of the run\n", firstHalfPeak,
                     secondHalfPeak);
        result = 1;
    }
    std::string scenes;
    for (int s : scenesSeen) scenes += (scenes.empty() ? "" : " ") + std::to_string(s);
    std::printf("soak: %ld frames (%.1f minutes of play), seed %u, restarts %ld, scenes %s, memory %ld MB then %ld MB\n",
                played, played / 3600.0, o.seed, restarts, scenes.c_str(), firstHalfPeak, secondHalfPeak);
    Teardown();
    std::filesystem::remove_all(home, ec);
    return result;
}
