// Runs the real game in-process on the headless platform, for tests that
// drive scenes frame by frame.
#pragma once

#include <cstdint>

namespace harness {

// Starts the game on the headless platform once per test program (settings,
// archives, tables), then puts the shared state back to its start-up values
// and the given scene. Returns false when the platform could not start.
// Like the headless runner, the game reads its data from the build's game
// folder and writes its settings and save slots into a scratch folder of the
// test program, so tests never touch a player's files.
bool StartGame(int scene);

// Starts a new campaign of the heroine (0 or 1) and loads the room (area and
// room from 0) as the briefing does, running its first two frames. Returns
// false when the platform could not start.
bool EnterNewCampaignRoom(int heroine, int area, int room);

// Runs frames with the pad held (and Esc read from the pad's Esc bit), like
// the headless runner: one RunFrame and 17 virtual milliseconds each.
void RunFrames(int frames, uint32_t pad = 0);

// Runs frames with the mouse at (x, y) and the buttons held (1 left, 2 right);
// the wheel notches arrive on the first of them.
void RunMouseFrames(int frames, int x, int y, int buttons, int wheel = 0, uint32_t pad = 0);

}  // namespace harness
