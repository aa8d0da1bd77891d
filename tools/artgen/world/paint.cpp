/*
 * Colour arithmetic, path and fill helpers for the world sheets, plus Hash3 and Rng for repeatable
 * randomness. Most helpers set the source, build a path and fill or stroke it at once, so they
 * leave the current path empty and the source changed. RoundedRect only adds a sub-path for the
 * caller to fill. Grain edits the finished pixels of an image surface directly, seeded through
 * Hash3.
 */
#include "tools/artgen/world/paint.h"

#include <algorithm>
#include <cmath>

namespace art::world {

Rgb Hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Shade(Rgb c, double f) {
    // Only the top is clamped: with f 1.5 a channel of 0.8 stops at 1.0, while 0.4 becomes 0.6.
    return {std::min(1.0, c.r * f), std::min(1.0, c.g * f), std::min(1.0, c.b * f)};
}

void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha) {
    SetColour(cr, c, alpha);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps the corners from overlapping: a 10 by 2 box asked for radius 3 gets radius 1.
    r = std::min(r, std::min(w, h) / 2);
    // A fresh sub-path stops the first arc joining the previous point. The arcs then run clockwise
    // from the top-right corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
    // The gradient varies only with y, so every column gets the same colours. Outside y0..y1 the
    // end colours extend.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void FillHorizontal(cairo_t* cr, double x0, double x1, Rgb left, Rgb right, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, left.r, left.g, left.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, right.r, right.g, right.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void OutlineRect(cairo_t* cr, double x, double y, double w, double h, double width) {
    SetColour(cr, Hex(OutlineColour));
    cairo_set_line_width(cr, width);
    // Insetting by half the width keeps the stroke inside the box: at width 1.5 the path sits 0.75
    // in, so the line covers the outer 1.5 pixels.
    cairo_rectangle(cr, x + width / 2, y + width / 2, w - width, h - width);
    cairo_stroke(cr);
}

void Bevel(cairo_t* cr, double x, double y, double w, double h, Rgb light, Rgb dark, double alpha) {
    cairo_set_line_width(cr, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    SetColour(cr, light, alpha);
    cairo_move_to(cr, x + 0.5, y + h - 1);
    cairo_line_to(cr, x + 0.5, y + 0.5);
    cairo_line_to(cr, x + w - 1, y + 0.5);
    cairo_stroke(cr);
    SetColour(cr, dark, alpha);
    cairo_move_to(cr, x + w - 0.5, y + 1);
    cairo_line_to(cr, x + w - 0.5, y + h - 0.5);
    cairo_line_to(cr, x + 1, y + h - 0.5);
    cairo_stroke(cr);
}

void Rivet(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    // A translucent outline-coloured disc, nudged down and right, forms the shadow under the head.
    Disc(cr, cx + 0.4, cy + 0.6, r, Hex(OutlineColour), 0.6);
    // The gradient centre sits 0.4 r up and to the left, so the pale highlight appears there and
    // fades to 70% of base at the rim.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, 0, cx, cy, r);
    Rgb hi = Mix(base, Hex(0xe8f0ff), 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, base.r * 0.7, base.g * 0.7, base.b * 0.7);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Bolt(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    Rivet(cr, cx, cy, r, base);
    Line(cr, cx - r * 0.6, cy + r * 0.6, cx + r * 0.6, cy - r * 0.6, 0.8, Shade(base, 0.4), 0.9);
}

void HazardStripes(cairo_t* cr, double x, double y, double w, double h, double period, Rgb a, Rgb b) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    FillRect(cr, x, y, w, h, a);
    SetColour(cr, b);
    // Each pass adds one parallelogram of b, period/2 wide at the bottom and leaning h pixels
    // right at the top. Starting h + period left of the box lets the leaning stripes still reach
    // the lower-left corner. All stripes are filled together.
    for (double s = x - h - period; s < x + w + period; s += period) {
        cairo_move_to(cr, s, y + h);
        cairo_line_to(cr, s + period / 2, y + h);
        cairo_line_to(cr, s + period / 2 + h, y);
        cairo_line_to(cr, s + h, y);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c, double alpha) {
    SetColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

void Disc(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    SetColour(cr, c, alpha);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

uint32_t Hash3(uint32_t a, uint32_t b, uint32_t c) {
    // Each input gets its own multiplier before the xor, then shift-and-multiply rounds spread
    // every input bit across the result.
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

void Grain(cairo_surface_t* s, int x, int y, int w, int h, double amount, uint32_t seed, int period,
           int ox, int oy) {
    // Flush before reading pixels and mark dirty after writing, so Cairo and this direct editing
    // see each other's changes.
    cairo_surface_flush(s);
    int sw = cairo_image_surface_get_width(s), sh = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int py = std::max(y, 0); py < std::min(y + h, sh); ++py) {
        auto* row = reinterpret_cast<uint32_t*>(data + py * stride);
        // The double modulo keeps the coordinate in 0..period-1 left of the origin too: py 3, oy
        // 10 and period 40 give -7, then 33.
        int v = ((py - oy) % period + period) % period;
        for (int px = std::max(x, 0); px < std::min(x + w, sw); ++px) {
            uint32_t p = row[px];
            uint32_t a = p >> 24;
            // Transparent pixels are skipped, so grain never appears where nothing was drawn.
            if (!a) continue;
            int u = ((px - ox) % period + period) % period;
            // Two octaves: fine speckle and a softer blotch four pixels wide.
            double fine = (Hash3(u, v, seed) & 0xFFFF) / 65535.0 - 0.5;
            double coarse = (Hash3(u / 4, v / 4, seed ^ 0xA5A5) & 0xFFFF) / 65535.0 - 0.5;
            // fine and coarse each lie in -0.5..0.5, so f stays within 1 plus or minus amount:
            // 0.9..1.1 for amount 0.1.
            double f = 1.0 + amount * (fine * 1.2 + coarse * 0.8);
            uint32_t out = a << 24;
            // Shifts 0, 8 and 16 visit the colour bytes while alpha is kept. Each byte is capped
            // at alpha, because a premultiplied ARGB colour byte cannot exceed it.
            for (int shift = 0; shift <= 16; shift += 8) {
                double c = ((p >> shift) & 0xFF) * f;
                c = std::max(0.0, std::min(static_cast<double>(a), c));
                out |= static_cast<uint32_t>(std::lround(c)) << shift;
            }
            row[px] = out;
        }
    }
    cairo_surface_mark_dirty(s);
}

uint32_t Rng::Next() {
    // Xorshift never turns a nonzero state into zero, which is why the constructor avoids a zero
    // state.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// The top 24 bits divided by 2^24 give a multiple of 1/16777216 in [0, 1).
double Rng::Unit() { return (Next() >> 8) / 16777216.0; }

double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

// Int(2, 5) takes Next() % 4 and adds 2, giving 2..5.
int Rng::Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

}  // namespace art::world
