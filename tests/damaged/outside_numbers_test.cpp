// Room numbers and room images that come from outside the game's own tables:
// a room that is not on the ship never indexes a table, and the runner's
// stand-in room file is refused, not crashed on, whatever it is.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/damaged/runner_support.h"
#include "tests/support/file_bytes.h"
#include "tests/support/game_harness.h"
#include "tests/support/replay.h"
#include "tests/support/temp_path.h"

namespace {

// Rooms past their area's count whose numbers would still name a room file
// of the test ship ("bin/2-1", "bin/8-1", "bin/4-1") and whose table rows lie
// in another area's entries or past the tables' end.
TEST(RoomsOffTheShip, StopAtTheFileErrorScreenInsteadOfPlaying) {
    struct Case {
        int area, room;
    } cases[] = {{0, 20}, {7, 80}, {3, 40}, {1, 11}, {7, 255}};
    for (const auto& c : cases) {
        ASSERT_TRUE(harness::StartGame(SceneStageLoading));
        Heroine = 0;
        NewCampaign();
        AreaNo = static_cast<uint8_t>(c.area);
        RoomNo = static_cast<uint8_t>(c.room);
        harness::RunFrames(3);
        EXPECT_EQ(SceneState, SceneFileError) << c.area << "-" << c.room;
    }
}

TEST(RunnerRoomOption, RefusesARoomThatIsNotOnTheShip) {
    for (const char* room : {"7 80", "0 5", "1 11", "2 255"}) {
        damaged::RunnerResult r = damaged::RunRunner(std::string("--room ") + room + " --frames 2");
        EXPECT_EQ(r.status, 2) << room;
        EXPECT_NE(r.errors.find("no such room on the ship"), std::string::npos) << room << ": " << r.errors;
    }
    EXPECT_EQ(damaged::RunRunner("--room 1 10 --frames 2").status, 0) << "the last room of area 2";
}

// Whatever --room-file names, the runner plays on to the file error screen
// and says on stderr which file it refused and why.
TEST(RunnerRoomFile, UnusableImagesShowTheFileErrorScreen) {
    const std::string folder = harness::TempPath("room_folder");
    std::filesystem::create_directories(folder);
    const std::string empty = harness::TempPath("room_empty.bin");
    harness::WriteFileBytes(empty, {});
    const std::string shortRoom = harness::TempPath("room_short.bin");
    harness::WriteFileBytes(shortRoom, std::vector<uint8_t>(100, 1));
    const std::string longRoom = harness::TempPath("room_long.bin");
    harness::WriteFileBytes(longRoom, std::vector<uint8_t>(3001, 0));
    struct Case {
        std::string path, why;
    } cases[] = {
        {folder, "it is not a regular file"},
        {empty, "it is empty"},
        {shortRoom, "it holds 100 bytes"},
        {longRoom, "it is longer than 3000 bytes"},
        {harness::TempPath("room_missing.bin"), "missing"},
    };
    for (const auto& c : cases) {
        damaged::RunnerResult r = damaged::RunRunner("--room-file " + c.path + " --frames 3");
        ASSERT_EQ(r.status, 0) << c.path << ": " << r.errors;
        EXPECT_EQ(harness::DumpNumber(r.dump, "SceneState"), SceneFileError) << c.path;
        EXPECT_NE(r.errors.find("data file " + c.path + " refused: " + c.why), std::string::npos)
            << c.path << ": " << r.errors;
    }
}

}  // namespace
