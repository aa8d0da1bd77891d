// The camera and the background layers. The camera follows the heroine with
// fixed dead zones and never looks outside the room; each area draws its own
// stack of parallax layers behind the room.
#pragma once

extern int SkyX1, SkyX2;   // drift positions of the two night-sky halves
extern int SkyStep;        // the sky drifts on every second frame

// Moves the heroine s pixels horizontally, or the camera instead once she
// stands in the middle of the screen.
void MoveHeroineX(int s);
// The same choice for a conveyor belt's push, without the screen-edge limits.
void PushHeroineX(int s);
// Vertical follow: called with the negative of each vertical move she makes.
void ScrollVertically(int d);
// Places the camera for a room that starts and converts the heroine from
// world to screen coordinates.
void StartCamera();
// Puts the heroine at screen row 200 when a landing or grab above it would
// leave her there, scrolling the room instead.
void AbsorbAboveRow200();
// Draws the area's background layers; first thing of a play frame.
void DrawBackground();
// Resets the night-sky drift.
void ResetSky();
