/*
 * Paints the props of the tile sheets with cairo at the origin: the target and its pieces, the
 * ladder, pipe, glass, crate, steel box, fenced block and block lamp. Props take an AreaLook for
 * their tints, while the broken pieces (target, glass, crate and steel fragments) draw a random
 * shape from an Rng seeded only by a constant and the piece index, so the shape depends on nothing
 * else. Each drawing builds paths and fills them through the shared helpers, from back to front.
 * TargetBoard and Plank are local pieces.
 */
#include "tools/artgen/world/blocks.h"
#include "tools/artgen/world/gimmicks.h"

#include <cmath>
#include <initializer_list>

namespace art::world {
namespace {

// Wood and the target colours are fixed rather than taken from the AreaLook, so targets and crate
// fragments look the same in every area; GlassTint colours both the pane and its shards.
const Rgb Ink = Hex(OutlineColour);
const Rgb TargetRed = Hex(0xd83a3a);
const Rgb TargetWhite = Hex(0xece6d8);
const Rgb Wood = Hex(0x8a6238);
const Rgb GlassTint = Hex(0x9fd0f0);

// The target board: rings of red and white on a round plate.
void TargetBoard(cairo_t* cr, double cx, double cy, double r) {
    // A shadow disc 1.5 larger, offset right and down, sits behind the rings.
    Disc(cr, cx + 1, cy + 1.5, r + 1.5, Ink, 0.8);
    // Five discs are drawn from largest to smallest, each painting over the centre of the last.
    // For r 15 the radii are 15, 12, 9, 6 and 3, red at even i, so both the outer ring and the
    // bull's-eye are red.
    for (int i = 0; i < 5; ++i) {
        double rr = r * (5 - i) / 5.0;
        Disc(cr, cx, cy, rr, i % 2 ? TargetWhite : TargetRed);
    }
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 1.4);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(cr);
    SetColour(cr, Hex(0xffffff), 0.35);
    cairo_set_line_width(cr, 1.5);
    // The highlight arc from 1.05π to 1.45π lies on the upper left, because y runs downward in
    // cairo.
    cairo_arc(cr, cx, cy, r - 2, M_PI * 1.05, M_PI * 1.45);
    cairo_stroke(cr);
}

void Plank(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    cairo_rectangle(cr, x, y, w, h);
    FillVertical(cr, y, y + h, Mix(c, Hex(0xffe0b0), 0.25), Shade(c, 0.7));
    // Grain lines go every 3 px, starting 2 px below the top, while gy stays under y + h - 1; an
    // 8.5 tall plank gets two.
    for (double gy = y + 2; gy < y + h - 1; gy += 3) FillRect(cr, x + 1, gy, w - 2, 0.6, Shade(c, 0.55), 0.5);
    OutlineRect(cr, x, y, w, h, 1);
}

}  // namespace

void DrawTarget(cairo_t* cr, const AreaLook& look) {
    // The base goes first so the post and the board are painted over it.
    DrawTargetBase(cr, look, false);
    // Post and board; the hit box covers the board and post.
    cairo_rectangle(cr, 18, 30, 4, 38);
    FillHorizontal(cr, 18, 22, Mix(Wood, Hex(0xffffff), 0.2), Shade(Wood, 0.6));
    OutlineRect(cr, 18, 30, 4, 38, 1);
    // The board, radius 15 about (20, 22), spans y 7..37 and covers the post's top end at y 30.
    TargetBoard(cr, 20, 22, 15);
}

