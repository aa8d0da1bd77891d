/*
 * Paints the door, machine, shutter, hiding-space, goal and lamp gimmicks with cairo, each at the
 * origin in the colours of the given AreaLook. Each public function builds paths and fills them
 * through the shared fill helpers, stacking layers from back to front so later shapes cover
 * earlier ones. The device and the module come in pairs: the body function draws the unlit
 * cabinet, and the matching glow function repaints only its lights at the same coordinates, so
 * each pair must change together. Window, Lamp and Cabinet are local pieces shared by several
 * gimmicks.
 */
#include "tools/artgen/world/blocks.h"
#include "tools/artgen/world/gimmicks.h"
#include "tools/artgen/world/item_icons.h"

#include <cmath>
#include <initializer_list>

namespace art::world {
namespace {

// Ink is the dark border colour used throughout this file; Moon tints the glass streaks, AlertRed
// the lock lamp and dial needles, and Cyan the module's interface.
const Rgb Ink = Hex(OutlineColour);
const Rgb Moon = Hex(0xbcd4ff);
const Rgb AlertRed = Hex(0xe04848);
const Rgb Cyan = Hex(0x09b0fe);

// A dark pane of glass with a moonlit streak.
void Window(cairo_t* cr, double x, double y, double w, double h) {
    // The ink rectangle is one pixel larger on each side, so it shows as a 1 px border around the
    // pane filled next.
    FillRect(cr, x - 1, y - 1, w + 2, h + 2, Ink);
    cairo_rectangle(cr, x, y, w, h);
    FillVertical(cr, y, y + h, Hex(0x1a2a44), Hex(0x0a1220));
    // The clip keeps both streaks on the glass, since their ends run past the pane; restore drops
    // the clip so later drawing is not cut off.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    Line(cr, x + w * 0.2, y + h + 2, x + w + 2, y + h * 0.1, 2.2, Moon, 0.28);
    Line(cr, x - 1, y + h * 0.55, x + w * 0.55, y - 1, 1.2, Moon, 0.22);
    cairo_restore(cr);
}

// A small round lamp with its halo.
void Lamp(cairo_t* cr, double x, double y, double r, Rgb c, bool lit) {
    // The ink disc is 0.8 wider than the lamp, which leaves a thin ring; an unlit lamp keeps 30
    // percent of its colour through Shade.
    Disc(cr, x, y, r + 0.8, Ink);
    Disc(cr, x, y, r, lit ? c : Shade(c, 0.3));
    if (lit) {
        // The highlight sits up and to the left of centre, and the halo reaches four radii, so a
        // lamp of radius 1.8 glows out to 7.2.
        Disc(cr, x - r * 0.3, y - r * 0.3, r * 0.45, Mix(c, Hex(0xffffff), 0.7));
        Glow(cr, x, y, r * 4, c, 0.35);
    }
}

// A cabinet body shared by the device and the module.
void Cabinet(cairo_t* cr, const AreaLook& look, Rgb body) {
    // The body spans x 2..38 and y 4..80, which leaves a 4 px gap above the cabinet inside the 40
    // x 80 piece.
    RoundedRect(cr, 2, 4, 36, 76, 2);
    FillVertical(cr, 4, 80, Mix(body, look.edge, 0.3), Shade(body, 0.55));
    GrainHere(cr, 40, 80, 0.18, look.seed + 40);
    Bevel(cr, 3, 5, 34, 74, look.edge, Ink, 0.6);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 1.5);
    // The outline rectangle is inset by 0.75, half the 1.5 line width, so its stroke stays inside
    // the body's edge at x 2 and 38.
    RoundedRect(cr, 2.75, 4.75, 34.5, 74.5, 2);
    cairo_stroke(cr);
}

}  // namespace

