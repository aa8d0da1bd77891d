// The ways out of an editor test play, shared by the pause menu, the continue
// screen and the stage results: each brings up a fresh stage editor.
#pragma once

// Starts the test play again from the stage being edited (scene 52).
void RestartTestPlay();

// Back to the editing screen (scene 54), or to the stage list (scene 49)
// when the test play was started from there; the list flag is then cleared.
// The music stops when stopMusic is set.
void ReturnToEditor(bool stopMusic);
