// The whole road from a cold start into the ship, through the real
// executable: logo, title, a new mission, the first room of the stern walked
// and jumped through by recorded input, its exit door, the briefing, and the
// next room at its arrival door.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temp_path.h"

namespace {

// Runs the headless runner for the frames and returns its state dump.
std::string DumpAfter(int frames) {
    std::string dump = harness::TempPath("stern_walk_" + std::to_string(frames) + ".json");
    std::string command = std::string(KAGE_GAME_DIR) + "/kagebashiri-headless --input " + KAGE_SOURCE_DIR +
                          "/tests/replays/stern_walk.input --frames " + std::to_string(frames) + " --dump " +
                          dump + " > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return "";
    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Has(const std::string& dump, const std::string& keyAndValue) {
    return dump.find("\"" + keyAndValue) != std::string::npos;
}

TEST(SternWalk, FromTheTitleThroughTheFirstRoomIntoTheNext) {
    constexpr int AtTheDoor = 843;   // the last frame of the recording
    std::string leaving = DumpAfter(AtTheDoor);
    ASSERT_FALSE(leaving.empty());
    EXPECT_TRUE(Has(leaving, "SceneState\": 10,"));
    EXPECT_TRUE(Has(leaving, "PlayerState\": 40,")) << "leaving by the door";
    EXPECT_TRUE(Has(leaving, "PlayerHP\": 100,")) << "unhurt past the spikes";
    EXPECT_TRUE(Has(leaving, "TimesDetected\": 0,")) << "unseen by the guards";

    // On the briefing's mission map, the stairwell chosen.
    std::string briefing = DumpAfter(AtTheDoor + 96);
    EXPECT_TRUE(Has(briefing, "SceneState\": 12,"));
    EXPECT_TRUE(Has(briefing, "subScreen\": 1,"));
    EXPECT_TRUE(Has(briefing, "destinationChosen\": 1,"));
    EXPECT_TRUE(Has(briefing, "RoomNo\": 1,"));

    std::string next = DumpAfter(AtTheDoor + 200);
    EXPECT_TRUE(Has(next, "SceneState\": 10,"));
    EXPECT_TRUE(Has(next, "RoomNo\": 1,")) << "in the stairwell";
    EXPECT_TRUE(Has(next, "PlayerX\": 100,")) << "at the stairwell's first door";
}

}  // namespace
