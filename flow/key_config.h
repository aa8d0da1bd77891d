// The key configuration screen (scene 31), reached from the customise
// screen: which of the buttons Z, X, C, A, S, D and Q triggers each of the
// actions 1..7. Giving a button an action swaps it with the button that had
// it, so every action keeps a button. Accepting writes the settings file;
// cancelling drops the changes.
#pragma once

#include <cstdint>

void KeyConfigScreen(uint32_t pad);

// The key map being edited (buttons 1..8), copied from KeyMap when the
// screen opens and copied back only when the player accepts.
extern int KeyMapEdit[9];

// Gives button (1..7) the action: the button that held the action takes the
// button's old one.
void AssignAction(int* keyMap, int button, int action);
