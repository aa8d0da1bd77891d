// kage-timedemo: the heaviest frames the game can make, played headless from
// recorded input without pacing, timed frame by frame.
//
// The room is made here: three by three screens, every one of its 2700 cells
// a block (decorations over solid floors and walls), thirty lights, no
// lighting (darkness), the heroine wearing the goggles. Every frame the
// enemy, shot, effect and debris pools are topped up to full; on frame
// AlertFrame a soldier raises the alert (warning music starts), and for the
// last frames the pause menu's veil lies over play. Each frame runs through
// the real frame loop (RunFrame), as in play.
//
//   kage-timedemo [--frames N] [--warmup N] [--callgrind]
//
// Prints the median and worst frame time and their share of the 17 ms frame
// budget, then the longest frame of a room load with the area's pictures
// not yet decoded and with them decoded already. With --callgrind (under valgrind --tool=callgrind
// --collect-atstart=no) each frame is collected as its own dump, so
// timedemo_callgrind.sh can report instructions per frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "enemies/shots.h"
#include "platform/platform.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "shell/scene_table.h"
#include "world/room_loader.h"

namespace {

constexpr int Columns = 60, Rows = 45;
constexpr int AlertFrame = 40;      // counted from the first measured frame
constexpr int PauseFrames = 30;     // the last frames: the pause veil over play

struct Options {
    int frames = 240;
    int warmup = 60;
    bool callgrind = false;
};

// Cell values of the stress room.
constexpr int StartCell = 95;
constexpr int FloorCell = 25;
constexpr int WallCell = 27;
constexpr int LadderCell = 65;
constexpr int LampCell = 193;

std::vector<uint8_t> StressRoomImage() {
    std::vector<uint8_t> image(3000, 0);
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            int cell = 100 + (column + row) % 16;           // decorations behind everything
            if (row % 15 == 14) cell = FloorCell;            // each screen's floor
            else if (row % 15 == 9 && column % 7 < 3) cell = 30 + column % 5;   // shelves
            else if (column % 20 == 0) cell = WallCell;
            else if (column % 20 == 10 && row % 15 >= 10) cell = LadderCell;
            else if (row % 15 == 1 && column % 6 == 3) cell = LampCell;          // thirty lights
            image[size_t(row) * Columns + column] = uint8_t(cell);
        }
    }
    image[size_t(13) * Columns + 5] = StartCell;             // she starts on the top-left floor
    image[2920] = 3;   // width in screens
    image[2921] = 3;   // height in screens
    image[2925] = 0;   // not lit: darkness
    image[2926] = 1;   // reinforcements: soldiers
    return image;
}

// Fills every free enemy, shot, effect and debris slot near the heroine's
// screen (world coordinates), so that all of them are updated and drawn.
void TopUpPools(int frame) {
    const int left = ScrollX, top = -ScrollY;
    for (int slot = 0; slot < EnemyPoolSize; ++slot) {
        const int kind = 1 + slot % 18;
        SpawnEnemy(kind, left / 40 + 1 + (slot * 7) % 18, top / 40 + 2 + (slot % 4) * 3, slot % 3, slot % 2,
                   0, 0, 0, 0, 0, 0);
    }
    static const int shotKinds[] = {21, 23, 29, 30, 36, 24, 25, 37, 28, 31};
    for (int i = 0; i < ShotPoolSize; ++i) {
        const int kind = shotKinds[(i + frame) % 10];
        SpawnShot(kind, left + 40 + (i * 53 + frame * 3) % 720, top + 60 + (i * 37) % 420, (i * 36) % 360, 2, 0, 0);
    }
    for (int i = 0; i < EffectPoolSize; ++i) {
        static const int effectKinds[] = {0, 1, 2, 3, 4, 5, 6, 10, 11, 12};
        SpawnEffect(effectKinds[(i + frame) % 10], 4, left + 20 + (i * 61) % 760, top + 40 + (i * 47) % 520,
                    (i % 5) - 2, 1 + i % 3);
    }
    for (int i = 0; i < DebrisPoolSize; ++i)
        SpawnDebris(i % 5, left + 30 + (i * 71) % 740, top + 50 + (i * 29) % 480);
}

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--callgrind") {
            o->callgrind = true;
        } else if ((a == "--frames" || a == "--warmup") && i + 1 < argc) {
            const int n = std::atoi(argv[++i]);
            if (n < 1) return false;
            (a == "--frames" ? o->frames : o->warmup) = n;
        } else {
            return false;
        }
    }
    return true;
}

// Loads a room as the briefing sends her there and plays its loading frames
// and the first play frame (which loads the room's pictures); returns the
// longest of those frames in milliseconds.
double LoadRoomFrames(int area, int room, bool callgrind, const char* label) {
    SetRoomFileOverride("");
    AreaNo = uint8_t(area);
    RoomNo = uint8_t(room);
    MissionArea = uint8_t(area);
    ArrivalDoor = 0;
    SceneState = SceneStageLoading;
    SceneInitDone = 0;
    SetInjectedInput(0, 0, 0, 0, 0);
    double longest = 0;
    if (callgrind) CALLGRIND_START_INSTRUMENTATION;
    for (int frame = 0; frame < 20 && !(SceneState == ScenePlay && SceneInitDone != 0); ++frame) {
        const auto start = std::chrono::steady_clock::now();
        RunFrame();
        const auto end = std::chrono::steady_clock::now();
        AdvanceVirtualClock(FrameMilliseconds);
        longest = std::max(longest, std::chrono::duration<double, std::milli>(end - start).count());
    }
    if (callgrind) {
        CALLGRIND_STOP_INSTRUMENTATION;
        CALLGRIND_DUMP_STATS_AT(label);
    }
    return longest;
}

