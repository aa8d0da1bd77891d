// The game's random generator (pinned sequence, range) and the headless clock.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "tests/platform/platform_fixtures.h"

#include <climits>
#include <vector>

namespace {

using platform_test::HeadlessSession;

// Replays and recorded tests depend on this exact sequence: a change to the
// generator or its range reduction must show up here.
TEST(Random, SequenceIsPinnedForAGivenSeed) {
    SeedRandom(12345);
    std::vector<int> got;
    for (int i = 0; i < 10; ++i) got.push_back(Random(99));
    const std::vector<int> expected = {44, 81, 46, 14, 82, 72, 85, 75, 20, 66};
    EXPECT_EQ(got, expected);
    SeedRandom(12345);
    EXPECT_EQ(Random(99), expected[0]);
}

TEST(Random, StaysInZeroToMaxInclusiveAndCoversIt) {
    SeedRandom(7);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    for (int i = 0; i < 1000; ++i) {
        int big = Random(INT_MAX);
        ASSERT_GE(big, 0);
    }
    // Random(4) == 0 is "one frame in five": every value about equally often.
    int counts[5] = {};
    const int draws = 50000;
    for (int i = 0; i < draws; ++i) {
        int r = Random(4);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 4);
        ++counts[r];
    }
    for (int c : counts) EXPECT_NEAR(c, draws / 5, draws / 50);
}

TEST(Clock, HeadlessTimeMovesOnlyWhenTold) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    const uint32_t start = NowMilliseconds();
    EXPECT_EQ(NowMilliseconds(), start);
    AdvanceVirtualClock(17);
    EXPECT_EQ(NowMilliseconds(), start + 17);
    WaitMilliseconds(500);   // the game's pause after saving returns at once
    EXPECT_EQ(NowMilliseconds(), start + 517);
    AdvanceVirtualClock(-3);
    EXPECT_EQ(NowMilliseconds(), start + 517);
}

TEST(Clock, DateIsPlausibleLocalTime) {
    DateTime now{};
    GetDateTime(&now);
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12 && now.day >= 1 && now.day <= 31);
    EXPECT_TRUE(now.hour >= 0 && now.hour < 24 && now.minute >= 0 && now.minute < 60);
}

}  // namespace
