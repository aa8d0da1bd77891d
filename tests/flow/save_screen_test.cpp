// The save screen as a player drives it from the title: choosing a slot, its
// menu, deleting, going back, and the three ways a slot starts a game.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "flow/save_data.h"
#include "flow/save_slots.h"
#include "flow/settings_file.h"
#include "flow/unlocks.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "story/cutscene.h"
#include "tests/support/file_bytes.h"
#include "tests/support/game_harness.h"

namespace {

// A saved game of the second heroine on hard, standing in the cargo hold.
std::vector<uint8_t> UsedRecord() {
    // A record counts as a saved game when this mark byte is 1; slot 1 is checked against it after
    // opening, and the delete test expects the slot to stop counting as used once it is cleared.
    std::vector<uint8_t> record(512, 0);
    record[SaveValidMark] = 1;
    record[SaveHitPoints] = 70;
    record[SaveMissionArea] = 4;
    record[SaveMissionRoom] = 1;
    record[SaveAreaNo] = 4;
    record[SaveRoomNo] = 2;
    // Heroine 1 and difficulty 1 are the second heroine on hard; the continue test reads both back
    // into the Heroine and DifficultyHard globals.
    record[SaveHeroine] = 1;
    record[SaveDifficulty] = 1;
    // Fills every ammo and gadget byte with 255, then sets one ammo count to 12. A loaded value of
    // 12 can then only have come from that byte.
    for (int i = SaveAmmoFirst; i < SaveGadgetsFirst + SavedGadgetTypes; ++i) record[i] = 255;
    record[SaveAmmoFirst + 2] = 12;
    // Only the second byte of this counter is set, and the continue test expects
    // TimesIncapacitated to read back as 4.
    record[SaveTimesIncapacitated + 1] = 4;
    return record;
}

// One press: held for a frame, then released for a frame.
void Press(uint32_t pad) {
    // Menus act on a new press. The harness's title test shows that a held direction moves only
    // once, so each press here is followed by a released frame.
    harness::RunFrames(1, pad);
    harness::RunFrames(1);
}

// Drains up to 64 recorded sound handles and compares each with the handle loaded for soundId.
// Because the records are taken, callers first drain with a null buffer so that only sounds from
// the next press are seen.
bool SoundWasPlayed(int soundId) {
    int handles[64];
    int n = TakePlayedSounds(handles, 64);
    for (int i = 0; i < n; ++i)
        if (handles[i] == Sound[soundId]) return true;
    return false;
}

class SaveScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test begins on the title with no slot files and no trial-clear file. The second
        // episode stays locked, so an empty slot leads to the story and not to the heroine choice.
        ASSERT_TRUE(harness::StartGame(SceneTitle));
        // Removing with an error_code means a file that does not exist is no failure.
        std::error_code ec;
        for (int slot = 1; slot <= 3; ++slot) std::filesystem::remove(SaveSlotPath(slot), ec);
        std::filesystem::remove("trial.dat", ec);
        SettingsRecord[UnlockSecondEpisode] = 0;
    }
    // SettingsRecord is global and outlives the test, so the unlock byte and the trial file are
    // cleared again here.
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove("trial.dat", ec);
        SettingsRecord[UnlockSecondEpisode] = 0;
    }

    // From the title's first entry to the slot choice, once the fade is over.
    void OpenFromTitle() {
        // One frame lets the title set itself up. Z on its first entry then opens the save screen,
        // and 30 frames let the fade-in reach the slot choice.
        harness::RunFrames(1);
        Press(PadZ);
        ASSERT_EQ(SceneState, SceneSaveSlots);
        ASSERT_NE(SaveSlotScreen, nullptr);
        harness::RunFrames(30);
        ASSERT_EQ(SaveSlotScreen->phase, SaveChooseSlot);
        TakePlayedSounds(nullptr, 0);
    }

    // Chooses slot 1..3 and its "開始", then lets the fade run out until the
    // save screen hands over.
    void StartSlot(int slot) {
        // The cursor starts on slot 1, so slot N takes N-1 downs. The first Z opens the slot's
        // menu and the second picks its first row. The wait is capped at 40 frames, so a screen
        // that never hands over fails the expectations and does not hang.
        for (int i = 1; i < slot; ++i) Press(PadDown);
        Press(PadZ);
        Press(PadZ);
        for (int n = 0; n < 40 && SceneState == SceneSaveSlots; ++n) harness::RunFrames(1);
    }
};

