// The settings file, the customise screen and the key configuration, from
// the keys as a player uses them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "flow/key_config.h"
#include "flow/settings_file.h"
#include "flow/write_failure_notice.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"

namespace {

std::vector<uint8_t> ReadPreDat() {
    std::ifstream in(SettingsFilePath, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WritePreDat(const std::vector<uint8_t>& bytes) {
    std::ofstream(SettingsFilePath, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Every test starts from the default settings in memory and on disk, and
// leaves them so.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame(SceneOptions));
        Defaults();
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(std::string(SettingsFilePath) + ".tmp", ec);
        Defaults();
    }
    static void Defaults() {
        for (int k = 1; k <= 8; ++k) KeyMap[k] = k;
        MusicVolume = SoundVolume = 100;
        ReducedEffects = 0;
        AutoSave = 1;
        FullScreen = 0;
        for (auto& b : SettingsRecord) b = 0;
        WriteSettings();
    }
    // One press: held for a frame, then let go.
    static void Tap(uint32_t pad) {
        harness::RunFrames(1, pad);
        harness::RunFrames(1);
    }
};

std::vector<uint8_t> GoodRecord() {
    std::vector<uint8_t> r(50, 0);
    r[0] = 42;                                         // unused, kept as read
    for (int k = 1; k <= 8; ++k) r[k] = static_cast<uint8_t>(k);
    r[9] = 70;
    r[10] = 30;
    r[15] = 1;                                         // an unlock
    r[40] = 1;
    return r;
}

TEST_F(SettingsTest, DamagedFilesLoadSafelyAndKeepTheirOtherBytes) {
    struct Case {
        const char* what;
        void (*damage)(std::vector<uint8_t>&);
        int keyZ, keyX, music, sound, reduced;
    } cases[] = {
        {"intact", [](std::vector<uint8_t>&) {}, 1, 2, 70, 30, 0},
        {"longer than the record", [](std::vector<uint8_t>& r) { r.resize(80, 9); }, 1, 2, 70, 30, 0},
        {"short: the rest keeps the settings", [](std::vector<uint8_t>& r) { r.resize(10); }, 1, 2, 70, 100, 0},
        {"a key map entry of 0", [](std::vector<uint8_t>& r) { r[3] = 0; }, 1, 2, 70, 30, 0},
        {"a key map entry of 9", [](std::vector<uint8_t>& r) { r[8] = 9; }, 1, 2, 70, 30, 0},
        {"no button confirms", [](std::vector<uint8_t>& r) { r[1] = 2; }, 1, 2, 70, 30, 0},
        {"a swapped key map stays", [](std::vector<uint8_t>& r) { r[1] = 2; r[2] = 1; }, 2, 1, 70, 30, 0},
        {"volumes over 100", [](std::vector<uint8_t>& r) { r[9] = 250; r[10] = 101; }, 1, 2, 100, 100, 0},
        {"a light mode of 7", [](std::vector<uint8_t>& r) { r[11] = 7; }, 1, 2, 70, 30, 0},
        {"the reduced light mode", [](std::vector<uint8_t>& r) { r[11] = 1; }, 1, 2, 70, 30, 1},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> record = GoodRecord();
        c.damage(record);
        WritePreDat(record);
        MusicVolume = SoundVolume = 100;
        ReadSettings();
        EXPECT_EQ(KeyMap[1], c.keyZ) << c.what;
        EXPECT_EQ(KeyMap[2], c.keyX) << c.what;
        for (int k = 3; k <= 8; ++k) EXPECT_EQ(KeyMap[k], k) << c.what;
        EXPECT_EQ(MusicVolume, c.music) << c.what;
        EXPECT_EQ(SoundVolume, c.sound) << c.what;
        EXPECT_EQ(ReducedEffects, c.reduced) << c.what;
        EXPECT_EQ(SettingsRecord[0], 42) << c.what;
        if (record.size() > 15) {
            EXPECT_EQ(SettingsRecord[15], 1) << c.what;
        }
        if (record.size() > 40) {
            EXPECT_EQ(FullScreen, 1) << c.what;
        }
    }
}

TEST_F(SettingsTest, AFileWithoutAConfirmButtonStillLetsThePlayerConfirmOnTheTitle) {
    std::vector<uint8_t> record = GoodRecord();
    for (int k = 1; k <= 8; ++k) record[k] = 3;   // every button grabs
    WritePreDat(record);
    ReadSettings();
    SceneState = SceneTitle;
    SceneInitDone = 0;
    harness::RunFrames(1);
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(SceneState, SceneSaveSlots);
}

// Right from 100 wraps to 0 and left from 0 back to 100, for both volumes;
// the light and window modes take the side pressed. Leaving writes them all.
TEST_F(SettingsTest, CustomiseVolumesWrapAndLeavingWritesThemAndReturnsToItsTitleEntry) {
    harness::RunFrames(1);
    EXPECT_EQ(SceneInitDone, 1);
    Tap(PadRight);
    EXPECT_EQ(MusicVolume, 0);
    Tap(PadLeft);
    EXPECT_EQ(MusicVolume, 100);
    Tap(PadLeft);
    EXPECT_EQ(MusicVolume, 90);
    Tap(PadDown);
    Tap(PadRight);
    EXPECT_EQ(SoundVolume, 0);
    Tap(PadLeft);
    Tap(PadLeft);
    EXPECT_EQ(SoundVolume, 90);
    Tap(PadDown);
    Tap(PadRight);
    EXPECT_EQ(ReducedEffects, 1);
    Tap(PadDown);
    Tap(PadLeft);
    EXPECT_EQ(FullScreen, 1);
    EXPECT_EQ(ReadPreDat()[40], 0);   // nothing written while changing
    Tap(PadDown);
    Tap(PadDown);
    EXPECT_EQ(MenuCursor, 5);
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(SceneState, SceneTitle);
    EXPECT_EQ(SceneInitDone, 1);      // the title's music and state carry on
    EXPECT_EQ(MenuCursor, 2);         // "カスタマイズ" highlighted
    std::vector<uint8_t> file = ReadPreDat();
    ASSERT_EQ(file.size(), 50u);
    EXPECT_EQ(file[9], 90);
    EXPECT_EQ(file[10], 90);
    EXPECT_EQ(file[11], 1);
    EXPECT_EQ(file[40], 1);
    harness::RunFrames(1);
    Tap(PadUp);
    EXPECT_EQ(MenuCursor, 1);          // the title's own menu moves again
}

TEST_F(SettingsTest, AKeyGivenAnotherActionSwapsAndCancelLeavesTheMapAlone) {
    harness::RunFrames(1);
    for (int i = 0; i < 4; ++i) Tap(PadDown);
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(SceneState, SceneKeyConfig);
    harness::RunFrames(2);
    // Entry 0 is action 1 (confirm): give it to X; Z takes X's jump.
    Tap(PadX);
    EXPECT_EQ(KeyMapEdit[1], 2);
    EXPECT_EQ(KeyMapEdit[2], 1);
    EXPECT_EQ(KeyMap[1], 1);
    Tap(PadUp);                        // wraps to the cancel entry
    EXPECT_EQ(MenuCursor, 8);
    Tap(PadZ);                         // Z still confirms until the map is accepted
    EXPECT_EQ(SceneState, SceneOptions);
    EXPECT_EQ(SceneInitDone, 1);
    EXPECT_EQ(KeyMap[1], 1);
    EXPECT_EQ(KeyMap[2], 2);
    EXPECT_EQ(ReadPreDat()[1], 1);
}

TEST_F(SettingsTest, AcceptedKeysAreWrittenAndTakeOverTheMenus) {
    harness::RunFrames(1);
    for (int i = 0; i < 4; ++i) Tap(PadDown);
    harness::RunFrames(1, PadZ);
    harness::RunFrames(2);
    Tap(PadDown);                      // action 2 (jump, cancel)
    Tap(PadZ);                         // Z jumps now, X confirms
    Tap(PadDown);
    Tap(PadDown);                      // action 4 (sneak)
    Tap(PadA);                         // A already sneaks: nothing changes
    for (int i = 0; i < 5; ++i) Tap(PadUp);   // over the top to cancel, then up to accept
    EXPECT_EQ(MenuCursor, 7);
    Tap(PadZ);                         // the old map still confirms with Z
    EXPECT_EQ(SceneState, SceneOptions);
    EXPECT_EQ(KeyMap[1], 2);
    EXPECT_EQ(KeyMap[2], 1);
    EXPECT_EQ(KeyMap[4], 4);
    std::vector<uint8_t> file = ReadPreDat();
    EXPECT_EQ(file[1], 2);
    EXPECT_EQ(file[2], 1);
    // In the customise screen X now confirms: back to the title.
    Tap(PadUp);
    harness::RunFrames(1, PadX);
    EXPECT_EQ(SceneState, SceneTitle);
}

TEST_F(SettingsTest, AFailedWriteIsShownAndKeepsTheOldFile) {
    std::vector<uint8_t> before = ReadPreDat();
    std::filesystem::create_directory(std::string(SettingsFilePath) + ".tmp");
    harness::RunFrames(1);
    Tap(PadRight);                     // music to 0
    Tap(PadUp);
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(SceneState, SceneTitle);
    EXPECT_STRNE(WriteFailureMessage(), "");
    EXPECT_EQ(ReadPreDat(), before);
    EXPECT_EQ(MusicVolume, 0);         // the game goes on with the new setting
    // The line stands at the foot of the next screen for a few seconds.
    harness::RunFrames(30);
    EXPECT_STRNE(WriteFailureMessage(), "");
    std::vector<uint32_t> shown(BackBufferPixels() + 580 * 800, BackBufferPixels() + 590 * 800);
    harness::RunFrames(240);
    EXPECT_STREQ(WriteFailureMessage(), "");
    std::vector<uint32_t> gone(BackBufferPixels() + 580 * 800, BackBufferPixels() + 590 * 800);
    EXPECT_NE(shown, gone);
}

}  // namespace
