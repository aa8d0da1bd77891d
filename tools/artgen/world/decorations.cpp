// Deck fittings of the stern deck (decoration kinds 100..115): scenery only,
// standing on the floor at the bottom of their box.
#include "tools/artgen/world/area_looks.h"
#include "tools/artgen/world/blocks.h"
#include "tools/artgen/world/paint.h"
#include "tools/artgen/world/sheet_builder.h"
#include "tools/artgen/world/tile_sheets.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

namespace art::world {
namespace {

const Rgb Ink = Hex(OutlineColour);
const Rgb Moon = Hex(0xbcd4ff);

// Fills the current path with a vertical gradient from top at y0 to bottom at y1, then strokes the
// same outline in Ink; the path is copied first and appended back after the fill so it is still
// there to stroke. The caller must have built the path, and the copy is freed here.
void Outlined(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double width = 1.5) {
    cairo_path_t* p = cairo_copy_path(cr);
    FillVertical(cr, y0, y1, top, bottom);
    cairo_append_path(cr, p);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_path_destroy(p);
}

// A steel shape lit from the upper left with moonlight on its rim.
void SteelBox(cairo_t* cr, double x, double y, double w, double h, Rgb c, double r = 1.5) {
    RoundedRect(cr, x, y, w, h, r);
    Outlined(cr, Mix(c, Moon, 0.3), Shade(c, 0.55), y, y + h);
    Line(cr, x + 2, y + 1.8, x + w - 2, y + 1.8, 1, Moon, 0.5);
}

// Two posts stand on a 32 x 6 plate whose bottom is at y 40, the floor of the 40 x 40 cell; a rope
// line at y 24 joins them.
void Bollard(cairo_t* cr, const AreaLook& l) {
    SteelBox(cr, 4, 34, 32, 6, l.trim);
    for (double x : {9.0, 23.0}) {
        SteelBox(cr, x, 16, 8, 19, l.body, 2);
        cairo_save(cr);
        // With y halved the caps become ellipses, and centre y 32 lands at y 16, the top of each
        // post.
        cairo_scale(cr, 1, 0.5);
        Disc(cr, x + 4, 32, 6, Ink);
        Disc(cr, x + 4, 32, 5, Mix(l.body, Moon, 0.35));
        cairo_restore(cr);
    }
    Line(cr, 13, 24, 27, 24, 3, Hex(0x7a6848));
}

void RopeCoil(cairo_t* cr, const AreaLook&) {
    Rgb rope = Hex(0xa88a5a);
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 20, 36 - i * 3.2);
        cairo_scale(cr, 1, 0.32);
        cairo_arc(cr, 0, 0, 15 - i * 1.2, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, Ink);
        cairo_set_line_width(cr, 4.2);
        cairo_stroke_preserve(cr);
        SetColour(cr, Mix(rope, Moon, 0.15 + i * 0.05));
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
    }
    Line(cr, 20, 22, 30, 14, 4, Ink);
    Line(cr, 20, 22, 30, 14, 2.5, rope);
}

// The ring is four quarter wedges; even i is red and odd i is white, starting at angle 0.
void LifeRing(cairo_t* cr, const AreaLook& l) {
    SteelBox(cr, 18, 4, 4, 36, l.trim, 1);
    Disc(cr, 20, 20, 12, Ink);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 20, 20);
        cairo_arc(cr, 20, 20, 11, i * M_PI / 2, (i + 1) * M_PI / 2);
        cairo_close_path(cr);
        SetColour(cr, i % 2 ? Hex(0xe8e4dc) : Hex(0xd84a3a));
        cairo_fill(cr);
    }
    Disc(cr, 20, 20, 6, Ink);
    // CLEAR makes the centre disc of radius 5 fully transparent, including the part of the post
    // behind it. Only a 1 px Ink rim is left, from the radius 6 disc.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    Disc(cr, 20, 20, 5, Ink);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    SetColour(cr, Moon, 0.45);
    cairo_set_line_width(cr, 1.5);
    // From 1.05π to 1.5π runs over the upper-left quarter, because cairo's y axis points down.
    cairo_arc(cr, 20, 20, 9, M_PI * 1.05, M_PI * 1.5);
    cairo_stroke(cr);
}

void DeckLamp(cairo_t* cr, const AreaLook& l) {
    SteelBox(cr, 14, 36, 12, 4, l.trim);
    SteelBox(cr, 18, 14, 4, 23, l.body, 1);
    // The glow goes on before the shade and cap, so they sit over it and are not washed out.
    Glow(cr, 20, 10, 14, l.lamp, 0.45);
    RoundedRect(cr, 14, 4, 12, 11, 3);
    Outlined(cr, Mix(l.lamp, Hex(0xffffff), 0.6), l.lamp, 4, 15);
    FillRect(cr, 13, 3, 14, 2.5, Ink);
}

