// Drawing the heroine in every pose, the timers that end her timed states,
// and the status panels (ammunition, gadget, hit points, bio-sensor radar).
#pragma once

#include <cstdint>

extern int16_t IdleBlink;      // 0..39: the blink of the idle pose
extern int16_t IdlePhase;      // 0..4: which idle blink, one step each time IdleBlink wraps
extern int16_t HeroineCycle;   // 0..39: general animation cycle (falling, jumping)

// Draws her with the look of her surroundings and gadget, then (unless
// Paused) advances her state timers and animation counters.
void DrawHeroine();
// Bottom right: the selected ammunition and its count.
void DrawAmmoPanel();
// Bottom left, while a gadget is worn: the gadget and its count.
void DrawGadgetPanel();
// Left edge: the hit-point bar, coloured by how much is left, in its frame.
void DrawHealthGauge();
// The bio-sensor radar, drawn while the bio-sensor is worn.
void DrawRadar();
// Puts the idle blink and cycle counters back to zero (room reset).
void ResetHeroineDrawing();
