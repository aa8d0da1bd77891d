// A recorded walk under two cameras staring down, played in-process as the
// headless runner plays it: the beam over the dark lets her pass, the one
// under the floodlight calls the alarm.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/replay.h"

namespace {

using harness::DumpNumber;

TEST(MachinesReplay, TheCameraOverTheDarkLetsHerPassTheLitOneCallsTheAlarm) {
    harness::ReplaySetup setup;
    setup.room = setup.input = "machines_watch";
    ASSERT_TRUE(harness::StartReplay(setup));

    harness::PlayReplayTo(100);
    std::string pastTheDarkCamera = harness::ReplayDump();
    EXPECT_GT(DumpNumber(pastTheDarkCamera, "PlayerX"), 300) << "she walked under the first camera";
    EXPECT_EQ(DumpNumber(pastTheDarkCamera, "AlertTimer"), 0);
    EXPECT_EQ(DumpNumber(pastTheDarkCamera, "TimesDetected"), 0);

    harness::PlayReplayTo(145);
    std::string pastTheLitCamera = harness::ReplayDump();
    EXPECT_GT(DumpNumber(pastTheLitCamera, "AlertTimer"), 1900);
    EXPECT_EQ(DumpNumber(pastTheLitCamera, "TimesDetected"), 1);
}

}  // namespace
