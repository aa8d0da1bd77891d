// What every fuzz target of the game shares: the real game started once on
// the headless platform, reading the built game's data through a scratch data
// folder (so a target can put a loose file of its own in front of any packed
// one) and writing into a scratch home folder, and a way to run real frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Starts the game once per process (settings, archives, tables, sounds; shut
// down again when the process exits), then puts the shared state back to its
// start-up values before each input. Aborts when the platform cannot start: a
// fuzz run without the game tests nothing.
void StartGameOnce();
void ResetGame(int scene);
// Shuts the game down as quitting would, when it was started.
void EndGame();

// Writes the bytes as a loose data file (relative to the scratch data folder)
// or as a file of the home folder, making its folders.
void WriteDataFile(const std::string& path, const uint8_t* data, size_t size);
void WriteHomeFile(const std::string& path, const uint8_t* data, size_t size);
// Takes a loose data file away again, so the packed one is read.
void RemoveDataFile(const std::string& path);
void RemoveHomeFile(const std::string& path);

// Runs frames of the real frame loop with the pad held (its Esc bit as the
// Esc key).
void RunFrames(int frames, uint32_t pad = 0);
// One press and release of the left mouse button at (x, y).
void Click(int x, int y);

}  // namespace fuzz
