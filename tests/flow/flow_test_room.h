// A bare room for the pause, ring and game-over tests: one screen with a
// floor, the heroine standing on it, played through the real stage-loading
// and play scenes.
#pragma once

#include <string>
#include <vector>

#include "shell/assets.h"

#include "shell/game_state.h"
#include "tests/player/heroine_test_room.h"

namespace flow_test {

// Loads the room and lets her land on the floor. Her inventory is the first
// heroine's starting one. The floor is the bottom row, as drawn in floor
// ('#' floor, '.' a hole down out of the room); 'G' in the row above it is
// an editor stage's goal.
inline bool StandInBareRoom(const char* floor = "####################",
                            const char* above = "....................") {
    heroine_test::RoomPlan plan;
    plan.map.assign(15, std::string(20, '.'));
    plan.map[13] = above;
    plan.map[13][5] = 'S';
    plan.map[14] = floor;
    plan.legend.push_back({'G', 99});
    if (!heroine_test::PlayRoom(plan)) return false;
    harness::RunFrames(20);
    return SceneState == ScenePlay && PlayerState == HeroineFree;
}

// The sound slots played since the last call, as slot numbers.
inline std::vector<int> SoundsPlayed() {
    int handles[64];
    int n = TakePlayedSounds(handles, 64);
    std::vector<int> slots;
    for (int i = 0; i < n; ++i)
        for (int s = 0; s < SoundCount; ++s)
            if (Sound[s] == handles[i]) {
                slots.push_back(s);
                break;
            }
    return slots;
}

inline bool Played(const std::vector<int>& slots, int slot) {
    for (int s : slots)
        if (s == slot) return true;
    return false;
}

class BareRoomTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(StandInBareRoom());
        SoundsPlayed();
    }
    void TearDown() override { SetRoomFileOverride(""); }
};

}  // namespace flow_test
