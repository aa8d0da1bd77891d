// Story scenery: the shrine at night (evx/zinzya.png), the hazy moon
// (evx/moon.png, also the first area's sky), the wind streaks that pass the
// flight scenes (evx/wind.png) and the sky of the first heroine's ending
// (evx/skima1-4.png opening like an eye, evx/skima_sola.png in front).
#include "tools/artgen/interface/interface_sheets.h"
#include "tools/artgen/interface/paint.h"
#include "tools/artgen/interface/scenery.h"
#include "tools/artgen/interface/sheet.h"
#include "tools/artgen/interface/text.h"

#include <cmath>
#include <string>

namespace art::ui {
namespace {

constexpr Rgb kVermilion = Hex(0xc8322c);

// A row of cedar crowns: jagged dark cones along a base line.
void CedarRow(cairo_t* cr, double baseY, double height, Rng& rng, Rgb colour, double alpha) {
    SetColour(cr, colour, alpha);
    cairo_move_to(cr, -20, baseY + 80);
    double x = -20;
    while (x < 820) {
        double w = Range(rng, 30, 60), h = height * Range(rng, 0.7, 1.15);
        int tiers = 5;
        for (int t = 0; t < tiers; ++t) {
            double y = baseY - h * (t + 1) / tiers;
            double half = w / 2 * (1 - t / static_cast<double>(tiers) * 0.8);
            cairo_line_to(cr, x + w / 2 - half, y + h / tiers * 0.6);
            cairo_line_to(cr, x + w / 2 - half * 0.4, y + h / tiers * 0.35);
        }
        cairo_line_to(cr, x + w / 2, baseY - h);
        for (int t = tiers - 1; t >= 0; --t) {
            double y = baseY - h * (t + 1) / tiers;
            double half = w / 2 * (1 - t / static_cast<double>(tiers) * 0.8);
            cairo_line_to(cr, x + w / 2 + half * 0.4, y + h / tiers * 0.35);
            cairo_line_to(cr, x + w / 2 + half, y + h / tiers * 0.6);
        }
        x += w * Range(rng, 0.55, 0.8);
    }
    cairo_line_to(cr, 820, baseY + 80);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Torii(cairo_t* cr, double cx, double baseY, double s) {
    auto beam = [&](double y, double half, double h, double lift) {
        cairo_move_to(cr, cx - half, y + lift);
        cairo_curve_to(cr, cx - half * 0.5, y, cx + half * 0.5, y, cx + half, y + lift);
        cairo_line_to(cr, cx + half, y + lift + h);
        cairo_curve_to(cr, cx + half * 0.5, y + h, cx - half * 0.5, y + h, cx - half, y + lift + h);
        cairo_close_path(cr);
    };
    cairo_new_path(cr);
    beam(baseY - 150 * s, 82 * s, 11 * s, -7 * s);  // kasagi, swept up at the ends
    cairo_rectangle(cr, cx - 68 * s, baseY - 128 * s, 136 * s, 8 * s);  // nuki
    cairo_rectangle(cr, cx - 53 * s, baseY - 140 * s, 9 * s, 140 * s);  // pillars
    cairo_rectangle(cr, cx + 44 * s, baseY - 140 * s, 9 * s, 140 * s);
    cairo_rectangle(cr, cx - 4 * s, baseY - 140 * s, 8 * s, 14 * s);    // gakuzuka
    SetColour(cr, kVermilion);
    cairo_fill_preserve(cr);
    // Moonlight from the upper left, shadow on the right faces.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - 80 * s, 0, cx + 80 * s, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.8, 0.75, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0.08, 0.55);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    VerticalGradient(cr, cx - 90 * s, baseY - 160 * s, 180 * s, 160 * s, kBlack, Hex(0x101830), 0.1, 0.5);
    cairo_restore(cr);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    SetColour(cr, Hex(0x1a1a1a));
    cairo_rectangle(cr, cx - 85 * s, baseY - 157 * s, 170 * s, 4 * s);
    cairo_fill(cr);
}

void StoneLantern(cairo_t* cr, double cx, double baseY, double s) {
    const Rgb stone = Hex(0x5a6272), dark = Hex(0x2a3038);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 16 * s, baseY - 8 * s, 32 * s, 8 * s);
    cairo_rectangle(cr, cx - 6 * s, baseY - 50 * s, 12 * s, 42 * s);
    cairo_rectangle(cr, cx - 14 * s, baseY - 58 * s, 28 * s, 8 * s);
    cairo_rectangle(cr, cx - 11 * s, baseY - 80 * s, 22 * s, 22 * s);
    cairo_move_to(cr, cx - 24 * s, baseY - 80 * s);
    cairo_line_to(cr, cx, baseY - 96 * s);
    cairo_line_to(cr, cx + 24 * s, baseY - 80 * s);
    cairo_close_path(cr);
    cairo_rectangle(cr, cx - 3 * s, baseY - 104 * s, 6 * s, 8 * s);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - 20 * s, 0, cx + 20 * s, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, stone.r, stone.g, stone.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Fire box window and its warm light.
    SetColour(cr, kLampHi);
    cairo_rectangle(cr, cx - 6 * s, baseY - 76 * s, 12 * s, 12 * s);
    cairo_fill(cr);
    RadialGlow(cr, cx, baseY - 70 * s, 60 * s, kLamp, 0.35);
    EllipseGlow(cr, cx - 70 * s, baseY - 12 * s, 140 * s, 26 * s, kLamp, 0.22);
}

// The shrine hall on the right: stone base, wooden walls with lit shoji, a
// deep roof with curved eaves, and the veranda where the tea is served.
void ShrineHall(cairo_t* cr, Rng& rng) {
    const Rgb wood = Hex(0x3a2a24), woodLight = Hex(0x5a4034), roof = Hex(0x1e2630);
    // Base and veranda.
    SetColour(cr, Hex(0x3c4350));
    cairo_rectangle(cr, 430, 360, 370, 30);
    cairo_fill(cr);
    SetColour(cr, woodLight);
    cairo_rectangle(cr, 440, 338, 360, 10);
    cairo_fill(cr);
    PixelLine(cr, 440, 338, 800, 338, kMoon, 0.35);
    SetColour(cr, wood);
    for (double x = 450; x < 800; x += 60) cairo_rectangle(cr, x, 348, 6, 14);
    cairo_fill(cr);
    // Walls and posts.
    SetColour(cr, wood);
    cairo_rectangle(cr, 470, 200, 330, 138);
    cairo_fill(cr);
    for (double x = 470; x < 800; x += 82) {
        // Shoji panels lit from inside, each a little different.
        double glow = Range(rng, 0.75, 1.0);
        cairo_rectangle(cr, x + 8, 212, 66, 118);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 212, 0, 330);
        cairo_pattern_add_color_stop_rgba(p, 0, kLampHi.r, kLampHi.g, kLampHi.b, 0.85 * glow);
        cairo_pattern_add_color_stop_rgba(p, 1, kLamp.r, kLamp.g, kLamp.b, 0.75 * glow);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        for (double gx = x + 8 + 16.5; gx < x + 74; gx += 16.5) PixelLine(cr, gx, 212, gx, 330, wood, 0.8);
        for (double gy = 212 + 19.5; gy < 330; gy += 19.5) PixelLine(cr, x + 8, gy, x + 74, gy, wood, 0.8);
        SetColour(cr, woodLight);
        cairo_rectangle(cr, x, 200, 8, 138);
        cairo_fill(cr);
    }
    EllipseGlow(cr, 420, 300, 420, 120, kLamp, 0.18);
    // Roof: a heavy hip with eaves curling up at the left end.
    cairo_new_path(cr);
    cairo_move_to(cr, 400, 212);
    cairo_curve_to(cr, 430, 208, 450, 196, 470, 176);
    cairo_line_to(cr, 560, 96);
    cairo_line_to(cr, 820, 96);
    cairo_line_to(cr, 820, 200);
    cairo_line_to(cr, 470, 200);
    cairo_curve_to(cr, 450, 206, 425, 212, 400, 212);
    cairo_close_path(cr);
    SetColour(cr, roof);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    for (double x = 420; x < 820; x += 7) PixelLine(cr, x, 90, x - 60, 212, kSteel2, 0.25);
    cairo_restore(cr);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Moonlit ridge and eave edge.
    cairo_set_line_width(cr, 2);
    SetColour(cr, kMoon, 0.6);
    cairo_move_to(cr, 402, 211);
    cairo_curve_to(cr, 430, 207, 450, 195, 470, 175);
    cairo_line_to(cr, 560, 95);
    cairo_line_to(cr, 800, 95);
    cairo_stroke(cr);
    // Ridge ornament and the bell rope with its bell.
    SetColour(cr, Hex(0x141a22));
    cairo_rectangle(cr, 556, 84, 250, 12);
    cairo_fill(cr);
    PixelLine(cr, 556, 84, 806, 84, kMoon, 0.5);
    cairo_set_line_width(cr, 3);
    SetColour(cr, kVermilion);
    cairo_move_to(cr, 530, 200);
    cairo_curve_to(cr, 528, 240, 534, 270, 530, 300);
    cairo_stroke(cr);
    SetColour(cr, Hex(0xc8a040));
    cairo_arc(cr, 530, 206, 8, 0, 2 * M_PI);
    cairo_fill(cr);
    // Shimenawa over the entrance, with paper streamers.
    cairo_set_line_width(cr, 6);
    SetColour(cr, Hex(0xc8b070));
    cairo_move_to(cr, 480, 204);
    cairo_curve_to(cr, 560, 224, 700, 224, 790, 204);
    cairo_stroke(cr);
    for (double x = 520; x < 780; x += 60) {
        SetColour(cr, kWhite, 0.9);
        cairo_move_to(cr, x, 214);
        cairo_line_to(cr, x + 6, 214);
        cairo_line_to(cr, x + 2, 224);
        cairo_line_to(cr, x + 8, 224);
        cairo_line_to(cr, x + 4, 236);
        cairo_line_to(cr, x - 2, 236);
        cairo_line_to(cr, x + 2, 226);
        cairo_line_to(cr, x - 4, 226);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void DrawShrine(cairo_t* cr, cairo_surface_t* surface) {
    Rng rng = SeededRng(2);
    NightSky(cr, 0, 0, 800, 500, Hex(0x060a16), Hex(0x24324c));
    StarField(cr, 0, 40, 800, 200, rng, 180, 0.8);
    HazyMoon(cr, 170, 120, 40, 4.0);
    CloudBands(cr, 0, 130, 800, 80, rng, 6, 170, kSteel2, 0.3);
    CedarRow(cr, 300, 170, rng, Hex(0x101a28), 1.0);
    CedarRow(cr, 330, 120, rng, Hex(0x0b121c), 1.0);
    // Ground: gravel lit by the moon, the stone path and its edging.
    VerticalGradient(cr, 0, 350, 800, 150, Hex(0x2c3444), Hex(0x141820));
    for (int i = 0; i < 900; ++i) {
        double x = Uniform(rng) * 800, y = 352 + std::pow(Uniform(rng), 0.8) * 148;
        SetColour(cr, Mix(kSteel3, kMoon, Uniform(rng)), 0.18);
        cairo_rectangle(cr, x, y, 1.5, 1);
        cairo_fill(cr);
    }
    // The approach: a band of flagstones from the torii to the hall's steps.
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 356);
    cairo_line_to(cr, 440, 356);
    cairo_line_to(cr, 470, 392);
    cairo_line_to(cr, 0, 410);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x464e5e), 0.9);
    cairo_fill(cr);
    for (double x = 40; x < 460; x += Range(rng, 26, 40)) {
        double lean = (x - 250) * 0.08;
        PixelLine(cr, x, 357, x + lean - 6, 405, Hex(0x1c2028), 0.7);
    }
    PixelLine(cr, 40, 356, 440, 356, kMoon, 0.35);
    PixelLine(cr, 0, 381, 455, 374, Hex(0x1c2028), 0.6);
    Torii(cr, 110, 350, 0.9);
    ShrineHall(cr, rng);
    StoneLantern(cr, 225, 372, 0.9);
    StoneLantern(cr, 40, 420, 0.8);
    // Evening mist low over the ground.
    VerticalGradient(cr, 0, 320, 800, 60, kMoon, kMoon, 0.0, 0.08);
    Grain(surface, 0, 0, 800, 500, rng, 0.02);
}

