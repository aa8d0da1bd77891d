// A slime on an unlit deck, played in-process as the headless runner plays
// it: it sees the heroine in the dark, crawls to her and hurts her once,
// without calling the alarm.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/replay.h"

namespace {

using harness::DumpNumber;

TEST(CreaturesReplay, ASlimeFindsHerInTheDarkAndBitesOnce) {
    harness::ReplaySetup setup;
    setup.room = "creatures_dark";
    ASSERT_TRUE(harness::StartReplay(setup));
    harness::PlayReplayTo(240);
    std::string dump = harness::ReplayDump();
    EXPECT_EQ(DumpNumber(dump, "InLightCount"), 0);
    EXPECT_EQ(DumpNumber(dump, "PlayerHP"), 85);
    EXPECT_EQ(DumpNumber(dump, "AlertTimer"), 0);
}

}  // namespace
