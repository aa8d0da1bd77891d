/*
 * Drawing helpers for the interface sheets, all painting with the palette's colours. DrawPlate is
 * built from ChamferPath, ScanLines and PixelLine, and StarField draws its bright stars with
 * RadialGlow; the others stand alone. RadialGlow, VerticalGradient, ScanLines and StarField leave
 * their source set on the context, while DrawPlate, EllipseGlow, PixelLine and HazardStripes wrap
 * their changes in save/restore. Grain edits the image surface's pixels directly rather than
 * drawing through the context. StarField and Grain take their randomness from the caller's Rng, so
 * the same seed gives the same picture.
 */
#include "tools/artgen/interface/paint.h"

#include <algorithm>
#include <cmath>

namespace art::ui {

// Starting a new sub-path keeps the shape from joining any path already begun. With cut 0 the cut
// points coincide with the corners, and a plain rectangle results.
void ChamferPath(cairo_t* cr, double x, double y, double w, double h, double cut) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x + cut, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w, y + h - cut);
    cairo_line_to(cr, x + w - cut, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_line_to(cr, x, y + cut);
    cairo_close_path(cr);
}

// Drawn in two saved blocks. The first fills the chamfered shape, then clips to it so the sheen,
// scan lines and bevel stay inside. The second strokes the border and inner line without that
// clip, so the 1-pixel border is not trimmed in half.
void DrawPlate(cairo_t* cr, double x, double y, double w, double h, const PlateLook& look) {
    cairo_save(cr);
    // Fill: panel blue, a touch lighter at the top like light from above.
    ChamferPath(cr, x + 0.5, y + 0.5, w - 1, h - 1, look.cut);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + h);
    Rgb top = look.lit ? Mix(kPanelHi, kCyanDeep, 0.55) : Mix(kPanel, kSteel1, 0.55);
    Rgb bottom = look.lit ? kPanelHi : kPanel;
    cairo_pattern_add_color_stop_rgba(fill, 0, top.r, top.g, top.b, look.fillAlpha);
    cairo_pattern_add_color_stop_rgba(fill, 1, bottom.r, bottom.g, bottom.b, look.fillAlpha);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    // cairo_clip consumes the path, so the border below has to build the path again.
    cairo_clip(cr);
    if (look.lit) {
        // Sheen sweeping in from the left edge.
        cairo_pattern_t* sheen = cairo_pattern_create_linear(x, 0, x + w, 0);
        cairo_pattern_add_color_stop_rgba(sheen, 0, kCyan.r, kCyan.g, kCyan.b, 0.55);
        cairo_pattern_add_color_stop_rgba(sheen, 0.45, kCyan.r, kCyan.g, kCyan.b, 0.16);
        cairo_pattern_add_color_stop_rgba(sheen, 1, kCyan.r, kCyan.g, kCyan.b, 0.04);
        cairo_set_source(cr, sheen);
        cairo_paint(cr);
        cairo_pattern_destroy(sheen);
    }
    ScanLines(cr, x, y + 1, w, h - 1, 3, kCyan, look.lit ? 0.10 : 0.05);
    // Top bevel: a faint light line under the border.
    PixelLine(cr, x + look.cut, y + 2, x + w - 2, y + 2, kCyanHi, look.lit ? 0.35 : 0.12);
    cairo_restore(cr);

    // Border and inner line.
    cairo_save(cr);
    cairo_set_line_width(cr, 1);
    ChamferPath(cr, x + 0.5, y + 0.5, w - 1, h - 1, look.cut);
    SetColour(cr, look.lit ? kCyanHi : kCyan, look.lit ? 1.0 : 0.72);
    cairo_stroke(cr);
    // The inner line sits 3 pixels further in with a cut 2 smaller, clamped at zero. For example,
    // cut 12 gives 10, and cut 1 gives 0 rather than a negative cut.
    ChamferPath(cr, x + 3.5, y + 3.5, w - 7, h - 7, std::max(0.0, look.cut - 2));
    SetColour(cr, kCyan, look.lit ? 0.3 : 0.14);
    cairo_stroke(cr);
    if (look.ticks) {
        // Bright ticks on the two cut corners and a short bar on the right end.
        cairo_set_line_width(cr, 2);
        SetColour(cr, look.lit ? kWhite : kCyanHi, look.lit ? 0.95 : 0.8);
        // Each tick follows its cut corner with 5-pixel tails. With cut 12 the top one runs from
        // (x+1, y+17) up to (x+1, y+12), along the cut to (x+12, y+1), then to (x+17, y+1).
        cairo_move_to(cr, x + 1, y + look.cut + 5);
        cairo_line_to(cr, x + 1, y + look.cut);
        cairo_line_to(cr, x + look.cut, y + 1);
        cairo_line_to(cr, x + look.cut + 5, y + 1);
        cairo_move_to(cr, x + w - 1, y + h - look.cut - 5);
        cairo_line_to(cr, x + w - 1, y + h - look.cut);
        cairo_line_to(cr, x + w - look.cut, y + h - 1);
        cairo_line_to(cr, x + w - look.cut - 5, y + h - 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void RadialGlow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
    // Alpha falls to 45% of its value at 35% of the radius and to zero at the rim. Filling only
    // the disc keeps the paint inside the radius.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void EllipseGlow(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha) {
    cairo_save(cr);
    // A unit-circle gradient is drawn in a space scaled by the half-width and half-height, which
    // stretches it over the box. Restore then undoes the scale.
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, alpha * 0.4);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom,
                      double alphaTop, double alphaBottom) {
    // The gradient depends only on y, so x and w limit the fill and do not change the colour.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alphaTop);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alphaBottom);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void ScanLines(cairo_t* cr, double x, double y, double w, double h, double spacing, Rgb colour,
               double alpha) {
    SetColour(cr, colour, alpha);
    // Flooring y puts every line on a whole pixel row. For y 1, h 33 and spacing 3, the rows are
    // 1, 4, …, 31, eleven in all. Nothing is clipped here, so DrawPlate supplies the clip.
    for (double yy = std::floor(y); yy < y + h; yy += spacing) cairo_rectangle(cr, x, yy, w, 1);
    cairo_fill(cr);
}