// The hazy moon alone on a clear sheet, with a ring of thin cloud.
void DrawMoonSheet(cairo_t* cr) {
    Rng rng = SeededRng(9);
    HazyMoon(cr, 585, 118, 44, 4.2);
    CloudBands(cr, 420, 120, 360, 50, rng, 4, 585, kSteel3, 0.25);
}

// A wind streak: a long soft band of moonlit cloud, frayed at both ends.
void WindStreak(cairo_t* cr, double w, double h, Rng& rng) {
    int puffs = static_cast<int>(w / 10);
    for (int i = 0; i < puffs; ++i) {
        double t = (i + 0.5) / puffs;
        double taper = std::sin(t * M_PI);
        double ph = h * (0.2 + 0.3 * taper) * Range(rng, 0.7, 1.0);
        double cy = h / 2 + Range(rng, -h * 0.12, h * 0.12);
        EllipseGlow(cr, t * w - 30, cy - ph, 60, ph * 2, Mix(kMoon, kSteelHi, Uniform(rng)), 0.22 * taper);
    }
    for (int i = 0; i < 3; ++i) {
        double y = h * Range(rng, 0.35, 0.65);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, w * 0.1, y, w * 0.8, 1);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

// The sky above the clouds at the end of the first heroine's story.
void EndingSky(cairo_t* cr, Rng& rng) {
    NightSky(cr, 0, 0, 800, 600, Hex(0x081030), Hex(0x6a5a78));
    StarField(cr, 0, 0, 800, 380, rng, 220, 0.9);
    // Dawn beginning along the horizon.
    EllipseGlow(cr, 100, 400, 700, 220, kLamp, 0.35);
    HazyMoon(cr, 600, 140, 36, 3.5);
    // Sea of clouds below: a soft body, then billows along its top lit by
    // the dawn and the moon.
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 430, 0, 600);
    cairo_pattern_add_color_stop_rgba(body, 0, 0.62, 0.56, 0.68, 0);
    cairo_pattern_add_color_stop_rgba(body, 0.35, 0.50, 0.46, 0.62, 0.9);
    cairo_pattern_add_color_stop_rgba(body, 1, 0.18, 0.18, 0.30, 1);
    cairo_set_source(cr, body);
    cairo_rectangle(cr, 0, 430, 800, 170);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    for (int row = 0; row < 5; ++row) {
        double y = 445 + row * 34;
        for (double x = -80; x < 880; x += Range(rng, 60, 110)) {
            double w = Range(rng, 140, 240) * (1 + row * 0.25), h = Range(rng, 40, 70) * (1 + row * 0.2);
            Rgb lit = Mix(Hex(0xd8c8dc), kLampHi, std::max(0.0, 0.35 - row * 0.08));
            EllipseGlow(cr, x - w / 2, y - h / 2, w, h, lit, 0.55 - row * 0.06);
            EllipseGlow(cr, x - w / 2, y, w, h, Hex(0x2a2a44), 0.35);
        }
    }
}

