// A recorded walk on the headless runner under two cameras staring down:
// the beam over the dark lets her pass, the one under the floodlight calls
// the alarm.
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

TEST(MachinesReplay, TheCameraOverTheDarkLetsHerPassTheLitOneCallsTheAlarm) {
    std::string image = harness::TempPath("machines_watch.img");
    ASSERT_EQ(RunQuietly(std::string(KAGE_TOOLS_DIR) + "/roomc --room " + KAGE_SOURCE_DIR +
                         "/tests/fixtures/machines_watch.room --to " + image),
              0);
    auto playTo = [&](int frames) {
        std::string dump = harness::TempPath("machines_watch_" + std::to_string(frames) + ".json");
        EXPECT_EQ(RunQuietly(std::string(KAGE_GAME_DIR) + "/kagebashiri-headless --room-file " + image +
                             " --frames " + std::to_string(frames) + " --input " + KAGE_SOURCE_DIR +
                             "/tests/replays/machines_watch.input --dump " + dump),
                  0);
        return dump;
    };

    std::string pastTheDarkCamera = playTo(100);
    EXPECT_GT(Number(pastTheDarkCamera, "PlayerX"), 300) << "she walked under the first camera";
    EXPECT_EQ(Number(pastTheDarkCamera, "AlertTimer"), 0);
    EXPECT_EQ(Number(pastTheDarkCamera, "TimesDetected"), 0);

    std::string pastTheLitCamera = playTo(145);
    EXPECT_GT(Number(pastTheLitCamera, "AlertTimer"), 1900);
    EXPECT_EQ(Number(pastTheLitCamera, "TimesDetected"), 1);
}

}  // namespace