void DrawTargetBase(cairo_t* cr, const AreaLook& look, bool broken) {
    // A weighted foot on the floor (rows 66..80), with a splintered stub once broken.
    cairo_move_to(cr, 6, 80);
    // The foot is a trapezoid 28 px wide at the floor and 20 px wide at y 70, shared by the whole
    // target and the broken one.
    cairo_line_to(cr, 10, 70);
    cairo_line_to(cr, 30, 70);
    cairo_line_to(cr, 34, 80);
    cairo_close_path(cr);
    // The path is copied so the foot can be stroked after FillVertical has filled it.
    cairo_path_t* foot = cairo_copy_path(cr);
    FillVertical(cr, 70, 80, Mix(look.trim, look.edge, 0.4), Shade(look.trim, 0.5));
    cairo_append_path(cr, foot);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_path_destroy(foot);
    if (broken) {
        // The stub keeps the post's x 18..22 and jags up to y 66, so it reads as the post snapped
        // off.
        cairo_move_to(cr, 18, 71);
        cairo_line_to(cr, 18, 67);
        cairo_line_to(cr, 19.5, 68.5);
        cairo_line_to(cr, 20.5, 66);
        cairo_line_to(cr, 22, 68);
        cairo_line_to(cr, 22, 71);
        cairo_close_path(cr);
        SetColour(cr, Wood);
        cairo_fill_preserve(cr);
        SetColour(cr, Ink);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void DrawTargetFragment(cairo_t* cr, int index, int w, int h) {
    // A jagged shard of the board, cut from the rings, filling most of its box.
    Rng rng(1300 + index);
    // The seed comes from the index alone, and each rng.Range call advances it, so reordering
    // these calls changes every fragment's shape.
    double cx = w / 2.0, cy = h / 2.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rng.Range(-0.8, 0.8));
    cairo_new_path(cr);
    int points = 5;
    for (int i = 0; i < points; ++i) {
        double a = i * 2 * M_PI / points + rng.Range(-0.3, 0.3);
        // Radii are 70..100 percent of half the box minus a 2 px margin; for a 30 x 30 box that is
        // 9.1..13 px from the centre.
        double rx = (w / 2.0 - 2) * rng.Range(0.7, 1.0), ry = (h / 2.0 - 2) * rng.Range(0.7, 1.0);
        cairo_line_to(cr, std::cos(a) * rx, std::sin(a) * ry);
    }
    cairo_close_path(cr);
    cairo_path_t* shard = cairo_copy_path(cr);
    // Clipping to the shard lets whole discs be painted while only the part inside the outline
    // shows.
    cairo_clip(cr);
    double ox = rng.Range(-10, 10), oy = rng.Range(-10, 10);
    // Six rings with radii from 26 down to 3.5 sit about a centre shifted by up to 10 px, so each
    // shard shows a different slice of the rings.
    for (int i = 0; i < 6; ++i) Disc(cr, ox, oy, 26 - i * 4.5, i % 2 ? TargetWhite : TargetRed);
    // The clip is cleared before stroking so the outline is not cut in half at the shard's edge.
    cairo_reset_clip(cr);
    cairo_append_path(cr, shard);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_path_destroy(shard);
    cairo_restore(cr);
}

void DrawLadder(cairo_t* cr, const AreaLook& look) {
    Rgb rail = Mix(look.trim, look.edge, 0.55);
    // Rungs at y 5, 15, 25 and 35 are drawn before the rails so the rails cover their ends; each
    // rung has a half-pixel ink border around its 3 px fill.
    for (int i = 0; i < 4; ++i) {
        double y = 5 + i * 10;
        FillRect(cr, 9, y - 0.5, 22, 4, Ink);
        cairo_rectangle(cr, 9, y, 22, 3);
        FillVertical(cr, y, y + 3, Mix(rail, Hex(0xffffff), 0.3), Shade(rail, 0.6));
    }
    // The rails run the full 40 px so stacked ladder cells join without a gap.
    for (double x : {6.0, 31.0}) {
        FillRect(cr, x - 0.5, 0, 4, 40, Ink);
        cairo_rectangle(cr, x, 0, 3, 40);
        FillHorizontal(cr, x, x + 3, Mix(rail, Hex(0xffffff), 0.35), Shade(rail, 0.5));
    }
}

void DrawPipe(cairo_t* cr, const AreaLook& look, int piece) {
    // A pipe at hand height (rows 16..28) under the ceiling, on hangers.
    Rgb metal = Mix(look.trim, look.edge, 0.35);
    // Piece 0 spans x 28..40 and piece 2 spans x 0..20, reaching the right and left cell edges,
    // while the middle piece spans the whole cell, so a row of pieces reads as one pipe.
    double x0 = piece == 0 ? 28 : 0, x1 = piece == 2 ? 20 : 40;
    // Only the middle piece hangs from the ceiling, on a rod down to the pipe's top at y 16.
    if (piece == 1) {
        FillRect(cr, 18, 0, 4, 17, Ink);
        FillRect(cr, 19, 0, 2, 17, Shade(metal, 0.8));
    }
    FillRect(cr, x0, 15, x1 - x0, 14, Ink);
    cairo_rectangle(cr, x0, 16, x1 - x0, 12);
    FillVertical(cr, 16, 28, Mix(metal, Hex(0xffffff), 0.35), Shade(metal, 0.45));
    FillRect(cr, x0, 18, x1 - x0, 1.5, Hex(0xffffff), 0.3);
    if (piece == 1) {
        // A collar around the hanger, slightly taller than the pipe.
        FillRect(cr, 16, 14, 8, 16, Ink);
        cairo_rectangle(cr, 17, 15, 6, 14);
        FillVertical(cr, 15, 29, Mix(metal, Hex(0xffffff), 0.5), Shade(metal, 0.5));
    } else {
        // End cap and the wall flange it hangs from.
        double cx = piece == 0 ? 28 : 20;
        // The end flange is centred on the pipe's end, at x 25..31 for piece 0 and x 17..23 for
        // piece 2; it is 20 px tall with a bolt near each end.
        double fx = piece == 0 ? cx - 3 : cx - 3;
        FillRect(cr, fx - 1, 11, 8, 22, Ink);
        cairo_rectangle(cr, fx, 12, 6, 20);
        FillVertical(cr, 12, 32, Mix(metal, Hex(0xffffff), 0.45), Shade(metal, 0.5));
        Bolt(cr, fx + 3, 15, 1.1, look.edge);
        Bolt(cr, fx + 3, 29, 1.1, look.edge);
    }
}

void DrawGlass(cairo_t* cr, const AreaLook& look) {
    // A tall pane in a thin frame: see-through, with reflections.
    Rgb frame = Mix(look.trim, look.edge, 0.4);
    cairo_rectangle(cr, 4, 2, 32, 76);
    // The pane is filled at alpha 0.28 so what lies behind shows through.
    FillHorizontal(cr, 4, 36, GlassTint, Shade(GlassTint, 0.6), 0.28);
    // The reflections are clipped to the pane so their overhanging ends do not spill onto the
    // frame.
    cairo_save(cr);
    cairo_rectangle(cr, 4, 2, 32, 76);
    cairo_clip(cr);
    Line(cr, 6, 40, 30, 4, 3, Hex(0xffffff), 0.35);
    Line(cr, 10, 52, 34, 16, 1.5, Hex(0xffffff), 0.25);
    Line(cr, 14, 78, 36, 48, 2, Hex(0xffffff), 0.18);
    cairo_restore(cr);
    // Rails at the top and bottom (y 0..4 and 76..80) and stiles down each side close the frame,
    // and one outline around the whole 36 x 80 finishes it.
    for (double y : {0.0, 76.0}) {
        cairo_rectangle(cr, 2, y, 36, 4);
        FillVertical(cr, y, y + 4, Mix(frame, Hex(0xffffff), 0.3), Shade(frame, 0.55));
        OutlineRect(cr, 2, y, 36, 4, 1);
    }
    for (double x : {2.0, 35.0}) {
        cairo_rectangle(cr, x, 3, 3, 74);
        FillHorizontal(cr, x, x + 3, Mix(frame, Hex(0xffffff), 0.2), Shade(frame, 0.5));
    }
    OutlineRect(cr, 2, 0, 36, 80, 1);
}

void DrawGlassShards(cairo_t* cr, int index) {
    Rng rng(820 + index * 31);
    // Even indices give three shards and odd ones four, spaced down the piece; with four, their
    // rows start at y 8, 24, 40 and 56, each shifted by up to 8.
    int count = 3 + index % 2;
    for (int i = 0; i < count; ++i) {
        double cx = rng.Range(8, 32), cy = 8 + i * (64.0 / count) + rng.Range(0, 8);
        // s, from 4 to 9, is the triangle's half size; the path is copied so it can be filled with
        // the tint and then stroked with a pale edge.
        double s = rng.Range(4, 9);
        cairo_move_to(cr, cx + rng.Range(-s, s), cy - s);
        cairo_line_to(cr, cx + s, cy + rng.Range(-s, s) * 0.5);
        cairo_line_to(cr, cx - s * rng.Range(0.3, 1.0), cy + s);
        cairo_close_path(cr);
        cairo_path_t* p = cairo_copy_path(cr);
        SetColour(cr, GlassTint, 0.55);
        cairo_fill(cr);
        cairo_append_path(cr, p);
        SetColour(cr, Hex(0xe8f0ff), 0.85);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_path_destroy(p);
    }
}

void DrawWoodenCrate(cairo_t* cr, const AreaLook& look) {
    Rgb wood = Mix(Wood, look.body, 0.15);
    // Four 8.5 px planks fill y 3..37, shaded alternately at 0.9 and 0.95 so the boards stand
    // apart.
    for (int i = 0; i < 4; ++i) Plank(cr, 3, 3 + i * 8.5, 34, 8.5, Shade(wood, 0.9 + 0.05 * (i % 2)));
    // Frame and brace.
    SetColour(cr, Ink);
    // The brace is stroked twice, 6 px in ink and then 4 px in wood, which leaves a 1 px ink edge
    // on each side.
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, 6, 34);
    cairo_line_to(cr, 34, 6);
    cairo_stroke(cr);
    SetColour(cr, Mix(wood, Hex(0xffe0b0), 0.3));
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 6, 34);
    cairo_line_to(cr, 34, 6);
    cairo_stroke(cr);
    SetColour(cr, Mix(wood, Hex(0xffe0b0), 0.2));
    cairo_set_line_width(cr, 4);
    // The frame stroke, 4 px wide on the 3..37 square, covers the plank ends from x 1 to 5.
    cairo_rectangle(cr, 3, 3, 34, 34);
    cairo_stroke(cr);
    for (double x : {4.0, 36.0})
        for (double y : {4.0, 36.0}) Rivet(cr, x, y, 1.3, Hex(0x9aa4ae));
    // Grain goes over the finished crate so it also marks the frame and the brace.
    GrainHere(cr, 40, 40, 0.2, look.seed + 89);
    OutlineRect(cr, 0.5, 0.5, 39, 39, 1.5);
}

