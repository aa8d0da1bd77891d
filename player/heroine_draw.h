// Drawing the heroine in every pose, the timers that end her timed states,
// and the status panels (ammunition, gadget, hit points, bio-sensor radar).
#pragma once

// Draws her, then (unless Paused) advances her state timers.
void DrawHeroine();
void DrawAmmoPanel();
void DrawGadgetPanel();
void DrawHealthGauge();
// The bio-sensor radar, drawn while the bio-sensor is worn.
void DrawRadar();
// Puts the idle blink and cycle counters back to zero (room reset).
void ResetHeroineDrawing();
