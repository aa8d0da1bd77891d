// The story as the game ships it. Every conversation a room's trigger or a
// cut-scene starts is in the data, plays through with confirm held, hands the
// room back, and leaves the briefing's objective on a room the ship has.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/save_record.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "story/event_script.h"
#include "tests/support/game_harness.h"
#include "tools/headless/replay_start.h"
#include "world/stage_tables.h"

namespace {

// The conversations the cut-scenes start, from the openings to the endings.
const int CutsceneEvents[] = {1, 2, 3, 4, 5, 7, 8, 11, 19, 21, 23, 26, 28, 29, 30, 31, 40, 46, 47, 62, 63, 64};

std::set<int> EventsTheRoomsStart() {
    std::set<int> events;
    for (int area = 0; area < AreaCount; ++area)
        for (int room = 0; room < RoomsPerArea[area]; ++room)
            for (int trigger = 0; trigger < 2; ++trigger)
                if (EventTable[area][room][trigger]) events.insert(EventTable[area][room][trigger]);
    return events;
}

std::string RoomName(int area, int room) { return std::to_string(area + 1) + "-" + std::to_string(room + 1); }

TEST(StoryContent, EveryConversationPlaysThroughAndLeavesAnObjectiveTheShipHas) {
    ASSERT_TRUE(harness::StartGame(SceneStageLoading));
    StartInRoom(0, 0, 0);
    harness::RunFrames(2);
    ASSERT_EQ(SceneState, ScenePlay);

    std::set<int> events = EventsTheRoomsStart();
    ASSERT_FALSE(events.empty()) << "no room starts a story event";
    events.insert(std::begin(CutsceneEvents), std::end(CutsceneEvents));
    constexpr uint8_t Untouched = 0xEE;
    for (int event : events) {
        SCOPED_TRACE("event " + std::to_string(event));
        // A room event's seen flag must stay among the event flags, short of
        // the ship map's visited nodes.
        EXPECT_LT(EventFlagOffset(event), SaveNodesVisitedFirst);

        LiveProgress[SaveObjectiveArea] = LiveProgress[SaveObjectiveRoom] = Untouched;
        Paused = 1;
        PauseMode = 4;
        StartEventScript(new EventScript(event, ScriptModeStageEvent));
        ASSERT_NE(ActiveEventScript, nullptr);
        EXPECT_GT(ActiveEventScript->lineCount, 1) << "no script in the data";
        int frames = 0;
        while (ActiveEventScript && frames < 6000) {
            harness::RunFrames(1, PadZ);
            ++frames;
        }
        EXPECT_EQ(ActiveEventScript, nullptr) << "still running after " << frames << " frames";
        EXPECT_EQ(Paused, 0) << "the room was left standing still";

        int area = LiveProgress[SaveObjectiveArea], room = LiveProgress[SaveObjectiveRoom];
        if (area == Untouched && room == Untouched) continue;   // the objective stays as it was
        ASSERT_LT(area, AreaCount) << "objective area set without its room, or past the ship";
        EXPECT_LT(room, RoomsPerArea[area]) << "objective " << RoomName(area, room) << " is no room of the ship";
    }
}

}  // namespace
