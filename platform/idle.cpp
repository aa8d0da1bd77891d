// Sleeps for the frame pacing, without pumping window messages.
#include <SDL.h>

#include <ctime>

#include "platform/platform.h"
#include "platform/services.h"

void IdleMilliseconds(int ms) {
    if (PlatformIsHeadless()) {
        AdvanceVirtualClock(ms);
        return;
    }
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

// One absolute sleep on the same monotonic clock NowMicroseconds reads, so the
// wake-up does not depend on how long the caller took to get here and nothing
// spins. The kernel wakes the thread a few tens of microseconds late at most
// on an idle machine; the pacing's schedule is absolute, so that lateness
// never adds up. In headless mode the virtual clock jumps to the deadline.
void SleepUntilMicroseconds(uint64_t deadline) {
    if (PlatformIsHeadless()) {
        platform_internal::SetVirtualClockMicroseconds(deadline);
        return;
    }
    const uint64_t absolute = platform_internal::ClockStartMicroseconds() + deadline;
    timespec wake{};
    wake.tv_sec = static_cast<time_t>(absolute / 1000000u);
    wake.tv_nsec = static_cast<long>(absolute % 1000000u) * 1000;
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr) != 0) {
        // Interrupted by a signal: sleep on to the same moment.
    }
}
