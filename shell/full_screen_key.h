// The full-screen keys: F11 or Alt+Enter switch between the window and full
// screen at once, whatever the screen, and the settings file remembers the
// choice for the next start (the customise screen's window mode shows it).
#pragma once

// Takes the presses since the last frame; an odd number switches the mode.
// The frame loop calls it once a frame.
void HandleFullScreenKey();
