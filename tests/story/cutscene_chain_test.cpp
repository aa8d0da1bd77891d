// The cut-scenes as a player meets them, through the real frame loop with
// confirm held through every conversation: each heroine's opening into her
// first room and back into her hands, both endings through the staff roll
// and the unlock notices to the title, and a room's cut-scene trigger.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "enemies/shots.h"
#include "flow/new_game.h"
#include "flow/save_data.h"
#include "flow/settings_file.h"
#include "platform/platform.h"
#include "player/heroine.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/save_record.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "story/cutscene.h"
#include "tests/support/file_bytes.h"
#include "tests/support/game_harness.h"
#include "tests/support/replay.h"
#include "tools/headless/replay_start.h"
#include "world/block_kinds.h"
#include "world/blocks.h"
#include "world/room_loader.h"
#include "world/stage_tables.h"

namespace {

// What a player passes through: each new cut-scene kind and each new scene,
// in order.
struct Road {
    std::vector<int> kinds;
    std::vector<int> scenes;
};

void Note(Road& road) {
    int kind = ActiveCutscene ? ActiveCutscene->kind : -1;
    if (kind >= 0 && (road.kinds.empty() || road.kinds.back() != kind)) road.kinds.push_back(kind);
    if (road.scenes.empty() || road.scenes.back() != SceneState) road.scenes.push_back(SceneState);
}

// Runs frames with the pad held until done() or the limit; returns the road.
template <class Done>
Road RunUntil(Done done, uint32_t pad, int limit = 30000) {
    Road road;
    Note(road);
    for (int frame = 0; frame < limit && !done(); ++frame) {
        harness::RunFrames(1, pad);
        Note(road);
    }
    return road;
}

// Play has begun (its set-up has run) and no story object holds it.
bool BackInPlay() {
    return SceneState == ScenePlay && SceneInitDone == 1 && ActiveCutscene == nullptr && ActiveEventScript == nullptr;
}

// A new game of the heroine whose rooms are all the small fixture deck, so
// the chain does not hang on which rooms of the ship are built.
void NewGameOf(int heroine) {
    harness::ReplaySetup setup;
    setup.room = "cutscene_deck";
    ASSERT_TRUE(harness::StartReplay(setup));
    Heroine = static_cast<uint8_t>(heroine);
    Costume = 0;
    NewCampaign();
    LoadHeroineSheets();
    StartOpeningCutscene(heroine ? SecondHeroineOpening : FirstHeroineOpening);
}

// Once play is back: she is free, and the pad moves her.
void ExpectControllable() {
    EXPECT_EQ(Frozen, 0);
    EXPECT_EQ(StartWithCutscene, 0);
    harness::RunFrames(20);   // she settles if still held in a pose
    int x = PlayerX + ScrollX;
    harness::RunFrames(40, PadLeft);
    EXPECT_LT(PlayerX + ScrollX, x) << "the pad moves her again";
}

TEST(CutsceneChain, EachOpeningPlaysIntoTheHeroinesFirstRoomAndHandsHerOver) {
    struct Case {
        int heroine;
        std::vector<int> kinds;
        int area, room;
        int objectiveArea;  // the area byte of the objective her first words leave
    } cases[] = {
        {0, {CutscenePrologue, CutsceneShrineFirst, CutsceneGliderFlight, CutsceneArrivalFirst}, 0, 0, 1},
        {1, {CutsceneShrineSecond, CutsceneHelicopterFlight, CutsceneArrivalSecond}, 2, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroine);
        NewGameOf(c.heroine);
        EXPECT_EQ(SceneState, SceneStory);
        Road road = RunUntil(BackInPlay, PadZ);
        EXPECT_EQ(road.kinds, c.kinds);
        EXPECT_EQ(road.scenes, (std::vector<int>{SceneStory, SceneStageLoading, ScenePlay}));
        EXPECT_EQ(AreaNo, c.area);
        EXPECT_EQ(RoomNo, c.room);
        EXPECT_TRUE(BackInPlay());
        EXPECT_EQ(LiveProgress[SaveObjectiveArea], c.objectiveArea) << "the briefing's first objective is set";
        EXPECT_STRNE(CurrentMusicPath(), "") << "the room's music plays";
        ExpectControllable();
    }
    SetRoomFileOverride("");
}

// The second heroine comes in through the ceiling: held above the room, then
// the blast and its five explosions, then she drops in.
TEST(CutsceneChain, TheBreakInBlastsFiveExplosionsBeforeSheDrops) {
    NewGameOf(1);
    RunUntil([] { return ActiveCutscene && ActiveCutscene->kind == CutsceneArrivalSecond; }, PadZ);
    ASSERT_NE(ActiveCutscene, nullptr);
    while (ActiveCutscene && ActiveCutscene->step < 1 && ActiveCutscene->framesRun < 200) {
        harness::RunFrames(1);
        EXPECT_EQ(PlayerY, -250) << "held above the room, frame " << ActiveCutscene->framesRun;
    }
    ASSERT_NE(ActiveCutscene, nullptr);
    EXPECT_EQ(ActiveCutscene->framesRun, 101) << "the wait before the blast";
    harness::RunFrames(1);
    int explosions = 0;
    for (const Shot& s : ShotPool)
        if (s.active && s.kind == ShotExplosion) ++explosions;
    EXPECT_EQ(explosions, 5);
    SetRoomFileOverride("");
}

// Both endings: the helicopter scene, then the staff roll (the slot written
// with the story cleared before a credit shows), the notices and the title.
TEST(CutsceneChain, EachEndingLeadsThroughTheStaffRollAndTheNoticesToTheTitle) {
    // The notices unlock for good; the settings are put back afterwards so
    // the tests that follow start a new game as a first-time player would.
    std::vector<uint8_t> settings(SettingsRecord, SettingsRecord + SettingsRecordBytes);
    for (int heroine : {0, 1}) {
        SCOPED_TRACE(heroine);
        ASSERT_TRUE(harness::StartGame(SceneStageLoading));
        StartInRoom(heroine ? 2 : 0, heroine ? 4 : 0, heroine);   // each heroine's first room
        SaveSlot = 2;
        harness::RunFrames(2);
        ASSERT_EQ(SceneState, ScenePlay);
        StartCutscene(new Cutscene(heroine ? CutsceneEndingSecond : CutsceneEndingFirst));
        harness::RunFrames(1);
        EXPECT_EQ(Frozen, 1);
        EXPECT_STREQ(CurrentMusicPath(), "bzx/end.ogg");

        Road ending = RunUntil([] { return SceneState != ScenePlay; }, PadZ);
        EXPECT_EQ(ending.kinds, std::vector<int>{heroine ? CutsceneEndingSecond : CutsceneEndingFirst});
        EXPECT_EQ(SceneState, SceneFirstCutscene);
        EXPECT_EQ(ActiveCutscene, nullptr);

        // The staff roll's first frame: the slot already says the story is cleared.
        harness::RunFrames(1, PadZ);
        ASSERT_NE(ActiveCutscene, nullptr);
        EXPECT_EQ(ActiveCutscene->kind, CutsceneStaffRoll);
        EXPECT_EQ(ActiveCutscene->textAlpha, 0);
        std::vector<uint8_t> slot = harness::ReadFileBytes(SaveSlotPath(2));
        ASSERT_EQ(slot.size(), 512u);
        EXPECT_EQ(slot[SaveStoryCleared], 1);
        EXPECT_STREQ(CurrentMusicPath(), "bzx/staff.ogg");

        // Pages 0, 2, 3, ... 11, each 457 frames, then 127 of the music fading.
        std::vector<int> pages;
        int rollFrames = 1;
        while (ActiveCutscene && rollFrames < 10000) {
            if (pages.empty() || pages.back() != ActiveCutscene->page) pages.push_back(ActiveCutscene->page);
            harness::RunFrames(1, PadZ);
            ++rollFrames;
        }
        EXPECT_EQ(pages, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        EXPECT_EQ(rollFrames, 11 * 457 + 127);
        EXPECT_EQ(SceneState, SceneUnlockNotice);

        Road after = RunUntil([] { return SceneState == SceneTitle; }, PadZ, 5000);
        EXPECT_EQ(after.scenes.back(), SceneTitle) << "the notices lead to the title";
    }
    std::copy(settings.begin(), settings.end(), SettingsRecord);
    WriteSettings();
}

// A cut-scene trigger in a room: walking into it freezes her while the scene
// plays, its flash takes the story characters away, play comes back, and the
// trigger never plays the scene again.
TEST(CutsceneChain, ARoomTriggerPlaysItsSceneOnceAndHandsPlayBack) {
    harness::ReplaySetup setup;
    setup.room = "cutscene_deck";
    ASSERT_TRUE(harness::StartReplay(setup));
    CinemaTable[0][0][0] = CutsceneRoomFlash19;
    harness::PlayReplayTo(2);
    ASSERT_EQ(SceneState, ScenePlay);
    PlaceBlock(132, 12, 12);
    PlaceBlock(133, 13, 12);

    RunUntil([] { return ActiveCutscene != nullptr; }, PadRight, 600);
    ASSERT_NE(ActiveCutscene, nullptr) << "the trigger was never reached";
    EXPECT_EQ(ActiveCutscene->kind, CutsceneRoomFlash19);
    EXPECT_EQ(LiveProgress[CutsceneFlagOffset(CutsceneRoomFlash19)], 1);
    harness::RunFrames(1, PadRight);
    EXPECT_EQ(Frozen, 1);
    int x = PlayerX;
    harness::RunFrames(60, PadRight);
    EXPECT_EQ(PlayerX, x) << "she stands still while the scene plays";

    RunUntil([] { return ActiveCutscene == nullptr; }, PadZ, 2000);
    EXPECT_EQ(ActiveCutscene, nullptr);
    int charactersLeft = 0;
    for (int i = 0; i < BlockCount; ++i)
        if (BlockPool[i].InUse && (BlockPool[i].Kind == 132 || BlockPool[i].Kind == 133)) ++charactersLeft;
    EXPECT_EQ(charactersLeft, 0) << "the flash took them away";
    ExpectControllable();

    // Back across the trigger and over it again: nothing more plays.
    RunUntil([] { return false; }, PadLeft, 120);
    RunUntil([] { return false; }, PadRight, 120);
    EXPECT_EQ(ActiveCutscene, nullptr);

    // A trigger whose cinema cell is 0 names no scene: crossing it starts
    // nothing (in particular not the staff roll, which would mark the story
    // cleared).
    CinemaTable[0][0][0] = 0;
    RunUntil([] { return ActiveCutscene != nullptr; }, PadLeft, 120);
    RunUntil([] { return ActiveCutscene != nullptr; }, PadRight, 120);
    EXPECT_EQ(ActiveCutscene, nullptr);
    EXPECT_EQ(LiveProgress[CutsceneFlagOffset(0)], 0);

    // Likewise an event cell of 0 names no event: an event trigger on her
    // way starts no script and marks nothing seen.
    EventTable[0][0][0] = 0;
    PlaceBlock(BlockKindEventTrigger1, 5, 12);
    RunUntil([] { return ActiveEventScript != nullptr || Paused != 0; }, PadLeft, 120);
    EXPECT_EQ(ActiveEventScript, nullptr);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(LiveProgress[EventFlagOffset(0)], 0);
    SetRoomFileOverride("");
}

}  // namespace
