/*
 * Draws inventory icons with cairo, each function painting one icon, chosen by an index, in a box
 * of about 40 pixels: ammunition, gadgets, materials, tools, key items and the supply icon. Most
 * shapes go through Solid: callers build a path, then call Solid with the two points the gradient
 * should span, and it fills the path and outlines it. Ammunition icons add a round badge at the
 * lower left; Badge leaves a colour and line width set on the context, and the symbol drawn next
 * relies on them. KeyItemColour gives the colour that DrawKeyItemIcon paints each key item in.
 */
#include "tools/artgen/world/item_icons.h"

#include "tools/artgen/world/text.h"

#include <cmath>
#include <initializer_list>

namespace art::world {
namespace {

const Rgb Ink = Hex(OutlineColour);
const Rgb White = Hex(0xffffff);
const Rgb Brass = Hex(0xd8a850);

// Fills the current path with a gradient lit from the upper left, then outlines it.
void Solid(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1, double outline = 1.6) {
    // The path is copied before the fill because cairo_fill clears it; the copy is appended again
    // for the outline.
    cairo_path_t* p = cairo_copy_path(cr);
    // The gradient runs from (x0,y0) to (x1,y1) in current user coordinates: Mix toward white by
    // 0.4 at the start, the plain colour at 0.45, and Shade(c, 0.55) at the end. Passing a shape's
    // top-left and bottom-right corners lights it from the upper left.
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    Rgb hi = Mix(c, White, 0.4), lo = Shade(c, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_append_path(cr, p);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_path_destroy(p);
}

// A cartridge lying diagonally (tip to the upper right) with a coloured case.
void Cartridge(cairo_t* cr, double cx, double cy, double length, Rgb caseColour, Rgb tipColour) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // After the rotation by -π/4, local +x points to the upper right. The case runs from -half for
    // 0.62 of the length, and the tip takes the rest. With length 20: half is 10 and r is 3.2, so
    // the case spans -10 to 2.4 and the tip 2.4 to 10, both 6.4 wide.
    cairo_rotate(cr, -M_PI / 4);
    double half = length / 2, r = length * 0.16;
    cairo_rectangle(cr, -half, -r, length * 0.62, 2 * r);
    // The gradient runs across the short axis, so the shading changes from one long side of the
    // round to the other.
    Solid(cr, caseColour, 0, -r, 0, r);
    cairo_move_to(cr, -half + length * 0.62, -r);
    // The two curves meet at (half, 0), which rounds the tip to a point on the axis.
    cairo_curve_to(cr, half - r, -r, half, -r * 0.3, half, 0);
    cairo_curve_to(cr, half, r * 0.3, half - r, r, -half + length * 0.62, r);
    cairo_close_path(cr);
    Solid(cr, tipColour, 0, -r, 0, r);
    // A dark band at the base end is painted over the case after its outline.
    FillRect(cr, -half, -r, 2.5, 2 * r, Shade(caseColour, 0.5));
    cairo_restore(cr);
}

// A small round badge carrying a symbol, at the lower left of ammunition icons.
void Badge(cairo_t* cr, Rgb c) {
    // The badge is a 6.8-radius disc inside a 1.2-pixel ink rim. The function leaves c as the
    // source and the line width at 1.6, so the symbol DrawAmmoIcon draws next can fill or stroke
    // without setting its own colour.
    Disc(cr, 11, 29, 8, Ink);
    Disc(cr, 11, 29, 6.8, Shade(c, 0.35));
    SetColour(cr, c);
    cairo_set_line_width(cr, 1.6);
}

void Lightning(cairo_t* cr, double x, double y, double s, Rgb c) {
    // The bolt is centred on (x, y): 10×s tall, from y - 5s to y + 5s, and 5.5×s wide.
    cairo_move_to(cr, x + 1 * s, y - 5 * s);
    cairo_line_to(cr, x - 2.5 * s, y + 0.5 * s);
    cairo_line_to(cr, x + 0.5 * s, y + 0.5 * s);
    cairo_line_to(cr, x - 1 * s, y + 5 * s);
    cairo_line_to(cr, x + 3 * s, y - 1 * s);
    cairo_line_to(cr, x, y - 1 * s);
    cairo_line_to(cr, x + 2 * s, y - 5 * s);
    cairo_close_path(cr);
    SetColour(cr, c);
    cairo_fill(cr);
}

}  // namespace

Rgb KeyItemColour(int index) {
    static const uint32_t colours[9] = {0xe04848, 0x48a0e0, 0xe8c040, 0xd8b07a, 0x9fd0f0,
                                        0x40d8b8, 0xe070a0, 0xc060e0, 0xe8f0ff};
    // The double modulo maps any index, negatives included, into 0..8: -1 % 9 is -1, and adding 9
    // gives 8. Indices 9 apart share a colour.
    return Hex(colours[((index % 9) + 9) % 9]);
}

void DrawAmmoIcon(cairo_t* cr, int type) {
    struct Look {
        uint32_t caseColour, tip, badge;
    } looks[12] = {{0x4a8a4a, 0xd8e8d0, 0x80e080}, {0x2a5a2a, 0xd8e8d0, 0x58d070}, {0xc89a40, 0xb87a38, 0xe8c070},
                   {0x9a8a6a, 0x2a2a2a, 0xe04848}, {0x3a6a9a, 0xa0d8ff, 0x9fd8ff}, {0x6a3a8a, 0xe0a0ff, 0xd070ff},
                   {0x8a8a3a, 0xf0f080, 0xe8f070}, {0x4a7a8a, 0xc8f0ff, 0x80c8ff}, {0x2a4a6a, 0x7fe0ff, 0x09b0fe},
                   {0x5a6a4a, 0x8a9a7a, 0xa8b8a0}, {0xa85a2a, 0xffb060, 0xffa040}, {0x56677d, 0xc8d4e0, 0xe8f0ff}};
    // The colours wrap at 12, but the shape branches and the switch below test type itself. So
    // type 12 takes type 0's colours with the plain cartridges, a badge and no symbol.
    const Look& l = looks[type % 12];
    // Type 11 returns early, so it gets no cartridges and no badge.
    if (type == 11) {
        // The wire round: a grapnel and a coil of line.
        SetColour(cr, Hex(0xc8d4e0));
        cairo_set_line_width(cr, 1.4);
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, 16, 26, 8 - i * 2.2, 0, 2 * M_PI);
            cairo_stroke(cr);
        }
        Line(cr, 22, 20, 31, 9, 3.4, Ink);
        Line(cr, 22, 20, 31, 9, 2, Hex(0xe8f0ff));
        // Three prongs 6 pixels long spread from the hook's end at (31,9), at angles -1.4, -0.2
        // and 1.0 radians. Each is drawn as a wide ink line under a light core.
        for (double a : {-0.2, 1.0, 2.2}) {
            Line(cr, 31, 9, 31 + 6 * std::cos(a - 1.2), 9 + 6 * std::sin(a - 1.2), 3, Ink);
            Line(cr, 31, 9, 31 + 6 * std::cos(a - 1.2), 9 + 6 * std::sin(a - 1.2), 1.6, Hex(0xe8f0ff));
        }
        return;
    }
    if (type == 9) {
        // Gas grenade round: a fat canister with a valve.
        cairo_save(cr);
        // The canister is drawn rotated -π/4 around (22,18), with its valve cap at the far end.
        cairo_translate(cr, 22, 18);
        cairo_rotate(cr, -M_PI / 4);
        RoundedRect(cr, -12, -7, 22, 14, 4);
        Solid(cr, Hex(l.caseColour), 0, -7, 0, 7);
        FillRect(cr, -4, -7, 3, 14, Hex(0xe8c040));
        cairo_rectangle(cr, 10, -3, 5, 6);
        Solid(cr, Hex(0x8a9aa8), 0, -3, 0, 3, 1.2);
        cairo_restore(cr);
    } else if (type == 10) {
        // Ring air-hole round: a ring-shaped projectile.
        Disc(cr, 22, 18, 12, Ink);
        // The outer circle goes one way and the inner the other, with the even-odd rule. The fill
        // covers only the ring between radius 5 and 11, leaving the ink disc showing around its
        // outer edge.
        cairo_arc(cr, 22, 18, 11, 0, 2 * M_PI);
        cairo_arc_negative(cr, 22, 18, 5, 2 * M_PI, 0);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        // An outline of 0.01 leaves the ring with almost no stroke; the ink disc behind it already
        // gives an edge.
        Solid(cr, Hex(l.caseColour), 11, 7, 33, 29, 0.01);
        // The fill rule and the operator both persist on the context, so each is put back right
        // away to keep every later fill unaffected.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // CLEAR wipes a radius-4 hole through the ink disc to full transparency, leaving a 1-pixel
        // ink rim between radius 4 and 5.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        Disc(cr, 22, 18, 4, Ink);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        SetColour(cr, Hex(l.tip), 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_arc(cr, 22, 18, 8, M_PI, 1.6 * M_PI);
        cairo_stroke(cr);
    } else {
        // Two rounds: the second is offset down and to the left, shaded slightly, and drawn over
        // the first.
        Cartridge(cr, 26, 15, 20, Hex(l.caseColour), Hex(l.tip));
        Cartridge(cr, 19, 20, 20, Shade(Hex(l.caseColour), 0.85), Shade(Hex(l.tip), 0.9));
    }
    Rgb b = Hex(l.badge);
    Badge(cr, b);
    switch (type) {
    case 0:
    case 1:
        // Tranquillisers: a drop; the strong one gets two.
        for (int i = 0; i <= type; ++i) {
            double x = 11 + (type ? (i ? 2.5 : -2.5) : 0);
            cairo_move_to(cr, x, 24.5);
            cairo_curve_to(cr, x + 3, 28, x + 3, 32, x, 32);
            cairo_curve_to(cr, x - 3, 32, x - 3, 28, x, 24.5);
            cairo_fill(cr);
        }
        break;
    case 2: Disc(cr, 11, 29, 3, b); break;
    case 3:
        cairo_move_to(cr, 11, 24);
        cairo_line_to(cr, 14, 33);
        cairo_line_to(cr, 8, 33);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case 4: Lightning(cr, 11, 29, 1, b); break;
    case 5:
        Disc(cr, 11, 29, 3.5, b);
        Glow(cr, 11, 29, 6, White, 0.6);
        break;
    case 6:
        // The rings of radius 2 and 5 are stroked one at a time, so no line joins them.
        for (int r = 2; r <= 5; r += 3) {
            cairo_arc(cr, 11, 29, r, 0, 2 * M_PI);
            cairo_stroke(cr);
        }
        break;
    case 7:
        // There are seven vertices of radius 4.5, and the last, at k 6, lands on the first, so the
        // hexagon closes without close_path.
        for (int k = 0; k <= 6; ++k) {
            double a = k * M_PI / 3 + M_PI / 6;
            double x = 11 + 4.5 * std::cos(a), y = 29 + 4.5 * std::sin(a);
            k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
        break;
    case 8: Line(cr, 6, 32, 16, 26, 2, b); break;
    case 9:
        // Three dots step 2.5 pixels right, alternately 1 below and 1.5 above y 29.
        for (int k = 0; k < 3; ++k) Disc(cr, 8.5 + k * 2.5, 29 + (k % 2 ? -1.5 : 1), 2.2, b);
        break;
    case 10:
        cairo_arc(cr, 11, 29, 3.5, 0, 2 * M_PI);
        cairo_stroke(cr);
        break;
    default: break;
    }
}