void DrawCrateFragment(cairo_t* cr, int index) {
    Rng rng(890 + index * 17);
    cairo_save(cr);
    // The splinter is drawn about the cell centre, rotated by up to 1.2 radians, 18..30 long and
    // 6..9 tall, with one end cut to a point.
    cairo_translate(cr, 20, 20);
    cairo_rotate(cr, rng.Range(-1.2, 1.2));
    double len = rng.Range(18, 30), h = rng.Range(6, 9);
    cairo_move_to(cr, -len / 2, -h / 2);
    cairo_line_to(cr, len / 2 - 3, -h / 2);
    cairo_line_to(cr, len / 2, -h / 2 + 2);
    cairo_line_to(cr, len / 2 - 2, h / 2);
    cairo_line_to(cr, -len / 2 + 1, h / 2);
    cairo_line_to(cr, -len / 2 - 2, 0);
    cairo_close_path(cr);
    cairo_path_t* p = cairo_copy_path(cr);
    FillVertical(cr, -h / 2, h / 2, Mix(Wood, Hex(0xffe0b0), 0.25), Shade(Wood, 0.65));
    cairo_append_path(cr, p);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_path_destroy(p);
    cairo_restore(cr);
    // After the restore, two loose splinter strokes land unrotated somewhere in x and y 8..32.
    for (int i = 0; i < 2; ++i) {
        double x = rng.Range(8, 32), y = rng.Range(8, 32);
        Line(cr, x, y, x + rng.Range(-5, 5), y + rng.Range(-5, 5), 1.4, Wood);
    }
}

