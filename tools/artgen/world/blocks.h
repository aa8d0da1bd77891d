// Solid blocks of every size in an area's look: the walls and floors the
// heroine stands on, pillars, consoles and the big 2 x 2 blocks.
#pragma once

#include "tools/artgen/world/area_looks.h"

#include <cairo.h>

namespace art::world {

// Number of face styles DrawSolidBlock knows.
constexpr int BlockStyleCount = 5;

// A solid block of w x h pixels at the origin in style 0..4 of the area:
// 0 the area's plain surface, 1 a second surface, 2 one with a detail (grille,
// window, screen), 3 one with warning paint, 4 dark structure. Faces repeat
// every 40 pixels, so blocks laid side by side join without a seam.
void DrawSolidBlock(cairo_t* cr, const AreaLook& look, int w, int h, int style);

// One of the nine big 2 x 2 blocks (80 x 80): containers, cabinets and heavy
// blocks in three colourings.
void DrawBigBlock(cairo_t* cr, const AreaLook& look, int variant);

// Eats the w x h box at the current origin away from its edges inwards:
// amount 0 keeps everything, 1 leaves nothing; the border of what is left darkens.
void ErodeHere(cairo_t* cr, int w, int h, double amount, uint32_t seed);

// Adds the area's grain to the w x h box at the current origin.
void GrainHere(cairo_t* cr, int w, int h, double amount, uint32_t seed);

}  // namespace art::world