TEST_F(SaveScreen, DeleteAsksFirstStartingOnNoThenEmptiesTheSlot) {
    harness::WriteFileBytes(SaveSlotPath(2), UsedRecord());
    OpenFromTitle();
    EXPECT_FALSE(SaveSlotScreen->slots[0].record[SaveValidMark]);

    // "消去" on the empty first slot does nothing.
    Press(PadZ);
    Press(PadDown);
    Press(PadZ);
    EXPECT_EQ(SaveSlotScreen->phase, SaveSlotMenu);
    Press(PadX);
    EXPECT_EQ(SaveSlotScreen->phase, SaveChooseSlot);

    Press(PadDown);
    EXPECT_EQ(MenuCursor, 1);
    Press(PadZ);
    Press(PadDown);
    Press(PadZ);
    EXPECT_EQ(SaveSlotScreen->phase, SaveConfirmDelete);
    // The confirmation always opens on "No", so a stray confirm cannot delete anything.
    EXPECT_EQ(MenuRow, DeleteNo);
    Press(PadZ);                                  // "いいえ": back, "消去" still chosen
    EXPECT_EQ(SaveSlotScreen->phase, SaveSlotMenu);
    EXPECT_EQ(MenuRow, SlotMenuDelete);
    EXPECT_EQ(harness::ReadFileBytes(SaveSlotPath(2)), UsedRecord());

    Press(PadZ);
    // From "No", up moves to "Yes".
    Press(PadUp);
    EXPECT_EQ(MenuRow, DeleteYes);
    TakePlayedSounds(nullptr, 0);
    Press(PadZ);                                  // "は　い"
    EXPECT_TRUE(SoundWasPlayed(SoundJammer));
    EXPECT_EQ(SaveSlotScreen->phase, SaveChooseSlot);
    // After the delete, the file must hold exactly this many zero bytes, so the old record is gone
    // from disk as well as from the screen's copy.
    EXPECT_EQ(harness::ReadFileBytes(SaveSlotPath(2)), std::vector<uint8_t>(255, 0));
    EXPECT_FALSE(SlotInUse(SaveSlotScreen->slots[1]));
}

TEST_F(SaveScreen, MenusWrapAndCancelGoesBackThenFadesToTheTitle) {
    OpenFromTitle();
    // Up from slot 1 wraps to slot 3, and up from the menu's first row wraps to its last row,
    // "back".
    Press(PadUp);
    EXPECT_EQ(MenuCursor, 2);
    Press(PadZ);
    Press(PadUp);
    EXPECT_EQ(MenuRow, SlotMenuBack);
    Press(PadZ);                                   // "戻る"
    EXPECT_EQ(SaveSlotScreen->phase, SaveChooseSlot);
    EXPECT_EQ(MenuRow, 0);
    Press(PadX);
    // X on the slot choice starts the fade. After 30 frames the title is back with its cursor on
    // the first entry, and one more frame frees the save screen.
    EXPECT_EQ(SaveSlotScreen->phase, SaveFadeToTitle);
    harness::RunFrames(30);
    EXPECT_EQ(SceneState, SceneTitle);
    EXPECT_EQ(MenuCursor, 0);
    harness::RunFrames(1);
    EXPECT_EQ(SaveSlotScreen, nullptr);
}

TEST_F(SaveScreen, AUsedSlotContinuesAtTheBriefing) {
    // Slot 3 holds the record from UsedRecord, so each global below must match a byte written
    // there.
    harness::WriteFileBytes(SaveSlotPath(3), UsedRecord());
    OpenFromTitle();
    StartSlot(3);
    EXPECT_EQ(SceneState, SceneBriefing);
    EXPECT_NE(BriefingScreen, nullptr);
    EXPECT_EQ(SaveSlotScreen, nullptr);
    EXPECT_EQ(SaveSlot, 3);
    EXPECT_EQ(Heroine, 1);
    EXPECT_EQ(DifficultyHard, 1);
    EXPECT_EQ(MissionArea, 4);
    EXPECT_EQ(AreaNo, 4);
    EXPECT_EQ(RoomNo, 2);
    EXPECT_EQ(AmmoCounts[2], 12);
    EXPECT_EQ(TimesIncapacitated, 4);
}

