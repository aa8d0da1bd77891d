// Shots, effects and lights: the heroine's special rounds (spark, plasma,
// pulse, laser, shield), casings and the wire, explosions and impacts, fire,
// gas, the alert jammer's wave, the lamps' light and flare, and the target
// pictures the play scene keeps at hand.
#include "tools/artgen/world/effects.h"

#include "tools/artgen/world/paint.h"
#include "tools/artgen/world/sheet_builder.h"
#include "tools/artgen/world/text.h"

#include <cmath>
#include <string>

namespace art::world {
namespace {

const Rgb Ink = Hex(OutlineColour);
const Rgb Volt = Hex(0x9fd8ff);
const Rgb White = Hex(0xffffff);
const Rgb Cyan = Hex(0x09b0fe);

// A jagged bolt from (x0, y0) to (x1, y1): glow, body and white core.
void Bolt(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, double jitter, double width, Rgb c,
          double alpha = 1.0) {
    const int steps = 7;
    double px[steps + 1], py[steps + 1];
    double len = std::max(1.0, std::hypot(x1 - x0, y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        double j = (i == 0 || i == steps) ? 0 : rng.Range(-jitter, jitter);
        px[i] = x0 + (x1 - x0) * t - (y1 - y0) / len * j;
        py[i] = y0 + (y1 - y0) * t + (x1 - x0) / len * j;
    }
    for (int pass = 0; pass < 3; ++pass) {
        double w = pass == 0 ? width * 4 : pass == 1 ? width * 1.8 : width * 0.7;
        SetColour(cr, pass == 2 ? White : c, alpha * (pass == 0 ? 0.2 : pass == 1 ? 0.55 : 1.0));
        cairo_set_line_width(cr, w);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, px[0], py[0]);
        for (int i = 1; i <= steps; ++i) cairo_line_to(cr, px[i], py[i]);
        cairo_stroke(cr);
    }
}

// A glowing ball of energy with arcs leaping from it (spark and plasma rounds).
void EnergyBall(cairo_t* cr, double cx, double cy, double r, Rgb c, uint32_t seed) {
    Glow(cr, cx, cy, r * 2.6, c, 0.45);
    Glow(cr, cx, cy, r * 1.2, Mix(c, White, 0.5), 0.9);
    Disc(cr, cx, cy, r * 0.45, White);
    Rng rng(seed);
    for (int i = 0; i < 6; ++i) {
        double a = rng.Range(0, 2 * M_PI), len = r * rng.Range(1.6, 2.5);
        Bolt(cr, rng, cx, cy, cx + std::cos(a) * len, cy + std::sin(a) * len, r * 0.35, 0.9, c);
    }
}

bool RoundSheets(const ArtContext& ctx) {
    bool ok = true;
    ok = WritePicture(ctx, "gsx/spark.png", 80, 80, [](cairo_t* cr, cairo_surface_t*) {
        EnergyBall(cr, 40, 40, 9, Volt, 2001);
    }) && ok;
    ok = WritePicture(ctx, "gsx/plasma.png", 80, 80, [](cairo_t* cr, cairo_surface_t*) {
        EnergyBall(cr, 40, 40, 11, Hex(0xd070ff), 2002);
    }) && ok;
    // The pulse is drawn 20 pixels up and left of its point: its rings centre on (20, 20).
    Sheet pulse = StartSheet(80, 80);
    Piece(pulse, 0, 0, 80, 80, "pulse", [](cairo_t* cr, int, int) {
        Rgb c = Hex(0xe8f070);
        Glow(cr, 20, 20, 19, c, 0.5);
        for (int i = 0; i < 3; ++i) {
            SetColour(cr, Mix(c, White, 0.3), 0.9 - i * 0.25);
            cairo_set_line_width(cr, 1.6);
            cairo_arc(cr, 20, 20, 6 + i * 5, 0, 2 * M_PI);
            cairo_stroke(cr);
        }
        Disc(cr, 20, 20, 3, White);
    });
    ok = EndSheet(ctx, pulse, "gsx/pulse.png") && ok;
    // Laser round: a streak rotated to the aim; the centre is the bullet's point.
    ok = WritePicture(ctx, "gsx/laser.png", 64, 16, [](cairo_t* cr, cairo_surface_t*) {
        for (int pass = 0; pass < 3; ++pass) {
            double h = pass == 0 ? 12 : pass == 1 ? 6 : 2;
            Rgb c = pass == 2 ? White : pass == 1 ? Hex(0x7fe0ff) : Cyan;
            double a = pass == 0 ? 0.3 : pass == 1 ? 0.6 : 1.0;
            cairo_save(cr);
            cairo_translate(cr, 32, 8);
            cairo_scale(cr, 31, h / 2);
            cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
            cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a);
            cairo_pattern_add_color_stop_rgba(p, 0.7, c.r, c.g, c.b, a * 0.8);
            cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
            cairo_set_source(cr, p);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            cairo_restore(cr);
        }
    }) && ok;
    // Shield of the "オボロ弾": six shimmering frames of a standing barrier, 40 x 100.
    Sheet shield = StartSheet(120, 200);
    for (int f = 0; f < 6; ++f)
        Piece(shield, (f % 3) * 40, (f / 3) * 100, 40, 100, "shield " + std::to_string(f), [f](cairo_t* cr, int, int) {
            Rgb c = Hex(0x80c8ff);
            cairo_rectangle(cr, 8, 18, 24, 74);
            cairo_pattern_t* p = cairo_pattern_create_linear(8, 0, 32, 0);
            cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
            cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, 0.55);
            cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            // Hexagon cells drifting up the barrier, a little further each frame.
            SetColour(cr, Mix(c, White, 0.5), 0.6);
            cairo_set_line_width(cr, 1);
            for (int row = -1; row < 9; ++row)
                for (int col = 0; col < 2; ++col) {
                    double hx = 14 + col * 12 + (row % 2) * 6, hy = 20 + row * 9 - f * 1.5;
                    if (hy < 16 || hy > 92) continue;
                    for (int k = 0; k <= 6; ++k) {
                        double a = k * M_PI / 3;
                        double x = hx + 4 * std::cos(a), y = hy + 4 * std::sin(a);
                        k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
                    }
                }
            cairo_stroke(cr);
            Line(cr, 20, 20, 20, 90, 1.5 + (f % 3) * 0.5, White, 0.8);
            Glow(cr, 20, 55, 30, c, 0.25);
        });
    ok = EndSheet(ctx, shield, "gsx/oboro.png") && ok;
    return ok;
}

