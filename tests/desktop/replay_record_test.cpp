// F10 in the real frame loop: a room played with the key pressed is written
// to a replay file that the headless runner plays back to the same state on
// every frame; the key's notes say what happens; broken replay files are
// refused with the line at fault.
#include "platform/platform.h"
#include "flow/briefing.h"
#include "platform/services.h"
#include "shell/game_state.h"
#include "shell/replay_file.h"
#include "shell/replay_record.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "tests/support/game_harness.h"
#include "tools/headless/replay_start.h"
#include "tools/headless/state_dump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int UsageF10 = 67;   // USB HID keyboard usage of F10

void PressF10() {
    platform_internal::InputKeyEvent(UsageF10, true);
    platform_internal::InputKeyEvent(UsageF10, false);
}

std::vector<std::string> ReplayFiles() {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(".", ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("replay-", 0) == 0 && e.path().extension() == ".kgr")
            files.push_back(std::filesystem::absolute(e.path()).string());
    }
    return files;
}

void RemoveReplays() {
    std::error_code ec;
    for (const std::string& f : ReplayFiles()) std::filesystem::remove(f, ec);
}

std::string Sjis(const char* utf8) {
    char out[256];
    return Utf8ToSjis(utf8, out, sizeof out) < 0 ? "" : out;
}

bool NoteStartsWith(const char* utf8) {
    const std::string want = Sjis(utf8);
    return std::strncmp(ReplayNote(), want.c_str(), want.size()) == 0;
}

// The runner's "frame F hash H" lines for a replay file.
std::vector<std::string> RunnerHashes(const std::string& replay) {
    std::vector<std::string> lines;
    const std::string command =
        std::string(KAGE_GAME_DIR) + "/kagebashiri-headless --replay '" + replay + "' --hash-every 1 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) lines.push_back(std::string(line, std::strcspn(line, "\n")));
    pclose(pipe);
    return lines;
}

std::string HashLine(long frame, uint64_t hash) {
    char line[64];
    std::snprintf(line, sizeof line, "frame %ld hash %016llx", frame, static_cast<unsigned long long>(hash));
    return line;
}

struct PadRun {
    int frames;
    uint32_t pad;
};

// Runs empty frames until the briefing's page answers the keys, and one more
// in which it sees them released.
void WaitForBriefing() {
    for (int i = 0; i < 60 && SceneInitDone != BriefingInteractive; ++i) harness::RunFrames(1);
    ASSERT_EQ(SceneInitDone, BriefingInteractive);
    harness::RunFrames(1);
}