void HoseBox(cairo_t* cr, const AreaLook&) {
    SteelBox(cr, 8, 10, 24, 30, Hex(0xb83a30), 2);
    FillRect(cr, 12, 15, 16, 9, Hex(0x1a0c0c));
    Disc(cr, 20, 19.5, 3.5, Hex(0xc8b8a0));
    Disc(cr, 20, 19.5, 1.5, Hex(0x1a0c0c));
    FillRect(cr, 12, 29, 16, 2, Hex(0xe8e4dc), 0.9);
}

void OilDrum(cairo_t* cr, const AreaLook&) {
    Rgb c = Hex(0x3a5a7a);
    cairo_rectangle(cr, 9, 12, 22, 28);
    // A horizontal gradient across the drum's width gives it a round, cylindrical shading.
    FillHorizontal(cr, 9, 31, Mix(c, Moon, 0.35), Shade(c, 0.5));
    for (double y : {19.0, 31.0}) FillRect(cr, 9, y, 22, 2, Shade(c, 0.4));
    OutlineRect(cr, 9, 12, 22, 28, 1.5);
    cairo_save(cr);
    cairo_scale(cr, 1, 0.35);
    // Centre y 12/0.35 in the scaled space lands at y 12, the drum's top edge.
    Disc(cr, 20, 12 / 0.35, 11, Ink);
    Disc(cr, 20, 12 / 0.35, 9.8, Mix(c, Moon, 0.25));
    cairo_restore(cr);
    FillRect(cr, 12, 24, 7, 4, Hex(0xe8c040), 0.8);
}

void MushroomVent(cairo_t* cr, const AreaLook& l) {
    SteelBox(cr, 15, 20, 10, 20, l.body, 1);
    cairo_move_to(cr, 5, 20);
    cairo_curve_to(cr, 6, 8, 34, 8, 35, 20);
    cairo_close_path(cr);
    Outlined(cr, Mix(l.light, Moon, 0.35), l.body, 9, 20);
    // A dark band at y 19 to 22 sits under the cap's flat bottom edge at y 20, so the cap looks
    // separate from the stem.
    FillRect(cr, 6, 19, 28, 3, Ink);
}

void Cleat(cairo_t* cr, const AreaLook& l) {
    cairo_move_to(cr, 4, 36);
    cairo_curve_to(cr, 8, 30, 14, 30, 16, 28);
    cairo_line_to(cr, 24, 28);
    cairo_curve_to(cr, 26, 30, 32, 30, 36, 36);
    cairo_line_to(cr, 36, 40);
    cairo_line_to(cr, 4, 40);
    cairo_close_path(cr);
    Outlined(cr, Mix(l.trim, Moon, 0.35), Shade(l.trim, 0.6), 28, 40);
    // Chain links running off to the side.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        // Each link steps 5 right and 5 up. Links alternate between -45° and +45° (i % 2), like a
        // real chain.
        cairo_translate(cr, 20 + i * 5, 24 - i * 5);
        cairo_rotate(cr, -M_PI / 4 + (i % 2) * M_PI / 2);
        cairo_scale(cr, 1, 0.55);
        cairo_arc(cr, 0, 0, 3.5, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, Ink);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke_preserve(cr);
        SetColour(cr, Mix(l.edge, Moon, 0.3));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
}

void SmallCrates(cairo_t* cr, const AreaLook&) {
    Rgb wood = Hex(0x7a5a36);
    SteelBox(cr, 3, 22, 20, 18, wood, 1);
    SteelBox(cr, 21, 26, 16, 14, Shade(wood, 0.85), 1);
    SteelBox(cr, 8, 8, 14, 14, Shade(wood, 1.1), 1);
    // These boxes must match the three SteelBox calls above: each crate gets one brace from its
    // lower left to its upper right, 2 px inside its corners.
    for (auto [x, y, w, h] : {std::array<double, 4>{3, 22, 20, 18}, {21, 26, 16, 14}, {8, 8, 14, 14}}) {
        Line(cr, x + 2, y + h - 2, x + w - 2, y + 2, 1.5, Shade(wood, 0.55));
    }
}