void DrawDoorLeaf(cairo_t* cr, const AreaLook& look, bool leftLeaf) {
    // Both leaves share the body colour; the left leaf gets a stronger gradient and a different
    // grain seed (seed + 1 against seed + 2) so the pair does not look copied.
    Rgb body = Mix(look.body, look.light, 0.55);
    cairo_rectangle(cr, 0, 0, 40, 80);
    FillHorizontal(cr, 0, 40, Mix(body, look.edge, leftLeaf ? 0.25 : 0.1), Shade(body, leftLeaf ? 0.8 : 0.95));
    GrainHere(cr, 40, 80, 0.15, look.seed + (leftLeaf ? 1 : 2));
    // Header with the exit lamp, window, waist band and kick plate.
    FillRect(cr, 0, 0, 40, 7, Shade(body, 0.6));
    Lamp(cr, 20, 3.5, 1.8, Hex(0x58e070), true);
    Window(cr, 11, 13, 18, 22);
    FillRect(cr, 0, 42, 40, 5, look.accent, 0.85);
    FillRect(cr, 0, 46.5, 40, 1, Ink, 0.7);
    cairo_rectangle(cr, 3, 60, 34, 17);
    FillVertical(cr, 60, 77, Shade(body, 0.75), Shade(body, 0.5));
    for (int i = 0; i < 4; ++i) FillRect(cr, 6, 63 + i * 4, 28, 1, Ink, 0.45);
    // The meeting edge carries a rubber seal; the far edge sits in its track.
    double seal = leftLeaf ? 36.5 : 0;
    // The left leaf's seal covers x 36.5..40 and the right leaf's covers x 0..3.5, so the seals
    // meet in the middle when the leaves stand side by side; the edge highlight sits just inside
    // each seal.
    FillRect(cr, seal, 0, 3.5, 80, Hex(0x15181c));
    FillRect(cr, leftLeaf ? 35.5 : 3.5, 0, 1, 80, look.edge, 0.5);
    // The bevel and the ink bands at the top and bottom are drawn last so they sit over the seal
    // and every panel.
    Bevel(cr, 0.5, 0.5, 39, 79, look.edge, Ink, 0.5);
    FillRect(cr, 0, 0, 40, 1.2, Ink);
    FillRect(cr, 0, 78.8, 40, 1.2, Ink);
}

void DrawDevice(cairo_t* cr, const AreaLook& look) {
    // The cabinet is tinted halfway between trim and body; everything after this sits on its face.
    Cabinet(cr, look, Mix(look.trim, look.body, 0.5));
    // Dials, a meter strip and a bank of status lamps.
    for (int i = 0; i < 2; ++i) {
        double cx = 12 + i * 16, cy = 17;
        Disc(cr, cx, cy, 6, Ink);
        Disc(cr, cx, cy, 5, Hex(0xd8dccc));
        // The needles point at -0.8 and -1.8 radians, up and right on the first dial and nearly
        // straight up on the second, each 3.5 long from the dial centres at x 12 and 28.
        Line(cr, cx, cy, cx + 3.5 * std::cos(-0.8 - i), cy + 3.5 * std::sin(-0.8 - i), 1, AlertRed);
    }
    FillRect(cr, 7, 28, 26, 8, Ink);
    // Six meter bars at x 9, 13 .. 29: the first four are green, the last two take the area's lamp
    // colour.
    for (int i = 0; i < 6; ++i) FillRect(cr, 9 + i * 4, 30, 2.5, 4, i < 4 ? Hex(0x58e070) : look.lamp, 0.8);
    // The 3 x 4 bank at x 10..31 and y 44..58 is drawn unlit, and DrawDeviceGlow supplies the lit
    // look; odd columns use the lamp colour.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) Lamp(cr, 10 + c * 7, 44 + r * 7, 1.6, c % 2 ? look.lamp : Hex(0x58e070), false);
    for (int i = 0; i < 4; ++i) FillRect(cr, 7, 66 + i * 3, 26, 1.5, Ink, 0.6);
}

// Repaints DrawDevice's meter bars at exactly the same coordinates in darker colours, then adds
// halos to some lamps of the bank, because this layer is added on top of the device.
void DrawDeviceGlow(cairo_t* cr, const AreaLook& look) {
    // Only the lights: added on top of the device one to four times.
    for (int i = 0; i < 6; ++i) FillRect(cr, 9 + i * 4, 30, 2.5, 4, i < 4 ? Hex(0x3a9048) : Shade(look.lamp, 0.6));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            // A lamp glows when Hash3 of its row, column and the area seed is not a multiple of
            // three, so roughly two in three lamps glow and the pattern follows the seed.
            bool on = Hash3(r, c, look.seed) % 3 != 0;
            if (!on) continue;
            Rgb col = c % 2 ? look.lamp : Hex(0x58e070);
            Glow(cr, 10 + c * 7, 44 + r * 7, 4.5, Shade(col, 0.7), 0.8);
        }
}

