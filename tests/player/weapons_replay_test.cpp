// A recorded run through a fixture room, played in-process as the headless
// runner plays it: the second heroine walks over a cardboard box and a pack
// of metal rounds, breaks a target with a metal round and the glass behind it
// with a second.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/replay.h"

namespace {

using harness::DumpNumber;
using harness::DumpNumbers;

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
    harness::ReplaySetup setup;
    setup.room = setup.input = "weapons_range";
    setup.heroine = 1;
    ASSERT_TRUE(harness::StartReplay(setup));
    harness::PlayReplayTo(156);
    std::string text = harness::ReplayDump();

    std::vector<int> ammo = DumpNumbers(text, "AmmoCounts");
    std::vector<int> gadgets = DumpNumbers(text, "GadgetCounts");
    ASSERT_GE(ammo.size(), 3u);
    ASSERT_GE(gadgets.size(), 9u);
    EXPECT_EQ(gadgets[8], 1) << "the cardboard box was taken";
    EXPECT_EQ(ammo[2], 12 + 3 - 2) << "three metal rounds picked up, two fired";
    EXPECT_TRUE(BlocksInUse(text, 168).empty());
    EXPECT_TRUE(BlocksInUse(text, 143).empty());

    EXPECT_EQ(BlocksInUse(text, 20), std::vector<int>{2}) << "the target is broken";
    EXPECT_EQ(DumpNumber(text, "TargetsDestroyed"), 1);
    EXPECT_TRUE(BlocksInUse(text, 82).empty()) << "the glass is gone";
}

}  // namespace
