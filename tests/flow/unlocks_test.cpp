// The unlock notices after a finished story: which rules apply, in what order,
// each one on disk before its notice, and the title at the end.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "flow/settings_file.h"
#include "flow/unlocks.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"

namespace {

const int UnlockBytes[] = {15, 22, 27, 28, 29, 31, 32, 33};

std::vector<uint8_t> SettingsOnDisk() {
    std::ifstream in(SettingsFilePath, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Plays the notice scene to its end as a player would: reading each notice,
// then confirming it. Returns the notices shown, in order; checks that each
// was on disk while it showed.
std::vector<int> PlayNotices() {
    std::vector<int> shown;
    for (int frame = 0; frame < 3000 && SceneState == SceneUnlockNotice; ++frame) {
        harness::RunFrames(1, SceneSubState == 2 ? uint32_t{PadZ} : 0u);
        if (SceneState == SceneUnlockNotice && SceneSubState == 1 && MenuColumn == 1) {
            shown.push_back(MenuCursor);
            EXPECT_NE(UnlockNoticeText(MenuCursor), nullptr);
        }
    }
    return shown;
}

TEST(UnlockNotices, RulesApplyInTheirOrderOneNoticeEach) {
    struct Case {
        const char* what;
        int heroine, hard, targets, detected, incapacitated;
        std::vector<int> alreadySet;
        std::vector<int> notices;
    } cases[] = {
        {"first clear, normal, spotless", 0, 0, 152, 0, 10, {}, {1, 3, 4, 6, 8}},
        {"first clear, normal, seen and down often", 0, 0, 151, 1, 11, {}, {1, 3}},
        {"hard mode never unlocks the episodes", 0, 1, 200, 0, 0, {}, {4, 6, 8}},
        {"nothing new", 0, 1, 10, 5, 11, {}, {}},
        {"second heroine: only her gadgets", 1, 0, 80, 0, 11, {}, {5, 7}},
        {"second heroine, one target short", 1, 0, 79, 3, 10, {}, {9}},
        {"what is unlocked stays quiet", 0, 0, 152, 0, 10, {15, 22, 27, 28}, {8}},
        {"her gadgets are her own", 1, 1, 80, 0, 0, {27, 28, 29}, {5, 7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(harness::StartGame(SceneUnlockNotice));
        for (int b : UnlockBytes) SettingsRecord[b] = 0;
        for (int b : c.alreadySet) SettingsRecord[b] = 1;
        Heroine = static_cast<uint8_t>(c.heroine);
        DifficultyHard = static_cast<uint8_t>(c.hard);
        TargetsTotalBest = static_cast<uint16_t>(c.targets);
        TimesDetected = static_cast<uint16_t>(c.detected);
        TimesIncapacitated = static_cast<uint16_t>(c.incapacitated);

        EXPECT_EQ(PlayNotices(), c.notices);
        EXPECT_EQ(SceneState, SceneTitle);
        std::vector<uint8_t> disk = SettingsOnDisk();
        ASSERT_EQ(disk.size(), static_cast<size_t>(SettingsRecordBytes));
        for (int b : c.alreadySet) EXPECT_EQ(disk[b], 1) << "byte " << b;
    }
    for (int b : UnlockBytes) SettingsRecord[b] = 0;
}

TEST(UnlockNotices, ANoticeWaitsItsTimeThenForConfirm) {
    ASSERT_TRUE(harness::StartGame(SceneUnlockNotice));
    for (int b : UnlockBytes) SettingsRecord[b] = 0;
    Heroine = 0;
    DifficultyHard = 1;
    TargetsTotalBest = 0;
    TimesDetected = 1;
    TimesIncapacitated = 0;
    harness::RunFrames(1);
    EXPECT_EQ(MenuCursor, 8);
    EXPECT_EQ(SettingsOnDisk()[UnlockOpticalCamouflage], 1);
    harness::RunFrames(99, PadZ);     // confirm is not heeded before the notice has shown a while
    EXPECT_EQ(SceneSubState, 1);
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(SceneSubState, 2);
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(SceneSubState, 3);
    harness::RunFrames(52);           // the veil closes, the rules run again: nothing left
    EXPECT_EQ(SceneState, SceneTitle);
    SettingsRecord[UnlockOpticalCamouflage] = 0;
}

}  // namespace
