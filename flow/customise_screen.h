// The customise screen (scene 30), reached from the title: music and sound
// volumes, the light mode, the window mode, the key configuration and the
// way back to the title. Leaving it writes the settings file.
#pragma once

#include <cstdint>

void CustomiseScreen(uint32_t pad);
