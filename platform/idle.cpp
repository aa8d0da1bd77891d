// Short sleeps for the frame pacing, without pumping window messages.
#include <SDL.h>

#include "platform/platform.h"

void IdleMilliseconds(int ms) {
    if (PlatformIsHeadless()) {
        AdvanceVirtualClock(ms);
        return;
    }
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}
