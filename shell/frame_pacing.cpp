/*
 * Keeps one game frame per 17 ms on an absolute deadline. NoteFrameStart times each frame for
 * PresentIfWithinBudget, and WaitForNextFrame advances the deadline that StartFramePacing set.
 */
#include "shell/frame_pacing.h"

#include "platform/platform.h"

namespace {

uint64_t FrameStart = 0;      // when the current frame began
uint64_t FrameDeadline = 0;   // when the next frame is due

}  // namespace

void StartFramePacing() {
    FrameStart = NowMicroseconds();
    FrameDeadline = FrameStart + FrameStepMicroseconds;
}

void NoteFrameStart() { FrameStart = NowMicroseconds(); }

bool PresentIfWithinBudget() {
    if (NowMicroseconds() - FrameStart >= PresentBudgetMicroseconds) return false;
    FlipScreen();
    return true;
}

void WaitForNextFrame() {
    const uint64_t now = NowMicroseconds();
    if (now < FrameDeadline) {
        SleepUntilMicroseconds(FrameDeadline);
        FrameDeadline += FrameStepMicroseconds;
    } else if (now - FrameDeadline < FrameStepMicroseconds) {
        // Late by less than a step, the deadline keeps its place. Due at 34000 and now 40000, the
        // next is due at 51000; at 60000 it would be 26000 late and restart at 77000.
        FrameDeadline += FrameStepMicroseconds;
    } else {
        FrameDeadline = now + FrameStepMicroseconds;
    }
}

uint64_t NextFrameDeadline() { return FrameDeadline; }
