// The save record on disk and in memory: its layout, loading it back, the
// restart, and slot files that are missing, damaged or caught by a crash.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "flow/file_replace.h"
#include "flow/save_data.h"
#include "flow/slot_summary.h"
#include "flow/write_failure_notice.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/file_bytes.h"
#include "tests/support/game_harness.h"

namespace {

std::string TemporaryOf(const char* path) {
    char temporary[512];
    TemporaryPathFor(path, temporary, sizeof temporary);
    return temporary;
}

// Frames the failure line stays up: long enough for any earlier one to go.
constexpr int LineGoneFrames = 600;

class SaveData : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame(SceneTitle));
        std::error_code ec;
        std::filesystem::create_directories("data", ec);
        for (int slot = 1; slot <= 3; ++slot) {
            std::filesystem::remove(SaveSlotPath(slot), ec);
            std::filesystem::remove(TemporaryOf(SaveSlotPath(slot)), ec);
        }
    }
};

// A campaign in the middle of the game, with every packed value distinct.
void SetUpCampaign() {
    Heroine = 1;
    NewCampaign();
    Costume = 1;
    DifficultyHard = 1;
    PlayerHP = 73;
    MissionArea = 3;
    MissionRoom = 2;
    AreaNo = 3;
    RoomNo = 4;
    TimesDetected = 0x1234;
    TimesIncapacitated = 300;
    AmmoType = 8;
    EquippedGadget = 5;
    for (int i = 0; i < 14; ++i) AmmoCounts[i] = static_cast<int16_t>(i + 1);
    AmmoCounts[5] = -1;
    AmmoCounts[14] = 99;   // beyond the record: its byte is overwritten by material 0
    for (int i = 0; i < 7; ++i) MaterialCounts[i] = static_cast<int16_t>(40 + i);
    for (int i = 0; i < 13; ++i) GadgetCounts[i] = static_cast<int16_t>(60 + i);
    GadgetCounts[2] = -1;
}

TEST_F(SaveData, WrittenRecordLayout) {
    SetUpCampaign();
    SavedProgress[SaveStoryItemsFirst + 2] = 5;   // progress bytes ride along untouched
    WriteSaveData(SaveSlotPath(2), 1);
    std::vector<uint8_t> file = harness::ReadFileBytes(SaveSlotPath(2));
    ASSERT_EQ(file.size(), 512u);
    DateTime now;
    GetDateTime(&now);

    struct Byte {
        int offset, value;
    } layout[] = {
        {0, 1}, {3, 73}, {6, 3}, {7, 2}, {8, 3}, {9, 4}, {10, 1}, {11, 1}, {12, 1},
        {13, 1}, {14, 2}, {18, 255}, {26, 14},             // ammunition 0, 1, 5 (not owned), 13
        {27, 40}, {33, 46},                                // materials 0 and 6: material 0 wins byte 27
        {34, 60}, {36, 255}, {46, 72},                     // gadgets 0, 2 (not owned), 12
        {63, 5}, {67, 1},                                  // story items kept as they were
        {490, 0x12}, {491, 0x34}, {492, 1}, {493, 44},     // counters, high byte first
        {496, 8}, {497, 5},
        {500, now.year >> 8}, {501, now.year & 0xFF}, {502, now.month}, {503, now.day},
    };
    for (const Byte& b : layout) EXPECT_EQ(file[b.offset], b.value) << "offset " << b.offset;
    EXPECT_EQ(std::vector<uint8_t>(SavedProgress, SavedProgress + ProgressBytes), file);
}

TEST_F(SaveData, PackingWithoutWritingLeavesTheFileAlone) {
    SetUpCampaign();
    WriteSaveData(SaveSlotPath(1), 0);
    EXPECT_EQ(SavedProgress[SaveValidMark], 1);
    EXPECT_FALSE(std::filesystem::exists(SaveSlotPath(1)));
}

