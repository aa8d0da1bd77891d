// gsx/ef_01.png: the studio mark shown on the white logo screen, and the few
// play effects the same sheet carries (muzzle flash, the blinking alert mark,
// the soldiers' and machines' bullet).
#include "tools/artgen/interface/interface_sheets.h"
#include "tools/artgen/interface/paint.h"
#include "tools/artgen/interface/sheet.h"
#include "tools/artgen/interface/text.h"

#include <cmath>
#include <string>

namespace art::ui {
namespace {

// The studio mark: a lantern ring holding a crescent moon, the name in wide
// capitals and the Japanese name beneath, in night ink for a white screen.
void DrawStudioMark(cairo_t* cr) {
    const double cx = 36, cy = 35, r = 29;
    // Outer ring with eight short lantern ribs.
    SetColour(cr, kSteel0);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.6);
    SetColour(cr, kSteel3);
    cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4 + M_PI / 8;
        cairo_move_to(cr, cx + std::cos(a) * (r - 4), cy + std::sin(a) * (r - 4));
        cairo_line_to(cr, cx + std::cos(a) * (r - 1), cy + std::sin(a) * (r - 1));
    }
    cairo_stroke(cr);
    // Lamp-lit crescent: a warm disc with a night disc bitten out of it.
    cairo_push_group(cr);
    cairo_pattern_t* warm = cairo_pattern_create_radial(cx - 6, cy - 6, 2, cx, cy, 19);
    cairo_pattern_add_color_stop_rgb(warm, 0, kLampHi.r, kLampHi.g, kLampHi.b);
    cairo_pattern_add_color_stop_rgb(warm, 1, kLamp.r, kLamp.g, kLamp.b);
    cairo_set_source(cr, warm);
    cairo_arc(cr, cx - 2, cy, 17, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(warm);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, cx + 7, cy - 5, 14, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // A single star in the crescent's hollow.
    SetColour(cr, kMoonHi);
    cairo_move_to(cr, cx + 9, cy - 4);
    for (int i = 1; i <= 8; ++i) {
        double a = i * M_PI / 4, rr = (i % 2) ? 1.4 : 4.2;
        cairo_line_to(cr, cx + 9 + std::sin(a) * rr, cy - 4 - std::cos(a) * rr);
    }
    cairo_fill(cr);

    // Name: wide-spaced capitals with a faint stroke for weight.
    const std::string name = "YATOU WORKS";
    double x = 84;
    for (char ch : name) {
        std::string s(1, ch);
        TextPath(cr, s, x, 8, 30);
        SetColour(cr, kSteel0);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        x += ch == ' ' ? 11 : 21.5;
    }
    // Rule and Japanese name.
    SetColour(cr, kLamp);
    cairo_rectangle(cr, 84, 46, 36, 2);
    cairo_fill(cr);
    SetColour(cr, kSteel2);
    cairo_rectangle(cr, 124, 46.5, x - 128, 1);
    cairo_fill(cr);
    FillText(cr, "夜灯工房", 84, 51, 14, kSteel2);
    FillText(cr, "night-light game works", x - 4, 52, 11, kSteel3, 1.0, Align::Right);
}

// One muzzle-flash frame: a hot core, spikes and a warm halo, growing and
// fading over the three frames.
void DrawMuzzleFlash(cairo_t* cr, int frame) {
    const double cx = 25, cy = 25;
    double size = 10 + frame * 4;
    double fade = 1.0 - frame * 0.3;
    RadialGlow(cr, cx, cy, size + 10, kLamp, 0.75 * fade);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, frame * 0.35);
    int spikes = 8;
    cairo_move_to(cr, size + 6, 0);
    for (int i = 1; i <= spikes * 2; ++i) {
        double a = i * M_PI / spikes;
        double rr = (i % 2) ? size * 0.32 : (size + 6) * (i % 4 == 0 ? 1.0 : 0.7);
        cairo_line_to(cr, std::cos(a) * rr, std::sin(a) * rr);
    }
    cairo_close_path(cr);
    SetColour(cr, Mix(kLampHi, kHazard, 0.4), fade);
    cairo_fill(cr);
    cairo_restore(cr);
    RadialGlow(cr, cx, cy, size * 0.8, kWhite, fade);
    if (frame == 2) {
        // The last frame leaves a thin smoke ring.
        cairo_set_line_width(cr, 3);
        SetColour(cr, kSteelHi, 0.35);
        cairo_arc(cr, cx, cy, 18, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
}

// The blinking alert mark: a red exclamation with a light rim and dark
// outline, readable over any room.
void DrawAlertMark(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto shape = [&]() {
        cairo_new_path(cr);
        cairo_move_to(cr, 13, 6);
        cairo_line_to(cr, 30, 6);
        cairo_line_to(cr, 26, 38);
        cairo_line_to(cr, 17, 38);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 21.5, 47.5, 5.5, 0, 2 * M_PI);
    };
    shape();
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    shape();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 6, 0, 53);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.55, 0.5);
    cairo_pattern_add_color_stop_rgb(p, 1, kAlert.r * 0.8, kAlert.g * 0.8, kAlert.b * 0.8);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, kWhite, 0.85);
    cairo_stroke(cr);
}

// An enemy bullet in flight: a hot orange slug with a pale core and a soft
// glow, small enough to dodge but easy to see against dark steel.
void DrawEnemyBullet(cairo_t* cr) {
    const double cx = 8, cy = 7;
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 7);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.75, 0.35, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.35, 0.1, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_arc(cr, cx, cy, 3.2, 0, 2 * M_PI);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1.0, 0.93, 0.7);
    cairo_fill(cr);
}

}  // namespace

bool DrawLogoSheet(const ArtContext& ctx) {
    Sheet sheet = MakeSheet(640, 480);
    BeginPiece(sheet, 241, 20, 382, 70, "studio logo");
    cairo_translate(sheet.cr, 36, 0);  // the mark and name are about 310 wide: centre them
    DrawStudioMark(sheet.cr);
    EndPiece(sheet);
    BeginPiece(sheet, 29, 119, 43, 58, "alert mark");
    DrawAlertMark(sheet.cr);
    EndPiece(sheet);
    BeginPiece(sheet, 273, 413, 16, 14, "enemy bullet");
    DrawEnemyBullet(sheet.cr);
    EndPiece(sheet);
    for (int f = 0; f < 3; ++f) {
        BeginPiece(sheet, 297 + 50 * f, 402, 50, 50, "muzzle flash " + std::to_string(f));
        DrawMuzzleFlash(sheet.cr, f);
        EndPiece(sheet);
    }
    return FinishUiSheet(ctx, sheet, "gsx/ef_01.png");
}

}  // namespace art::ui
