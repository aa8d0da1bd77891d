// The headless runner and the in-process replays reach the same state, and
// the runner's per-frame state hashes name the first frame at which two runs
// part.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/support/replay.h"
#include "tests/support/temp_path.h"

namespace {

std::string Runner() { return std::string(KAGE_GAME_DIR) + "/kagebashiri-headless"; }

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The runner's standard output for the arguments ("the runner failed" when it fails).
std::string RunnerOutput(const std::string& arguments) {
    std::string output;
    std::FILE* pipe = popen((Runner() + " " + arguments + " 2>/dev/null").c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    return pclose(pipe) == 0 ? output : "the runner failed";
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The frame of the first line that differs ("frame F hash H"); 0 when none does.
long FirstDifferingFrame(const std::string& a, const std::string& b) {
    std::vector<std::string> x = Lines(a), y = Lines(b);
    for (size_t i = 0; i < x.size() && i < y.size(); ++i)
        if (x[i] != y[i]) return std::stol(x[i].substr(6));
    return 0;
}

// The dump with the time stamps of saving masked: a save records the local
// time, which two runs seconds apart do not share.
std::string WithoutSaveStamps(const std::string& dump) {
    DateTime now;
    GetDateTime(&now);
    std::regex stamp(std::to_string(now.year >> 8) + ", " + std::to_string(now.year & 0xFF) + "(, [0-9]+){5}");
    return std::regex_replace(dump, stamp, "stamp");
}

std::string WriteInput(const std::string& name, const std::string& text) {
    std::string path = harness::TempPath(name);
    std::ofstream(path) << text;
    return path;
}

TEST(HeadlessReplay, InProcessRunsDumpWhatTheRunnerDumps) {
    // A cold start through the logo, the title, a room and the briefing.
    std::string runnerDump = harness::TempPath("stern_walk_runner.json");
    ASSERT_EQ(RunnerOutput("--frames 6872 --input " + std::string(KAGE_SOURCE_DIR) +
                           "/tests/replays/stern_walk.input --dump " + runnerDump),
              "");
    harness::ReplaySetup walk;
    walk.input = "stern_walk";
    ASSERT_TRUE(harness::StartReplay(walk));
    harness::PlayReplayTo(6872);
    EXPECT_EQ(WithoutSaveStamps(harness::ReplayDump()), WithoutSaveStamps(ReadText(runnerDump)));

    // A fixture room played by the second heroine.
    std::string image = harness::TempPath("weapons_range_runner.img");
    ASSERT_EQ(std::system((std::string(KAGE_TOOLS_DIR) + "/roomc --room " + KAGE_SOURCE_DIR +
                           "/tests/fixtures/weapons_range.room --to " + image + " > /dev/null 2>&1")
                              .c_str()),
              0);
    ASSERT_EQ(RunnerOutput("--room-file " + image + " --heroine 1 --frames 156 --input " + KAGE_SOURCE_DIR +
                           "/tests/replays/weapons_range.input --dump " + runnerDump),
              "");
    harness::ReplaySetup range;
    range.room = range.input = "weapons_range";
    range.heroine = 1;
    ASSERT_TRUE(harness::StartReplay(range));
    harness::PlayReplayTo(156);
    EXPECT_EQ(WithoutSaveStamps(harness::ReplayDump()), WithoutSaveStamps(ReadText(runnerDump)));
}

TEST(HeadlessReplay, HashesAgreeUntilTheFrameTheInputChanges) {
    // She walks right in the first room; in the second recording she also
    // fires on the 41st frame, which shows in that frame's action flags.
    std::string walk = WriteInput("walk.input", "100 0x4\n");
    std::string fire = WriteInput("fire.input", "40 0x4\n1 0x14\n59 0x4\n");
    auto hashes = [](const std::string& input, int every) {
        return RunnerOutput("--room 0 0 --frames 100 --hash-every " + std::to_string(every) + " --input " + input);
    };

    std::string first = hashes(walk, 1);
    ASSERT_EQ(Lines(first).size(), 100u);
    EXPECT_EQ(Lines(first)[0].rfind("frame 1 hash ", 0), 0u) << Lines(first)[0];
    EXPECT_EQ(hashes(walk, 1), first) << "the same run hashes the same";
    EXPECT_EQ(FirstDifferingFrame(first, hashes(fire, 1)), 41);
    EXPECT_EQ(FirstDifferingFrame(hashes(walk, 10), hashes(fire, 10)), 50) << "the first hashed frame after it";
}

}  // namespace
