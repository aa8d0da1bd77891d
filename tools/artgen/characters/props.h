// Things the heroine sheets hold besides the heroine: the cardboard box, the
// electric shock around her, the helicopter's rope, sparks from her boots.
#pragma once

#include "tools/artgen/characters/paint.h"

namespace art::chars {

// The box standing on the floor, bottom centre at foot; eyes peek from its
// hand hole when peeking.
void DrawBox(cairo_t* cr, Vec foot, bool peeking);

// Electric arcs crackling around a figure, in a 160 x 160 cell (variant 0 or 1).
void DrawShock(cairo_t* cr, int variant);

// A hanging rope, 5 pixels wide, from (x, 0) down to length.
void DrawRope(cairo_t* cr, double x, double length);

// Sparks thrown off where boots scrape a wall.
void DrawScrapeSparks(cairo_t* cr, Vec at, double dir, int seed);

}  // namespace art::chars
