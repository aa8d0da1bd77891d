/*
 * Draws props and effects: a cardboard box, an electric shock, a hanging rope, and sparks from
 * scraping boots. The shock and the sparks take their randomness from an Rng seeded by their
 * arguments, so the same variant or seed always redraws the same picture. The box is built as one
 * Layer, and the others draw straight onto the context inside save and restore.
 */
#include "tools/artgen/characters/props.h"

#include "tools/artgen/characters/rng.h"

namespace art::chars {

// foot is the bottom centre of the front face, which is 48 x 36. The top and side are
// parallelograms receding right and up, by 7 across and 4.9 up. For example, foot (60, 92) puts
// the front face from (36, 56) to (84, 92).
void DrawBox(cairo_t* cr, Vec foot, bool peeking) {
    const double w = 48, h = 36, depth = 7;
    double x0 = foot.x - w / 2, y0 = foot.y - h;
    Rgb front = Hex(0xae8756), top = Hex(0xc9a46e), side = Hex(0x7f603d);
    Layer box;
    box.Add([=](cairo_t* c) { PolygonPath(c, {{x0, y0}, {x0 + w, y0}, {x0 + w, foot.y}, {x0, foot.y}}); },
            Blob({x0 + 12, y0 + 8}, 40, front, 0.18, 0.3));
    box.Add([=](cairo_t* c) {
        PolygonPath(c, {{x0, y0}, {x0 + depth, y0 - depth * 0.7}, {x0 + w + depth, y0 - depth * 0.7}, {x0 + w, y0}});
    }, Solid(top));
    box.Add([=](cairo_t* c) {
        PolygonPath(c, {{x0 + w, y0}, {x0 + w + depth, y0 - depth * 0.7}, {x0 + w + depth, foot.y - depth * 0.7},
                        {x0 + w, foot.y}});
    }, Solid(side));
    // tape along the top and down the front
    Rgb tape = Hex(0xd9c48e);
    box.Add([=](cairo_t* c) {
        PolygonPath(c, {{x0 + w / 2 - 3, y0}, {x0 + w / 2 + 3, y0}, {x0 + w / 2 + 3 + depth, y0 - depth * 0.7},
                        {x0 + w / 2 - 3 + depth, y0 - depth * 0.7}});
        PolygonPath(c, {{x0 + w / 2 - 3, y0}, {x0 + w / 2 + 3, y0}, {x0 + w / 2 + 3, y0 + 9}, {x0 + w / 2 - 3, y0 + 9}});
    }, Solid(tape), false);
    // the hand hole and a stencilled mark
    Vec hole = {x0 + 12, y0 + 10};
    box.Add([=](cairo_t* c) { EllipsePath(c, hole, 5, 2.2); }, Solid(Hex(0x15100c)), false);
    // When peeking, two light dots sit 1.8 either side of the hand hole's centre.
    if (peeking) {
        for (double dx : {-1.8, 1.8}) {
            Vec e = hole + Vec{dx, 0};
            box.Add([e](cairo_t* c) { EllipsePath(c, e, 0.9, 1.2); }, Solid(Hex(0xf4f0e0)), false);
        }
    }
    Rgb ink = Hex(0x5a4028);
    // Two upward arrows stand over a short baseline on the lower right of the front.
    box.AddLine([=](cairo_t* c) {
        // "this side up" arrows
        for (double ax : {x0 + 33.0, x0 + 39.0}) {
            cairo_move_to(c, ax, y0 + 28);
            cairo_line_to(c, ax, y0 + 19);
            cairo_move_to(c, ax - 2.5, y0 + 22);
            cairo_line_to(c, ax, y0 + 19);
            cairo_line_to(c, ax + 2.5, y0 + 22);
        }
        cairo_move_to(c, x0 + 30, y0 + 30.5);
        cairo_line_to(c, x0 + 42, y0 + 30.5);
    }, ink, 1.0, 0.85);
    box.AddLine([=](cairo_t* c) {
        cairo_move_to(c, x0 + 1, y0 + 1);
        cairo_line_to(c, x0 + w - 1, y0 + 1);
    }, Lit(front, 0.35), 0.8, 0.8);
    box.Draw(cr, 1.2);
}

void DrawShock(cairo_t* cr, int variant) {
    // The seed depends only on variant. The centre (80, 80) is fixed, so the effect fills about a
    // 160-unit square.
    Rng rng(77 + variant * 13);
    const Vec c = {80, 80};
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // a soft glow behind the arcs
    cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 10, c.x, c.y, 70);
    cairo_pattern_add_color_stop_rgba(g, 0, pal::kCyan.r, pal::kCyan.g, pal::kCyan.b, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.55, pal::kCyan.r, pal::kCyan.g, pal::kCyan.b, 0.22);
    cairo_pattern_add_color_stop_rgba(g, 1, pal::kCyan.r, pal::kCyan.g, pal::kCyan.b, 0.0);
    cairo_set_source(cr, g);
    cairo_arc(cr, c.x, c.y, 72, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    int arcs = 9;
    for (int a = 0; a < arcs; ++a) {
        // Nine spokes are evenly spaced, each jittered by up to 0.3 of a slot, and all are rotated
        // 0.35 rad per variant.
        double ang = (a + rng.Range(-0.3, 0.3)) * 2 * kPi / arcs + variant * 0.35;
        double r0 = rng.Range(14, 24), r1 = rng.Range(52, 70);
        std::vector<Vec> pts;
        int steps = 7;
        for (int s = 0; s <= steps; ++s) {
            double t = static_cast<double>(s) / steps;
            double r = r0 + (r1 - r0) * t;
            // The first and last points have no wobble, so each arc starts and ends on its spoke.
            double wob = s == 0 || s == steps ? 0 : rng.Range(-0.28, 0.28);
            pts.push_back(c + Vec{std::cos(ang + wob), std::sin(ang + wob)} * r);
        }
        // Three passes draw the same path: a wide faint cyan glow, a moon-coloured body, then a
        // thin white core.
        for (int pass = 0; pass < 3; ++pass) {
            cairo_new_path(cr);
            cairo_move_to(cr, pts[0].x, pts[0].y);
            for (size_t k = 1; k < pts.size(); ++k) cairo_line_to(cr, pts[k].x, pts[k].y);
            double w = pass == 0 ? 5.0 : pass == 1 ? 2.4 : 1.0;
            Rgb col = pass == 0 ? pal::kCyan : pass == 1 ? pal::kMoon : pal::kWhite;
            SetColour(cr, col, pass == 0 ? 0.35 : 0.95);
            cairo_set_line_width(cr, w);
            cairo_stroke(cr);
        }
        // a short fork
        Vec f0 = pts[3];
        Vec f1 = f0 + Vec{std::cos(ang + 0.9), std::sin(ang + 0.9)} * rng.Range(8, 14);
        cairo_move_to(cr, f0.x, f0.y);
        cairo_line_to(cr, f1.x, f1.y);
        SetColour(cr, pal::kMoon, 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The rope is a 5-wide dark band from y = 0 down to length, with a 3-wide shaded core inside.
void DrawRope(cairo_t* cr, double x, double length) {
    cairo_save(cr);
    cairo_rectangle(cr, x, 0, 5, length);
    SetColour(cr, pal::kOutline);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 1, 0, 3, length);
    cairo_pattern_t* g = cairo_pattern_create_linear(x + 1, 0, x + 4, 0);
    Rgb base = Hex(0x9c8462);
    Rgb l = Lit(base, 0.3), s = Shade(base, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(g, 0.4, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(g, 1, s.r, s.g, s.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // the twist of the strands
    cairo_rectangle(cr, x + 1, 0, 3, length);
    cairo_clip(cr);
    SetColour(cr, Shade(base, 0.55), 0.8);
    cairo_set_line_width(cr, 0.8);
    // Starting at -4 and running past length by 4 makes the twist lines reach both ends. The clip
    // trims the overhang.
    for (double y = -4; y < length + 4; y += 3.5) {
        cairo_move_to(cr, x + 1, y + 3);
        cairo_line_to(cr, x + 4, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// dir flips the sparks horizontally. The angles from -70 to -10 degrees point upward, because y
// grows downward. The five sparks alternate colour and width.
void DrawScrapeSparks(cairo_t* cr, Vec at, double dir, int seed) {
    Rng rng(seed * 31 + 5);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 5; ++k) {
        double a = Rad(rng.Range(-70, -10));
        double len = rng.Range(3, 7);
        Vec d = {dir * std::cos(a), std::sin(a)};
        Vec s = at + Vec{0, rng.Range(-2, 2)};
        cairo_move_to(cr, s.x, s.y);
        cairo_line_to(cr, s.x + d.x * len, s.y + d.y * len);
        SetColour(cr, k % 2 ? pal::kLampHi : pal::kLamp, 0.95);
        cairo_set_line_width(cr, k % 2 ? 0.8 : 1.1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace art::chars