void DrawModule(cairo_t* cr, const AreaLook& look) {
    // A darker cabinet than the device's, mixing dark and body.
    Cabinet(cr, look, Mix(look.dark, look.body, 0.6));
    // A terminal: screen, key pad and a hand plate, with the cyan of the interface.
    FillRect(cr, 6, 10, 28, 22, Ink);
    cairo_rectangle(cr, 7, 11, 26, 20);
    FillVertical(cr, 11, 31, Hex(0x0a3a58), Hex(0x061a2a));
    // Text line widths vary as 8 + (i * 5) % 13, giving 8, 13, 18 and 10 px for the four lines.
    for (int i = 0; i < 4; ++i) FillRect(cr, 9, 14 + i * 4, 8 + (i * 5) % 13, 1.5, Cyan, 0.8);
    FillRect(cr, 6, 37, 28, 12, Ink, 0.8);
    // Two rows of five keys, 5.3 px apart, fill the 28 px keypad strip starting at x 7.5.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) FillRect(cr, 7.5 + c * 5.3, 38.5 + r * 5, 4, 3.5, Mix(look.body, look.edge, 0.5));
    // The hand plate is an ink square with a 16 px cyan-tinted square inset by one pixel, then
    // four finger strokes at x 15..24 and a palm line.
    RoundedRect(cr, 11, 54, 18, 18, 3);
    SetColour(cr, Ink);
    cairo_fill(cr);
    RoundedRect(cr, 12, 55, 16, 16, 3);
    SetColour(cr, Shade(Cyan, 0.35));
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) Line(cr, 15 + i * 3, 58, 15 + i * 3, 64, 1.6, Cyan, 0.55);
    Line(cr, 15, 68, 25, 68, 1.6, Cyan, 0.55);
}

void DrawModuleGlow(cairo_t* cr, const AreaLook&) {
    // The screen and its text lines are repainted brighter at DrawModule's coordinates, and the
    // halo is centred at (20, 63), the middle of the hand plate at y 54..72.
    cairo_rectangle(cr, 7, 11, 26, 20);
    FillVertical(cr, 11, 31, Hex(0x0a4a6a), Hex(0x04202e));
    for (int i = 0; i < 4; ++i) FillRect(cr, 9, 14 + i * 4, 8 + (i * 5) % 13, 1.5, Shade(Cyan, 0.8));
    Glow(cr, 20, 63, 11, Shade(Cyan, 0.6), 0.6);
}

void DrawShutter(cairo_t* cr, const AreaLook& look) {
    Rgb body = Mix(look.body, look.edge, 0.3);
    cairo_rectangle(cr, 1, 0, 38, 80);
    FillVertical(cr, 0, 80, body, Shade(body, 0.7));
    // Slat lines every 6 px for y 0..66 make twelve slats; the band from y 70 down is left to the
    // hazard stripes.
    for (int y = 0; y < 72; y += 6) {
        FillRect(cr, 1, y + 4.5, 38, 1.5, Ink, 0.75);
        FillRect(cr, 1, y + 0.5, 38, 1, look.edge, 0.4);
    }
    GrainHere(cr, 40, 80, 0.15, look.seed + 58);
    HazardStripes(cr, 1, 70, 38, 9, 8, Hex(0xe8c040), Hex(0x141414));
    // The key lock: a red lamp on a plate.
    RoundedRect(cr, 13, 30, 14, 16, 2);
    SetColour(cr, Ink);
    cairo_fill(cr);
    RoundedRect(cr, 14, 31, 12, 14, 2);
    FillVertical(cr, 31, 45, Mix(look.trim, look.edge, 0.5), Shade(look.trim, 0.6));
    Lamp(cr, 20, 35.5, 2, AlertRed, true);
    FillRect(cr, 19, 39.5, 2, 4, Ink);
    // Side guides.
    FillRect(cr, 0, 0, 2, 80, Ink);
    // The right guide and the bottom edge come after the body and the lock so they cover the
    // body's edge at x 38..39 and the last row of the stripes.
    FillRect(cr, 38, 0, 2, 80, Ink);
    FillRect(cr, 0, 78.5, 40, 1.5, Ink);
}

