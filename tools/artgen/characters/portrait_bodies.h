// The whole picture of each story character's portrait, in its own canvas:
// heroines 288 x 800 (head in the top 255 rows), the fox spirit 640 x 1024,
// the other two 316 x 600.
#pragma once

#include "tools/artgen/characters/portrait_head.h"

namespace art::chars {

enum class PortraitId { Ayune, Kozue, Sayo, Mio, Hotaru };

void DrawPortraitPicture(cairo_t* cr, PortraitId who, Expression e, Lids lids);

}  // namespace art::chars
