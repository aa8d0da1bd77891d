// Small front-facing busts of the two heroines in their costumes, for the
// save slots and the staff-roll pictures; colours follow the character art.
#pragma once

#include <cairo.h>

namespace art::ui {

enum class Costume { AyuneSuit, AyuneMiko, KozueSuit, KozueOwn };

// Draws a bust whose head is centred at (cx, headY); scale 1 makes the head
// about 40 pixels tall.
void DrawBust(cairo_t* cr, double cx, double headY, double scale, Costume costume);

}  // namespace art::ui