TEST_F(SaveData, ReadingBackUnpacksTheCampaign) {
    std::vector<uint8_t> record(512, 0);
    record[0] = 1;
    record[3] = 64;
    record[6] = 2; record[7] = 3; record[8] = 2; record[9] = 5;
    record[10] = 7;        // any nonzero heroine byte is the second heroine
    record[11] = 1;
    record[12] = 1;
    for (int i = 13; i <= 46; ++i) record[i] = static_cast<uint8_t>(i);
    record[15] = 255;      // ammunition 2 not owned
    record[30] = 255;      // material 3 not owned
    record[40] = 255;      // gadget 6 not owned
    record[490] = 1; record[491] = 2;
    record[492] = 0; record[493] = 11;
    record[496] = 4;
    record[497] = 3;
    record[500] = 0x07; record[501] = 0xEA;   // year 2026
    harness::WriteFileBytes(SaveSlotPath(3), record);

    ReadSaveData(SaveSlotPath(3));
    EXPECT_EQ(PlayerHP, 64);
    EXPECT_EQ(MissionArea, 2);
    EXPECT_EQ(MissionRoom, 3);
    EXPECT_EQ(AreaNo, 2);
    EXPECT_EQ(RoomNo, 5);
    EXPECT_EQ(Heroine, 1);
    EXPECT_EQ(Costume, 1);
    EXPECT_EQ(DifficultyHard, 1);
    EXPECT_EQ(AmmoCounts[0], 13);
    EXPECT_EQ(AmmoCounts[2], -1);
    EXPECT_EQ(AmmoCounts[9], 22);
    EXPECT_EQ(AmmoCounts[10], -1);   // ring and wire rounds are never owned after loading
    EXPECT_EQ(AmmoCounts[11], -1);
    EXPECT_EQ(MaterialCounts[0], 27);
    EXPECT_EQ(MaterialCounts[3], -1);
    EXPECT_EQ(GadgetCounts[6], -1);
    EXPECT_EQ(GadgetCounts[12], 46);
    EXPECT_EQ(TimesDetected, 258);
    EXPECT_EQ(TimesIncapacitated, 11);
    EXPECT_EQ(AmmoType, 4);
    EXPECT_EQ(EquippedGadget, 3);
    EXPECT_EQ(std::vector<uint8_t>(SavedProgress, SavedProgress + ProgressBytes), record);

    // Written again, the year survives whole through its two bytes.
    WriteSaveData(SaveSlotPath(3), 1);
    std::vector<uint8_t> file = harness::ReadFileBytes(SaveSlotPath(3));
    DateTime now;
    GetDateTime(&now);
    EXPECT_EQ(file[500] * 256 + file[501], now.year);
}

TEST_F(SaveData, OutOfRangeValuesFallBackAndTheRecordKeepsItsBytes) {
    struct Case {
        int offset, value;
    } cases[] = {
        {6, 8}, {7, 40},                // no such map node
        {8, 9}, {9, 11},                // no such room
        {496, 12}, {497, 10},           // no such ammunition type or gadget
        {3, 250},                       // more hit points than she can have
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> record(512, 0);
        record[0] = 1;
        record[3] = 50;
        record[6] = 1; record[7] = 2; record[8] = 1; record[9] = 3;
        record[496] = 2; record[497] = 1;
        record[c.offset] = static_cast<uint8_t>(c.value);
        harness::WriteFileBytes(SaveSlotPath(1), record);
        ReadSaveData(SaveSlotPath(1));
        SCOPED_TRACE(c.offset);
        if (c.offset == 6 || c.offset == 7) {
            EXPECT_EQ(MissionArea, 0);
            EXPECT_EQ(MissionRoom, 0);
        } else {
            EXPECT_EQ(MissionArea, 1);
            EXPECT_EQ(MissionRoom, 2);
        }
        if (c.offset == 8 || c.offset == 9) {
            EXPECT_EQ(AreaNo, 0);
            EXPECT_EQ(RoomNo, 0);
        } else {
            EXPECT_EQ(AreaNo, 1);
            EXPECT_EQ(RoomNo, 3);
        }
        EXPECT_EQ(AmmoType, c.offset == 496 ? 0 : 2);
        EXPECT_EQ(EquippedGadget, c.offset == 497 ? 0 : 1);
        EXPECT_EQ(PlayerHP, c.offset == 3 ? 100 : 50);
        EXPECT_EQ(SavedProgress[c.offset], c.value);
    }
}

