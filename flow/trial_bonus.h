// The trial clear bonus: a player who cleared the trial edition (its clear
// file "trial.dat" lies beside the game) chooses the first heroine's costume
// when starting her story (scene 15).
#pragma once

#include <cstdint>

// True when "trial.dat" exists and its two clear bytes are both set.
bool TrialClearBonusApplies();

// Scene 15: the costume choice; confirm starts the first heroine's story in
// the chosen costume and writes the slot, cancel goes back to the title.
void TrialBonusScreen(uint32_t pad);
