/*
 * Paints the night-scene layers into a Cairo context: a vertical sky gradient, the moon with halo
 * and maria, scattered cloud bands, a sea with swell strokes, and a ship silhouette laid out in a
 * hull frame 1000 units long. The functions share no state. Each one paints over whatever is
 * already on the surface, so the sky must come before anything placed on it. Functions that take
 * an Rng draw their positions from it, so the same seed and the same call order reproduce the same
 * pixels. Changing the order or the count of calls shifts which numbers each one consumes.
 */
#include "tools/artgen/interface/scenery.h"

#include "tools/artgen/interface/paint.h"

#include <cmath>

namespace art::ui {

// Three stops: the middle one sits at 0.6 of the height and blends the two colours with weight
// 0.45. The upper part therefore stays close to the zenith colour, and the change to the horizon
// happens mostly in the lowest band.
void NightSky(cairo_t* cr, double x, double y, double w, double h, Rgb zenith, Rgb horizon) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    Rgb mid = Mix(zenith, horizon, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0, zenith.r, zenith.g, zenith.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, horizon.r, horizon.g, horizon.b);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Both glows go down before the disc so the disc covers their bright centres. The wide halo spans
// r * haloScale at alpha 0.22, and the nearer glow spans 1.8 r. The disc gradient's inner circle
// is moved up and left by 0.35 r; with r = 20 it is centred at (cx - 7, cy - 7) with radius 2.
void HazyMoon(cairo_t* cr, double cx, double cy, double r, double haloScale) {
    RadialGlow(cr, cx, cy, r * haloScale, kMoon, 0.22);
    RadialGlow(cr, cx, cy, r * 1.8, kMoonHi, 0.35);
    // Disc: lit from the upper left, cooler towards the lower right.
    cairo_pattern_t* disc = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(disc, 0, 1.0, 0.99, 0.95);
    cairo_pattern_add_color_stop_rgb(disc, 0.7, kMoonHi.r, kMoonHi.g, kMoonHi.b);
    cairo_pattern_add_color_stop_rgb(disc, 1, kMoon.r, kMoon.g, kMoon.b);
    cairo_set_source(cr, disc);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
    // Maria: a few soft grey-blue patches inside the disc.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The clip keeps the patches' soft edges inside the disc. The closing cairo_restore lifts the
    // clip again, so later drawing is not limited to the moon.
    cairo_clip(cr);
    // Each row holds an x offset, a y offset and a size, all as fractions of r.
    const double maria[][3] = {{-0.25, -0.15, 0.32}, {0.2, 0.1, 0.26}, {0.05, 0.45, 0.2},
                               {-0.35, 0.3, 0.18}, {0.35, -0.35, 0.14}};
    // Each patch gets a box 2 m[2] r wide and 1.6 m[2] r tall, centred on the offset point. With r
    // = 20, the first row gives a 12.8 by 10.24 box centred at (cx - 5, cy - 3).
    for (auto& m : maria) EllipseGlow(cr, cx + m[0] * r - m[2] * r, cy + m[1] * r - m[2] * r * 0.8,
                                      m[2] * r * 2, m[2] * r * 1.6, Hex(0xa8b6d4), 0.3);
    cairo_restore(cr);
}

void CloudBands(cairo_t* cr, double x, double y, double w, double h, Rng& rng, int count,
                double moonX, Rgb body, double alpha) {
    // Every band draws its random values in a fixed order: height, length, centre, thickness, then
    // per puff a height factor.
    for (int i = 0; i < count; ++i) {
        double cy = y + Uniform(rng) * h;
        double len = w * Range(rng, 0.25, 0.6);
        // The centre can fall anywhere from x - len/4 to x + w + len/4, so a band may hang past
        // either edge of the box.
        double cx = x + Uniform(rng) * (w + len * 0.5) - len * 0.25;
        double thick = Range(rng, 4, 12);
        // Built from overlapping soft ellipses so the band frays at its ends.
        int puffs = static_cast<int>(len / 14);
        for (int k = 0; k < puffs; ++k) {
            double t = static_cast<double>(k) / puffs;
            double px = cx - len / 2 + t * len;
            // taper is 0 at the first puff and 1 mid-band. It widens the puff's half-height from
            // 0.5 to 1.5 times thick and raises its alpha from 0.4 to 1.0 of alpha.
            double taper = std::sin(t * M_PI);
            double ph = thick * (0.5 + taper) * Range(rng, 0.7, 1.2);
            // lit falls linearly from 1 at moonX to 0 at 0.7 w away and is clamped there. With w =
            // 400, a puff 140 px from moonX gets lit = 0.5 and a kMoon weight of 0.5; the weight
            // ranges from 0.25 to 0.75.
            double lit = 1.0 - std::min(1.0, std::fabs(px - moonX) / (w * 0.7));
            Rgb c = Mix(body, kMoon, 0.25 + 0.5 * lit);
            // Each puff sits in a 44 px wide box centred on px, reaching ph above and below cy.
            EllipseGlow(cr, px - 22, cy - ph, 44, ph * 2, c, alpha * (0.4 + 0.6 * taper));
        }
    }
}

void MoonlitSea(cairo_t* cr, double x, double horizonY, double w, double h, Rng& rng,
                double moonX, double glitterWidth) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, horizonY, 0, horizonY + h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.10, 0.14, 0.22);
    cairo_pattern_add_color_stop_rgb(p, 0.25, 0.05, 0.08, 0.13);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.02, 0.03, 0.06);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, x, horizonY, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Swell lines, denser and fainter towards the horizon.
    for (double yy = horizonY + 2; yy < horizonY + h; yy += 2 + (yy - horizonY) * 0.06) {
        double depth = (yy - horizonY) / h;
        // From 30 strokes per line at the horizon down to 10 at the bottom.
        int strokes = static_cast<int>(10 + 20 * (1 - depth));
        for (int i = 0; i < strokes; ++i) {
            double sx = x + Uniform(rng) * w;
            double len = Range(rng, 6, 30) * (0.4 + depth * 1.5);
            // A Gaussian of horizontal distance to moonX: 1 straight under the moon, about 0.37 at
            // glitterWidth away and about 0.02 at twice that. It sets both the pull towards
            // kMoonHi and an alpha from 0.05 to 0.6, which depth then reduces by up to half.
            double near = std::exp(-std::pow((sx - moonX) / glitterWidth, 2));
            Rgb c = Mix(kSteel3, kMoonHi, near);
            SetColour(cr, c, (0.05 + 0.55 * near) * (1 - depth * 0.5));
            cairo_rectangle(cr, sx, yy, len, depth > 0.5 ? 1.5 : 1);
            cairo_fill(cr);
        }
    }
}

