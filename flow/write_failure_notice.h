// A file the game could not write is told to the player in one line at the
// foot of the screen for a few seconds, over whatever screen follows; the
// game goes on with what it has in memory.
#pragma once

// Shows the line (replacing one still shown).
void ShowWriteFailure(const char* message);

// Draws the line while it lasts and counts its frames down. The frame loop
// calls it last in every frame.
void DrawWriteFailureNotice();

// The line now shown, or "" when none is.
const char* WriteFailureMessage();
