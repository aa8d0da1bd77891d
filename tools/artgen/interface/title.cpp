// The title screen: the picture (sky, hazy moon, the ship on the horizon and
// the game's name), its line overlay, and the night-vision goggles that lie
// in the lower right corner with their lens glow.
#include "tools/artgen/interface/interface_sheets.h"
#include "tools/artgen/interface/paint.h"
#include "tools/artgen/interface/scenery.h"
#include "tools/artgen/interface/sheet.h"
#include "tools/artgen/interface/silhouettes.h"
#include "tools/artgen/interface/text.h"

#include <cmath>

namespace art::ui {
namespace {

constexpr Rgb kNightGreen = {0.36, 1.0, 0.52};

// The name: 影走り in a sheared, moonlit face over a speed streak, with
// UNIT:A in interface cyan beneath.
void DrawGameName(cairo_t* cr, double x, double y) {
    // Speed streak behind the name.
    cairo_pattern_t* streak = cairo_pattern_create_linear(x - 40, 0, x + 460, 0);
    cairo_pattern_add_color_stop_rgba(streak, 0, kCyan.r, kCyan.g, kCyan.b, 0);
    cairo_pattern_add_color_stop_rgba(streak, 0.3, kCyan.r, kCyan.g, kCyan.b, 0.35);
    cairo_pattern_add_color_stop_rgba(streak, 1, kCyan.r, kCyan.g, kCyan.b, 0);
    cairo_set_source(cr, streak);
    cairo_move_to(cr, x - 40, y + 92);
    cairo_line_to(cr, x + 460, y + 80);
    cairo_line_to(cr, x + 460, y + 84);
    cairo_line_to(cr, x - 40, y + 100);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(streak);

    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_matrix_t shear;
    cairo_matrix_init(&shear, 1, 0, -0.18, 1, 0, 0);
    cairo_transform(cr, &shear);
    // Shadow, outline, then a moonlit gradient fill.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    TextPath(cr, "影走り", 6, 6, 118);
    SetColour(cr, kBlack, 0.6);
    cairo_fill(cr);
    TextPath(cr, "影走り", 0, 0, 118);
    cairo_set_line_width(cr, 7);
    SetColour(cr, kOutline);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, 118);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(fill, 0.55, kMoon.r, kMoon.g, kMoon.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, kSteel3.r, kSteel3.g, kSteel3.b);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    // A thin cyan inline on the name's lower half.
    TextPath(cr, "影走り", 0, 0, 118);
    cairo_set_line_width(cr, 1);
    SetColour(cr, kCyan, 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);

