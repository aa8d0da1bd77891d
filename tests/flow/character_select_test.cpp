// The character select as a player drives it: rows, the start dialog, cancel
// back to the save screen, and the new game it starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "flow/character_select.h"
#include "flow/save_data.h"
#include "flow/save_slots.h"
#include "flow/settings_file.h"
#include "flow/unlocks.h"
#include "platform/platform.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "story/cutscene.h"
#include "tests/support/game_harness.h"

namespace {

// One frame held and one released, so each call is a single press edge.
void Press(uint32_t pad) {
    harness::RunFrames(1, pad);
    harness::RunFrames(1);
}

class CharacterSelectScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame(SceneTitle));
        std::error_code ec;
        // Slot files 1 to 3 are removed so the slot chosen below starts empty.
        for (int slot = 1; slot <= 3; ++slot) std::filesystem::remove(SaveSlotPath(slot), ec);
        ClearUnlocks();
        // The title, the save screen and the fades are driven with real presses; each 30-frame
        // wait lets a fade finish before the next press. The sound log is then emptied so each
        // test sees only its own sounds.
        SettingsRecord[UnlockSecondEpisode] = 1;
        // Title, "ミッション開始", slot 2, "開始", then the fades.
        harness::RunFrames(1);
        Press(PadZ);
        harness::RunFrames(30);
        Press(PadDown);
        Press(PadZ);
        Press(PadZ);
        harness::RunFrames(30);
        ASSERT_EQ(SceneState, SceneCharacterSelect);
        harness::RunFrames(30);
        ASSERT_NE(CharacterSelectScreen, nullptr);
        ASSERT_EQ(CharacterSelectScreen->phase, SelectHeroineRow);
        TakePlayedSounds(nullptr, 0);
    }
    void TearDown() override { ClearUnlocks(); }
    // The listed settings flags are cleared before and after each test, so unlocks set by one test
    // do not carry into the next.
    static void ClearUnlocks() {
        for (int flag : {15, 22, 27, 28, 29, 31, 32, 33}) SettingsRecord[flag] = 0;
    }
    // Gives -1 once the screen has been freed.
    int16_t Phase() const { return CharacterSelectScreen ? CharacterSelectScreen->phase : -1; }
    // Lets a fade run out until the screen hands over.
    static void UntilTheSceneLeaves() {
        // Runs at most 40 frames, stopping as soon as the scene changes.
        for (int n = 0; n < 40 && SceneState == SceneCharacterSelect; ++n) harness::RunFrames(1);
    }
};

TEST_F(CharacterSelectScreenTest, TheSecondHeroinesNewGame) {
    SettingsRecord[UnlockStealthCamouflage + SecondHeroineUnlockShift] = 1;   // hers
    SettingsRecord[UnlockInfiniteRibbon] = 1;                                 // the first heroine's only
    // Right picks the second heroine, Right on the costume row picks costume 1, and Left on the
    // difficulty row sets hard.
    Press(PadRight);
    EXPECT_EQ(Heroine, 1);
    Press(PadZ);
    EXPECT_EQ(Phase(), SelectCostumeRow);
    Press(PadRight);
    EXPECT_EQ(Costume, 1);
    Press(PadZ);
    Press(PadLeft);
    EXPECT_EQ(DifficultyHard, 1);
    Press(PadZ);
    EXPECT_EQ(Phase(), SelectStartDialog);

    // "Cancel" in the dialog goes back to the difficulty row without a sound.
    Press(PadRight);
    // The log is emptied just before the dialog's Cancel, so the zero count that follows covers
    // only that press.
    TakePlayedSounds(nullptr, 0);
    Press(PadZ);
    EXPECT_EQ(Phase(), SelectDifficultyRow);
    EXPECT_EQ(TakePlayedSounds(nullptr, 0), 0);

    // Confirm reopens the dialog, Left moves back to its start button, and Confirm begins the
    // fade.
    Press(PadZ);
    Press(PadLeft);
    Press(PadZ);
    EXPECT_EQ(Phase(), SelectFadeToStart);
    UntilTheSceneLeaves();
    EXPECT_EQ(SceneState, SceneStory);
    ASSERT_NE(ActiveCutscene, nullptr);
    EXPECT_EQ(ActiveCutscene->kind, CutsceneShrineSecond);   // her opening
    EXPECT_EQ(CharacterSelectScreen, nullptr);
    EXPECT_EQ(Heroine, 1);
    EXPECT_EQ(Costume, 1);
    EXPECT_EQ(DifficultyHard, 1);
    // Her new game gives her the key item, ammunition type 2 with 8 rounds in slot 8, and her own
    // unlocked gadget. The first heroine's gadgets stay at -1 even though one of them is unlocked.
    EXPECT_EQ(SavedProgress[StoryItemOffset(SecondHeroineKeyItem)], 1);
    EXPECT_EQ(AmmoType, 2);
    EXPECT_EQ(AmmoCounts[8], 8);
    EXPECT_EQ(GadgetCounts[GadgetStealthCamouflage], 1);
    EXPECT_EQ(GadgetCounts[GadgetInfiniteRibbon], -1);
    EXPECT_EQ(GadgetCounts[GadgetOpticalCamouflage], -1);
    EXPECT_EQ(SaveSlot, 2);
    EXPECT_EQ(SavedProgress[SaveValidMark], 1);
}