// Casings and the wire: the bullet case in the first cell, the hooks and the cable at the far end.
bool BulletSheets(const ArtContext& ctx) {
    Sheet s = StartSheet(1024, 512);
    Piece(s, 0, 0, 16, 16, "bullet case", [](cairo_t* cr, int, int) {
        RoundedRect(cr, 5, 3, 6, 11, 1);
        cairo_path_t* p = cairo_copy_path(cr);
        FillHorizontal(cr, 5, 11, Hex(0xffe0a0), Hex(0x8a6020));
        cairo_append_path(cr, p);
        SetColour(cr, Ink);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_path_destroy(p);
        FillRect(cr, 5, 12, 6, 1.5, Hex(0x5a4018));
    });
    for (int hooked = 0; hooked < 2; ++hooked)
        Piece(s, hooked ? 989 : 965, 0, 18, 10, hooked ? "hook caught" : "hook", [hooked](cairo_t* cr, int, int) {
            // Grapnel: prongs folded while flying, spread once caught.
            Rgb steel = Hex(0xc8d4e0);
            double spread = hooked ? 8 : 4;
            Line(cr, 9, 10, 9, 3, 3, Ink);
            Line(cr, 9, 10, 9, 3, 1.6, steel);
            for (double side : {-1.0, 1.0}) {
                Line(cr, 9, 4, 9 + side * spread, hooked ? 1 : 7, 3, Ink);
                Line(cr, 9, 4, 9 + side * spread, hooked ? 1 : 7, 1.5, steel);
            }
        });
    Piece(s, 1019, 0, 5, 512, "cable", [](cairo_t* cr, int, int h) {
        cairo_rectangle(cr, 1, 0, 3, h);
        FillHorizontal(cr, 1, 4, Hex(0xd8dce0), Hex(0x5a6068));
        for (int y = 0; y < h; y += 4) FillRect(cr, 1, y, 3, 1, Ink, 0.25);
    });
    bool ok = EndSheet(ctx, s, "gsx/bullet01.png");
    ok = WritePicture(ctx, "gsx/bullet02.png", 16, 16, [](cairo_t* cr, cairo_surface_t*) {
        // The spent cell of a spark round: a stubby blue cartridge.
        RoundedRect(cr, 4, 4, 8, 8, 2);
        cairo_path_t* p = cairo_copy_path(cr);
        FillHorizontal(cr, 4, 12, Hex(0xa0d8ff), Hex(0x305070));
        cairo_append_path(cr, p);
        SetColour(cr, Ink);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_path_destroy(p);
        FillRect(cr, 4, 7, 8, 1.5, Hex(0xe8c040));
    }) && ok;
    return ok;
}

