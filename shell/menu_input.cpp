/*
 * Keeps the menu keys' shared state in three globals: KeyLatch turns held keys into single
 * presses, and RepeatCounter and RepeatSkip pace auto-repeat steps.
 */
#include "shell/menu_input.h"

#include "shell/game_state.h"

bool LatchPress() {
    if (KeyLatch) return false;
    KeyLatch = 1;
    return true;
}

void ReleaseKeyLatch() { KeyLatch = 0; }

void ReleaseMenuKeys() {
    KeyLatch = 0;
    RepeatCounter = 0;
    RepeatSkip = 0;
}

bool AutoRepeatStep() {
    bool step = RepeatCounter == 0 || RepeatCounter == AutoRepeatDelay;
    if (RepeatCounter < AutoRepeatDelay) ++RepeatCounter;
    if (step && RepeatSkip) {
        RepeatSkip = 0;
        return false;
    }
    return step;
}
