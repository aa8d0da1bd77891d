// Turning the pad into the eight logical actions through the key map.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"

namespace {

struct KeyMapRestorer {
    int saved[9];
    KeyMapRestorer() { std::copy(KeyMap, KeyMap + 9, saved); }
    ~KeyMapRestorer() { std::copy(saved, saved + 9, KeyMap); }
};

std::string HeldActions() {
    std::string held;
    for (int k = 1; k <= 8; ++k) held += ActionFlags[k] ? char('0' + k) : '-';
    return held;
}

TEST(SampleInput, MapsButtonsThroughTheKeyMap) {
    KeyMapRestorer restore;
    struct Case {
        int map[8];      // KeyMap entries 1..8
        uint32_t pad;
        const char* held;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8}, PadZ | PadQ, "1-----7-"},
        {{1, 2, 3, 4, 5, 6, 7, 8}, PadUp | PadLeft | PadEsc | PadSpace, "--------"},
        // every button acts as action 1; actions 2..8 are never held
        {{1, 1, 1, 1, 1, 1, 1, 1}, PadX, "1-------"},
        {{1, 1, 1, 1, 1, 1, 1, 1}, 0xFF0, "1-------"},
        // swapped confirm and jump
        {{2, 1, 3, 4, 5, 6, 7, 8}, PadZ, "-2------"},
        // entries outside 1..8 produce nothing
        {{0, 9, 255, 4, 5, 6, 7, 8}, PadZ | PadX | PadC | PadA, "---4----"},
    };
    for (const auto& c : cases) {
        for (int k = 1; k <= 8; ++k) KeyMap[k] = c.map[k - 1];
        ActionFlags[3] = 1;  // a flag from an earlier frame must not survive
        SampleInput(c.pad);
        EXPECT_EQ(HeldActions(), c.held) << "pad 0x" << std::hex << c.pad;
    }
}

}  // namespace