void PixelLine(cairo_t* cr, double x1, double y1, double x2, double y2, Rgb colour, double alpha,
               double width) {
    // Only odd widths need a half-pixel shift to cover whole pixels. Width 1 at y 90 is stroked at
    // 90.5 and fills row 90 alone, while width 2 stays at 90 and fills rows 89 and 90.
    double offset = std::fmod(width, 2.0) == 1.0 ? 0.5 : 0.0;
    cairo_save(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    SetColour(cr, colour, alpha);
    // The shift applies only across a horizontal or vertical line, so diagonal lines are not
    // moved.
    double ox = (x1 == x2) ? offset : 0, oy = (y1 == y2) ? offset : 0;
    cairo_move_to(cr, x1 + ox, y1 + oy);
    cairo_line_to(cr, x2 + ox, y2 + oy);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Grain(cairo_surface_t* surface, int x, int y, int w, int h, Rng& rng, double amount) {
    // Flushing before reading and marking dirty after writing keep cairo's view of the pixels in
    // step with the raw edits.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int sw = cairo_image_surface_get_width(surface), sh = cairo_image_surface_get_height(surface);
    for (int yy = std::max(0, y); yy < std::min(sh, y + h); ++yy) {
        // Reads each pixel as cairo's native-endian ARGB32 word, so the surface must be in that
        // format. The loop bounds are clamped to the surface.
        auto* row = reinterpret_cast<std::uint32_t*>(data + yy * stride);
        for (int xx = std::max(0, x); xx < std::min(sw, x + w); ++xx) {
            std::uint32_t px = row[xx];
            int a = px >> 24;
            // Noise scales with alpha, so translucent pixels change less. With amount 0.02 and
            // alpha 255, truncation gives n in −5..5. The Rng advances once for every pixel, even
            // a skipped one.
            int n = static_cast<int>((Uniform(rng) * 2 - 1) * amount * a);
            if (a == 0 || n == 0) continue;
            // Clamping each channel to 0..a keeps the premultiplied colour no brighter than its
            // alpha.
            int r = std::clamp(static_cast<int>((px >> 16) & 0xff) + n, 0, a);
            int g = std::clamp(static_cast<int>((px >> 8) & 0xff) + n, 0, a);
            int b = std::clamp(static_cast<int>(px & 0xff) + n, 0, a);
            row[xx] = (static_cast<std::uint32_t>(a) << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(surface);
}

void StarField(cairo_t* cr, double x, double y, double w, double h, Rng& rng, int count,
               double brightness) {
    for (int i = 0; i < count; ++i) {
        // Each star uses exactly four draws, so the star positions repeat for a given seed.
        double sx = x + Uniform(rng) * w, sy = y + Uniform(rng) * h;
        double m = Uniform(rng);
        // Squaring m keeps most stars faint. For example, m 0.5 gives 0.4375 of the brightness.
        // Only m above 0.93 adds the glow and cross glint, and m above 0.7 gets the larger dot.
        double a = brightness * (0.25 + 0.75 * m * m);
        Rgb c = Mix(kMoon, kWhite, Uniform(rng));
        if (m > 0.93) {
            RadialGlow(cr, sx, sy, 4, c, a * 0.6);
            SetColour(cr, c, a * 0.5);
            cairo_rectangle(cr, sx - 3, sy - 0.5, 6, 1);
            cairo_rectangle(cr, sx - 0.5, sy - 3, 1, 6);
            cairo_fill(cr);
        }
        SetColour(cr, c, a);
        cairo_arc(cr, sx, sy, m > 0.7 ? 0.9 : 0.6, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void HazardStripes(cairo_t* cr, double x, double y, double w, double h, double stripe, double alpha) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // The dark base is painted over the whole clipped box first, and the stripes are laid on top
    // at the same alpha.
    SetColour(cr, kOutline, alpha);
    cairo_paint(cr);
    SetColour(cr, kHazard, alpha);
    // Each stripe is a parallelogram leaning 45° (it rises h over h), and stripes repeat every
    // 2×stripe. Starting at x−h and running to x+w+h covers the corners that a slanted stripe
    // would otherwise leave bare.
    for (double s = x - h; s < x + w + h; s += stripe * 2) {
        cairo_move_to(cr, s, y + h);
        cairo_line_to(cr, s + h, y);
        cairo_line_to(cr, s + h + stripe, y);
        cairo_line_to(cr, s + stripe, y + h);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace art::ui