// One step of the opening: the sky seen through a widening gap, the rest
// black, with a lit seam at each edge of the gap.
void DrawSkyGap(cairo_t* cr, cairo_surface_t* sky, double gap) {
    SetColour(cr, kBlack);
    cairo_paint(cr);
    double top = 300 - gap / 2;
    cairo_save(cr);
    cairo_rectangle(cr, 0, top, 800, gap);
    cairo_clip(cr);
    cairo_set_source_surface(cr, sky, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    if (gap < 600) {
        for (int edge = 0; edge < 2; ++edge) {
            double y = edge == 0 ? top : top + gap;
            EllipseGlow(cr, -100, y - 10, 1000, 20, kMoonHi, 0.6);
            PixelLine(cr, 0, std::floor(y), 800, std::floor(y), kWhite, 0.8);
        }
    }
}

// In front of everything while the sky shows: cloud wisps drifting past at
// the bottom and a soft light from the moon's side.
void DrawSkyFront(cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 26; ++i) {
        double x = Range(rng, -60, 860), y = Range(rng, 500, 640), r = Range(rng, 40, 90);
        EllipseGlow(cr, x - r * 1.6, y - r * 0.6, r * 3.2, r * 1.2, Hex(0xd8d0e8), 0.3);
    }
    for (int i = 0; i < 6; ++i) {
        double y = Range(rng, 20, 120);
        EllipseGlow(cr, Range(rng, -200, 500), y, 520, 30, kMoonHi, 0.12);
    }
    EllipseGlow(cr, 450, -160, 500, 400, kMoonHi, 0.18);
}

}  // namespace