void ValveWheel(cairo_t* cr, const AreaLook& l) {
    SteelBox(cr, 17, 24, 6, 16, l.trim, 1);
    Disc(cr, 20, 18, 11, Ink);
    SetColour(cr, Hex(0xc84040));
    cairo_set_line_width(cr, 2.5);
    cairo_arc(cr, 20, 18, 9, 0, 2 * M_PI);
    cairo_stroke(cr);
    // Three full-diameter spokes at 0°, 60° and 120° give the wheel six evenly spaced spoke ends.
    for (int i = 0; i < 3; ++i) {
        double a = i * M_PI / 3;
        Line(cr, 20 - 9 * std::cos(a), 18 - 9 * std::sin(a), 20 + 9 * std::cos(a), 18 + 9 * std::sin(a), 1.8,
             Hex(0xa83030));
    }
    Disc(cr, 20, 18, 2.5, Mix(l.edge, Moon, 0.3));
}

// Large fittings fill an 80 x 80 cell; the davit post runs from y 20 down to the cell floor at 80.
void Lifeboat(cairo_t* cr, const AreaLook& l) {
    // Davit arm, falls and the boat hanging from it.
    SteelBox(cr, 6, 20, 6, 60, l.body, 1);
    cairo_move_to(cr, 9, 22);
    cairo_curve_to(cr, 12, 4, 40, 2, 62, 8);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    SetColour(cr, Mix(l.light, Moon, 0.3));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    Line(cr, 30, 6, 30, 36, 1, Hex(0xc8b890));
    Line(cr, 60, 8, 60, 36, 1, Hex(0xc8b890));
    cairo_move_to(cr, 18, 36);
    cairo_line_to(cr, 78, 36);
    cairo_curve_to(cr, 76, 50, 68, 56, 56, 56);
    cairo_line_to(cr, 30, 56);
    cairo_curve_to(cr, 22, 56, 18, 46, 18, 36);
    cairo_close_path(cr);
    Outlined(cr, Hex(0xe87838), Hex(0x9a4420), 36, 56);
    FillRect(cr, 19, 36, 59, 4, Hex(0xe8e4dc));
    OutlineRect(cr, 19, 36, 59, 4, 1);
    Line(cr, 22, 39, 76, 39, 1, Moon, 0.5);
}

void Winch(cairo_t* cr, const AreaLook& l) {
    SteelBox(cr, 8, 66, 64, 14, l.trim, 2);
    for (double x : {14.0, 60.0}) SteelBox(cr, x, 30, 6, 38, l.body, 1);
    cairo_rectangle(cr, 20, 36, 40, 26);
    Outlined(cr, Mix(Hex(0x8a6a40), Moon, 0.25), Shade(Hex(0x8a6a40), 0.55), 36, 62);
    // Plank lines run every 3 px from y 38 to 59, eight in all, each dropping 1 px across so the
    // drum does not look flat.
    for (double y = 38; y < 62; y += 3) Line(cr, 21, y, 59, y + 1, 1, Shade(Hex(0x8a6a40), 0.45), 0.8);
    Disc(cr, 17, 49, 7, Ink);
    Disc(cr, 17, 49, 5.5, Mix(l.edge, Moon, 0.3));
    Line(cr, 60, 40, 78, 20, 1.6, Hex(0xc8b890));
}

void Capstan(cairo_t* cr, const AreaLook& l) {
    SteelBox(cr, 14, 72, 52, 8, l.trim, 2);
    cairo_move_to(cr, 24, 72);
    cairo_line_to(cr, 28, 40);
    cairo_line_to(cr, 52, 40);
    cairo_line_to(cr, 56, 72);
    cairo_close_path(cr);
    Outlined(cr, Mix(l.light, Moon, 0.3), Shade(l.body, 0.6), 40, 72);
    // Ribs at x 30, 35, 40, 45 and 50 lean apart toward the base. At x 30 the rib ends at 30 - 2 +
    // (-10 × 0.15) = 26.5; at x 50 it ends at 49.5.
    for (double x = 30; x < 52; x += 5) Line(cr, x, 42, x - 2 + (x - 40) * 0.15, 70, 1.2, Shade(l.body, 0.5));
    cairo_save(cr);
    cairo_scale(cr, 1, 0.4);
    // The scaled centre 40/0.4 = 100 lands at y 40, the top of the body, so the cap sits on it.
    Disc(cr, 40, 40 / 0.4, 16, Ink);
    Disc(cr, 40, 40 / 0.4, 14.5, Mix(l.light, Moon, 0.4));
    cairo_restore(cr);
    Line(cr, 12, 36, 68, 44, 4, Ink);
    Line(cr, 12, 36, 68, 44, 2.2, Hex(0x9a7a4a));
}

