// The open-air backgrounds: the drifting night sky of the stern deck, its
// stars and thin clouds, the moon low over the sea seen from the bridge, and
// the sky over the bow deck.
#include "tools/artgen/world/backdrop_paint.h"
#include "tools/artgen/world/backdrops.h"
#include "tools/artgen/world/sheet_builder.h"

#include <cmath>

namespace art::world {
namespace {

const Rgb Moon = Hex(0xbcd4ff);
const Rgb MoonWhite = Hex(0xe8f0ff);

// Sky from the zenith down to the horizon.
void NightSky(cairo_t* cr, double horizon) {
    Rgb sky[4] = {Hex(0x05080f), Hex(0x0b1322), Hex(0x15223a), Hex(0x24344f)};
    FillGradientBands(cr, 0, 0, 800, horizon, sky, 4);
}

// Banks of cloud, lit by the moon from the upper left; seamless sideways.
void CloudBanks(cairo_t* cr, uint32_t seed, int count, double top, double bottom, double alpha) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double cx = rng.Range(0, 800), cy = rng.Range(top, bottom);
        double w = rng.Range(140, 320), h = rng.Range(24, 54) * (0.6 + 0.4 * (cy - top) / (bottom - top));
        uint32_t cloudSeed = rng.Next();
        WrapX(cr, 800, [&] {
            Rng puffs(cloudSeed);
            Cloud(cr, puffs, cx, cy, w, h, Mix(Hex(0x4a5c7e), Moon, 0.35), Hex(0x18223a), alpha);
        });
    }
}

// Area 1 sky (A): drifts sideways, two copies side by side, so it must tile.
void SternSky(cairo_t* cr, cairo_surface_t* s) {
    const double horizon = 470;
    NightSky(cr, horizon);
    // A faint band of the galaxy across the sky.
    WrapX(cr, 800, [&] {
        cairo_save(cr);
        cairo_translate(cr, 400, 160);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, 520, 60);
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.35, 0.42, 0.6, 0.12);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.35, 0.42, 0.6, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    });
    CloudBanks(cr, 31, 9, 90, 420, 0.55);
    Rng sea(37);
    Sea(cr, sea, 800, horizon, 600, 120);
    FinishBackdrop(s, 0.05, 301);
}

// Thin high cloud (B beyond the last area; drawn before the moon in the bow's sky room).
void HighCloud(cairo_t* cr, cairo_surface_t*) {
    Rng rng(41);
    for (int i = 0; i < 26; ++i) {
        double cx = rng.Range(0, 800), cy = rng.Range(30, 380), w = rng.Range(120, 360), h = rng.Range(4, 12);
        double a = rng.Range(0.12, 0.3);
        WrapX(cr, 800, [&] {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, -0.05);
            cairo_scale(cr, w / 2, h);
            cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
            cairo_pattern_add_color_stop_rgba(p, 0, Moon.r, Moon.g, Moon.b, a);
            cairo_pattern_add_color_stop_rgba(p, 1, Moon.r, Moon.g, Moon.b, 0);
            cairo_set_source(cr, p);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            cairo_restore(cr);
        });
    }
}

// Stars (C of the night-sky rooms): stay put while the sky drifts under them.
void StarField(cairo_t* cr, cairo_surface_t*) {
    Rng rng(43);
    Stars(cr, rng, 800, 440, 320, 0.95);
}

// The moon low over the sea (area 3, B), a disc with its halo, 256 x 256.
void LowMoon(cairo_t* cr, cairo_surface_t*) {
    const double cx = 128, cy = 128, r = 40;
    Glow(cr, cx, cy, 127, Hex(0xffe2b0), 0.32);
    Glow(cr, cx, cy, 70, Hex(0xfff0d0), 0.35);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 12, cy - 14, 4, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.97, 0.9);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.94, 0.8, 0.58);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Seas on the face of the moon.
    Rng rng(47);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    for (int i = 0; i < 9; ++i) {
        double a = rng.Range(0, 2 * M_PI), d = rng.Range(0, r * 0.75);
        Glow(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, rng.Range(5, 14), Hex(0xb89a70), 0.35);
    }
    cairo_restore(cr);
}

// The moon's road on the water (area 3, C), under the moon: starts below the horizon row.
void MoonRoad(cairo_t* cr, cairo_surface_t*) {
    Rng rng(53);
    const double top = 46;
    for (int i = 0; i < 240; ++i) {
        double t = rng.Unit();
        double y = top + t * (250 - top);
        double spread = 10 + t * 50;
        double x = 128 + rng.Range(-spread, spread) * rng.Unit();
        double len = rng.Range(4, 10 + t * 16);
        double a = (1 - t) * 0.7 * rng.Range(0.4, 1.0);
        Line(cr, x - len / 2, y, x + len / 2, y, 1 + t * 1.2, Hex(0xffe2b0), a);
    }
    Glow(cr, 128, top + 4, 40, Hex(0xffe2b0), 0.2);
}

// Sky and sea seen from the bridge (area 3, A; area 5 behind the open hold).
void BridgeView(cairo_t* cr, cairo_surface_t* s) {
    const double horizon = 450;
    NightSky(cr, horizon);
    Rng stars(59);
    Stars(cr, stars, 800, 420, 220, 0.8);
    CloudBanks(cr, 61, 6, 300, 430, 0.45);
    // Lights of distant ships on the horizon.
    Rng ships(67);
    for (int i = 0; i < 5; ++i) {
        double x = ships.Range(20, 780);
        Glow(cr, x, horizon - 2, 5, Hex(0xffd48a), 0.6);
        Disc(cr, x, horizon - 2, 0.9, Hex(0xffe8c0));
    }
    Rng sea(71);
    Sea(cr, sea, 800, horizon, 600, 228);
    FinishBackdrop(s, 0.05, 307);
}

// Sky over the bow deck (area 8, D): the moon, the sea, and a fade at the
// bottom where the ship's insides show when the view is low.
void BowSky(cairo_t* cr, cairo_surface_t* s) {
    const double horizon = 430;
    NightSky(cr, horizon);
    Rng stars(73);
    Stars(cr, stars, 800, 400, 260, 0.9);
    Glow(cr, 470, 110, 110, Moon, 0.22);
    cairo_arc(cr, 470, 110, 26, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(462, 102, 3, 470, 110, 26);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.99, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.74, 0.8, 0.92);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    CloudBanks(cr, 79, 7, 150, 400, 0.5);
    Rng sea(83);
    Sea(cr, sea, 800, horizon, 600, 470);
    FinishBackdrop(s, 0.05, 311);
    // Fade out the lowest rows.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 540, 0, 600);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
    cairo_rectangle(cr, 0, 540, 800, 60);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    (void)MoonWhite;
}

}  // namespace

bool DrawSkyBackdrops(const ArtContext& ctx) {
    bool ok = true;
    ok = WritePicture(ctx, "gsx/back03.png", 800, 600, SternSky) && ok;
    ok = WritePicture(ctx, "gsx/back02.png", 800, 600, HighCloud) && ok;
    ok = WritePicture(ctx, "gsx/star.png", 800, 600, StarField) && ok;
    ok = WritePicture(ctx, "gsx/sun.png", 256, 256, LowMoon) && ok;
    ok = WritePicture(ctx, "gsx/sun2.png", 256, 256, MoonRoad) && ok;
    ok = WritePicture(ctx, "gsx/back_stage_03_1.jpg", 800, 600, BridgeView) && ok;
    ok = WritePicture(ctx, "gsx/back_stage_08_4.png", 800, 600, BowSky) && ok;
    return ok;
}

}  // namespace art::world