TEST_F(CharacterSelectScreenTest, TheFirstHeroineGetsHerOwnUnlockedGadgets) {
    SettingsRecord[UnlockInfiniteRibbon] = 1;
    SettingsRecord[UnlockOpticalCamouflage] = 1;
    SettingsRecord[UnlockStealthCamouflage + SecondHeroineUnlockShift] = 1;
    Press(PadLeft);
    // Four confirms pass the heroine, costume and difficulty rows and the dialog's default button.
    for (int i = 0; i < 4; ++i) Press(PadZ);
    UntilTheSceneLeaves();
    EXPECT_EQ(SceneState, SceneStory);
    ASSERT_NE(ActiveCutscene, nullptr);
    EXPECT_EQ(ActiveCutscene->kind, CutscenePrologue);
    EXPECT_EQ(Heroine, 0);
    EXPECT_EQ(AreaNo, 0);
    EXPECT_EQ(RoomNo, 0);
    EXPECT_EQ(SavedProgress[StoryItemOffset(SecondHeroineKeyItem)], 0);
    // Of the three unlocked gadgets she gets her own two; the second heroine's stays at -1.
    EXPECT_EQ(GadgetCounts[GadgetStealthCamouflage], -1);
    EXPECT_EQ(GadgetCounts[GadgetInfiniteRibbon], 1);
    EXPECT_EQ(GadgetCounts[GadgetOpticalCamouflage], 1);
}

TEST_F(CharacterSelectScreenTest, CancelStepsBackRowByRowThenToTheSaveScreen) {
    Press(PadRight);
    Press(PadZ);
    // Left on the costume row changes the costume, not the heroine chosen on the row before.
    Press(PadLeft);                    // on the costume row the heroine stays chosen
    EXPECT_EQ(Heroine, 1);
    Press(PadX);
    EXPECT_EQ(Phase(), SelectHeroineRow);
    // A second Cancel from the first row starts the fade back to the save screen, which opens
    // fading in with the cursor on its first entry.
    Press(PadX);
    EXPECT_EQ(Phase(), SelectFadeToSaveScreen);
    UntilTheSceneLeaves();
    EXPECT_EQ(SceneState, SceneSaveSlots);
    EXPECT_EQ(CharacterSelectScreen, nullptr);
    ASSERT_NE(SaveSlotScreen, nullptr);
    EXPECT_EQ(SaveSlotScreen->phase, SaveFadeIn);
    EXPECT_EQ(MenuCursor, 0);
}

TEST_F(CharacterSelectScreenTest, PortraitsSlideTowardsTheChosenHeroine) {
    // After 40 frames the chosen portrait has slid to x 500 at full alpha and the other waits at x
    // 800. Choosing the other heroine swaps the positions and fades the first portrait out.
    harness::RunFrames(40);
    EXPECT_EQ(CharacterSelectScreen->portraitX[0], 500);
    EXPECT_GE(CharacterSelectScreen->portraitAlpha[0], 255);
    EXPECT_EQ(CharacterSelectScreen->portraitX[1], 800);
    Press(PadRight);
    harness::RunFrames(40);
    EXPECT_EQ(CharacterSelectScreen->portraitX[0], 800);
    EXPECT_LE(CharacterSelectScreen->portraitAlpha[0], 0);
    EXPECT_EQ(CharacterSelectScreen->portraitX[1], 500);
}

}  // namespace
