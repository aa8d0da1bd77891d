// The whole picture of each story character's portrait, in its own canvas:
// heroines 288 x 800 (head in the top 255 rows), the fox spirit 640 x 1024,
// the other two 316 x 600.
#pragma once

#include "tools/artgen/characters/portrait_head.h"

namespace art::chars {

enum class PortraitId { Ayune, Kozue, Sayo, Mio, Hotaru };

void DrawPortraitPicture(cairo_t* cr, PortraitId who, Expression e, Lids lids);

// The head design of each character, shared with the cut-scene sprites.
HeadDesign DesignOf(PortraitId who);

// The second heroine's twin tails and their ribbons, for a head at p.
void DrawKozueTails(cairo_t* cr, const HeadPlace& p, Rgb hair);
void DrawKozueRibbons(cairo_t* cr, const HeadPlace& p);

// The fox spirit's five tails fanned out from base, swaying by sway (-1..1).
void DrawFoxTails(cairo_t* cr, Vec base, double sway, double scale);

}  // namespace art::chars