bool DrawStoryScenerySheets(const ArtContext& ctx) {
    bool ok = true;
    Sheet shrine = MakeSheet(800, 500);
    DrawShrine(shrine.cr, shrine.surface);
    MarkWhole(shrine, "shrine");
    ok = FinishUiSheet(ctx, shrine, "evx/zinzya.png") && ok;

    Sheet moon = MakeSheet(800, 600);
    DrawMoonSheet(moon.cr);
    MarkWhole(moon, "moon");
    ok = FinishUiSheet(ctx, moon, "evx/moon.png") && ok;

    Sheet wind = MakeSheet(800, 200);
    Rng rng = SeededRng(41);
    const int streaks[3][4] = {{4, 8, 240, 52}, {3, 65, 388, 81}, {18, 141, 751, 51}};
    for (int i = 0; i < 3; ++i) {
        BeginPiece(wind, streaks[i][0], streaks[i][1], streaks[i][2], streaks[i][3], "wind " + std::to_string(i));
        WindStreak(wind.cr, streaks[i][2], streaks[i][3], rng);
        EndPiece(wind);
    }
    ok = FinishUiSheet(ctx, wind, "evx/wind.png") && ok;

    cairo_surface_t* sky = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 600);
    cairo_t* sc = cairo_create(sky);
    Rng skyRng = SeededRng(1500);
    EndingSky(sc, skyRng);
    cairo_destroy(sc);
    const double gaps[4] = {110, 260, 430, 600};
    for (int i = 0; i < 4; ++i) {
        Sheet step = MakeSheet(800, 600);
        DrawSkyGap(step.cr, sky, gaps[i]);
        MarkWhole(step, "sky opening " + std::to_string(i + 1));
        ok = FinishUiSheet(ctx, step, "evx/skima" + std::to_string(i + 1) + ".png") && ok;
    }
    cairo_surface_destroy(sky);

    Sheet front = MakeSheet(800, 600);
    Rng frontRng = SeededRng(1501);
    DrawSkyFront(front.cr, frontRng);
    MarkWhole(front, "sky front");
    ok = FinishUiSheet(ctx, front, "evx/skima_sola.png") && ok;
    return ok;
}

}  // namespace art::ui
