// Small dark figures of the two heroines for distant scenery: standing,
// running or crouching, facing right, with the first heroine's red scarf or
// the second's twin tails in their colour and a rim of the scene's light.
#pragma once

#include "tools/artgen/interface/palette.h"

#include <cairo.h>

namespace art::ui {

enum class Pose { Stand, Run, Crouch };

// Feet at (x, footY), h pixels tall; heroine 0 or 1; rim is the light that
// catches the upper left of the body.
void Silhouette(cairo_t* cr, double x, double footY, double h, int heroine, Pose pose, Rgb rim);

}  // namespace art::ui
