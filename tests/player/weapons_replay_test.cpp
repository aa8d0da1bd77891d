// A recorded run through a fixture room on the headless runner: the second
// heroine walks over a cardboard box and a pack of metal rounds, breaks a
// target with a metal round and the glass behind it with a second.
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

// The numbers of a one-line array in the dump ("AmmoCounts": [ ... ]).
std::vector<int> Numbers(const std::string& dump, const std::string& key) {
    std::vector<int> values;
    auto at = dump.find("\"" + key + "\": [");
    if (at == std::string::npos) return values;
    std::istringstream in(dump.substr(at + key.size() + 5, dump.find(']', at) - at - key.size() - 5));
    std::string item;
    while (std::getline(in, item, ',')) values.push_back(std::stoi(item));
    return values;
}

int Number(const std::string& dump, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex("\"" + key + "\": (-?[0-9]+)"))) return -9999;
    return std::stoi(m[1]);
}

// InUse of the blocks of a kind in the dump's block pool, in slot order
// (blocks no longer in use are not listed).
std::vector<int> BlocksInUse(const std::string& dump, int kind) {
    std::vector<int> marks;
    std::regex entry("\\{[^{}]*\"Kind\": " + std::to_string(kind) + ",[^{}]*\"InUse\": ([0-9]+)[^{}]*\\}");
    for (std::sregex_iterator it(dump.begin(), dump.end(), entry), end; it != end; ++it)
        marks.push_back(std::stoi((*it)[1]));
    return marks;
}

TEST(WeaponsReplay, TheRangeIsShotUpAndThePickupsTaken) {
    std::string image = harness::TempPath("weapons_range.img");
    std::string dump = harness::TempPath("weapons_range.json");
    ASSERT_EQ(RunQuietly(std::string(KAGE_TOOLS_DIR) + "/roomc --room " + KAGE_SOURCE_DIR +
                  "/tests/fixtures/weapons_range.room --to " + image),
              0);
    ASSERT_EQ(RunQuietly(std::string(KAGE_GAME_DIR) + "/kagebashiri-headless --room-file " + image +
                  " --heroine 1 --frames 156 --input " + KAGE_SOURCE_DIR +
                  "/tests/replays/weapons_range.input --dump " + dump),
              0);
    std::string text = ReadText(dump);
    ASSERT_FALSE(text.empty());

    std::vector<int> ammo = Numbers(text, "AmmoCounts");
    std::vector<int> gadgets = Numbers(text, "GadgetCounts");
    ASSERT_GE(ammo.size(), 3u);
    ASSERT_GE(gadgets.size(), 9u);
    EXPECT_EQ(gadgets[8], 1) << "the cardboard box was taken";
    EXPECT_EQ(ammo[2], 12 + 3 - 2) << "three metal rounds picked up, two fired";
    EXPECT_TRUE(BlocksInUse(text, 168).empty());
    EXPECT_TRUE(BlocksInUse(text, 143).empty());

    EXPECT_EQ(BlocksInUse(text, 20), std::vector<int>{2}) << "the target is broken";
    EXPECT_EQ(Number(text, "TargetsDestroyed"), 1);
    EXPECT_TRUE(BlocksInUse(text, 82).empty()) << "the glass is gone";
}

}  // namespace
