// Start-up, the frame loop and teardown: one game frame per pass, paced to
// about 59 frames a second. Every timer in the game counts these frames.
#pragma once

#include <cstdint>

// Title of the game window (UTF-8, as the window system wants it).
constexpr const char* WindowCaption = u8"影走り UNIT:A  ver1.1.1";
constexpr int FrameMilliseconds = 17;        // one game frame (shell/frame_pacing.h paces it)

// Settings, window, platform, archives, the version probe, the stage tables,
// the resets and the first scene. Returns -1 when the platform cannot start.
int StartUp();
// True while the window is open, Esc is not held and nobody asked to quit.
bool FrameLoopShouldRun();
// One game frame without the pacing wait: clear, read the pad, run the scene
// and the story objects, the game-over overlay, present unless it took 20 ms
// or more. For the headless runner and tests, which move the clock themselves.
void RunFrame();
// One pass of the real loop: note the frame's start, pump messages and stop
// (false) when the window was closed, Esc is held or the game asked to quit;
// otherwise run the frame, present it within the budget and sleep until the
// next one is due. StartFramePacing must have been called first.
bool RunPacedFrame();
// Deletes the scene objects and shuts the platform down.
void Teardown();
// The whole program: start-up, the loop, teardown. Returns the exit code.
int RunGame();

// Puts an already started game back to its start-up state in the given
// scene: the resident pictures reloaded if something released them, drawing
// state, the random seed, scene objects, the shared state and the menus. For
// the test harness and the fuzz targets, which start many games in one run.
void RestartInScene(int scene);

// Rebuilds ActionFlags from the pad bits through KeyMap.
void SampleInput(uint32_t pad);