// One frame of the fire explosion, 64 x 63: t runs 0 (flash) to 1 (last
// embers). The billows keep their places from frame to frame and swell.
void ExplosionFrame(cairo_t* cr, double t, uint32_t) {
    Rng rng(2300);
    double cx = 32, cy = 32;
    double grow = 10 + 20 * std::sqrt(t);
    double heat = std::max(0.0, 1 - t * 1.1);
    for (int i = 0; i < 11; ++i) {
        double a = rng.Range(0, 2 * M_PI), d = rng.Range(0.1, 0.75);
        double r = rng.Range(0.45, 0.7);
        double x = cx + std::cos(a) * d * grow, y = cy + std::sin(a) * d * grow - t * 5;
        Rgb c = Mix(Hex(0x701406), Hex(0xffa030), heat);
        Glow(cr, x, y, grow * r, c, 0.95 * (1 - t * 0.75));
    }
    if (t < 0.5) {
        double k = 1 - t / 0.5;
        Glow(cr, cx, cy, grow * 0.9, Mix(Hex(0xffc050), Hex(0xffffe8), k), k);
        Disc(cr, cx, cy, 6 * k, Hex(0xffffff), k);
    }
    for (int i = 0; i < 8; ++i) {
        double a = rng.Range(0, 2 * M_PI), d = grow * rng.Range(0.8, 1.05);
        Disc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d + t * 4, rng.Range(0.7, 1.5), Hex(0xffd070), heat);
    }
}

// Stun crackle over a machine, 100 x 95.
void StunSparks(cairo_t* cr, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) {
        double x0 = rng.Range(30, 70), y0 = rng.Range(30, 65);
        double a = rng.Range(0, 2 * M_PI), len = rng.Range(14, 30);
        Bolt(cr, rng, x0, y0, x0 + std::cos(a) * len, y0 + std::sin(a) * len, 5, 1.0, Volt);
    }
    Glow(cr, 50, 48, 30, Volt, 0.25);
}

// Impact of a spark, plasma or pulse round, 160 x 160, frame 0..15: an
// expanding ring with arcs, pale so the game's tints colour it.
void ImpactFrame(cairo_t* cr, int frame) {
    double t = frame / 16.0;
    Rgb c = Hex(0xd8ecff);
    double r = 10 + 62 * std::sqrt(t);
    double fade = 1 - t;
    Glow(cr, 80, 80, r * 1.1, c, 0.5 * fade);
    SetColour(cr, White, 0.9 * fade);
    cairo_set_line_width(cr, 3 * fade + 1);
    cairo_arc(cr, 80, 80, r, 0, 2 * M_PI);
    cairo_stroke(cr);
    Rng rng(2100 + frame);
    for (int i = 0; i < 6; ++i) {
        double a = rng.Range(0, 2 * M_PI);
        Bolt(cr, rng, 80 + std::cos(a) * r * 0.3, 80 + std::sin(a) * r * 0.3, 80 + std::cos(a) * r,
             80 + std::sin(a) * r, 6, 1.0, c, fade);
    }
    if (frame < 4) Disc(cr, 80, 80, 12 - frame * 3, White);
}

// Launch flash of spark rounds, 90 x 90, frame 0..7.
void LaunchFlash(cairo_t* cr, int frame) {
    double t = frame / 7.0;
    Rng rng(2200 + frame);
    double r = 8 + 30 * t;
    Glow(cr, 45, 45, r * 1.3, Volt, 0.7 * (1 - t));
    for (int i = 0; i < 7; ++i) {
        double a = rng.Range(0, 2 * M_PI);
        Bolt(cr, rng, 45, 45, 45 + std::cos(a) * r * 1.2, 45 + std::sin(a) * r * 1.2, 4, 0.8, Volt, 1 - t * 0.8);
    }
    Disc(cr, 45, 45, std::max(1.0, 6 * (1 - t)), White, 1 - t * 0.5);
}