    // UNIT:A with a glow, and the rule with its caption.
    GlowText(cr, "UNIT:A", x + 250, y + 122, 46, kCyanHi, kCyan, 0.8);
    PixelLine(cr, x - 10, y + 178, x + 420, y + 178, kCyan, 0.7);
    for (int i = 0; i <= 21; ++i)
        PixelLine(cr, x - 10 + i * 20, y + 174 + (i % 5 == 0 ? -2 : 1), x - 10 + i * 20, y + 178, kCyan, 0.6);
    FillText(cr, "STEALTH INFILTRATION ACTION", x - 8, y + 184, 12, kSteelHi, 0.9);
    FillText(cr, "朧月神社 特務", x + 420, y + 184, 12, kSteelHi, 0.9, Align::Right);
}

// Searchlight beams sweeping the sky from the ship's towers.
void Searchlight(cairo_t* cr, double x, double y, double angle, double length, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, length, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, kMoonHi.r, kMoonHi.g, kMoonHi.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, kMoonHi.r, kMoonHi.g, kMoonHi.b, 0);
    cairo_set_source(cr, p);
    cairo_move_to(cr, 0, -1);
    cairo_line_to(cr, length, -length * 0.07);
    cairo_line_to(cr, length, length * 0.07);
    cairo_line_to(cr, 0, 1);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// The title picture (800 x 620, shown 20 pixels up). Its lower part fades out
// so the black screen and the goggles behind it show through.
void DrawTitlePicture(cairo_t* cr) {
    Rng rng = SeededRng(51);
    const double horizon = 398;
    cairo_push_group(cr);
    NightSky(cr, 0, 0, 800, horizon, Hex(0x05070d), Hex(0x1f2c42));
    StarField(cr, 0, 0, 800, horizon - 40, rng, 260, 0.9);
    HazyMoon(cr, 640, 128, 54, 4.5);
    CloudBands(cr, 0, 150, 800, 150, rng, 9, 640, kSteel2, 0.35);
    // The heroine leaping across the moon, leaning into the jump.
    cairo_save(cr);
    cairo_translate(cr, 628, 172);
    cairo_rotate(cr, 0.3);
    Silhouette(cr, 0, 0, 58, 0, Pose::Run, kMoonHi);
    cairo_restore(cr);
    Searchlight(cr, 377, 262, -2.25, 420, 0.14);
    Searchlight(cr, 600, 244, -1.2, 380, 0.11);
    MoonlitSea(cr, 0, horizon, 800, 222, rng, 640, 70);
    ShipSilhouette(cr, 226, horizon + 6, 540, rng, 0.9);
    // The hull's dark reflection on the water.
    VerticalGradient(cr, 232, horizon + 6, 520, 26, Hex(0x020408), Hex(0x020408), 0.55, 0.0);
    // Haze over the waterline.
    VerticalGradient(cr, 0, horizon - 10, 800, 30, kMoon, kMoon, 0.0, 0.08);
    DrawGameName(cr, 46, 52);
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* mask = cairo_pattern_create_linear(0, 380, 0, 600);
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 0.55, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
}

// Thin interface lines over the title: top and bottom rules with ticks,
// corner brackets and a few readouts.
void DrawTitleLines(cairo_t* cr) {
    PixelLine(cr, 0, 12, 800, 12, kCyan, 0.55);
    PixelLine(cr, 0, 588, 800, 588, kCyan, 0.55);
    for (int x = 0; x <= 800; x += 10) {
        int len = x % 100 == 0 ? 6 : (x % 50 == 0 ? 4 : 2);
        PixelLine(cr, x, 12, x, 12 + len, kCyan, 0.45);
        PixelLine(cr, x, 588 - len, x, 588, kCyan, 0.45);
    }
    const double b = 22;
    cairo_set_line_width(cr, 2);
    SetColour(cr, kCyanHi, 0.8);
    double corners[4][2] = {{8, 20}, {792, 20}, {8, 580}, {792, 580}};
    for (auto& c : corners) {
        double sx = c[0] < 400 ? 1 : -1, sy = c[1] < 300 ? 1 : -1;
        cairo_move_to(cr, c[0], c[1] + sy * b);
        cairo_line_to(cr, c[0], c[1]);
        cairo_line_to(cr, c[0] + sx * b, c[1]);
    }
    cairo_stroke(cr);
    FillText(cr, "UNIT:A // NIGHT OPERATION", 790, 20, 10, kCyan, 0.8, Align::Right);
    FillText(cr, "TARGET: VESSEL IN OFFSHORE WATERS", 790, 32, 10, kCyan, 0.55, Align::Right);
    FillText(cr, "REC ●", 14, 20, 10, kAlert, 0.85);
    // A left rail beside the menu.
    PixelLine(cr, 12, 385, 12, 570, kCyan, 0.5);
    for (int y = 390; y <= 565; y += 43) PixelLine(cr, 12, y, 18, y, kCyanHi, 0.7);
}

// The goggles: a dual-tube night-vision set lying in the corner, lit from
// the upper left, part of it beyond the screen edge.
void DrawGoggles(cairo_t* cr) {
    // Head mount and strap.
    cairo_set_line_width(cr, 14);
    SetColour(cr, Hex(0x11161e));
    cairo_move_to(cr, 200, 20);
    cairo_curve_to(cr, 230, 60, 250, 70, 260, 110);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    SetColour(cr, kSteel2, 0.8);
    cairo_move_to(cr, 196, 22);
    cairo_curve_to(cr, 226, 62, 246, 72, 254, 110);
    cairo_stroke(cr);
    // Bridge body between the tubes.
    cairo_pattern_t* body = cairo_pattern_create_linear(120, 90, 300, 250);
    cairo_pattern_add_color_stop_rgb(body, 0, kSteel3.r, kSteel3.g, kSteel3.b);
    cairo_pattern_add_color_stop_rgb(body, 1, kSteel0.r, kSteel0.g, kSteel0.b);
    cairo_set_source(cr, body);
    cairo_move_to(cr, 110, 120);
    cairo_curve_to(cr, 150, 92, 300, 92, 340, 118);
    cairo_line_to(cr, 350, 230);
    cairo_curve_to(cr, 300, 262, 150, 262, 100, 230);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    cairo_set_line_width(cr, 3);
    SetColour(cr, kOutline);
    cairo_stroke(cr);
    // The two tubes: barrel, knurled ring, dark glass.
    const double tubes[2][3] = {{140, 168, 74}, {292, 176, 78}};
    for (auto& t : tubes) {
        double cx = t[0], cy = t[1], r = t[2];
        cairo_pattern_t* barrel = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
        cairo_pattern_add_color_stop_rgb(barrel, 0, kSteelHi.r, kSteelHi.g, kSteelHi.b);
        cairo_pattern_add_color_stop_rgb(barrel, 0.4, kSteel2.r, kSteel2.g, kSteel2.b);
        cairo_pattern_add_color_stop_rgb(barrel, 1, kSteel0.r, kSteel0.g, kSteel0.b);
        cairo_set_source(cr, barrel);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(barrel);
        cairo_set_line_width(cr, 3);
        SetColour(cr, kOutline);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_stroke(cr);
        // Knurled ring.
        SetColour(cr, kSteel0);
        cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_set_line_width(cr, 1.5);
        for (int i = 0; i < 48; ++i) {
            double a = i * M_PI / 24;
            SetColour(cr, i % 2 ? kSteel2 : kSteel1);
            cairo_move_to(cr, cx + std::cos(a) * r * 0.74, cy + std::sin(a) * r * 0.74);
            cairo_line_to(cr, cx + std::cos(a) * r * 0.85, cy + std::sin(a) * r * 0.85);
            cairo_stroke(cr);
        }
        // Glass: deep green-black with a curved reflection.
        cairo_pattern_t* glass = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.2, 2, cx, cy, r * 0.72);
        cairo_pattern_add_color_stop_rgb(glass, 0, 0.07, 0.16, 0.11);
        cairo_pattern_add_color_stop_rgb(glass, 1, 0.01, 0.03, 0.02);
        cairo_set_source(cr, glass);
        cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(glass);
        cairo_set_line_width(cr, 4);
        SetColour(cr, kMoonHi, 0.35);
        cairo_arc(cr, cx, cy, r * 0.58, M_PI * 1.05, M_PI * 1.45);
        cairo_stroke(cr);
        SetColour(cr, kMoonHi, 0.7);
        cairo_arc(cr, cx - r * 0.3, cy - r * 0.32, 3, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // Small power switch and label plate.
    SetColour(cr, kSteel1);
    cairo_rectangle(cr, 200, 108, 42, 14);
    cairo_fill(cr);
    FillText(cr, "NV-2", 204, 109, 11, kSteelHi, 0.9);
    SetColour(cr, kAlert, 0.9);
    cairo_arc(cr, 250, 115, 3, 0, 2 * M_PI);
    cairo_fill(cr);
}

// The goggles' lens glow, added three times over the goggles on the title.
void DrawGoggleGlow(cairo_t* cr) {
    const double tubes[2][3] = {{140, 168, 74}, {292, 176, 78}};
    for (auto& t : tubes) {
        double cx = t[0], cy = t[1], r = t[2] * 0.72;
        RadialGlow(cr, cx, cy, r, kNightGreen, 0.75);
        cairo_set_line_width(cr, 1);
        SetColour(cr, kNightGreen, 0.5);
        cairo_arc(cr, cx, cy, r * 0.5, 0, 2 * M_PI);
        cairo_stroke(cr);
        // Phosphor scan lines inside the lens.
        cairo_save(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_clip(cr);
        ScanLines(cr, cx - r, cy - r, 2 * r, 2 * r, 3, kNightGreen, 0.12);
        cairo_restore(cr);
    }
    RadialGlow(cr, 250, 115, 8, kAlert, 0.6);
}

}  // namespace

bool DrawTitleSheets(const ArtContext& ctx) {
    bool ok = DrawWholePicture(ctx, 800, 620, "title picture", "gsx/title/title_1.png", DrawTitlePicture);
    ok = DrawWholePicture(ctx, 800, 600, "title lines", "gsx/title_line.png", DrawTitleLines) && ok;
    ok = DrawWholePicture(ctx, 350, 270, "goggles", "gsx/big_nvg.png", DrawGoggles) && ok;
    ok = DrawWholePicture(ctx, 350, 270, "goggle glow", "gsx/big_nvg_l.png", DrawGoggleGlow) && ok;
    return ok;
}

}  // namespace art::ui
