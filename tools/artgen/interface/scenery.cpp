#include "tools/artgen/interface/scenery.h"

#include "tools/artgen/interface/paint.h"

#include <cmath>

namespace art::ui {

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
    cairo_clip(cr);
    const double maria[][3] = {{-0.25, -0.15, 0.32}, {0.2, 0.1, 0.26}, {0.05, 0.45, 0.2},
                               {-0.35, 0.3, 0.18}, {0.35, -0.35, 0.14}};
    for (auto& m : maria) EllipseGlow(cr, cx + m[0] * r - m[2] * r, cy + m[1] * r - m[2] * r * 0.8,
                                      m[2] * r * 2, m[2] * r * 1.6, Hex(0xa8b6d4), 0.3);
    cairo_restore(cr);
}

void CloudBands(cairo_t* cr, double x, double y, double w, double h, Rng& rng, int count,
                double moonX, Rgb body, double alpha) {
    for (int i = 0; i < count; ++i) {
        double cy = y + Uniform(rng) * h;
        double len = w * Range(rng, 0.25, 0.6);
        double cx = x + Uniform(rng) * (w + len * 0.5) - len * 0.25;
        double thick = Range(rng, 4, 12);
        // Built from overlapping soft ellipses so the band frays at its ends.
        int puffs = static_cast<int>(len / 14);
        for (int k = 0; k < puffs; ++k) {
            double t = static_cast<double>(k) / puffs;
            double px = cx - len / 2 + t * len;
            double taper = std::sin(t * M_PI);
            double ph = thick * (0.5 + taper) * Range(rng, 0.7, 1.2);
            double lit = 1.0 - std::min(1.0, std::fabs(px - moonX) / (w * 0.7));
            Rgb c = Mix(body, kMoon, 0.25 + 0.5 * lit);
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
        int strokes = static_cast<int>(10 + 20 * (1 - depth));
        for (int i = 0; i < strokes; ++i) {
            double sx = x + Uniform(rng) * w;
            double len = Range(rng, 6, 30) * (0.4 + depth * 1.5);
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
    auto X = [&](double u) { return sternX + u * s; };
    auto Y = [&](double v) { return waterY - v * s; };
    cairo_save(cr);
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
    // Aft superstructure with the bridge deck and its wings.
    cairo_rectangle(cr, X(190), Y(150), 190 * s, 96 * s);
    cairo_rectangle(cr, X(205), Y(200), 150 * s, 52 * s);
    cairo_rectangle(cr, X(175), Y(212), 210 * s, 14 * s);
    cairo_rectangle(cr, X(240), Y(250), 70 * s, 40 * s);
    // Funnel, raked.
    cairo_move_to(cr, X(405), Y(56));
    cairo_line_to(cr, X(415), Y(200));
    cairo_line_to(cr, X(470), Y(205));
    cairo_line_to(cr, X(465), Y(56));
    cairo_close_path(cr);
    // Forward tower with the wheelhouse and the connecting bridge.
    cairo_rectangle(cr, X(560), Y(170), 130 * s, 116 * s);
    cairo_rectangle(cr, X(575), Y(245), 100 * s, 77 * s);
    cairo_rectangle(cr, X(380), Y(185), 180 * s, 14 * s);
    // Masts and cranes.
    cairo_rectangle(cr, X(270), Y(330), 4 * s, 90 * s);
    cairo_rectangle(cr, X(620), Y(360), 5 * s, 120 * s);
    cairo_rectangle(cr, X(600), Y(300), 45 * s, 4 * s);
    cairo_rectangle(cr, X(760), Y(150), 8 * s, 95 * s);
    cairo_move_to(cr, X(764), Y(150));
    cairo_line_to(cr, X(850), Y(110));
    cairo_line_to(cr, X(848), Y(104));
    cairo_line_to(cr, X(764), Y(138));
    cairo_close_path(cr);
    // Helipad deck on the bow.
    cairo_rectangle(cr, X(880), Y(70), 80 * s, 8 * s);
    SetColour(cr, Hex(0x070a10));
    cairo_fill(cr);
    // Moon rim along the upper edges.
    SetColour(cr, kSteel3, 0.7);
    cairo_rectangle(cr, X(70), Y(56), 810 * s, std::max(1.0, 1.2 * s));
    cairo_rectangle(cr, X(205), Y(200), 150 * s, std::max(1.0, 1.2 * s));
    cairo_rectangle(cr, X(575), Y(245), 100 * s, std::max(1.0, 1.2 * s));
    cairo_rectangle(cr, X(415), Y(200), 55 * s, std::max(1.0, 1.2 * s));
    cairo_fill(cr);
    // Warm windows and portholes.
    if (windowLight > 0) {
        for (int i = 0; i < 26; ++i) {
            double u, v;
            int pick = Below(rng, 3);
            if (pick == 0) { u = Range(rng, 200, 370); v = Range(rng, 70, 190); }
            else if (pick == 1) { u = Range(rng, 570, 680); v = Range(rng, 70, 230); }
            else { u = Range(rng, 90, 860); v = Range(rng, 20, 40); }
            v = std::floor(v / 16) * 16 + 8;
            Rgb c = Uniform(rng) < 0.8 ? kLamp : kMoon;
            RadialGlow(cr, X(u), Y(v), 5 * s + 2, c, windowLight * 0.3);
            SetColour(cr, Mix(c, kLampHi, 0.5), windowLight);
            cairo_rectangle(cr, X(u), Y(v), std::max(1.0, 6 * s), std::max(1.0, 3 * s));
            cairo_fill(cr);
        }
        // Red mast lights.
        RadialGlow(cr, X(272), Y(330), 6 * s + 3, kAlert, windowLight * 0.8);
        RadialGlow(cr, X(622), Y(360), 6 * s + 3, kAlert, windowLight * 0.8);
    }
    cairo_restore(cr);
}

}  // namespace art::ui
