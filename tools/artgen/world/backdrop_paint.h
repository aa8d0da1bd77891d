// Painting helpers for the backgrounds: seamless wrapping, night skies,
// clouds, stars, the sea, and the silhouettes of ship structure.
#pragma once

#include "tools/artgen/world/paint.h"

#include <cairo.h>

#include <functional>

namespace art::world {

// Runs draw three times, shifted by -period, 0 and +period horizontally, so a
// shape crossing an edge reappears at the other: the picture tiles sideways.
void WrapX(cairo_t* cr, double period, const std::function<void()>& draw);
// The same vertically.
void WrapY(cairo_t* cr, double period, const std::function<void()>& draw);

// A gradient from top to bottom through the given colours, evenly spaced.
void FillGradientBands(cairo_t* cr, double x, double y, double w, double h, const Rgb* colours, int count);

// A soft cloud bank centred on (cx, cy): puffs lit from the upper left.
void Cloud(cairo_t* cr, Rng& rng, double cx, double cy, double width, double height, Rgb lit, Rgb shade,
           double alpha);

// Stars over the box, thinning out towards its bottom; a few with flares.
void Stars(cairo_t* cr, Rng& rng, double w, double h, int count, double brightness);

// The sea from horizonY down to bottom: dark water with moonlit ripples,
// brighter near glintX. Seamless across width.
void Sea(cairo_t* cr, Rng& rng, double width, double horizonY, double bottom, double glintX);

// A lattice girder between two points, width wide, in colour c.
void Girder(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c, Rgb edge);

// A cylinder (pipe) from (x0, y) to (x1, y) or upright, lit from the upper left.
void PipeH(cairo_t* cr, double x0, double x1, double y, double radius, Rgb c);
void PipeV(cairo_t* cr, double x, double y0, double y1, double radius, Rgb c);

// Darkens the picture towards its edges and adds fine grain (full pictures).
void FinishBackdrop(cairo_surface_t* s, double grain, uint32_t seed);

}  // namespace art::world