void DrawGadgetIcon(cairo_t* cr, int gadget) {
    // gadget 0 to 8 pick a drawing; any other value gets the ribbon in the default branch.
    switch (gadget) {
    case 0:
        // Nothing worn: an empty ring, struck through.
        SetColour(cr, Hex(0x8fa3b8));
        cairo_set_line_width(cr, 3);
        cairo_arc(cr, 20, 20, 11, 0, 2 * M_PI);
        cairo_stroke(cr);
        Line(cr, 12, 28, 28, 12, 3, Hex(0x8fa3b8));
        break;
    case 1: {
        // Ration: a khaki pouch with a label.
        RoundedRect(cr, 7, 9, 26, 24, 3);
        // The pouch is shaded from its top-left to bottom-right corner, and the darker strip
        // across it at y 13 marks the flap.
        Solid(cr, Hex(0x8a8a5a), 7, 9, 33, 33);
        FillRect(cr, 7, 13, 26, 2, Shade(Hex(0x8a8a5a), 0.6));
        RoundedRect(cr, 12, 18, 16, 10, 1.5);
        Solid(cr, Hex(0xe8e0c8), 12, 18, 28, 28, 1);
        FillRect(cr, 14, 21, 12, 1.5, Hex(0xe04848));
        FillRect(cr, 14, 24, 8, 1.2, Ink, 0.6);
        break;
    }
    case 2:
        // Bio-sensor: a small radar screen with a sweep and two blips.
        RoundedRect(cr, 6, 7, 28, 26, 4);
        Solid(cr, Hex(0x3b4a5e), 6, 7, 34, 33);
        Disc(cr, 20, 20, 10, Hex(0x0a2010));
        SetColour(cr, Hex(0x58e070), 0.8);
        cairo_set_line_width(cr, 1);
        cairo_arc(cr, 20, 20, 6, 0, 2 * M_PI);
        cairo_stroke(cr);
        Line(cr, 20, 20, 27, 15, 1.4, Hex(0x58e070));
        Disc(cr, 24, 24, 1.6, Hex(0xe04848));
        Disc(cr, 15, 16, 1.6, Hex(0x8080ff));
        break;
    case 3:
        // Night-vision goggles: twin green lenses on a strap.
        Line(cr, 4, 22, 36, 22, 3, Ink);
        Line(cr, 4, 22, 36, 22, 1.6, Hex(0x3a3a3a));
        for (double x : {13.0, 27.0}) {
            RoundedRect(cr, x - 7, 13, 14, 14, 4);
            Solid(cr, Hex(0x3b4a5e), x - 7, 13, x + 7, 27);
            Disc(cr, x, 20, 4.5, Ink);
            Disc(cr, x, 20, 3.6, Hex(0x30c050));
            Disc(cr, x - 1, 19, 1.3, Hex(0xc0ffc0));
        }
        break;
    case 4:
        // Suppressor: a long black can.
        cairo_save(cr);
        cairo_translate(cr, 20, 20);
        cairo_rotate(cr, -M_PI / 6);
        RoundedRect(cr, -15, -5, 30, 10, 2.5);
        Solid(cr, Hex(0x3a3e44), 0, -5, 0, 5);
        for (double x : {-8.0, 0.0, 8.0}) FillRect(cr, x, -5, 1, 10, Ink, 0.6);
        cairo_restore(cr);
        break;
    case 5:
        // Feather boots: a soft boot with a feather.
        cairo_move_to(cr, 10, 8);
        cairo_line_to(cr, 20, 8);
        cairo_line_to(cr, 20, 24);
        cairo_line_to(cr, 32, 26);
        cairo_line_to(cr, 32, 32);
        cairo_line_to(cr, 10, 32);
        cairo_close_path(cr);
        Solid(cr, Hex(0x5a4a6a), 10, 8, 32, 32);
        cairo_move_to(cr, 24, 20);
        cairo_curve_to(cr, 26, 10, 32, 6, 36, 4);
        cairo_curve_to(cr, 34, 12, 30, 18, 24, 20);
        Solid(cr, Hex(0xe8f0ff), 24, 4, 36, 20, 1.2);
        break;
    case 6:
        // Stealth camouflage: a figure fading out.
        for (int i = 0; i < 3; ++i) {
            // The same head and body are filled three times at alphas 0.9, 0.6 and 0.3, with the
            // body at 0.6 of each. All the layers stack on one spot.
            double a = 0.9 - i * 0.3;
            Disc(cr, 20, 10, 4.5, Hex(0x80c8ff), a);
            RoundedRect(cr, 14, 15, 12, 18, 4);
            SetColour(cr, Hex(0x80c8ff), a * 0.6);
            cairo_fill(cr);
        }
        SetColour(cr, Hex(0xe8f0ff), 0.8);
        cairo_set_line_width(cr, 1);
        // The dash pattern stays on the context until the call below clears it. Without that
        // reset, later strokes on this context would come out dashed.
        cairo_set_dash(cr, (const double[]){2, 2}, 2, 0);
        RoundedRect(cr, 14, 15, 12, 18, 4);
        cairo_stroke(cr);
        cairo_arc(cr, 20, 10, 4.5, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
    case 7:
        // Optical camouflage: light and dark swapped.
        Disc(cr, 20, 20, 13, Ink);
        cairo_move_to(cr, 20, 8);
        // From the top point (20,8), the positive arc sweeps through the right side to the bottom
        // and the negative arc through the left. Each close_path adds the vertical diameter,
        // giving two half discs of opposite tone, with one dot of each tone placed on the centre
        // line.
        cairo_arc(cr, 20, 20, 12, -M_PI / 2, M_PI / 2);
        cairo_close_path(cr);
        SetColour(cr, Hex(0xffd48a));
        cairo_fill(cr);
        cairo_move_to(cr, 20, 8);
        cairo_arc_negative(cr, 20, 20, 12, -M_PI / 2, M_PI / 2);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x1c2430));
        cairo_fill(cr);
        Disc(cr, 20, 14, 3, Hex(0x1c2430));
        Disc(cr, 20, 26, 3, Hex(0xffd48a));
        break;
    case 8:
        // Cardboard box.
        cairo_move_to(cr, 6, 14);
        cairo_line_to(cr, 26, 14);
        cairo_line_to(cr, 34, 8);
        cairo_line_to(cr, 14, 8);
        cairo_close_path(cr);
        Solid(cr, Hex(0xc8a070), 6, 8, 34, 14, 1.2);
        cairo_rectangle(cr, 6, 14, 20, 18);
        Solid(cr, Hex(0xa88050), 6, 14, 26, 32, 1.2);
        cairo_move_to(cr, 26, 14);
        cairo_line_to(cr, 34, 8);
        cairo_line_to(cr, 34, 26);
        cairo_line_to(cr, 26, 32);
        cairo_close_path(cr);
        Solid(cr, Hex(0x7a5a38), 26, 8, 34, 32, 1.2);
        FillRect(cr, 13, 14, 6, 18, Hex(0xd8c8a0), 0.5);
        break;
    default:
        // Infinite ribbon: a ribbon looped into an endless figure.
        cairo_move_to(cr, 20, 20);
        cairo_curve_to(cr, 26, 10, 36, 12, 36, 20);
        cairo_curve_to(cr, 36, 28, 26, 30, 20, 20);
        cairo_curve_to(cr, 14, 10, 4, 12, 4, 20);
        cairo_curve_to(cr, 4, 28, 14, 30, 20, 20);
        SetColour(cr, Ink);
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(0xe070a0));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        break;
    }
}