TEST_F(SaveData, ShortAndLongSlotFilesLoadSafely) {
    // Stale bytes of an earlier game must not leak into a short file's record.
    std::memset(SavedProgress, 0xAB, 512);
    std::vector<uint8_t> shortFile(100, 0);
    shortFile[0] = 1;
    shortFile[3] = 80;
    harness::WriteFileBytes(SaveSlotPath(1), shortFile);
    ReadSaveData(SaveSlotPath(1));
    EXPECT_EQ(PlayerHP, 80);
    EXPECT_EQ(SavedProgress[SaveAmmoType], 0);
    EXPECT_EQ(TimesDetected, 0);
    EXPECT_EQ(AmmoType, 0);

    std::vector<uint8_t> longFile(700, 0);
    longFile[0] = 1;
    longFile[3] = 90;
    longFile[600] = 55;
    harness::WriteFileBytes(SaveSlotPath(1), longFile);
    ReadSaveData(SaveSlotPath(1));
    EXPECT_EQ(PlayerHP, 90);

    harness::WriteFileBytes(SaveSlotPath(2), {});
    ReadSaveData(SaveSlotPath(2));
    EXPECT_EQ(SavedProgress[SaveValidMark], 0);
}

TEST_F(SaveData, ReadingAMissingSlotCreatesItFromTheCampaign) {
    SetUpCampaign();
    ReadSaveData(SaveSlotPath(2));
    std::vector<uint8_t> file = harness::ReadFileBytes(SaveSlotPath(2));
    ASSERT_EQ(file.size(), 512u);
    EXPECT_EQ(file[0], 1);
    EXPECT_EQ(file[3], 73);
    EXPECT_EQ(PlayerHP, 73);
}

TEST_F(SaveData, RestartGoesBackToTheCommittedInventory) {
    Heroine = 0;
    NewCampaign();
    WriteSaveData(SaveSlotPath(1), 0);     // the briefing packed the ammunition
    SwitchScene(SceneStageLoading);        // into the first room
    harness::RunFrames(2);
    ASSERT_EQ(SceneState, ScenePlay);
    MaterialCounts[2] = 3;
    GadgetCounts[4] = 1;
    TimesDetected = 2;
    CommitProgress();                      // she leaves it by its door
    SwitchScene(SceneStageLoading);        // and comes into the next room
    harness::RunFrames(2);

    // There she picks things up and uses some rounds, then falls.
    AmmoCounts[0] = 1;
    AmmoCounts[3] = 6;
    MaterialCounts[2] = 9;
    GadgetCounts[4] = -1;
    GadgetCounts[7] = 1;
    LiveProgress[SaveStoryItemsFirst] = 1;
    PlayerHP = 0;
    RestoreCheckpoint();

    EXPECT_EQ(PlayerHP, 100);
    EXPECT_EQ(AmmoCounts[0], 8);
    EXPECT_EQ(AmmoCounts[3], -1);
    EXPECT_EQ(MaterialCounts[2], 3);
    EXPECT_EQ(GadgetCounts[4], 1);
    EXPECT_EQ(GadgetCounts[7], -1);
    EXPECT_EQ(LiveProgress[SaveStoryItemsFirst], 0);
    EXPECT_EQ(GetBigEndian16(SavedProgress, SaveTimesDetected), 2);
}

