// Recorded runs through two small decks on the headless runner: a quiet pass
// with a guard put to sleep from beyond his sight, and a run where she is
// seen, hides, and the soldiers search, give up and go back to duty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include "tests/support/temp_path.h"

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int RunQuietly(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()); }

int Number(const std::string& dump, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex("\"" + key + "\": (-?[0-9]+)"))) return -9999;
    return std::stoi(m[1]);
}

std::string Text(const std::string& dump, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex("\"" + key + "\": \"([^\"]*)\""))) return "";
    return m[1];
}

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

// Compiles the fixture room and plays the replay for the frames; the dump's text.
std::string Play(const std::string& name, int frames) {
    std::string image = harness::TempPath(name + ".img");
    std::string dump = harness::TempPath(name + "_" + std::to_string(frames) + ".json");
    std::string source = KAGE_SOURCE_DIR;
    if (RunQuietly(std::string(KAGE_TOOLS_DIR) + "/roomc --room " + source + "/tests/fixtures/" + name +
                   ".room --to " + image) != 0)
        return "";
    if (RunQuietly(std::string(KAGE_GAME_DIR) + "/kagebashiri-headless --room-file " + image + " --frames " +
                   std::to_string(frames) + " --input " + source + "/tests/replays/" + name + ".input --dump " +
                   dump) != 0)
        return "";
    return ReadText(dump);
}

TEST(SoldierReplay, QuietPassWithTheGuardAsleep) {
    std::string halfway = Play("enemies_stealth", 120);
    ASSERT_FALSE(halfway.empty());
    EXPECT_EQ(EnemyField(halfway, "state"), (std::vector<int>{5, 1})) << "the guard sleeps, the dozer dozes";
    EXPECT_EQ(Number(halfway, "AlertTimer"), 0);

    std::string out = Play("enemies_stealth", 270);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(Number(out, "SceneState"), 12) << "through the door to the briefing";
    EXPECT_EQ(Number(out, "TimesDetected"), 0);
}

TEST(SoldierReplay, SeenSheHidesUntilTheSearchIsGivenUp) {
    std::string searching = Play("enemies_caught", 200);
    ASSERT_FALSE(searching.empty());
    EXPECT_EQ(Number(searching, "TimesDetected"), 1);
    EXPECT_GT(Number(searching, "AlertTimer"), 1500);
    EXPECT_EQ(Text(searching, "music"), "bzx/warning.ogg");
    EXPECT_EQ(EnemyField(searching, "phase"), (std::vector<int>{4, 4})) << "the guard and one newcomer search";
    EXPECT_EQ(Number(searching, "PlayerHidden"), 1);

    std::string over = Play("enemies_caught", 2324);
    ASSERT_FALSE(over.empty());
    EXPECT_EQ(Number(over, "AlertTimer"), 0);
    EXPECT_EQ(Text(over, "music"), "bzx/stage_01.ogg");
    EXPECT_EQ(EnemyField(over, "phase"), (std::vector<int>{1, 1})) << "back to duty";
    EXPECT_EQ(Number(over, "TimesDetected"), 1);
    EXPECT_EQ(Number(over, "PlayerHP"), 100) << "hidden before the first shot";
}

}  // namespace