bool ExplosionSheets(const ArtContext& ctx) {
    Sheet e = StartSheet(512, 240);
    for (int f = 0; f < 16; ++f)
        Piece(e, (f % 8) * 64, (f / 8) * 63, 64, 63, "blast " + std::to_string(f),
              [f](cairo_t* cr, int, int) { ExplosionFrame(cr, f / 15.0, 2300 + f); });
    Piece(e, 17, 137, 100, 95, "stun sparks 1", [](cairo_t* cr, int, int) { StunSparks(cr, 2401); });
    Piece(e, 124, 137, 100, 95, "stun sparks 2", [](cairo_t* cr, int, int) { StunSparks(cr, 2402); });
    bool ok = EndSheet(ctx, e, "gsx/exp01.png");
    Sheet impact = StartSheet(640, 640);
    for (int f = 0; f < 16; ++f)
        Piece(impact, (f % 4) * 160, (f / 4) * 160, 160, 160, "impact " + std::to_string(f),
              [f](cairo_t* cr, int, int) { ImpactFrame(cr, f); });
    ok = EndSheet(ctx, impact, "gsx/exp02.png") && ok;
    Sheet flash = StartSheet(720, 90);
    for (int f = 0; f < 8; ++f)
        Piece(flash, f * 90, 0, 90, 90, "flash " + std::to_string(f), [f](cairo_t* cr, int, int) { LaunchFlash(cr, f); });
    ok = EndSheet(ctx, flash, "gsx/spark02.png") && ok;
    return ok;
}

