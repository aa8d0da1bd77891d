// The headless runner's state dump: the shared game state as JSON, keyed by
// the game's own variable names (SceneState, PlayerX, AmmoCounts, ...), and
// the in-use entries of every pool. Tests and tools read these keys: add new
// ones freely, never rename or drop one.
#pragma once

#include <cstdint>
#include <string>

std::string DumpGameState(long framesRun);

// A 64-bit hash of everything the dump shows, taken without writing the text:
// two runs that hash alike on a frame dump alike on it.
uint64_t StateHash(long framesRun);
