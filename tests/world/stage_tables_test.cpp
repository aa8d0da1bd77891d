// The three stage tables: dealt out area by area, and refused whole when a
// file is missing, too short for its table or longer than the read buffer.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/support/game_harness.h"
#include "tests/support/temp_path.h"
#include "world/stage_tables.h"

namespace {

class StageTableFiles : public ::testing::Test {
protected:
    std::string root = harness::TempPath("tables");
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame(5));
        std::filesystem::create_directories(root + "/bin");
        SetDataRoot(root.c_str());   // only our own files are found
    }
    void TearDown() override {
        SetDataRoot(KAGE_GAME_DIR);
        std::filesystem::remove_all(root);
        LoadStageTables();           // the game's own tables again
    }
    void Write(const char* name, const std::vector<uint8_t>& bytes) {
        std::FILE* f = std::fopen((root + "/bin/" + name).c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
};

TEST_F(StageTableFiles, AreDealtOutAreaByArea) {
    std::vector<uint8_t> door(270);
    for (size_t i = 0; i < door.size(); ++i) door[i] = static_cast<uint8_t>(i);
    Write("Door.tbl", door);
    ASSERT_TRUE(LoadDoorTable());
    EXPECT_EQ(DoorTable[0][0][0], 0);
    EXPECT_EQ(DoorTable[0][4][4], 24);    // the last node of the first area
    EXPECT_EQ(DoorTable[1][0][0], 25);    // the second area starts right after it
    EXPECT_EQ(DoorTable[7][6][4], 269 % 256);   // the very last byte
    EXPECT_EQ(DoorTable[0][5][0], 0);     // beyond an area's nodes stays empty
}

TEST_F(StageTableFiles, RefuseMissingShortAndOverlongFiles) {
    EXPECT_FALSE(LoadEventTable());                       // missing
    Write("Event.tbl", std::vector<uint8_t>(121, 7));     // one byte short
    EXPECT_FALSE(LoadEventTable());
    EXPECT_EQ(EventTable[0][0][0], 0);                    // nothing half-read
    Write("Event.tbl", std::vector<uint8_t>(3001, 7));    // past the read buffer
    EXPECT_FALSE(LoadEventTable());
    Write("Event.tbl", std::vector<uint8_t>(122, 7));
    EXPECT_TRUE(LoadEventTable());
    EXPECT_EQ(EventTable[7][7][1], 7);
}

}  // namespace