void DrawSteelBox(cairo_t* cr, const AreaLook& look) {
    // The same steel mix as DrawSteelFragment uses, so the fragments match the box.
    Rgb steel = Mix(look.body, Hex(0x6a7888), 0.5);
    cairo_rectangle(cr, 1, 1, 38, 78);
    FillVertical(cr, 1, 79, Mix(steel, look.edge, 0.35), Shade(steel, 0.6));
    GrainHere(cr, 40, 80, 0.2, look.seed + 90);
    // Heavy frame, cross plates and rows of bolts: this one only yields to armour-piercing rounds.
    SetColour(cr, Mix(steel, look.edge, 0.5));
    cairo_set_line_width(cr, 4);
    cairo_rectangle(cr, 3, 3, 34, 74);
    cairo_stroke(cr);
    // A middle band at y 38..42 splits the box into two panels.
    FillRect(cr, 3, 38, 34, 4, Mix(steel, look.edge, 0.5));
    FillRect(cr, 3, 41.5, 34, 1, Ink, 0.6);
    // Rivet rows sit at y 4, 40 and 76, each with six rivets at x 5, 11 .. 35.
    for (double y : {4.0, 40.0, 76.0})
        for (double x = 5; x < 37; x += 6) Rivet(cr, x, y, 1.2, look.edge);
    // One diagonal brace per panel, from y 10 to 34 and from y 46 to 70, each a dark wide stroke
    // under a lighter narrow one.
    for (int i = 0; i < 2; ++i) {
        double y = 8 + i * 36;
        Line(cr, 8, y + 2, 32, y + 26, 3, Ink, 0.5);
        Line(cr, 8, y + 2, 32, y + 26, 1.5, Mix(steel, look.edge, 0.3));
    }
    OutlineRect(cr, 0, 0, 40, 80, 1.5);
}