void DrawStoryShutter(cairo_t* cr, const AreaLook& look, int index, int height) {
    // index picks the key colour through KeyItemColour; the grain seed also shifts by index so
    // each shutter differs.
    Rgb key = KeyItemColour(index);
    Rgb body = Mix(look.dark, look.body, 0.5);
    cairo_rectangle(cr, 0, 0, 40, height);
    FillVertical(cr, 0, height, Mix(body, look.edge, 0.25), Shade(body, 0.7));
    GrainHere(cr, 40, height, 0.18, look.seed + 66 + index);
    // Heavy frame, bolts, and an emblem in the colour of the key that opens it.
    SetColour(cr, Mix(look.trim, look.edge, 0.3));
    // A 3 px stroke on a rectangle inset by 3.5 covers a band from 2 to 5 px in from every side.
    cairo_set_line_width(cr, 3);
    cairo_rectangle(cr, 3.5, 3.5, 33, height - 7);
    cairo_stroke(cr);
    // Bolt pairs go every 16 px from y 8 while y stays below height - 4: five rows (8..72) for
    // height 80, seven rows (8..104) for 120.
    for (double y = 8; y < height - 4; y += 16) {
        Bolt(cr, 7, y, 1.4, look.edge);
        Bolt(cr, 33, y, 1.4, look.edge);
    }
    // The emblem, a keyhole in the key's colour, sits at mid-height: y 40 on an 80 tall shutter, y
    // 60 on a 120 tall one.
    double cy = height / 2.0;
    Disc(cr, 20, cy, 10, Ink);
    Disc(cr, 20, cy, 8.5, Shade(key, 0.35));
    SetColour(cr, key);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, 20, cy, 6, 0, 2 * M_PI);
    cairo_stroke(cr);
    Disc(cr, 20, cy - 1.5, 2, key);
    cairo_move_to(cr, 18.5, cy);
    cairo_line_to(cr, 21.5, cy);
    cairo_line_to(cr, 22, cy + 4);
    cairo_line_to(cr, 18, cy + 4);
    cairo_close_path(cr);
    cairo_fill(cr);
    Glow(cr, 20, cy, 14, key, 0.22);
    // Ridge lines every 10 px skip any within 13 px of the emblem centre; for height 80 that
    // leaves y 10, 20, 60 and 70.
    for (double y = 10; y < height - 8; y += 10)
        if (std::fabs(y - cy) > 13) FillRect(cr, 9, y, 22, 1.2, Ink, 0.45);
    OutlineRect(cr, 0, 0, 40, height, 1.5);
}

void DrawHidingSpace(cairo_t* cr, const AreaLook& look) {
    // The surrounding wall, so the piece is opaque, then a dark recess behind a
    // half-drawn curtain.
    cairo_rectangle(cr, 0, 0, 40, 80);
    // The wall fill covers the whole 40 x 80 first, which is what makes the piece opaque.
    FillVertical(cr, 0, 80, Mix(look.body, look.light, 0.3), Mix(look.body, look.dark, 0.4));
    GrainHere(cr, 40, 80, 0.18, look.seed + 64);
    FillRect(cr, 5, 6, 30, 74, Ink);
    // The recess runs from y 7 to the bottom edge, so it opens onto the floor.
    cairo_rectangle(cr, 6, 7, 28, 73);
    FillVertical(cr, 7, 80, Hex(0x05070a), Hex(0x101820));
    FillRect(cr, 4, 4, 32, 3, Mix(look.trim, look.edge, 0.4));
    FillRect(cr, 4, 7, 32, 1, Ink);
    Rgb cloth = Mix(look.trim, Hex(0x2a3442), 0.5);
    // Four curtain strips at x 6, 9.2, 12.4 and 15.6, each 2 px shorter than the last (70 down to
    // 64), gather at the left of the recess.
    for (int i = 0; i < 4; ++i) {
        double x = 6 + i * 3.2;
        cairo_rectangle(cr, x, 8, 3.2, 70 - i * 2);
        FillHorizontal(cr, x, x + 3.2, Mix(cloth, look.edge, 0.25), Shade(cloth, 0.55));
    }
    Line(cr, 31, 12, 31, 72, 1, Moon, 0.08);
    Bevel(cr, 0.5, 0.5, 39, 79, look.edge, Ink, 0.5);
}