bool CloudSheets(const ArtContext& ctx) {
    bool ok = true;
    // Flame of the mechanical flower: spun and added many times, so it is dim alone.
    ok = WritePicture(ctx, "gsx/fire.png", 64, 64, [](cairo_t* cr, cairo_surface_t*) {
        Rng rng(2501);
        for (int i = 0; i < 7; ++i) {
            double a = i * 2 * M_PI / 7 + rng.Range(-0.2, 0.2);
            Glow(cr, 32 + std::cos(a) * 12, 32 + std::sin(a) * 12, rng.Range(10, 16), Hex(0xc04010), 0.6);
        }
        Glow(cr, 32, 32, 22, Hex(0xff7020), 0.8);
        Glow(cr, 32, 32, 10, Hex(0xffd060), 0.9);
    }) && ok;
    // Gas puff: a grey-green cloud, turned as it drifts.
    ok = WritePicture(ctx, "gsx/gas.png", 128, 128, [](cairo_t* cr, cairo_surface_t* s) {
        Rng rng(2502);
        Rgb shade = Hex(0x5a6a5a), lit = Hex(0xa8b8a0);
        for (int i = 0; i < 14; ++i) {
            double a = rng.Range(0, 2 * M_PI), d = rng.Range(0, 28), r = rng.Range(18, 30);
            Glow(cr, 64 + std::cos(a) * d, 64 + std::sin(a) * d, r, shade, 0.6);
        }
        for (int i = 0; i < 8; ++i) {
            double a = rng.Range(0, 2 * M_PI), d = rng.Range(0, 22), r = rng.Range(10, 18);
            Glow(cr, 60 + std::cos(a) * d, 58 + std::sin(a) * d, r, lit, 0.45);
        }
        Grain(s, 0, 0, 128, 128, 0.15, 2503, 64);
    }) && ok;
    // Alert jammer: a ring of interference sweeping out over the room.
    ok = WritePicture(ctx, "gsx/jamar.png", 256, 256, [](cairo_t* cr, cairo_surface_t*) {
        cairo_pattern_t* p = cairo_pattern_create_radial(128, 128, 0, 128, 128, 127);
        cairo_pattern_add_color_stop_rgba(p, 0, Cyan.r, Cyan.g, Cyan.b, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.7, Cyan.r, Cyan.g, Cyan.b, 0.08);
        cairo_pattern_add_color_stop_rgba(p, 0.9, 0.6, 0.9, 1.0, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 0.95, Cyan.r, Cyan.g, Cyan.b, 0.3);
        cairo_pattern_add_color_stop_rgba(p, 1, Cyan.r, Cyan.g, Cyan.b, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        SetColour(cr, Cyan, 0.25);
        cairo_set_line_width(cr, 1);
        for (int i = 0; i < 24; ++i) {
            double a = i * M_PI / 12;
            cairo_move_to(cr, 128 + std::cos(a) * 70, 128 + std::sin(a) * 70);
            cairo_line_to(cr, 128 + std::cos(a) * 110, 128 + std::sin(a) * 110);
        }
        cairo_stroke(cr);
    }) && ok;
    return ok;
}

bool LightSheets(const ArtContext& ctx) {
    // A lamp's pool of light, stretched over the room and added: warm at the
    // heart, which sits a little below the middle, under the lamp's bulb.
    bool ok = WritePicture(ctx, "gsx/light.png", 256, 256, [](cairo_t* cr, cairo_surface_t*) {
        cairo_pattern_t* p = cairo_pattern_create_radial(128, 136, 0, 128, 128, 127);
        cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.86, 0.62, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 0.25, 1.0, 0.76, 0.45, 0.6);
        cairo_pattern_add_color_stop_rgba(p, 0.6, 0.9, 0.6, 0.3, 0.22);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.8, 0.5, 0.25, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, 128, 128, 127, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
    // The lamp's flare, used from (66, 7), 59 x 62. Its glow and rays fade out
    // inside the piece: a glow cut off by the piece's edges shows as a faint
    // square around a small lamp.
    Sheet flare = StartSheet(128, 72);
    Piece(flare, 66, 7, 59, 62, "flare", [](cairo_t* cr, int, int) {
        Rgb c = Hex(0xffd48a);
        Glow(cr, 25, 24, 23, c, 0.55);
        Glow(cr, 25, 24, 9, White, 0.9);
        for (int i = 0; i < 4; ++i) {
            double a = i * M_PI / 4;
            double reach = 21;
            cairo_pattern_t* ray = cairo_pattern_create_linear(25 - std::cos(a) * reach, 24 - std::sin(a) * reach,
                                                               25 + std::cos(a) * reach, 24 + std::sin(a) * reach);
            double alpha = i % 2 ? 0.35 : 0.6;
            cairo_pattern_add_color_stop_rgba(ray, 0, c.r, c.g, c.b, 0);
            cairo_pattern_add_color_stop_rgba(ray, 0.5, c.r, c.g, c.b, alpha);
            cairo_pattern_add_color_stop_rgba(ray, 1, c.r, c.g, c.b, 0);
            cairo_set_source(cr, ray);
            cairo_set_line_width(cr, i % 2 ? 0.8 : 1.4);
            cairo_move_to(cr, 25 - std::cos(a) * reach, 24 - std::sin(a) * reach);
            cairo_line_to(cr, 25 + std::cos(a) * reach, 24 + std::sin(a) * reach);
            cairo_stroke(cr);
            cairo_pattern_destroy(ray);
        }
    });
    return EndSheet(ctx, flare, "gsx/light02.png") && ok;
}

// Pictures the play scene loads and keeps at hand: a target and the
// "all targets destroyed" banner with its glow.
bool TargetPictures(const ArtContext& ctx) {
    bool ok = WritePicture(ctx, "gsx/mato.png", 40, 80, [](cairo_t* cr, cairo_surface_t*) {
        Line(cr, 20, 36, 20, 78, 4, Hex(0x8a6238));
        FillRect(cr, 8, 74, 24, 6, Hex(0x56677d));
        for (int i = 0; i < 5; ++i) Disc(cr, 20, 22, 15 - i * 3, i % 2 ? Hex(0xece6d8) : Hex(0xd83a3a));
        SetColour(cr, Ink);
        cairo_set_line_width(cr, 1.4);
        cairo_arc(cr, 20, 22, 15, 0, 2 * M_PI);
        cairo_stroke(cr);
    });
    cairo_font_face_t* font = WorldFont(ctx);
    for (int glow = 0; glow < 2; ++glow)
        ok = WritePicture(ctx, glow ? "gsx/tr_all_02.png" : "gsx/tr_all.png", 256, 48,
                          [&](cairo_t* cr, cairo_surface_t*) {
                              if (glow) {
                                  Glow(cr, 128, 24, 120, Cyan, 0.35);
                                  TextCentred(cr, font, 26, 128, 24, "TARGET ALL CLEAR", Mix(Cyan, White, 0.6), 0);
                              } else {
                                  FillRect(cr, 8, 6, 240, 36, Hex(0x0b1220), 0.85);
                                  FillRect(cr, 8, 6, 240, 1, Cyan);
                                  FillRect(cr, 8, 41, 240, 1, Cyan);
                                  TextCentred(cr, font, 26, 128, 24, "TARGET ALL CLEAR", White, 2);
                              }
                          }) && ok;
    return ok;
}

}  // namespace

bool DrawEffectSheets(const ArtContext& ctx) {
    bool ok = RoundSheets(ctx);
    ok = BulletSheets(ctx) && ok;
    ok = ExplosionSheets(ctx) && ok;
    ok = CloudSheets(ctx) && ok;
    ok = LightSheets(ctx) && ok;
    ok = TargetPictures(ctx) && ok;
    // The patch probe: only its presence matters; a small mark of the ship.
    ok = WritePicture(ctx, "patch/patch111.bmp", 16, 16, [](cairo_t* cr, cairo_surface_t*) {
        FillRect(cr, 0, 0, 16, 16, Hex(0x0b1220));
        Disc(cr, 8, 8, 5, Cyan);
        Disc(cr, 8, 8, 2, Hex(0x0b1220));
    }) && ok;
    return ok;
}

}  // namespace art::world
