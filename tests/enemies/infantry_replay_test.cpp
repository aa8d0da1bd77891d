// Recorded runs through two small decks, played in-process as the headless
// runner plays them: a quiet pass with a guard put to sleep from beyond his
// sight, and a run where she is seen, hides, and the soldiers search, give up
// and go back to duty.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/replay.h"

namespace {

// One field of every enemy in the dump's pool, in slot order (the shot pool
// follows the enemies in the dump).
std::vector<int> EnemyField(const std::string& dump, const std::string& field) {
    std::vector<int> values;
    auto pool = dump.find("\"EnemyPool\""), shots = dump.find("\"ShotPool\"");
    if (pool == std::string::npos || shots == std::string::npos) return values;
    std::string rest = dump.substr(pool, shots - pool);
    std::regex entry("\"" + field + "\": (-?[0-9]+)");
    for (std::sregex_iterator it(rest.begin(), rest.end(), entry), end; it != end; ++it)
        values.push_back(std::stoi((*it)[1]));
    return values;
}

using harness::DumpNumber;
using harness::DumpText;

// The dump after the frames of the recorded run in the fixture room of the same name.
std::string DumpAt(long frame) {
    harness::PlayReplayTo(frame);
    return harness::ReplayDump();
}

bool StartRun(const std::string& name) {
    harness::ReplaySetup setup;
    setup.room = setup.input = name;
    return harness::StartReplay(setup);
}

TEST(SoldierReplay, QuietPassWithTheGuardAsleep) {
    ASSERT_TRUE(StartRun("enemies_stealth"));
    std::string halfway = DumpAt(120);
    ASSERT_FALSE(halfway.empty());
    EXPECT_EQ(EnemyField(halfway, "state"), (std::vector<int>{5, 1})) << "the guard sleeps, the dozer dozes";
    EXPECT_EQ(DumpNumber(halfway, "AlertTimer"), 0);

    std::string out = DumpAt(270);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(DumpNumber(out, "SceneState"), 12) << "through the door to the briefing";
    EXPECT_EQ(DumpNumber(out, "TimesDetected"), 0);
}

TEST(SoldierReplay, SeenSheHidesUntilTheSearchIsGivenUp) {
    ASSERT_TRUE(StartRun("enemies_caught"));
    std::string searching = DumpAt(200);
    ASSERT_FALSE(searching.empty());
    EXPECT_EQ(DumpNumber(searching, "TimesDetected"), 1);
    EXPECT_GT(DumpNumber(searching, "AlertTimer"), 1500);
    EXPECT_EQ(DumpText(searching, "music"), "bzx/warning.ogg");
    EXPECT_EQ(EnemyField(searching, "phase"), (std::vector<int>{4, 4})) << "the guard and one newcomer search";
    EXPECT_EQ(DumpNumber(searching, "PlayerHidden"), 1);

    std::string over = DumpAt(2324);
    ASSERT_FALSE(over.empty());
    EXPECT_EQ(DumpNumber(over, "AlertTimer"), 0);
    EXPECT_EQ(DumpText(over, "music"), "bzx/stage_01.ogg");
    EXPECT_EQ(EnemyField(over, "phase"), (std::vector<int>{1, 1})) << "back to duty";
    EXPECT_EQ(DumpNumber(over, "TimesDetected"), 1);
    EXPECT_EQ(DumpNumber(over, "PlayerHP"), 100) << "hidden before the first shot";
}

}  // namespace