void DrawMaterialIcon(cairo_t* cr, int material) {
    // material 0 to 2 pick a drawing; any other value draws the catalyst flask.
    switch (material) {
    case 0:
        // Anaesthetic: a stoppered vial of green liquid.
        RoundedRect(cr, 14, 8, 12, 26, 3);
        Solid(cr, Hex(0xc8e0e8), 14, 8, 26, 34);
        // The liquid is inset inside the vial and fills it from y 18 down.
        RoundedRect(cr, 15.5, 18, 9, 14.5, 2.5);
        SetColour(cr, Hex(0x58d070), 0.9);
        cairo_fill(cr);
        cairo_rectangle(cr, 13, 5, 14, 5);
        Solid(cr, Hex(0x8a6238), 13, 5, 27, 10, 1.2);
        break;
    case 1:
        // Metal: two ingots.
        for (int i = 0; i < 2; ++i) {
            // The second ingot sits 9 lower and 4 to the right. Each ingot is a trapezoid 18 wide
            // on top and 26 at the base.
            double y = 14 + i * 9, x = 7 + i * 4;
            cairo_move_to(cr, x + 4, y);
            cairo_line_to(cr, x + 22, y);
            cairo_line_to(cr, x + 26, y + 9);
            cairo_line_to(cr, x, y + 9);
            cairo_close_path(cr);
            Solid(cr, Hex(0xa8b4c0), x, y, x + 26, y + 9, 1.3);
        }
        break;
    case 2:
        // Electronic parts: a chip on a green board.
        RoundedRect(cr, 6, 9, 28, 22, 2);
        Solid(cr, Hex(0x2a6a3a), 6, 9, 34, 31);
        cairo_rectangle(cr, 13, 13, 14, 14);
        Solid(cr, Hex(0x2a2e34), 13, 13, 27, 27, 1.2);
        for (int i = 0; i < 4; ++i) {
            FillRect(cr, 10, 14.5 + i * 3.3, 3, 1.2, Brass);
            FillRect(cr, 27, 14.5 + i * 3.3, 3, 1.2, Brass);
        }
        Disc(cr, 16, 16, 1, Hex(0x8fa3b8));
        break;
    default:
        // Special catalyst: a round flask with a glowing violet liquid.
        Glow(cr, 20, 25, 14, Hex(0xc060e0), 0.5);
        cairo_arc(cr, 20, 25, 9, 0, 2 * M_PI);
        Solid(cr, Hex(0xc8e0e8), 11, 16, 29, 34);
        // The arc from 0.1 to π - 0.1 runs through the bottom of the flask, and closing it adds a
        // chord, so the liquid fills the lower half.
        cairo_arc(cr, 20, 25, 7.5, 0.1, M_PI - 0.1);
        cairo_close_path(cr);
        SetColour(cr, Hex(0xd070ff), 0.9);
        cairo_fill(cr);
        // The neck is drawn after the body so it covers the top of the circle's outline.
        cairo_rectangle(cr, 17, 7, 6, 10);
        Solid(cr, Hex(0xc8e0e8), 17, 7, 23, 17, 1.2);
        break;
    }
}

