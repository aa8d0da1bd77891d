// Frame pacing on the headless back end's virtual clock: frames are due on an
// absolute 17 ms schedule, a frame that ran 20 ms or more is not shown, a late
// frame does not push the schedule back, and a long stall restarts it rather
// than making the game race.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "shell/frame_loop.h"
#include "shell/frame_pacing.h"
#include "tests/platform/platform_fixtures.h"
#include "tests/support/game_harness.h"

namespace {

using platform_test::HeadlessSession;

TEST(FramePacing, KeepsAnAbsoluteScheduleAndSkipsOnlySlowFrames) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    struct Frame {
        uint64_t work;      // microseconds the frame's work takes
        bool shown;
        uint64_t passEnds;  // when the frame's pass ends, from the schedule's start
    };
    const Frame frames[] = {
        {5000, true, 17000},
        {16999, true, 34000},    // nearly a whole step: still in time
        {25000, false, 59000},   // slow: not shown, no sleep, next frame due at 68
        {3000, true, 68000},     // the schedule kept its place
        {19999, true, 87999},    // just inside the budget: shown, late by 3 ms
        {20000, false, 107999},  // exactly the budget: not shown
        {1000, true, 119000},    // back on the 17 ms grid
        {500000, false, 619000}, // a long stall: the schedule starts again from here
        {1000, true, 636000},
        {1000, true, 653000},
    };
    const uint64_t start = NowMicroseconds();
    StartFramePacing();
    for (const Frame& f : frames) {
        const int presentedBefore = PresentedFrameCount();
        NoteFrameStart();
        AdvanceVirtualClockMicroseconds(f.work);
        EXPECT_EQ(PresentIfWithinBudget(), f.shown) << "frame of " << f.work << " us";
        EXPECT_EQ(PresentedFrameCount() - presentedBefore, f.shown ? 1 : 0);
        WaitForNextFrame();
        EXPECT_EQ(NowMicroseconds() - start, f.passEnds) << "frame of " << f.work << " us";
    }
}

TEST(FramePacing, TheRealLoopShowsEveryFrameOnTheGridAndStopsOnEsc) {
    ASSERT_TRUE(harness::StartGame(5));
    StartFramePacing();
    const uint64_t start = NowMicroseconds();
    const int presentedBefore = PresentedFrameCount();
    SetInjectedInput(0, 0, 0, 0, 0);
    for (int pass = 1; pass <= 120; ++pass) {
        ASSERT_TRUE(RunPacedFrame());
        ASSERT_EQ(NowMicroseconds() - start, uint64_t(pass) * FrameStepMicroseconds) << "pass " << pass;
    }
    EXPECT_EQ(PresentedFrameCount() - presentedBefore, 120);
    SetInjectedKey(KeyEscape, 1);
    EXPECT_FALSE(RunPacedFrame());
    SetInjectedKey(KeyEscape, 0);
    EXPECT_EQ(PresentedFrameCount() - presentedBefore, 120);
}

}  // namespace
