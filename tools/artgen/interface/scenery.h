// Night scenery shared by the title, the cut-scene pictures and the staff
// roll: sky, the hazy moon, clouds, the sea and the ship's silhouette.
#pragma once

#include "tools/artgen/interface/palette.h"
#include "tools/artgen/interface/rng.h"

#include <cairo.h>

namespace art::ui {

// Night sky from a deep zenith to a lighter horizon band, over a box.
void NightSky(cairo_t* cr, double x, double y, double w, double h, Rgb zenith, Rgb horizon);

// The hazy moon: a wide soft halo, the disc with faint maria and a bright rim
// on the upper left.
void HazyMoon(cairo_t* cr, double cx, double cy, double r, double haloScale = 4.0);

// Long thin moonlit cloud bands around a height; lit edges face the moon.
void CloudBands(cairo_t* cr, double x, double y, double w, double h, Rng& rng, int count,
                double moonX, Rgb body, double alpha);

// Dark sea from the horizon down with moon glitter in a column under moonX.
void MoonlitSea(cairo_t* cr, double x, double horizonY, double w, double h, Rng& rng,
                double moonX, double glitterWidth);

// The ship seen side-on, bow to the right: hull, two superstructures joined
// by the bridge, funnel, masts and cranes, a few warm windows. length is the
// hull length in pixels; the waterline runs at y = waterY from x = sternX.
void ShipSilhouette(cairo_t* cr, double sternX, double waterY, double length, Rng& rng,
                    double windowLight);

}  // namespace art::ui
