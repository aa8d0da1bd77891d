// A slime on an unlit deck on the headless runner: it sees the heroine in
// the dark, crawls to her and hurts her once, without calling the alarm.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include "tests/support/temp_path.h"

namespace {

int RunQuietly(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()); }

int Number(const std::string& path, const std::string& key) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string dump = text.str();
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex("\"" + key + "\": (-?[0-9]+)"))) return -9999;
    return std::stoi(m[1]);
}

TEST(CreaturesReplay, ASlimeFindsHerInTheDarkAndBitesOnce) {
    std::string image = harness::TempPath("creatures_dark.img");
    std::string dump = harness::TempPath("creatures_dark.json");
    ASSERT_EQ(RunQuietly(std::string(KAGE_TOOLS_DIR) + "/roomc --room " + KAGE_SOURCE_DIR +
                         "/tests/fixtures/creatures_dark.room --to " + image),
              0);
    ASSERT_EQ(RunQuietly(std::string(KAGE_GAME_DIR) + "/kagebashiri-headless --room-file " + image +
                         " --frames 240 --dump " + dump),
              0);
    EXPECT_EQ(Number(dump, "InLightCount"), 0);
    EXPECT_EQ(Number(dump, "PlayerHP"), 85);
    EXPECT_EQ(Number(dump, "AlertTimer"), 0);
}

}  // namespace