// Page faults of this process so far (minor and major): memory touched for
// the first time shows up here, not in instruction counts.
long PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        std::fprintf(stderr, "usage: kage-timedemo [--frames N] [--warmup N] [--callgrind]\n");
        return 2;
    }
    // The game's data from the folder of the game beside this program's
    // build; what it writes into a scratch folder.
    ChangeToExecutableDirectory();
    std::error_code ec;
    const std::filesystem::path gameDir = std::filesystem::current_path(ec).parent_path() / "game";
    SetDataRoot(gameDir.string().c_str());
    char home[] = "/tmp/kage-timedemo-XXXXXX";
    if (!mkdtemp(home)) return 1;
    std::filesystem::create_directories(std::string(home) + "/data", ec);
    std::filesystem::current_path(home, ec);
    const std::string roomPath = std::string(home) + "/stress.room";
    {
        const std::vector<uint8_t> room = StressRoomImage();
        FILE* f = std::fopen(roomPath.c_str(), "wb");
        if (!f || std::fwrite(room.data(), 1, room.size(), f) != room.size()) return 1;
        std::fclose(f);
    }

    PlatformUseHeadless(1);
    SeedRandom(1);
    if (StartUp() == -1) return 1;
    SeedRandom(1);
    SetRoomFileOverride(roomPath);
    Heroine = 0;
    Costume = 0;
    NewCampaign();
    AssetLoadingScene(0);
    LoadHeroineSheets();
    AreaNo = RoomNo = MissionArea = 0;
    ArrivalDoor = 0;
    SceneState = SceneStageLoading;
    SceneInitDone = 0;

    std::vector<double> milliseconds;
    std::vector<long> faults;
    const int total = options.warmup + options.frames;
    for (int frame = 0; frame < total; ++frame) {
        const int measured = frame - options.warmup;
        const bool paused = measured >= options.frames - PauseFrames;
        // The pause key is pressed once; the menu then stays open.
        SetInjectedInput(paused && measured == options.frames - PauseFrames ? uint32_t{PadS} : 0u, 0, 0, 0, 0);
        if (SceneState == ScenePlay) {
            PlayerHP = PlayerMaxHP;
            GadgetCounts[GadgetGoggles] = 99;
            EquippedGadget = GadgetGoggles;
            if (!paused) TopUpPools(frame);
        }
        if (options.callgrind && measured >= 0) CALLGRIND_START_INSTRUMENTATION;
        const long faultsBefore = PageFaults();
        const auto start = std::chrono::steady_clock::now();
        // The soldier's call (and the warning music it starts) counts to its frame.
        if (SceneState == ScenePlay && measured == AlertFrame) RaiseAlert(0, 0);
        RunFrame();
        const auto end = std::chrono::steady_clock::now();
        if (options.callgrind && measured >= 0) {
            CALLGRIND_STOP_INSTRUMENTATION;
            CALLGRIND_DUMP_STATS_AT(("frame " + std::to_string(measured)).c_str());
        }
        AdvanceVirtualClock(FrameMilliseconds);
        if (measured >= 0) {
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            faults.push_back(PageFaults() - faultsBefore);
        }
    }

    const bool played = SceneState == ScenePlay && AlertTimer > 0 && Paused;
    const double median = Percentile(milliseconds, 0.5), worst = Percentile(milliseconds, 1.0);
    const size_t worstFrame = size_t(std::max_element(milliseconds.begin(), milliseconds.end()) - milliseconds.begin());
    std::printf("frames %zu  median %.3f ms (%.1f%% of 17 ms)  worst %.3f ms (%.1f%% of 17 ms, frame %zu%s)\n",
                milliseconds.size(), median, median / 17.0 * 100.0, worst, worst / 17.0 * 100.0, worstFrame,
                worstFrame == size_t(AlertFrame) ? ", the alert" : "");
    // A run shorter than the alert's frame has no alert frame to show.
    const double alert = milliseconds.size() > size_t(AlertFrame) ? milliseconds[AlertFrame] : 0.0;
    std::printf("alert frame %.3f ms  p99 %.3f ms\n", alert, Percentile(milliseconds, 0.99));
    const size_t firstPaused = milliseconds.size() - std::min(milliseconds.size(), size_t(PauseFrames));
    std::printf("first pause frame %.3f ms (frame %zu)  page faults: worst frame %ld  first pause frame %ld  "
                "most in a frame %ld\n",
                milliseconds[firstPaused], firstPaused, faults[worstFrame], faults[firstPaused],
                *std::max_element(faults.begin(), faults.end()));
    if (!played) std::printf("warning: the demo did not reach play with the alert and the pause menu\n");

    // Room loads: a room of an area not seen yet (its sheets decoded now),
    // then the same room again (a restart: every picture already decoded).
    const double cold = LoadRoomFrames(3, 0, options.callgrind, "room load cold");
    const double warm = LoadRoomFrames(3, 0, options.callgrind, "room load warm");
    if (SceneState != ScenePlay) std::printf("warning: the room loads did not reach play\n");
    std::printf("room load, longest frame: new area %.2f ms (goal 60 ms)  same area again %.2f ms (goal 17 ms)\n",
                cold, warm);
    Teardown();
    std::filesystem::remove_all(home, ec);
    return played ? 0 : 1;
}
