/*
 * Supplies the shared brushes of the background pictures: seamless repetition, gradients, clouds,
 * stars, sea, girders, pipes and a final grain pass. Helpers that translate, scale, rotate or clip
 * wrap that in cairo_save and cairo_restore. The random helpers advance the Rng they are given, so
 * the same seed and call order give the same picture.
 */
#include "tools/artgen/world/backdrop_paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art::world {

void WrapX(cairo_t* cr, double period, const std::function<void()>& draw) {
    // Only copies one period away are drawn, so a shape wider than the period is not fully
    // repeated; save and restore keep each shift from adding to the next.
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        cairo_translate(cr, k * period, 0);
        draw();
        cairo_restore(cr);
    }
}

void WrapY(cairo_t* cr, double period, const std::function<void()>& draw) {
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 0, k * period);
        draw();
        cairo_restore(cr);
    }
}

void FillGradientBands(cairo_t* cr, double x, double y, double w, double h, const Rgb* colours, int count) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    for (int i = 0; i < count; ++i)
        cairo_pattern_add_color_stop_rgb(p, count == 1 ? 0 : static_cast<double>(i) / (count - 1), colours[i].r,
                                         colours[i].g, colours[i].b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

namespace {

void SoftEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scaling by the radii turns the unit circle and unit radial gradient into the ellipse, fading
    // from alpha at the centre through 60 % at 0.55 of the radius to clear at the rim.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

}  // namespace

void Cloud(cairo_t* cr, Rng& rng, double cx, double cy, double width, double height, Rgb lit, Rgb shade,
           double alpha) {
    // A soft flat base, then heaped puffs, highest in the middle, lit on their upper left.
    SoftEllipse(cr, cx, cy + height * 0.1, width * 0.55, height * 0.55, shade, alpha * 0.6);
    // At least five puffs, otherwise one per 16 pixels: width 160 gives 10, width 40 gives 5.
    int puffs = std::max(5, static_cast<int>(width / 16));
    struct Puff {
        double x, y, r;
    };
    std::vector<Puff> list;
    for (int i = 0; i < puffs; ++i) {
        double u = (rng.Unit() + rng.Unit() + rng.Unit()) / 3 * 2 - 1;  // bunched towards the middle
        // fall traces a semicircle over u, 1 in the middle and 0 at the ends, so middle puffs are
        // both bigger and raised higher above cy.
        double fall = std::sqrt(std::max(0.0, 1 - u * u));
        double r = height * (0.3 + 0.7 * fall) * rng.Range(0.6, 1.1) + 4;
        list.push_back({cx + u * width * 0.45, cy - fall * height * 0.35 + rng.Range(-3, 3), r});
    }
    // All shadows go down before any highlight, so no puff's shade covers a neighbour's lit part.
    for (const Puff& p : list) SoftEllipse(cr, p.x, p.y + p.r * 0.2, p.r * 1.4, p.r * 0.85, shade, alpha * 0.8);
    for (const Puff& p : list)
        SoftEllipse(cr, p.x - p.r * 0.3, p.y - p.r * 0.3, p.r * 0.9, p.r * 0.5, lit, alpha * 0.45);
}

void Stars(cairo_t* cr, Rng& rng, double w, double h, int count, double brightness) {
    for (int i = 0; i < count; ++i) {
        double x = rng.Range(0, w);
        double t = rng.Unit();
        // Squaring a uniform value crowds stars towards the top: t = 0.5 lands at a quarter of the
        // height.
        double y = t * t * h;
        double size = rng.Range(0.35, 1.0);
        if (rng.Unit() < 0.08) size += rng.Range(0.4, 0.9);
        double fade = 1.0 - y / h * 0.7;
        // Warm with chance 0.2, otherwise either of the other two evenly; the second draw happens
        // only for stars that are not warm.
        Rgb c = rng.Unit() < 0.2 ? Hex(0xffe8c0) : rng.Unit() < 0.5 ? Hex(0xbcd4ff) : Hex(0xe8f0ff);
        double a = brightness * fade * rng.Range(0.35, 1.0);
        Disc(cr, x, y, size, c, a);
        // The base size is at most 1.0, so only the 8 % given extra size can pass this and get a
        // glow and cross flare.
        if (size > 1.2) {
            Glow(cr, x, y, size * 4, c, a * 0.35);
            Line(cr, x - size * 3.5, y, x + size * 3.5, y, 0.5, c, a * 0.5);
            Line(cr, x, y - size * 3.5, x, y + size * 3.5, 0.5, c, a * 0.5);
        }
    }
}

void Sea(cairo_t* cr, Rng& rng, double width, double horizonY, double bottom, double glintX) {
    Rgb water[3] = {Hex(0x16223a), Hex(0x0c1424), Hex(0x060a12)};
    FillGradientBands(cr, 0, horizonY, width, bottom - horizonY, water, 3);
    FillRect(cr, 0, horizonY - 1, width, 1.5, Hex(0x3a4c6e), 0.8);
    // One ripple per 420 square pixels of water: 800 wide and 300 deep gives 571.
    int ripples = static_cast<int>(width * (bottom - horizonY) / 420);
    for (int i = 0; i < ripples; ++i) {
        double x = rng.Range(0, width);
        double t = rng.Unit();
        double y = horizonY + 2 + t * t * (bottom - horizonY - 2);
        double depth = (y - horizonY) / (bottom - horizonY);
        double len = 2 + depth * rng.Range(4, 26);
        // remainder wraps the signed distance to glintX across the width, keeping the glint
        // seamless: width 800, x 790, glintX 10 gives 780 - 800 = -20, so dist is 20.
        double dist = std::fabs(std::remainder(x - glintX, width));
        double a = 0.08 + 0.5 * std::exp(-dist / 90.0) * (1 - depth * 0.5);
        WrapX(cr, width, [&] { Line(cr, x - len / 2, y, x + len / 2, y, 0.6 + depth * 1.2, Hex(0xbcd4ff), a); });
    }
}

void Girder(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c, Rgb edge) {
    double len = std::hypot(x1 - x0, y1 - y0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    // After the rotation the girder lies along +x from 0 to len, centred on the line, so the bands
    // below are axis-aligned.
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    FillRect(cr, 0, -width / 2, len, width, Hex(OutlineColour), 0.9);
    FillRect(cr, 0, -width / 2 + 1, len, 2.5, c);
    FillRect(cr, 0, width / 2 - 3.5, len, 2.5, Shade(c, 0.7));
    FillRect(cr, 0, -width / 2 + 1, len, 0.8, edge, 0.6);
    double step = width * 1.1;
    cairo_rectangle(cr, 0, -width / 2 + 3, len, width - 6);
    // The clip keeps the zigzag bracing inside the web; the loop runs one step past len so the
    // last diagonal reaches the end and is trimmed there, and cairo_restore drops the clip.
    cairo_clip(cr);
    SetColour(cr, Shade(c, 0.85));
    cairo_set_line_width(cr, std::max(1.2, width * 0.12));
    for (double s = 0; s < len + step; s += step) {
        cairo_move_to(cr, s, -width / 2);
        cairo_line_to(cr, s + step / 2, width / 2);
        cairo_line_to(cr, s + step, -width / 2);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void PipeH(cairo_t* cr, double x0, double x1, double y, double radius, Rgb c) {
    FillRect(cr, x0, y - radius - 1, x1 - x0, 2 * radius + 2, Hex(OutlineColour), 0.9);
    cairo_rectangle(cr, x0, y - radius, x1 - x0, 2 * radius);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y - radius, 0, y + radius);
    // The highlight sits 30 % across the pipe, mixed 35 % towards a pale colour, with the darkest
    // shade at the far side.
    Rgb hi = Mix(c, Hex(0xe8f0ff), 0.35), lo = Shade(c, 0.4);
    cairo_pattern_add_color_stop_rgb(p, 0, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 0.3, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void PipeV(cairo_t* cr, double x, double y0, double y1, double radius, Rgb c) {
    FillRect(cr, x - radius - 1, y0, 2 * radius + 2, y1 - y0, Hex(OutlineColour), 0.9);
    cairo_rectangle(cr, x - radius, y0, 2 * radius, y1 - y0);
    cairo_pattern_t* p = cairo_pattern_create_linear(x - radius, 0, x + radius, 0);
    Rgb hi = Mix(c, Hex(0xe8f0ff), 0.35), lo = Shade(c, 0.4);
    cairo_pattern_add_color_stop_rgb(p, 0, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 0.3, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void FinishBackdrop(cairo_surface_t* s, double grain, uint32_t seed) {
    // Grain covers the whole surface, its size read from the surface itself.
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    Grain(s, 0, 0, w, h, grain, seed, 200);
}

}  // namespace art::world
