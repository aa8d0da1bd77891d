// Shapes and surfaces shared by the interface sheets: chamfered plates with
// cyan lines, glows, gradients, grain and star fields.
#pragma once

#include "tools/artgen/interface/palette.h"
#include "tools/artgen/interface/rng.h"

#include <cairo.h>

namespace art::ui {

// A rectangle with its top-left and bottom-right corners cut at 45 degrees.
void ChamferPath(cairo_t* cr, double x, double y, double w, double h, double cut);

// The interface's dark translucent plate: panel fill, faint scan lines, a thin
// cyan border with bright corner ticks. A lit plate is the highlighted
// variant: bluer fill, a cyan sheen from the left and a bright border.
struct PlateLook {
    bool lit = false;
    double cut = 8;
    double fillAlpha = kPanelAlpha;
    bool ticks = true;
};
void DrawPlate(cairo_t* cr, double x, double y, double w, double h, const PlateLook& look);

// Soft round light, strongest at the centre.
void RadialGlow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha);

// Soft elliptical light stretched over a box.
void EllipseGlow(cairo_t* cr, double x, double y, double w, double h, Rgb colour, double alpha);

// Fills a box with a vertical gradient.
void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom,
                      double alphaTop = 1, double alphaBottom = 1);

// Horizontal scan lines every spacing pixels.
void ScanLines(cairo_t* cr, double x, double y, double w, double h, double spacing, Rgb colour,
               double alpha);

// A crisp one-pixel line between pixel centres (integer coordinates).
void PixelLine(cairo_t* cr, double x1, double y1, double x2, double y2, Rgb colour, double alpha,
               double width = 1);

// Adds per-pixel noise to the colour of the drawn pixels of a box, leaving
// alpha alone; amount is the largest change in 0..1.
void Grain(cairo_surface_t* surface, int x, int y, int w, int h, Rng& rng, double amount);

// Scattered stars: mostly faint points, a few brighter ones with a glint.
void StarField(cairo_t* cr, double x, double y, double w, double h, Rng& rng, int count,
               double brightness);

// A hatched band of hazard stripes (yellow and dark) inside a box.
void HazardStripes(cairo_t* cr, double x, double y, double w, double h, double stripe,
                   double alpha);

}  // namespace art::ui
