// Cairo drawing helpers shared by the world sheets: colours, shapes, bevels,
// glows, hazard stripes and a seeded grain that tiles with the 40-pixel grid.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace art::world {

struct Rgb {
    double r, g, b;
};

// 0xRRGGBB to a colour.
Rgb Hex(uint32_t rgb);
// a + (b - a) * t.
Rgb Mix(Rgb a, Rgb b, double t);
// Every channel times f, clamped.
Rgb Shade(Rgb c, double f);

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Fills the current path with a top-to-bottom gradient and clears it.
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);
// Fills the current path with a left-to-right gradient and clears it.
void FillHorizontal(cairo_t* cr, double x0, double x1, Rgb left, Rgb right, double alpha = 1.0);

// The dark outline every object gets (about 1.5 pixels, drawn inside the box).
constexpr uint32_t OutlineColour = 0x0a0d12;
void OutlineRect(cairo_t* cr, double x, double y, double w, double h, double width = 1.5);
// Light on the top and left edges, shade on the bottom and right (light from the upper left).
void Bevel(cairo_t* cr, double x, double y, double w, double h, Rgb light, Rgb dark, double alpha = 0.8);
// A round rivet head lit from the upper left.
void Rivet(cairo_t* cr, double cx, double cy, double r, Rgb base);
// A screw slot or small bolt.
void Bolt(cairo_t* cr, double cx, double cy, double r, Rgb base);
// Diagonal warning stripes inside the box.
void HazardStripes(cairo_t* cr, double x, double y, double w, double h, double period, Rgb a, Rgb b);
// A soft radial glow around (cx, cy), transparent at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// A stroked line with round caps.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c, double alpha = 1.0);
// A filled circle.
void Disc(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);

// Varies the brightness of the visible pixels of a box by up to +-amount,
// following a pattern that repeats every period pixels counted from (ox, oy),
// so blocks of any size join their neighbours without a seam.
void Grain(cairo_surface_t* s, int x, int y, int w, int h, double amount, uint32_t seed,
           int period = 40, int ox = 0, int oy = 0);

// A well-mixed 32-bit hash of three values, the base of every random choice.
uint32_t Hash3(uint32_t a, uint32_t b, uint32_t c);

// A tiny seeded generator for textures (same numbers on every build).
struct Rng {
    uint32_t state;
    explicit Rng(uint32_t seed) : state(seed * 2654435761u + 0x9e3779b9u) { if (!state) state = 1; }
    uint32_t Next();
    double Unit();                        // 0 <= value < 1
    double Range(double lo, double hi);   // lo <= value < hi
    int Int(int lo, int hi);              // lo..hi inclusive
};

}  // namespace art::world