void ShipSilhouette(cairo_t* cr, double sternX, double waterY, double length, Rng& rng,
                    double windowLight) {
    const double s = length / 1000.0;
    // Hull units map to pixels: u runs right from sternX and v runs up from waterY. With length
    // 500, s = 0.5 and Y(58) is waterY - 29.
    auto X = [&](double u) { return sternX + u * s; };
    auto Y = [&](double v) { return waterY - v * s; };
    cairo_save(cr);
    // Every hull and structure shape below joins one path, which a single fill paints in one dark
    // colour, so overlapping parts show no seams.
    cairo_new_path(cr);
    // Hull: low stern, long deck with a gentle sheer, raked bow.
    cairo_move_to(cr, X(10), Y(-18));
    cairo_line_to(cr, X(0), Y(58));
    cairo_line_to(cr, X(60), Y(58));
    cairo_line_to(cr, X(70), Y(52));
    cairo_line_to(cr, X(880), Y(56));
    cairo_curve_to(cr, X(940), Y(58), X(975), Y(66), X(1000), Y(84));
    cairo_line_to(cr, X(1000), Y(78));
    cairo_curve_to(cr, X(985), Y(40), X(965), Y(0), X(930), Y(-18));
    cairo_close_path(cr);
    // Aft superstructure: three tiers narrowing upwards, bridge wings, and
    // the radar mast on top.
    cairo_rectangle(cr, X(180), Y(118), 210 * s, 64 * s);
    // Each rectangle starts at its top-left corner: Y(v) is the top edge and the height reaches
    // down towards the water, so this tier spans v 168 to 116.
    cairo_rectangle(cr, X(196), Y(168), 176 * s, 52 * s);
    cairo_rectangle(cr, X(168), Y(184), 226 * s, 12 * s);
    cairo_rectangle(cr, X(214), Y(214), 132 * s, 48 * s);
    cairo_rectangle(cr, X(262), Y(300), 5 * s, 90 * s);
    cairo_rectangle(cr, X(246), Y(272), 38 * s, 4 * s);
    cairo_rectangle(cr, X(252), Y(290), 26 * s, 3 * s);
    // Funnel, raked, with its cap.
    cairo_move_to(cr, X(404), Y(56));
    cairo_line_to(cr, X(414), Y(206));
    cairo_line_to(cr, X(474), Y(210));
    cairo_line_to(cr, X(466), Y(56));
    cairo_close_path(cr);
    // Connecting bridge between the towers, on lattice legs.
    cairo_rectangle(cr, X(390), Y(176), 176 * s, 12 * s);
    // Legs at u = 420, 460, 500 and 540.
    for (double u = 420; u < 560; u += 40) cairo_rectangle(cr, X(u), Y(164), 4 * s, 108 * s);
    // Forward tower: control deck on a tall block, wheelhouse windows, mast.
    cairo_rectangle(cr, X(560), Y(168), 124 * s, 112 * s);
    cairo_rectangle(cr, X(572), Y(232), 100 * s, 64 * s);
    cairo_rectangle(cr, X(548), Y(240), 148 * s, 10 * s);
    cairo_rectangle(cr, X(618), Y(340), 5 * s, 108 * s);
    cairo_rectangle(cr, X(600), Y(306), 42 * s, 4 * s);
    cairo_arc(cr, X(650), Y(244), 9 * s, 0, 2 * M_PI);
    // Containers stacked on the foredeck.
    for (int i = 0; i < 4; ++i) cairo_rectangle(cr, X(700 + i * 34), Y(56 + 26 * (i % 2 + 1)), 32 * s, 26 * s * (i % 2 + 1));
    // Crane on the bow with its boom.
    cairo_rectangle(cr, X(856), Y(150), 8 * s, 94 * s);
    cairo_move_to(cr, X(860), Y(150));
    cairo_line_to(cr, X(780), Y(120));
    cairo_line_to(cr, X(782), Y(114));
    cairo_line_to(cr, X(860), Y(140));
    cairo_close_path(cr);
    // Helipad deck on the bow.
    cairo_rectangle(cr, X(890), Y(72), 80 * s, 8 * s);
    // This one fill consumes the whole accumulated path.
    SetColour(cr, Hex(0x070a10));
    cairo_fill(cr);
    // Moon rim along the upper edges.
    SetColour(cr, kSteel3, 0.7);
    // Strips are kept at least 1 px tall: with length 300, 1.2 s is 0.36, so they come out 1 px.
    cairo_rectangle(cr, X(70), Y(56), 810 * s, std::max(1.0, 1.2 * s));
    cairo_rectangle(cr, X(214), Y(262), 132 * s, std::max(1.0, 1.2 * s));
    cairo_rectangle(cr, X(168), Y(196), 226 * s, std::max(1.0, 1.2 * s));
    cairo_rectangle(cr, X(572), Y(296), 100 * s, std::max(1.0, 1.2 * s));
    cairo_rectangle(cr, X(414), Y(206), 60 * s, std::max(1.0, 1.2 * s));
    cairo_rectangle(cr, X(390), Y(188), 170 * s, std::max(1.0, 1.0 * s));
    cairo_fill(cr);
    // Warm windows and portholes.
    if (windowLight > 0) {
        // Each window picks the aft tower, the forward tower or a low hull band, then a position
        // inside it. When windowLight is 0 or less, none of these draws happen, so later users of
        // the same rng get different numbers.
        for (int i = 0; i < 26; ++i) {
            double u, v;
            int pick = Below(rng, 3);
            if (pick == 0) { u = Range(rng, 190, 376); v = Range(rng, 64, 200); }
            else if (pick == 1) { u = Range(rng, 566, 676); v = Range(rng, 64, 280); }
            else { u = Range(rng, 90, 690); v = Range(rng, 20, 40); }
            // Heights snap to 16-unit decks, centred 8 units up: v = 70 becomes 72.
            v = std::floor(v / 16) * 16 + 8;
            // About four windows in five are lamp-coloured.
            Rgb c = Uniform(rng) < 0.8 ? kLamp : kMoon;
            RadialGlow(cr, X(u), Y(v), 5 * s + 2, c, windowLight * 0.3);
            SetColour(cr, Mix(c, kLampHi, 0.5), windowLight);
            cairo_rectangle(cr, X(u), Y(v), std::max(1.0, 6 * s), std::max(1.0, 3 * s));
            cairo_fill(cr);
        }
        // Red mast lights.
        RadialGlow(cr, X(264), Y(300), 6 * s + 3, kAlert, windowLight * 0.8);
        RadialGlow(cr, X(620), Y(340), 6 * s + 3, kAlert, windowLight * 0.8);
        // The wheelhouse's long window band.
        SetColour(cr, kMoon, windowLight * 0.55);
        cairo_rectangle(cr, X(576), Y(286), 92 * s, std::max(1.0, 5 * s));
        cairo_rectangle(cr, X(218), Y(252), 124 * s, std::max(1.0, 5 * s));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace art::ui