void CowlVent(cairo_t* cr, const AreaLook& l) {
    SteelBox(cr, 30, 40, 20, 40, l.body, 1);
    cairo_move_to(cr, 30, 42);
    cairo_curve_to(cr, 28, 14, 44, 6, 66, 10);
    cairo_line_to(cr, 66, 36);
    cairo_curve_to(cr, 56, 32, 50, 34, 50, 42);
    cairo_close_path(cr);
    Outlined(cr, Mix(l.light, Moon, 0.4), l.body, 8, 42);
    cairo_save(cr);
    // The mouth is centred at y 23, between the cowl's top edge (about y 10) and its lower edge at
    // y 36. Squeezing x to 0.35 turns the discs into an opening seen edge-on.
    cairo_translate(cr, 66, 23);
    cairo_scale(cr, 0.35, 1);
    Disc(cr, 0, 0, 13, Ink);
    Disc(cr, 0, 0, 11, Hex(0x0a0e14));
    cairo_restore(cr);
    FillRect(cr, 30, 44, 20, 3, Hex(0xe8c040), 0.8);
}

void AntennaMast(cairo_t* cr, const AreaLook& l) {
    SteelBox(cr, 20, 66, 40, 14, l.trim, 2);
    // Lattice mast.
    cairo_move_to(cr, 30, 66);
    cairo_line_to(cr, 38, 8);
    cairo_move_to(cr, 50, 66);
    cairo_line_to(cr, 42, 8);
    for (int i = 0; i < 5; ++i) {
        // The legs close from 20 px apart at y 66 to 4 px apart at y 8, 8 px in on each side over
        // 58 px. Five bays of 11.6 span exactly that height. Each brace runs from the left leg at
        // y0 to the right leg at y1; for i = 0 it runs from (30, 66) to (48.4, 54.4).
        double y0 = 66 - i * 11.6, y1 = y0 - 11.6;
        double xl0 = 30 + (66 - y0) * 8 / 58, xr1 = 50 - (66 - y1) * 8 / 58;
        cairo_move_to(cr, xl0, y0);
        cairo_line_to(cr, xr1, y1);
    }
    // The legs and braces are one path, stroked once in Ink and again, thinner, in the lit colour.
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    SetColour(cr, Mix(l.edge, Moon, 0.3));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    SteelBox(cr, 24, 14, 32, 4, l.body, 1);
    Glow(cr, 40, 6, 9, Hex(0xe04848), 0.6);
    Disc(cr, 40, 6, 2.5, Hex(0xff8080));
}

void TarpCargo(cairo_t* cr, const AreaLook&) {
    Rgb tarp = Hex(0x3e5a48);
    cairo_move_to(cr, 4, 80);
    cairo_line_to(cr, 6, 34);
    cairo_curve_to(cr, 14, 24, 30, 30, 40, 22);
    cairo_curve_to(cr, 52, 28, 66, 22, 74, 32);
    cairo_line_to(cr, 76, 80);
    cairo_close_path(cr);
    Outlined(cr, Mix(tarp, Moon, 0.35), Shade(tarp, 0.5), 22, 80);
    for (double x : {22.0, 40.0, 58.0}) Line(cr, x, 28, x + 2, 80, 1.2, Shade(tarp, 0.45));
    Line(cr, 4, 52, 76, 50, 2, Hex(0xc8b890));
    Line(cr, 8, 34, 38, 24, 1.2, Moon, 0.4);
}

}  // namespace

bool DrawDecorationSheets(const ArtContext& ctx) {
    // All sixteen fittings take their colours from the look of area 1.
    const AreaLook& look = LookOfArea(1);
    using Fn = void (*)(cairo_t*, const AreaLook&);
    // A fitting's place in these arrays gives its kind: small[i] is decoration 100 + i, and
    // large[i] is 110 + i.
    const Fn small[10] = {Bollard, RopeCoil, LifeRing, DeckLamp, HoseBox,
                          OilDrum, MushroomVent, Cleat, SmallCrates, ValveWheel};
    const Fn large[6] = {Lifeboat, Winch, Capstan, CowlVent, AntennaMast, TarpCargo};
    // Ten 40 x 40 cells sit side by side in a 400 x 40 sheet; the large sheet holds six 80 x 80
    // cells in 480 x 80.
    Sheet s = StartSheet(400, 40);
    for (int i = 0; i < 10; ++i)
        Piece(s, i * 40, 0, 40, 40, "decoration " + std::to_string(100 + i),
              [&](cairo_t* cr, int, int) { small[i](cr, look); });
    bool ok = EndSheet(ctx, s, "csx/1/100.png");
    Sheet b = StartSheet(480, 80);
    for (int i = 0; i < 6; ++i)
        Piece(b, i * 80, 0, 80, 80, "decoration " + std::to_string(110 + i),
              [&](cairo_t* cr, int, int) { large[i](cr, look); });
    // EndSheet is called before && ok is read, so the second sheet is written even if the first
    // failed. The result is true only if both were written.
    return EndSheet(ctx, b, "csx/1/110.png") && ok;
}

}  // namespace art::world