void DrawSteelFragment(cairo_t* cr, const AreaLook& look, int index) {
    Rng rng(900 + index * 23);
    Rgb steel = Mix(look.body, Hex(0x6a7888), 0.5);
    cairo_save(cr);
    cairo_translate(cr, 20, 20);
    cairo_rotate(cr, rng.Range(-1.0, 1.0));
    // s, from 9 to 14, scales the five-sided plate; a rivet near its upper left marks it as a
    // piece of the box.
    double s = rng.Range(9, 14);
    cairo_move_to(cr, -s, -s * 0.7);
    cairo_line_to(cr, s * 0.8, -s);
    cairo_line_to(cr, s, s * 0.4);
    cairo_line_to(cr, s * 0.2, s * 0.8);
    cairo_line_to(cr, -s * 0.9, s * 0.6);
    cairo_close_path(cr);
    cairo_path_t* p = cairo_copy_path(cr);
    FillVertical(cr, -s, s, Mix(steel, look.edge, 0.45), Shade(steel, 0.55));
    cairo_append_path(cr, p);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_path_destroy(p);
    Rivet(cr, -s * 0.4, -s * 0.3, 1.2, look.edge);
    cairo_restore(cr);
}

void DrawFencedBlock(cairo_t* cr, const AreaLook& look, int style) {
    // The block in the lower half, a railing or a mesh fence on top of it.
    cairo_save(cr);
    // The block is drawn 80 x 40, shifted down 40 px into the lower half; style 0 passes 0 and
    // style 1 passes 3 as its last argument.
    cairo_translate(cr, 0, 40);
    DrawSolidBlock(cr, look, 80, 40, style == 0 ? 0 : 3);
    cairo_restore(cr);
    Rgb rail = Mix(look.trim, look.edge, 0.5);
    if (style == 0) {
        // Three posts at x 4, 40 and 76 run from y 12 to the block top at y 40, then two rails at
        // y 12 and 25 go over them.
        for (double x : {4.0, 40.0, 76.0}) {
            FillRect(cr, x - 2, 12, 4, 28, Ink);
            cairo_rectangle(cr, x - 1.2, 12, 2.4, 28);
            FillHorizontal(cr, x - 1.2, x + 1.2, Mix(rail, Hex(0xffffff), 0.3), Shade(rail, 0.6));
        }
        for (double y : {12.0, 25.0}) {
            FillRect(cr, 1, y - 1.8, 78, 3.6, Ink);
            cairo_rectangle(cr, 1, y - 1, 78, 2.2);
            FillVertical(cr, y - 1, y + 1.2, Mix(rail, Hex(0xffffff), 0.4), Shade(rail, 0.6));
        }
    } else {
        // The mesh is clipped to the fence panel, x 3..77 and y 6..40.
        cairo_save(cr);
        cairo_rectangle(cr, 3, 6, 74, 34);
        cairo_clip(cr);
        SetColour(cr, rail, 0.7);
        cairo_set_line_width(cr, 1);
        // Each step draws two diagonals that cross to form the diamonds; starting at x -40 lets
        // the lines coming from the left reach the panel's left edge.
        for (double x = -40; x < 80; x += 6) {
            cairo_move_to(cr, x, 40);
            cairo_line_to(cr, x + 34, 6);
            cairo_move_to(cr, x + 34, 40);
            cairo_line_to(cr, x, 6);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        // The panel frame is stroked 3.5 px wide in ink, then 2 px wide in the rail colour on the
        // same rectangle, which leaves an ink edge.
        SetColour(cr, Ink);
        cairo_set_line_width(cr, 3.5);
        cairo_rectangle(cr, 2.5, 5.5, 75, 36);
        cairo_stroke(cr);
        SetColour(cr, rail);
        cairo_set_line_width(cr, 2);
        cairo_rectangle(cr, 2.5, 5.5, 75, 36);
        cairo_stroke(cr);
        // A yellow 24 x 10 sign with a dark bar sits in the centre of the mesh.
        FillRect(cr, 28, 14, 24, 10, Hex(0xe8c040));
        OutlineRect(cr, 28, 14, 24, 10, 1);
        FillRect(cr, 31, 18, 18, 2, Ink);
    }
}

void DrawBlockLamp(cairo_t* cr, const AreaLook& look, bool lit) {
    // An ink rounded rectangle 20 x 12 at (1, 2) in the 22 x 16 piece, then the lens inset by 1
    // px.
    RoundedRect(cr, 1, 2, 20, 12, 3);
    SetColour(cr, Ink);
    cairo_fill(cr);
    RoundedRect(cr, 2, 3, 18, 10, 2.5);
    // When lit, a pale-to-lamp gradient with a halo of radius 11 about the lens centre; when dark,
    // the lamp colour at 45 to 25 percent.
    if (lit) {
        FillVertical(cr, 3, 13, Mix(look.lamp, Hex(0xffffff), 0.6), look.lamp);
        Glow(cr, 11, 8, 11, look.lamp, 0.5);
    } else {
        FillVertical(cr, 3, 13, Shade(look.lamp, 0.45), Shade(look.lamp, 0.25));
    }
    // Grille bars at x 6, 11 and 16 cross the lens in both states.
    for (int i = 0; i < 3; ++i) FillRect(cr, 6 + i * 5, 3, 1, 10, Ink, 0.5);
}

}  // namespace art::world
