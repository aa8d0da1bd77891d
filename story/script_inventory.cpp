/*
 * Applies script commands to stock counts and progress bytes. Every function returns true, so the
 * script line goes on in the same frame, and an index outside its range returns without change.
 */
#include "story/script_inventory.h"

#include "shell/game_state.h"

bool GainCount(int16_t* counts, int size, int index) {
    if (index < 0 || index >= size) return true;
    counts[index] = static_cast<int16_t>(counts[index] + 1);
    // Only a count of -1 reaches 0 here, and it is turned into 1.
    if (counts[index] == 0) counts[index] = 1;
    return true;
}

bool DropCount(int16_t* counts, int size, int index, bool gadget) {
    if (index < 0 || index >= size) return true;
    counts[index] = static_cast<int16_t>(counts[index] - 1);
    if (gadget && counts[index] == 0) counts[index] = -1;
    return true;
}

bool StepProgressByte(int offset, int delta) {
    if (offset < 0 || offset >= ProgressBytes) return true;
    LiveProgress[offset] = static_cast<uint8_t>(LiveProgress[offset] + delta);
    return true;
}

bool SetObjective(int offset, int n) {
    // Scripts count from 1, so an n of 0 stores 255 through the 8-bit cast.
    LiveProgress[offset] = static_cast<uint8_t>(n - 1);
    return true;
}
