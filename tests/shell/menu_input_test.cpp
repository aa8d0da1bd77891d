// The auto-repeat every list screen shares: a held direction steps on its
// first frame, then waits, then steps every frame.
#include <gtest/gtest.h>

#include <vector>

#include "shell/game_state.h"
#include "shell/menu_input.h"

namespace {

// Frames (from 0) on which a direction held for the given frames steps; skip
// sets RepeatSkip before that frame.
std::vector<int> StepsWhileHeld(int frames, int skip = -1) {
    ReleaseMenuKeys();
    std::vector<int> steps;
    for (int f = 0; f < frames; ++f) {
        if (f == skip) RepeatSkip = 1;
        if (AutoRepeatStep()) steps.push_back(f);
    }
    return steps;
}

TEST(AutoRepeat, FirstFrameThenEveryFrameFromTheTwentieth) {
    EXPECT_EQ(StepsWhileHeld(24), (std::vector<int>{0, 20, 21, 22, 23}));
    // A skip waits for the next step and drops only that one.
    EXPECT_EQ(StepsWhileHeld(24, 5), (std::vector<int>{0, 21, 22, 23}));
    EXPECT_EQ(StepsWhileHeld(3, 0), (std::vector<int>{}));
    EXPECT_EQ(RepeatSkip, 0);
    // Releasing starts over: the next press steps at once.
    ReleaseMenuKeys();
    EXPECT_TRUE(AutoRepeatStep());
}

}  // namespace
