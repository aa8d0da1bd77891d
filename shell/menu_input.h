// Menu keys, shared by every menu screen. The pad bits and action flags are
// levels sampled each frame; a menu turns them into presses with the one
// shared KeyLatch, and lists step a held direction with auto-repeat.
//
// A screen's frame, in the usual shape:
//
//   if (!up && !down && !Confirm()) { ReleaseMenuKeys(); return; }
//   if (!LatchPress()) return;
//   ... act on the one key pressed ...
//
// and a list with auto-repeat steps with `if (up && AutoRepeatStep()) ...`.
#pragma once

// Frames a direction is held before auto-repeat starts stepping every frame.
constexpr int AutoRepeatDelay = 20;

// A press of one of the screen's keys: true on the first frame it is held
// (the latch closes), false while the latch is closed.
bool LatchPress();

// None of the screen's keys is held: the latch opens again. Screens without
// auto-repeat use this one.
void ReleaseKeyLatch();

// None of the screen's keys is held: the latch opens and auto-repeat starts
// over (KeyLatch, RepeatCounter and RepeatSkip back to 0).
void ReleaseMenuKeys();

// One frame of a held direction on a list with auto-repeat: true when the
// list should step. The first frame of a press steps, the next 19 do not, and
// from the 20th held frame on every frame steps. A step that falls while
// RepeatSkip is set clears it and does not happen.
bool AutoRepeatStep();
