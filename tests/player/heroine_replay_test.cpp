// Recorded runs of the first heroine through fixture rooms, played in-process
// as the headless runner plays them, with her state checked at chosen frames:
// walking, sneaking, the noisy floor, hiding, the exit door, the ladder, a
// ledge, a wedge, a pipe, the jump pad and the spikes.
#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/replay.h"

namespace {

struct Checkpoint {
    int frame;
    std::vector<std::pair<const char*, int>> expected;   // dump key and value; "noises" counts noise shots
};

struct Replay {
    const char* room;    // tests/fixtures/NAME.room
    const char* input;   // tests/replays/NAME.input
    std::vector<Checkpoint> checkpoints;
};

const Replay Replays[] = {
    {"heroine_floor", "heroine_walk",
     {{35, {{"PlayerX", 340}, {"PlayerFacing", 0}, {"WalkingRight", 1}}},
      {45, {{"PlayerX", 300}, {"PlayerFacing", 1}, {"WalkingLeft", 1}}},
      {75, {{"PlayerX", 340}, {"Sneaking", 1}, {"noises", 0}}}}},
    {"heroine_floor", "heroine_noise",
     {{31, {{"PlayerX", 324}, {"WalkCounter", 26}, {"noises", 0}}},   // a step on plain deck
      {55, {{"PlayerX", 420}, {"WalkCounter", 2}, {"noises", 1}}},    // a step on the noisy floor
      {89, {{"Jumping", 0}, {"noises", 1}}}}},                        // landing on it
    {"heroine_floor", "heroine_hide",
     {{86, {{"PlayerState", 21}, {"PlayerHidden", 1}, {"PlayerStateTimer", 31}}},
      {128, {{"PlayerState", 0}, {"PlayerHidden", 0}}}}},
    {"heroine_floor", "heroine_exit",
     {{116, {{"PlayerState", 40}, {"Frozen", 1}}},
      {170, {{"SceneState", 12}, {"MissionArea", 0}, {"MissionRoom", 1}}}}},
    {"heroine_climb", "heroine_ladder",
     {{60, {{"OnLadder", 1}, {"PlayerX", 140}}},
      {175, {{"OnLadder", 0}, {"PlayerY", 202}}},   // standing on the ladder's top
      {185, {{"PlayerX", 100}, {"PlayerY", 202}}},  // on the deck beside it
      {225, {{"OnLadder", 1}, {"PlayerY", 265}}}}}, // dropped into it and climbed down
    {"heroine_climb", "heroine_ledge",
     {{195, {{"Hanging", 1}, {"PlayerY", 440}}},
      {215, {{"PlayerState", 8}}},
      {258, {{"PlayerState", 0}, {"Hanging", 0}, {"PlayerX", 701}, {"PlayerY", 362}}}}},
    {"heroine_climb", "heroine_wedge",
     {{90, {{"WallCling", 1}, {"PlayerY", 415}}},
      {107, {{"WallCling", 1}, {"WallSliding", 1}, {"PlayerY", 445}}},
      {148, {{"WallCling", 0}, {"PlayerY", 522}}}}},
    {"heroine_climb", "heroine_pipe",
     {{140, {{"OnPipe", 1}, {"PlayerY", 426}}},
      {160, {{"OnPipe", 1}, {"PlayerX", 520}, {"PlayerY", 426}}},
      {200, {{"OnPipe", 0}, {"PlayerY", 522}}}}},
    {"heroine_hazards", "heroine_pad",
     {{54, {{"PadJumping", 1}, {"JumpPower", 30}}},
      {80, {{"PadJumping", 1}, {"JumpPower", 30}, {"Jumping", 0}, {"PlayerY", 67}}}}},
    {"heroine_hazards", "heroine_spikes", {{28, {{"PlayerState", 51}, {"PlayerHP", 0}}}}},
};

// The first number under the key in the dump (each key used here appears once
// before the pools), or the number of noises in the shot pool.
int Value(const std::string& dump, const std::string& key) {
    if (key == "noises") {
        std::regex noise("\"kind\": 27,");
        return static_cast<int>(std::distance(std::sregex_iterator(dump.begin(), dump.end(), noise), {}));
    }
    return harness::DumpNumber(dump, key);
}

class HeroineReplay : public testing::TestWithParam<Replay> {};

TEST_P(HeroineReplay, StateAtTheChosenFrames) {
    const Replay& r = GetParam();
    harness::ReplaySetup setup;
    setup.room = r.room;
    setup.input = r.input;
    ASSERT_TRUE(harness::StartReplay(setup));
    for (const Checkpoint& c : r.checkpoints) {
        harness::PlayReplayTo(c.frame);
        std::string dump = harness::ReplayDump();
        for (const auto& [key, value] : c.expected) EXPECT_EQ(Value(dump, key), value) << key << " at frame " << c.frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, HeroineReplay, testing::ValuesIn(Replays),
                         [](const testing::TestParamInfo<Replay>& info) { return std::string(info.param.input); });

}  // namespace