TEST_F(SaveData, ACrashBeforeTheRenameKeepsTheOldSlot) {
    SetUpCampaign();
    WriteSaveData(SaveSlotPath(1), 1);
    std::vector<uint8_t> good = harness::ReadFileBytes(SaveSlotPath(1));

    // The next save gets as far as its temporary file, then the game dies.
    std::vector<uint8_t> next(512, 0);
    next[0] = 1;
    next[3] = 5;
    harness::WriteFileBytes(TemporaryOf(SaveSlotPath(1)).c_str(), next);

    EXPECT_EQ(harness::ReadFileBytes(SaveSlotPath(1)), good);
    ReadSaveData(SaveSlotPath(1));
    EXPECT_EQ(PlayerHP, 73);
    SlotSummary slots[SaveSlotCount];
    ScanSaveSlots(slots);
    EXPECT_TRUE(SlotInUse(slots[0]));
    EXPECT_EQ(slots[0].timesDetected, 0x1234);

    // The left-over temporary file does not stop the next save.
    PlayerHP = 41;
    WriteSaveData(SaveSlotPath(1), 1);
    EXPECT_EQ(harness::ReadFileBytes(SaveSlotPath(1))[3], 41);
    EXPECT_FALSE(std::filesystem::exists(TemporaryOf(SaveSlotPath(1))));
}

// Counts lit back-buffer pixels along the foot of the screen, where the
// failure line is written.
int FailureLinePixels() {
    const uint32_t* pixels = BackBufferPixels();
    int count = 0;
    for (int y = 572; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            uint32_t p = pixels[y * 800 + x];
            if (((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 150) ++count;
        }
    return count;
}

TEST_F(SaveData, AFailedWriteKeepsTheOldFileAndSaysSoOnScreen) {
    SceneState = SceneStory;   // a black screen: nothing but the line is drawn
    SetUpCampaign();
    WriteSaveData(SaveSlotPath(1), 1);
    std::vector<uint8_t> good = harness::ReadFileBytes(SaveSlotPath(1));
    harness::RunFrames(LineGoneFrames);   // any earlier line has gone
    EXPECT_STREQ(WriteFailureMessage(), "");

    // The slot's place is taken by a folder: nothing can be renamed over it.
    std::filesystem::rename("data", "data_kept");
    std::filesystem::create_directories(SaveSlotPath(1));
    WriteSaveData(SaveSlotPath(1), 1);
    EXPECT_STRNE(WriteFailureMessage(), "");
    EXPECT_FALSE(std::filesystem::exists(TemporaryOf(SaveSlotPath(1))));
    harness::RunFrames(1);
    EXPECT_GT(FailureLinePixels(), 20);
    EXPECT_EQ(SceneState, SceneStory);            // the game goes on

    std::filesystem::remove_all("data");
    std::filesystem::rename("data_kept", "data");
    EXPECT_EQ(harness::ReadFileBytes(SaveSlotPath(1)), good);
    harness::RunFrames(LineGoneFrames);
    EXPECT_STREQ(WriteFailureMessage(), "");
    EXPECT_EQ(FailureLinePixels(), 0);
}

TEST_F(SaveData, SlotScanCreatesMissingSlotsAsEmpty) {
    SetUpCampaign();
    WriteSaveData(SaveSlotPath(2), 1);
    SlotSummary slots[SaveSlotCount];
    ScanSaveSlots(slots);
    for (int slot : {1, 3}) {
        std::vector<uint8_t> file = harness::ReadFileBytes(SaveSlotPath(slot));
        EXPECT_EQ(file, std::vector<uint8_t>(512, 0)) << "slot " << slot;
    }
    EXPECT_FALSE(SlotInUse(slots[0]));
    EXPECT_TRUE(SlotInUse(slots[1]));
    EXPECT_FALSE(SlotInUse(slots[2]));
    EXPECT_EQ(slots[1].heroine, 1);
    EXPECT_EQ(slots[1].difficulty, 1);
    EXPECT_EQ(slots[1].timesIncapacitated, 300);

    // Valid marks 1..3 are games; 0 and anything above 3 are empty.
    for (int mark : {0, 1, 3, 4, 255}) {
        std::vector<uint8_t> record(512, 0);
        record[0] = static_cast<uint8_t>(mark);
        record[SaveBestTargetsFirst] = 200;
        record[SaveBestTargetsFirst + 60] = 100;
        harness::WriteFileBytes(SaveSlotPath(3), record);
        ScanSaveSlots(slots);
        EXPECT_EQ(SlotInUse(slots[2]), mark >= 1 && mark <= 3) << "mark " << mark;
        EXPECT_EQ(slots[2].targets, 300);
    }
}

}  // namespace
