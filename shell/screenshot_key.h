// The screenshot key: F12 saves the frame as screenshot_NNNN.png in the
// folder of the saves and settings, and a short line at the top of the screen
// says so. The PNG is written on a worker thread, so play never stops for it.
#pragma once

// Takes the frame as drawn so far when F12 was pressed, then draws the note
// while it lasts. The frame loop calls it after everything else is drawn.
void HandleScreenshotKey();

// The note now shown ("" when none is), in Shift-JIS like the game's texts.
const char* ScreenshotNote();

// The file name the next screenshot gets: the first free screenshot_NNNN.png.
// "" when all 9999 are taken.
const char* NextScreenshotName();
