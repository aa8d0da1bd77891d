// Pictures of the things the heroine carries and picks up, drawn in a
// 40 x 40 box at the origin; the item sheet uses them at full size for the
// pickups and shrunk for the menu icons.
#pragma once

#include "tools/artgen/art.h"
#include "tools/artgen/world/paint.h"

#include <cairo.h>

namespace art::world {

// Ammunition type 0..11.
void DrawAmmoIcon(cairo_t* cr, int type);
// Gadget 0..9 (0: wearing nothing).
void DrawGadgetIcon(cairo_t* cr, int gadget);
// Bullet-making material 0..3.
void DrawMaterialIcon(cairo_t* cr, int material);
// First-aid spray (0), alert jammer (1), shutter key (2).
void DrawToolIcon(cairo_t* cr, int tool);
// Key item 0..8, in the colour of the story shutter it opens.
void DrawKeyItemIcon(cairo_t* cr, int index);
// A supply canister for pickups without a use of their own.
void DrawSupplyIcon(cairo_t* cr, cairo_font_face_t* font);

// The colour that ties key item i to story shutter i.
Rgb KeyItemColour(int index);

}  // namespace art::world