TEST(ReplayRecord, ARoomRecordedInTheGamePlaysBackHeadlessToTheSameStateEveryFrame) {
    ASSERT_TRUE(harness::StartGame(SceneBriefing));
    RemoveReplays();
    // Settings and a campaign that change play: confirm and jump swapped,
    // hard difficulty, a wounded heroine; and a generator far from its start.
    std::swap(KeyMap[1], KeyMap[2]);
    const uint32_t confirm = PadX;
    DifficultyHard = 1;
    PlayerHP = 40;
    for (int i = 0; i < 37; ++i) Random(100);
    StartBriefing(new Briefing());
    harness::RunFrames(1);
    WaitForBriefing();
    harness::RunFrames(1, confirm);   // "ミッション選択"
    harness::RunFrames(1);
    WaitForBriefing();
    harness::RunFrames(1, PadRight);   // the stairwell
    harness::RunFrames(1);

    // F10 in the briefing waits for the room; the recording begins as it loads.
    PressF10();
    harness::RunFrames(1);
    EXPECT_TRUE(NoteStartsWith("次の部屋の始まりから録画します"));
    EXPECT_FALSE(ReplayRecording());
    harness::RunFrames(1, confirm);
    ASSERT_EQ(SceneState, SceneStageLoading);
    RoomNo = 0;   // the stern's first room, whose guards draw on the random generator
    harness::RunFrames(1);
    ASSERT_TRUE(ReplayRecording());
    EXPECT_TRUE(NoteStartsWith("録画を始めました：replay-"));
    std::vector<std::string> seen = {HashLine(1, StateHash(1))};

    // Run, jump (Z now), ready and fire (X now), grab, climb.
    const PadRun play[] = {{80, PadLeft},  {1, PadZ},     {30, PadLeft | PadZ}, {25, 0},    {15, PadX},
                           {50, PadRight}, {20, PadDown}, {40, PadLeft | PadC}, {60, PadUp}, {30, PadLeft}};
    for (const PadRun& run : play) {
        for (int f = 0; f < run.frames; ++f) {
            harness::RunFrames(1, run.pad);
            seen.push_back(HashLine(long(seen.size()) + 1, StateHash(long(seen.size()) + 1)));
        }
    }
    // The guards bring her down on hard: play, the game-over jingle and the
    // continue screen are all in the recording.
    ASSERT_EQ(SceneState, SceneContinue);

    PressF10();
    harness::RunFrames(1);
    EXPECT_FALSE(ReplayRecording());
    EXPECT_TRUE(NoteStartsWith("リプレイを保存しました：replay-"));
    std::vector<std::string> files = ReplayFiles();
    ASSERT_EQ(files.size(), 1u);

    const std::vector<std::string> replayed = RunnerHashes(files[0]);
    ASSERT_EQ(replayed.size(), seen.size()) << (replayed.empty() ? "" : replayed[0]);
    for (size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(replayed[i], seen[i]) << "the runs part at frame " << i + 1;
    RemoveReplays();
}

TEST(ReplayRecord, F10InPlayWaitsForTheNextRoomAndASecondPressCancels) {
    ASSERT_TRUE(harness::StartGame(SceneTitle));
    RemoveReplays();
    StartInRoom(0, 0, 0);
    harness::RunFrames(30);
    ASSERT_EQ(SceneState, ScenePlay);

    PressF10();
    harness::RunFrames(60, PadRight);
    EXPECT_FALSE(ReplayRecording());
    EXPECT_TRUE(NoteStartsWith("次の部屋の始まりから録画します"));
    EXPECT_TRUE(ReplayFiles().empty());

    PressF10();
    harness::RunFrames(1);
    EXPECT_TRUE(NoteStartsWith("録画をやめました"));
    // The room loads again (as a restart would): nothing is recorded now.
    SceneState = SceneStageLoading;
    SceneInitDone = 0;
    harness::RunFrames(5);
    EXPECT_FALSE(ReplayRecording());
    EXPECT_TRUE(ReplayFiles().empty());
}

// A header the game would write, with one line replaced (or, with an empty
// replacement, dropped).
std::string HeaderWith(const std::string& key, const std::string& replacement) {
    ReplayStart start;
    start.scene = SceneStageLoading;
    start.maxHp = start.hp = 100;
    for (int k = 0; k < 8; ++k) start.keyMap[k] = k + 1;
    std::istringstream in(ReplayHeaderText(start));
    std::string text;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key + " ", 0) == 0 || line == key) {
            if (!replacement.empty()) text += replacement + "\n";
        } else {
            text += line + "\n";
        }
    }
    return key == "input" ? text : text + "3 0x4\n";
}

TEST(ReplayRecord, BrokenHeadersAreRefusedWithTheLineAtFault) {
    struct Case {
        std::string key, replacement, message;
    };
    const Case cases[] = {
        {"kagebashiri-replay", "kagebashiri-replay 2", "replay.kgr:2: replay format version 2"},
        {"kagebashiri-replay", "", "not a replay file"},
        {"seed", "", "the header has no seed line"},
        {"scene", "scene 10", "a replay starts in scene 8"},
        {"heroine", "heroine 2", "heroine value 2 is out of range"},
        {"key-map", "key-map 1 2 3", "key-map needs 8 number(s)"},
        {"ammo", "ammo 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21", "ammo has more than 20"},
        {"saved-progress", "saved-progress 00ff", "saved-progress needs 1024 hex digits"},
        {"settings-record", "settings-record " + std::string(99, '0') + "g", "settings-record needs 100 hex digits"},
        {"box-active", "box-shape 1", "unknown header line 'box-shape'"},
        {"input", "", "the header has no \"input\" line"},
    };
    for (const Case& c : cases) {
        ReplayStart start;
        std::string input, error;
        EXPECT_FALSE(ParseReplayText(HeaderWith(c.key, c.replacement), "replay.kgr", &start, &input, &error)) << c.key;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.key << ": " << error;
    }

    // The header as written reads back, and the input keeps its line numbers.
    ReplayStart start;
    std::string input, error;
    const std::string text = HeaderWith("none", "");
    ASSERT_TRUE(ParseReplayText(text, "replay.kgr", &start, &input, &error)) << error;
    EXPECT_EQ(start.scene, SceneStageLoading);
    EXPECT_EQ(std::count(input.begin(), input.end(), '\n'), std::count(text.begin(), text.end(), '\n'));
}

}  // namespace
