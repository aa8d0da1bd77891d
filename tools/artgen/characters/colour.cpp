/*
 * Mix blends each channel linearly, Lit and Shade blend toward the palette's highlight and outline
 * colours, and SetColour uses an rgba source only when alpha is below 1.
 */
#include "tools/artgen/characters/colour.h"

namespace art::chars {

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Lit(Rgb c, double t) { return Mix(c, pal::kMoonHi, t); }

Rgb Shade(Rgb c, double t) { return Mix(c, pal::kOutline, t); }

void SetColour(cairo_t* cr, Rgb c, double alpha) {
    if (alpha >= 1.0)
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
    else
        cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

}  // namespace art::chars
