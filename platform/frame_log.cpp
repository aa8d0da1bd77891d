// A developer's frame log: with KAGE_FRAME_LOG naming a file in the
// environment, every frame shown in the window adds one line to it, the wall
// clock (seconds since 1970, to the microsecond) when it was handed to the
// window. bench/window_figures.sh reads it for frames a second and the time
// from launch to the first frame. Without the variable nothing is opened and
// a frame costs one test of a flag.
#include "platform/internal.h"

#include <sys/time.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool g_looked = false;
std::FILE* g_log = nullptr;

}  // namespace

namespace platform_internal {

void LogPresentedFrame() {
    if (!g_looked) {
        g_looked = true;
        const char* path = std::getenv("KAGE_FRAME_LOG");
        if (path && *path) {
            g_log = std::fopen(path, "w");
            if (g_log) std::setvbuf(g_log, nullptr, _IOLBF, 0);   // lines land even if the game is killed
        }
    }
    if (!g_log) return;
    timeval now{};
    gettimeofday(&now, nullptr);
    std::fprintf(g_log, "%lld.%06ld\n", static_cast<long long>(now.tv_sec), static_cast<long>(now.tv_usec));
}

void CloseFrameLog() {
    if (g_log) std::fclose(g_log);
    g_log = nullptr;
    g_looked = false;
}

}  // namespace platform_internal