TEST_F(SaveScreen, AnEmptySlotStartsTheFirstHeroineWithoutWritingTheSlot) {
    // These are set to 1 first, so the zeros checked afterwards prove that an empty slot resets
    // them.
    Costume = 1;
    Heroine = 1;
    OpenFromTitle();
    StartSlot(2);
    EXPECT_EQ(SceneState, SceneStory);
    ASSERT_NE(ActiveCutscene, nullptr);
    EXPECT_EQ(ActiveCutscene->kind, CutscenePrologue);
    EXPECT_EQ(SaveSlot, 2);
    EXPECT_EQ(Heroine, 0);
    EXPECT_EQ(Costume, 0);
    EXPECT_EQ(AreaNo, 0);
    EXPECT_EQ(RoomNo, 0);
    EXPECT_EQ(AmmoCounts[0], 8);
    EXPECT_EQ(SavedProgress[SaveValidMark], 1);   // packed...
    EXPECT_EQ(harness::ReadFileBytes(SaveSlotPath(2)), std::vector<uint8_t>(512, 0));   // ...not written
    // Z is held through the opening to skip it; the 20000-frame cap stops the loop if play never
    // starts.
    for (int n = 0; n < 20000 && SceneState != ScenePlay; ++n) harness::RunFrames(1, PadZ);   // the opening
    EXPECT_EQ(SceneState, ScenePlay);             // the first room of the stern
    EXPECT_EQ(AreaNo, 0);
    EXPECT_EQ(RoomNo, 0);
}

TEST_F(SaveScreen, AnEmptySlotOpensTheHeroineChoiceOnceHerEpisodeIsUnlocked) {
    // With the second episode unlocked, an empty slot asks which heroine to play before any story
    // begins.
    SettingsRecord[UnlockSecondEpisode] = 1;
    OpenFromTitle();
    StartSlot(1);
    EXPECT_EQ(SceneState, SceneCharacterSelect);
    EXPECT_NE(CharacterSelectScreen, nullptr);
    EXPECT_EQ(SaveSlot, 1);
}

TEST_F(SaveScreen, TheTrialClearFileOffersTheCostume) {
    // Each case gives the trial file's bytes, or no file when empty, and says whether the bonus
    // screen should follow. A zero at byte 12 or 13, or a file of only 13 bytes, means no bonus.
    struct Case {
        std::vector<uint8_t> file;
        bool bonus;
    } cases[] = {
        {{}, false},
        {[] { std::vector<uint8_t> f(50, 1); f[12] = 0; return f; }(), false},
        {[] { std::vector<uint8_t> f(50, 1); f[13] = 0; return f; }(), false},
        {std::vector<uint8_t>(13, 1), false},     // too short to hold byte 13
        {std::vector<uint8_t>(50, 1), true},      // last: the bonus screen is tried below
    };
    for (const Case& c : cases) {
        // SetUp is called again for each case because the fixture runs it only once per test. The
        // last case must stay last, since the checks after the loop go on from the bonus screen it
        // leaves open.
        SetUp();
        if (!c.file.empty()) harness::WriteFileBytes("trial.dat", c.file);
        OpenFromTitle();
        StartSlot(1);
        EXPECT_EQ(SceneState, c.bonus ? SceneTrialBonus : SceneStory) << c.file.size();
    }

    // The bonus screen: the second costume starts her story and writes the slot.
    harness::RunFrames(1);
    Press(PadDown);
    EXPECT_EQ(MenuCursor, 1);
    harness::RunFrames(1, PadZ);
    EXPECT_EQ(SceneState, SceneStory);
    ASSERT_NE(ActiveCutscene, nullptr);
    EXPECT_EQ(ActiveCutscene->kind, CutscenePrologue);
    EXPECT_EQ(Costume, 1);
    EXPECT_EQ(Heroine, 0);
    std::vector<uint8_t> slot = harness::ReadFileBytes(SaveSlotPath(1));
    ASSERT_EQ(slot.size(), 512u);
    EXPECT_EQ(slot[SaveValidMark], 1);
    EXPECT_EQ(slot[SaveCostume], 1);
}

TEST_F(SaveScreen, TheTrialBonusScreenCancelsToTheTitle) {
    harness::WriteFileBytes("trial.dat", std::vector<uint8_t>(50, 1));
    OpenFromTitle();
    StartSlot(1);
    ASSERT_EQ(SceneState, SceneTrialBonus);
    // X on the bonus screen returns to the title without writing slot 1.
    harness::RunFrames(1);
    Press(PadX);
    EXPECT_EQ(SceneState, SceneTitle);
    EXPECT_EQ(harness::ReadFileBytes(SaveSlotPath(1)), std::vector<uint8_t>(512, 0));
}

}  // namespace