void DrawToolIcon(cairo_t* cr, int tool) {
    // tool 0 and 1 pick a drawing; any other value draws the shutter key.
    switch (tool) {
    case 0:
        // First-aid spray: a white can with a red cross.
        RoundedRect(cr, 12, 10, 16, 24, 3);
        Solid(cr, Hex(0xe8ecf0), 12, 10, 28, 34);
        cairo_rectangle(cr, 16, 5, 8, 6);
        Solid(cr, Hex(0x8fa3b8), 16, 5, 24, 11, 1.2);
        FillRect(cr, 18, 16, 4, 12, Hex(0xe04848));
        FillRect(cr, 14, 20, 12, 4, Hex(0xe04848));
        break;
    case 1:
        // Alert jammer: a handset with an antenna and waves.
        RoundedRect(cr, 11, 13, 16, 21, 3);
        Solid(cr, Hex(0x3b4a5e), 11, 13, 27, 34);
        FillRect(cr, 14, 16, 10, 7, Hex(0x09b0fe), 0.9);
        Line(cr, 23, 13, 27, 4, 2.4, Ink);
        Line(cr, 23, 13, 27, 4, 1.2, Hex(0xc8d4e0));
        SetColour(cr, Hex(0x09b0fe), 0.9);
        cairo_set_line_width(cr, 1.4);
        // Two waves of radius 4 and 8 are drawn around the antenna tip (27,4), each from 0.2 to
        // 1.4 radians, below and to the right of the tip. Stroking each alone keeps them unjoined.
        for (int r = 4; r <= 8; r += 4) {
            cairo_arc(cr, 27, 4, r, 0.2, 1.4);
            cairo_stroke(cr);
        }
        break;
    default:
        // Shutter key: a key on a yellow tag.
        Disc(cr, 13, 16, 7, Ink);
        Disc(cr, 13, 16, 6, Hex(0xc8d4e0));
        Disc(cr, 13, 16, 2.5, Ink);
        cairo_rectangle(cr, 18, 14.5, 16, 3.5);
        Solid(cr, Hex(0xc8d4e0), 18, 14.5, 34, 18, 1.2);
        // The two teeth hang below the shaft at x 28 and 32, with different lengths.
        FillRect(cr, 28, 18, 2.5, 5, Hex(0xc8d4e0));
        FillRect(cr, 32, 18, 2, 4, Hex(0xc8d4e0));
        RoundedRect(cr, 6, 24, 14, 10, 2);
        Solid(cr, Hex(0xe8c040), 6, 24, 20, 34, 1.2);
        break;
    }
}

