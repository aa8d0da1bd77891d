// The clock (real, or virtual in headless mode), the game's own seedable
// random generator, and the local date for save stamps.
#include "platform/platform.h"
#include "platform/services.h"

#include <SDL.h>

#include <ctime>

namespace {

uint64_t g_clockStart = 0;        // monotonic microseconds at the last ResetClock
uint64_t g_virtualClock = 0;      // headless: microseconds advanced so far

// PCG32 (XSH RR output), one fixed stream: small, fast and well studied.
struct Pcg32 {
    uint64_t state = 0x853C49E6748FEA9Bull;
    static constexpr uint64_t Increment = 0xDA3E39CB94B95BDBull;

    uint32_t Next() {
        uint64_t old = state;
        state = old * 6364136223846793005ull + Increment;
        uint32_t xorShifted = uint32_t(((old >> 18) ^ old) >> 27);
        uint32_t rotation = uint32_t(old >> 59);
        return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
    }

    void Seed(uint64_t seed) {
        state = 0;
        Next();
        state += seed;
        Next();
    }
};

Pcg32 g_random;
bool g_seededByGame = false;

}  // namespace

namespace platform_internal {

uint64_t MonotonicMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return uint64_t(now.tv_sec) * 1000000u + uint64_t(now.tv_nsec) / 1000u;
}

uint64_t ClockStartMicroseconds() { return g_clockStart; }

void SetVirtualClockMicroseconds(uint64_t us) {
    if (us > g_virtualClock) g_virtualClock = us;
}

void ResetClock() {
    g_clockStart = MonotonicMicroseconds();
    g_virtualClock = 0;
}

void SeedRandomUnlessSeeded() {
    if (g_seededByGame) return;
    // In headless mode the clock reads 0 here, so runs repeat exactly.
    uint64_t seed = PlatformIsHeadless() ? 0 : SDL_GetPerformanceCounter() ^ uint64_t(std::time(nullptr));
    g_random.Seed(seed);
}

}  // namespace platform_internal

// Microseconds since PlatformInit on the monotonic clock; in headless mode
// only AdvanceVirtualClock, WaitMilliseconds and the pacing sleeps move it, so
// a run does not depend on the machine's speed.
uint64_t NowMicroseconds() {
    if (PlatformIsHeadless()) return g_virtualClock;
    return platform_internal::MonotonicMicroseconds() - g_clockStart;
}

uint32_t NowMilliseconds() { return uint32_t(NowMicroseconds() / 1000u); }

// Sleeps in short slices while pumping window events, so the window stays
// responsive during the game's half-second pauses after saving.
void WaitMilliseconds(int ms) {
    if (ms <= 0) return;
    if (PlatformIsHeadless()) {
        g_virtualClock += uint64_t(ms) * 1000u;
        return;
    }
    // Waits on the same clock NowMilliseconds reads, so a wait of ms is never
    // seen as shorter by the game.
    const uint64_t end = NowMicroseconds() + uint64_t(ms) * 1000u;
    for (;;) {
        platform_internal::PumpEvents();
        uint64_t now = NowMicroseconds();
        if (now >= end) break;
        uint64_t leftMs = (end - now + 999u) / 1000u;
        SDL_Delay(uint32_t(leftMs < 5 ? leftMs : 5));
    }
}

// Moves the headless clock on; the frame loop's busy-wait calls NowMilliseconds
// and would otherwise never see time pass.
void AdvanceVirtualClock(int ms) {
    if (ms > 0) g_virtualClock += uint64_t(ms) * 1000u;
}

void AdvanceVirtualClockMicroseconds(uint64_t us) { g_virtualClock += us; }

// Uniform in 0..max inclusive. Rejection keeps every value equally likely.
int Random(int max) {
    if (max <= 0) return 0;
    const uint32_t bound = uint32_t(max) + 1;
    const uint32_t threshold = (0u - bound) % bound;   // 2^32 mod bound
    for (;;) {
        uint32_t r = g_random.Next();
        if (r >= threshold) return int(r % bound);
    }
}

// Fixes the sequence; a seed given before PlatformInit is kept by it.
void SeedRandom(uint32_t seed) {
    g_random.Seed(seed);
    g_seededByGame = true;
}

// Headless runs stamp saves with a fixed date moved on by the virtual clock,
// so the same input always writes the same slot bytes.
constexpr std::time_t HeadlessEpoch = 1767225600;  // 2026-01-01 00:00:00 UTC

void GetDateTime(DateTime* out) {
    if (!out) return;
    std::tm local{};
    if (PlatformIsHeadless()) {
        std::time_t at = HeadlessEpoch + std::time_t(g_virtualClock / 1000000u);
        gmtime_r(&at, &local);
    } else {
        std::time_t now = std::time(nullptr);
        localtime_r(&now, &local);
    }
    out->year = local.tm_year + 1900;
    out->month = local.tm_mon + 1;
    out->day = local.tm_mday;
    out->hour = local.tm_hour;
    out->minute = local.tm_min;
    out->second = local.tm_sec;
}
