// Each heroine's last stretch played by recorded input, from the bow deck as
// the briefing sends her there: the last rooms on foot, the helipad's ending,
// the staff roll, the unlock notices and the title, with what the game
// writes on the way. The first heroine's run goes on from the title into the
// second heroine's story, which her ending has opened.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "flow/save_data.h"
#include "flow/settings_file.h"
#include "flow/unlocks.h"
#include "shell/game_state.h"
#include "shell/save_record.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "story/cutscene.h"
#include "tests/support/file_bytes.h"
#include "tests/support/replay.h"
#include "tools/headless/replay_start.h"

namespace {

constexpr int BowDeckArea = 7, BowDeckRoom = 4, HelipadRoom = 5;

// What a player passes through, frame by frame: each new scene, each new
// cut-scene kind, each unlock notice shown, and the frame the briefing first
// shows (when it has written the slot).
struct Road {
    std::vector<int> scenes, kinds;
    std::set<int> notices;
    long briefingFrame = -1;
    // Where she stands on the screen, and where the rope hangs, the frame
    // the ending has her take hold of it (-1: not yet).
    int holdX = -1, ropeX = -1;
};

void Note(Road& road) {
    if (road.scenes.empty() || road.scenes.back() != SceneState) road.scenes.push_back(SceneState);
    int kind = ActiveCutscene ? ActiveCutscene->kind : -1;
    if (kind >= 0 && (road.kinds.empty() || road.kinds.back() != kind)) road.kinds.push_back(kind);
    if (SceneState == SceneUnlockNotice && SceneInitDone && MenuCursor) road.notices.insert(MenuCursor);
    if (SceneState == SceneBriefing && road.briefingFrame < 0) road.briefingFrame = harness::ReplayFrame();
    if (ActiveCutscene && PlayerState == HeroineHeldByCutscene && road.holdX < 0) {
        road.holdX = PlayerX;
        road.ropeX = ActiveCutscene->actorX[1] + 90;
    }
}

// Starts the recorded run in the bow deck as the runner's --room 7 4 does.
void StartOnBowDeck(const char* input, int heroine) {
    harness::ReplaySetup setup;
    setup.input = input;
    ASSERT_TRUE(harness::StartReplay(setup));
    StartInRoom(BowDeckArea, BowDeckRoom, heroine);
}

// Whether `wanted` appears within `seen` in that order (a scene that runs
// a single frame may fall between two notes).
bool InOrder(const std::vector<int>& seen, const std::vector<int>& wanted) {
    size_t i = 0;
    for (int s : seen)
        if (i < wanted.size() && s == wanted[i]) ++i;
    return i == wanted.size();
}

Road PlayTo(long frame, Road road = Road{}) {
    while (harness::ReplayFrame() < frame) {
        harness::PlayReplayTo(harness::ReplayFrame() + 1);
        Note(road);
    }
    return road;
}

int SettingsByte(int flag) {
    std::vector<uint8_t> record = harness::ReadFileBytes(SettingsFilePath);
    return flag < static_cast<int>(record.size()) ? record[flag] : -1;
}

TEST(Endings, TheFirstHeroineFinishesTheShipAndHerEndingOpensTheSecondStory) {
    StartOnBowDeck("ending_first", 0);
    Road road = PlayTo(1000);
    EXPECT_TRUE(InOrder(road.scenes, {ScenePlay, SceneBriefing, SceneStageLoading, ScenePlay}));
    ASSERT_GT(road.briefingFrame, 0);
    std::vector<uint8_t> slot = harness::ReadFileBytes(SaveSlotPath(1));
    ASSERT_EQ(slot.size(), 512u) << "the briefing wrote slot 1";
    EXPECT_EQ(slot[SaveStoryCleared], 0);
    EXPECT_EQ(AreaNo, BowDeckArea);
    EXPECT_EQ(RoomNo, HelipadRoom) << "sent on to the helipad";

    // The helipad on foot, the ending, the staff roll, the notices, the title.
    road = PlayTo(10800);
    EXPECT_TRUE(InOrder(road.scenes, {ScenePlay, SceneFirstCutscene, SceneUnlockNotice, SceneTitle}));
    EXPECT_EQ(road.scenes.back(), SceneTitle);
    EXPECT_EQ(road.kinds, (std::vector<int>{CutsceneEndingFirst, CutsceneStaffRoll}));
    // The pad's trigger lies where the camera still keeps her mid-screen, so
    // she takes the rope where it hangs, not a body's width beside it.
    ASSERT_GE(road.holdX, 0) << "she took hold of the rope";
    EXPECT_NEAR(road.holdX, road.ropeX, 12);
    EXPECT_EQ(PlayerHP, PlayerMaxHP);
    EXPECT_EQ(harness::ReadFileBytes(SaveSlotPath(1))[SaveStoryCleared], 1) << "the slot keeps the cleared story";
    // Seen once by the pad's camera: no ribbon; too few targets for the camouflage.
    EXPECT_EQ(road.notices, (std::set<int>{1, 3, 8}));
    EXPECT_EQ(SettingsByte(UnlockHardMode), 1);
    EXPECT_EQ(SettingsByte(UnlockSecondEpisode), 1);
    EXPECT_EQ(SettingsByte(UnlockOpticalCamouflage), 1);
    EXPECT_EQ(SettingsByte(UnlockInfiniteRibbon), 0);
    EXPECT_EQ(SettingsByte(UnlockStealthCamouflage), 0);

    // From the title: an empty slot now opens the character select, and the
    // second heroine's opening brings her into her first room, in her hands.
    road = PlayTo(14865);
    EXPECT_TRUE(InOrder(road.scenes, {SceneTitle, SceneSaveSlots, SceneCharacterSelect, SceneStory, ScenePlay}));
    EXPECT_EQ(road.kinds, (std::vector<int>{CutsceneShrineSecond, CutsceneHelicopterFlight, CutsceneArrivalSecond}));
    EXPECT_EQ(Heroine, 1);
    EXPECT_EQ(SaveSlot, 2);
    EXPECT_EQ(AreaNo, 2);
    EXPECT_EQ(RoomNo, 4);
    ASSERT_EQ(ActiveCutscene, nullptr);
    int x = PlayerX + ScrollX;
    PlayTo(14925);
    EXPECT_GT(PlayerX + ScrollX, x + 100) << "she walks";
}

TEST(Endings, TheSecondHeroineFinishesHerStoryToTheTitle) {
    StartOnBowDeck("ending_second", 1);
    Road road = PlayTo(9500);
    EXPECT_TRUE(InOrder(road.scenes, {ScenePlay, SceneBriefing, ScenePlay, SceneFirstCutscene, SceneUnlockNotice,
                                      SceneTitle}));
    EXPECT_EQ(road.scenes.back(), SceneTitle);
    EXPECT_EQ(road.kinds, (std::vector<int>{CutsceneEndingSecond, CutsceneStaffRoll}));
    EXPECT_EQ(Heroine, 1);
    EXPECT_EQ(harness::ReadFileBytes(SaveSlotPath(1))[SaveStoryCleared], 1);
    // Unseen and never down: her own ribbon and optical camouflage, nothing of
    // the first heroine's.
    EXPECT_EQ(road.notices, (std::set<int>{7, 9}));
    EXPECT_EQ(SettingsByte(UnlockInfiniteRibbon + SecondHeroineUnlockShift), 1);
    EXPECT_EQ(SettingsByte(UnlockOpticalCamouflage + SecondHeroineUnlockShift), 1);
    EXPECT_EQ(SettingsByte(UnlockHardMode), 0);
    EXPECT_EQ(SettingsByte(UnlockSecondEpisode), 0);
}

}  // namespace