void DrawKeyItemIcon(cairo_t* cr, int index) {
    // The colour comes from KeyItemColour, which wraps, while the switch uses index itself. So
    // index 9 takes index 0's colour but falls to the default orb.
    Rgb c = KeyItemColour(index);
    switch (index) {
    case 0:
    case 1:
    case 2:
    case 5:
        // Card keys and the research pass: a card with a stripe and a chip.
        RoundedRect(cr, 6, 10, 28, 20, 3);
        // Index 5 swaps the roles: a white card with the key colour as its stripe, plus a grey
        // panel beside the chip.
        Solid(cr, index == 5 ? Hex(0xe8f0ff) : c, 6, 10, 34, 30);
        FillRect(cr, 6, 14, 28, 3, index == 5 ? c : Shade(c, 0.45));
        cairo_rectangle(cr, 10, 20, 7, 6);
        Solid(cr, Brass, 10, 20, 17, 26, 1);
        if (index == 5) FillRect(cr, 21, 20, 10, 6, Hex(0x8fa3b8));
        break;
    case 3:
        // The captain's key: an ornate brass key.
        Disc(cr, 12, 14, 7.5, Ink);
        Disc(cr, 12, 14, 6.5, c);
        Disc(cr, 12, 14, 2.5, Ink);
        cairo_rectangle(cr, 16, 18, 4, 16);
        Solid(cr, c, 16, 18, 20, 34, 1.2);
        FillRect(cr, 20, 27, 6, 2.5, c);
        FillRect(cr, 20, 31, 4, 2.5, c);
        break;
    case 4:
        // Vent blueprint: a rolled sheet of blue paper.
        cairo_rectangle(cr, 6, 10, 24, 22);
        Solid(cr, Hex(0x2a5a9a), 6, 10, 30, 32);
        // The grid lines and the vertical rule go into one path and share the single stroke below.
        SetColour(cr, c, 0.8);
        cairo_set_line_width(cr, 0.8);
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, 9, 14 + i * 5);
            cairo_line_to(cr, 26, 14 + i * 5);
        }
        cairo_move_to(cr, 14, 12);
        cairo_line_to(cr, 14, 30);
        cairo_stroke(cr);
        RoundedRect(cr, 28, 8, 7, 26, 3.5);
        Solid(cr, Hex(0x3a6aaa), 28, 8, 35, 34, 1.2);
        break;
    case 6:
        // A shrine charm: a silk pouch with a cord.
        cairo_move_to(cr, 12, 12);
        cairo_line_to(cr, 28, 12);
        cairo_line_to(cr, 29, 34);
        cairo_line_to(cr, 11, 34);
        cairo_close_path(cr);
        Solid(cr, c, 11, 12, 29, 34);
        FillRect(cr, 15, 18, 10, 12, Hex(0xffffff), 0.85);
        FillRect(cr, 19, 20, 2, 8, c);
        Line(cr, 16, 12, 20, 5, 1.6, Hex(0xe8c040));
        Line(cr, 24, 12, 20, 5, 1.6, Hex(0xe8c040));
        break;
    case 7:
        // A strange crystal, glowing.
        Glow(cr, 20, 20, 16, c, 0.5);
        cairo_move_to(cr, 20, 4);
        cairo_line_to(cr, 29, 16);
        cairo_line_to(cr, 24, 35);
        cairo_line_to(cr, 15, 35);
        cairo_line_to(cr, 11, 16);
        cairo_close_path(cr);
        Solid(cr, c, 11, 4, 29, 35);
        Line(cr, 20, 5, 19, 33, 1, White, 0.6);
        break;
    default:
        // Index 8 and every unlisted index draw a glowing orb with a highlight up and left of
        // centre.
        Glow(cr, 20, 20, 14, c, 0.6);
        Disc(cr, 20, 20, 8, Ink);
        Disc(cr, 20, 20, 7, c);
        Disc(cr, 17.5, 17.5, 2.5, White, 0.8);
        break;
    }
}

void DrawSupplyIcon(cairo_t* cr, cairo_font_face_t* font) {
    // A rounded case with a band across it and a question mark drawn through TextCentred with the
    // given font.
    RoundedRect(cr, 10, 8, 20, 26, 4);
    Solid(cr, Hex(0x56677d), 10, 8, 30, 34);
    FillRect(cr, 10, 13, 20, 2, Hex(0xe8c040));
    TextCentred(cr, font, 15, 20, 24, "?", Hex(0xe8f0ff), 2);
}

}  // namespace art::world
