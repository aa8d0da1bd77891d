// Frame pacing: one game frame every 17 ms on an absolute schedule kept on
// the high-resolution clock, so the pace never drifts however long each frame
// took, and a frame that ran 20 ms or more is not shown.
#pragma once

#include <cstdint>

constexpr uint64_t FrameStepMicroseconds = 17000;       // one game frame
constexpr uint64_t PresentBudgetMicroseconds = 20000;   // a slower frame is not shown

// The schedule starts now: the first frame is due one step from here.
void StartFramePacing();
// Notes the time a frame starts, before the message pump and the clear.
void NoteFrameStart();
// Presents the back buffer if the frame so far took less than the budget.
// Returns whether it did.
bool PresentIfWithinBudget();
// Sleeps until the next frame is due and moves the schedule on by one step.
// A late frame gets no sleep and the schedule keeps its place, so the next
// frame has less time; a frame more than a whole step late (a long load)
// starts the schedule afresh instead of making the game race to catch up.
void WaitForNextFrame();
// When the next frame is due, on NowMicroseconds' clock.
uint64_t NextFrameDeadline();