void DrawGoal(cairo_t* cr, const AreaLook& look) {
    // An escape hatch in the floor plate with guide lamps and arrows.
    Rgb green = Hex(0x58e070);
    // The hatch fills only the lower band, y 44..80, of the 80 x 80 piece; above it only the posts
    // and their lamps are drawn.
    cairo_rectangle(cr, 2, 44, 76, 36);
    FillVertical(cr, 44, 80, Mix(look.body, look.edge, 0.3), Shade(look.body, 0.6));
    GrainHere(cr, 80, 80, 0.15, look.seed + 99);
    HazardStripes(cr, 4, 46, 72, 6, 8, look.accent, Hex(0x141414));
    FillRect(cr, 8, 56, 64, 20, Ink);
    cairo_rectangle(cr, 9, 57, 62, 18);
    FillVertical(cr, 57, 75, Shade(green, 0.5), Shade(green, 0.15));
    // Three chevrons at x 26, 40 and 54, with the apex at y 61 above feet at y 71, so they point
    // upwards.
    for (int i = 0; i < 3; ++i) {
        double x = 26 + i * 14;
        cairo_move_to(cr, x - 5, 71);
        cairo_line_to(cr, x, 61);
        cairo_line_to(cr, x + 5, 71);
        SetColour(cr, Mix(green, Hex(0xffffff), 0.4), 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    OutlineRect(cr, 2, 44, 76, 36, 1.5);
    // Two posts with lamps marking the way out.
    for (double x : {4.0, 70.0}) {
        cairo_rectangle(cr, x, 12, 6, 34);
        FillHorizontal(cr, x, x + 6, Mix(look.trim, look.edge, 0.5), Shade(look.trim, 0.5));
        OutlineRect(cr, x, 12, 6, 34, 1.2);
        Lamp(cr, x + 3, 9, 3, green, true);
    }
}

void DrawGoalGlow(cairo_t* cr, const AreaLook&) {
    // A column of green light rising from the hatch, faint enough to be added many times.
    Rgb green = Hex(0x3aa050);
    // The gradient runs down the 120 px height: transparent at y 0, alpha 0.35 at y 72 and 0.6 at
    // y 102; the trapezoid it fills stops at y 96, widening from x 18..62 to x 8..72.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 120);
    cairo_pattern_add_color_stop_rgba(p, 0, green.r, green.g, green.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.6, green.r, green.g, green.b, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0.85, green.r, green.g, green.b, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, green.r, green.g, green.b, 0.2);
    cairo_move_to(cr, 18, 0);
    cairo_line_to(cr, 62, 0);
    cairo_line_to(cr, 72, 96);
    cairo_line_to(cr, 8, 96);
    cairo_close_path(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // cairo_set_source keeps its own reference to the pattern, so it can be released here once the
    // fill is done.
    cairo_pattern_destroy(p);
    Glow(cr, 40, 96, 34, green, 0.5);
}

void DrawLampFixture(cairo_t* cr, const AreaLook& look) {
    // A caged lamp hanging from a ceiling bracket.
    FillRect(cr, 12, 0, 16, 4, Mix(look.trim, look.edge, 0.3));
    OutlineRect(cr, 12, 0, 16, 4, 1);
    FillRect(cr, 18.5, 4, 3, 7, Ink);
    cairo_move_to(cr, 8, 20);
    cairo_curve_to(cr, 10, 11, 30, 11, 32, 20);
    cairo_close_path(cr);
    // The hood path is copied before FillVertical so the same outline can be stroked afterwards.
    cairo_path_t* hood = cairo_copy_path(cr);
    FillVertical(cr, 11, 20, Mix(look.body, look.edge, 0.5), Shade(look.body, 0.7));
    cairo_append_path(cr, hood);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_path_destroy(hood);
    Glow(cr, 20, 24, 16, look.lamp, 0.6);
    Disc(cr, 20, 23, 6, Mix(look.lamp, Hex(0xffffff), 0.5));
    Disc(cr, 18.5, 21.5, 2.5, Hex(0xffffff), 0.9);
    SetColour(cr, Ink, 0.8);
    cairo_set_line_width(cr, 1);
    // Five cage bars at angles 0.35, 0.95, 1.55, 2.15 and 2.75 run from the hood's rim (x radius
    // 8, y radius 9 about (20, 20)) down to y 30 near the centre; a single stroke draws them all.
    for (double a = 0.35; a < 3.0; a += 0.6) {
        cairo_move_to(cr, 20 + 8 * std::cos(a), 20 + 9 * std::sin(a));
        cairo_line_to(cr, 20 + 7 * std::cos(a) * 0.3, 30);
    }
    cairo_stroke(cr);
}

}  // namespace art::world
