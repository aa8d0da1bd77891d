// Backgrounds inside the ship's upper decks: the public halls, the bridge's
// window frames, the vent shafts and the living quarters.
#include "tools/artgen/world/backdrop_paint.h"
#include "tools/artgen/world/backdrops.h"
#include "tools/artgen/world/sheet_builder.h"

#include <cmath>

namespace art::world {
namespace {

// Ink reuses OutlineColour, so outlines here match those in the block painters. The other
// constants are shared tints.
const Rgb Ink = Hex(OutlineColour);
const Rgb Moon = Hex(0xbcd4ff);
const Rgb Lamp = Hex(0xffb35c);
const Rgb LampPale = Hex(0xffd48a);
const Rgb Brass = Hex(0xb08848);
const Rgb Cyan = Hex(0x09b0fe);

// Selects the clip path NightWindow builds. Arched treats the top w/2 pixels as a semicircle, so h
// should be at least w/2.
enum class WindowShape { Square, Arched, Round };

// A window onto the night: sky, a few stars and the moon's light on the glass.
void NightWindow(cairo_t* cr, double x, double y, double w, double h, WindowShape shape, uint32_t seed) {
    // The save/restore confines the clip to the sky and stars. The frame stroke after restore is
    // therefore unclipped, and its outer half survives.
    cairo_save(cr);
    cairo_new_path(cr);
    // Round takes its radius from w alone, centred in the box, so a non-square box still gives a
    // circle of diameter w.
    if (shape == WindowShape::Round) {
        cairo_arc(cr, x + w / 2, y + h / 2, w / 2, 0, 2 * M_PI);
    } else if (shape == WindowShape::Arched) {
        // Runs up the left side to the spring line at y + w/2, then along a semicircle from π to
        // 2π, which passes over the top since cairo's y grows downward. It then runs down the
        // right side and closes along the bottom.
        cairo_move_to(cr, x, y + h);
        cairo_line_to(cr, x, y + w / 2);
        cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
        cairo_line_to(cr, x + w, y + h);
        cairo_close_path(cr);
    } else {
        cairo_rectangle(cr, x, y, w, h);
    }
    // The path is copied before cairo_clip consumes it, so the same outline can be appended again
    // after restore and stroked as the frame. The copy is freed at the end.
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_clip(cr);
    Rgb sky[3] = {Hex(0x0a1222), Hex(0x16243e), Hex(0x22324e)};
    FillGradientBands(cr, x, y, w, h, sky, 3);
    Rng rng(seed);
    // One star per 900 square pixels, so 76 × 270 gives 22. Stars fall only in the upper 70% of
    // the height.
    for (int i = 0; i < static_cast<int>(w * h / 900); ++i)
        Disc(cr, x + rng.Range(0, w), y + rng.Range(0, h * 0.7), rng.Range(0.4, 0.9), Hex(0xe8f0ff), rng.Range(0.3, 0.9));
    // A broad, faint stroke from lower left to past the upper right; the clip trims it to the
    // glass.
    Line(cr, x + w * 0.1, y + h, x + w * 1.1, y + h * 0.2, w * 0.18, Moon, 0.07);
    cairo_restore(cr);
    cairo_append_path(cr, outline);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_path_destroy(outline);
}

// Public halls (area 2, A): panelled hall with tall arched windows and sconces.
void HallWall(cairo_t* cr, cairo_surface_t* s) {
    Rgb wall[3] = {Hex(0x1c1412), Hex(0x2e201a), Hex(0x221814)};
    FillGradientBands(cr, 0, 0, 800, 600, wall, 3);
    // Coffered ceiling and its moulding.
    FillRect(cr, 0, 0, 800, 58, Hex(0x140e0c));
    // Coffers repeat on a 100-pixel pitch: each 84-wide recess leaves 8 pixels either side, so
    // eight fill the 800 width.
    for (int x = 0; x < 800; x += 100) {
        FillRect(cr, x + 8, 8, 84, 40, Hex(0x1e1612));
        Bevel(cr, x + 8, 8, 84, 40, Hex(0x4a362a), Hex(0x0a0806), 0.8);
    }
    FillRect(cr, 0, 56, 800, 5, Brass, 0.7);
    FillRect(cr, 0, 61, 800, 2, Ink);
    // The bays sit at 100, 300, 500 and 700, midway between the pilasters at 0, 200, 400 and 600.
    for (int bay = 0; bay < 4; ++bay) {
        double cx = 100 + bay * 200;
        // Window bay with its moonlight falling into the room.
        FillRect(cr, cx - 50, 100, 100, 300, Hex(0x150f0c));
        // Each bay gets its own seed (200 to 203), so the star patterns differ but repeat on every
        // run.
        NightWindow(cr, cx - 38, 112, 76, 270, WindowShape::Arched, 200 + bay);
        // The mullion starts at 150, below the arch's crown at 112, and the transom crosses at
        // 250.
        FillRect(cr, cx - 2, 150, 4, 232, Ink);
        FillRect(cr, cx - 38, 250, 76, 4, Ink);
        // A trapezoid from the sill at 382 slanting down and right to the floor at 560.
        // FillVertical fills it with Moon at both ends, so only the 0.045 alpha makes it faint.
        cairo_move_to(cr, cx - 38, 382);
        cairo_line_to(cr, cx + 38, 382);
        cairo_line_to(cr, cx + 90, 560);
        cairo_line_to(cr, cx + 10, 560);
        cairo_close_path(cr);
        FillVertical(cr, 382, 560, Moon, Moon, 0.045);
        FillRect(cr, cx - 46, 382, 92, 6, Hex(0x3a2a20));
        FillRect(cr, cx - 46, 382, 92, 1.2, Brass, 0.6);
    }
    for (int i = 0; i < 4; ++i) {
        // The pilaster at x 0 straddles the left edge. WrapX with period 800 lets the half cut off
        // there show at the right edge, keeping the wall tileable sideways.
        double px = i * 200;
        // Pilasters with brass capitals and lit sconces.
        WrapX(cr, 800, [&] {
            cairo_rectangle(cr, px - 14, 63, 28, 480);
            FillHorizontal(cr, px - 14, px + 14, Hex(0x3a2a20), Hex(0x1a120e));
            // Four flutes sit at offsets −8, −3, 2 and 7 from the centre.
            for (int f = -8; f <= 8; f += 5) FillRect(cr, px + f, 90, 1.2, 440, Ink, 0.35);
            FillRect(cr, px - 18, 63, 36, 12, Brass, 0.8);
            FillRect(cr, px - 18, 73, 36, 2, Ink);
            // The wide glow goes first so the bracket and shade cover it. The small bright glow
            // comes last to sit over the shade.
            Glow(cr, px, 236, 70, Lamp, 0.22);
            FillRect(cr, px - 3, 236, 6, 14, Brass);
            cairo_move_to(cr, px - 9, 236);
            cairo_line_to(cr, px + 9, 236);
            cairo_line_to(cr, px + 5, 222);
            cairo_line_to(cr, px - 5, 222);
            cairo_close_path(cr);
            FillVertical(cr, 222, 236, Hex(0xfff0c8), LampPale);
            Glow(cr, px, 228, 22, LampPale, 0.5);
        });
    }
    // Wainscot, rail and carpet.
    FillRect(cr, 0, 430, 800, 110, Hex(0x24180f));
    // Sixteen panels on a 50-pixel pitch, each 38 wide with 6-pixel gaps.
    for (int x = 0; x < 800; x += 50) Bevel(cr, x + 6, 444, 38, 84, Hex(0x4a3424), Hex(0x0e0a08), 0.7);
    // The rail from 426 to 431 overlaps the wainscot's top at 430, hiding its joint with the wall.
    FillRect(cr, 0, 426, 800, 5, Brass, 0.8);
    FillRect(cr, 0, 431, 800, 1.5, Ink);
    Rgb carpet[2] = {Hex(0x4a1418), Hex(0x200a0c)};
    FillGradientBands(cr, 0, 540, 800, 60, carpet, 2);
    // Twenty diamonds on a 40-pixel pitch, each 16 × 16 and centred at y 560.
    for (int x = 0; x < 800; x += 40) {
        cairo_move_to(cr, x + 20, 552);
        cairo_line_to(cr, x + 28, 560);
        cairo_line_to(cr, x + 20, 568);
        cairo_line_to(cr, x + 12, 560);
        cairo_close_path(cr);
        SetColour(cr, Brass, 0.25);
        cairo_fill(cr);
    }
    // Runs after all painting, so its pass covers the finished picture. Seed 401 makes it
    // repeatable.
    FinishBackdrop(s, 0.06, 401);
}

// Public halls (area 2, B): columns in front, repeated up and down and mirrored sideways.
void HallColumns(cairo_t* cr, cairo_surface_t*) {
    // The x < 300 test makes the left column 64 wide and the right one 40.
    for (double cx : {110.0, 520.0}) {
        double w = cx < 300 ? 64 : 40;
        cairo_rectangle(cr, cx - w / 2, 0, w, 600);
        FillHorizontal(cr, cx - w / 2, cx + w / 2, Hex(0x3a2a22), Hex(0x0e0a08));
        // Flutes every 7 pixels, starting 6 in from the left edge and stopping about 4 short of
        // the right.
        for (double f = -w / 2 + 6; f < w / 2 - 4; f += 7) FillRect(cr, cx + f, 0, 1.5, 600, Ink, 0.4);
        FillRect(cr, cx - w / 2 - 1, 0, 1.5, 600, Ink);
        FillRect(cr, cx + w / 2 - 0.5, 0, 1.5, 600, Ink);
        // Rim light from the lamps on the left side of each column.
        FillRect(cr, cx - w / 2 + 1, 0, 2, 600, Lamp, 0.35);
        // The bands at 150 and 450 are 300 apart, and also 300 across the vertical seam (450 to
        // 600 + 150), so the spacing holds when the picture repeats up and down.
        for (double y : {150.0, 450.0}) {
            cairo_rectangle(cr, cx - w / 2 - 6, y - 8, w + 12, 16);
            FillVertical(cr, y - 8, y + 8, Mix(Brass, Hex(0xffffff), 0.2), Shade(Brass, 0.4));
            OutlineRect(cr, cx - w / 2 - 6, y - 8, w + 12, 16, 1.5);
        }
    }
    // A hanging lamp on its chain.
    Line(cr, 330, 0, 330, 290, 2, Ink);
    for (double y = 4; y < 290; y += 8) Disc(cr, 330, y, 1.6, Brass, 0.8);
    // The glow goes under the shade, and the cap at 292 goes last to cover the chain's end.
    Glow(cr, 330, 305, 60, Lamp, 0.25);
    cairo_move_to(cr, 316, 296);
    cairo_line_to(cr, 344, 296);
    cairo_line_to(cr, 338, 314);
    cairo_line_to(cr, 322, 314);
    cairo_close_path(cr);
    FillVertical(cr, 296, 314, Hex(0xfff0c8), Lamp);
    FillRect(cr, 314, 292, 32, 5, Brass);
    OutlineRect(cr, 314, 292, 32, 5, 1);
}

// Bridge (area 3, D): the frames of the bridge's windows in front of the view.
void BridgeFrames(cairo_t* cr, cairo_surface_t*) {
    // The mullion is a full-height bar with Ink edges, a cyan highlight 3 pixels in, and indicator
    // lights every 100 pixels from y 40.
    Rgb steel = Hex(0x141c2c);
    auto mullion = [&](double x, double w) {
        cairo_rectangle(cr, x, 0, w, 600);
        FillHorizontal(cr, x, x + w, Hex(0x2a3a58), steel);
        FillRect(cr, x, 0, 1.5, 600, Ink);
        FillRect(cr, x + w - 1.5, 0, 1.5, 600, Ink);
        FillRect(cr, x + 3, 0, 1.2, 600, Cyan, 0.35);
        for (double y = 40; y < 600; y += 100) {
            Disc(cr, x + w / 2, y, 1.8, Cyan, 0.9);
            Glow(cr, x + w / 2, y, 7, Cyan, 0.35);
        }
    };
    // Mullions sit at the left edge, in the centre (388 to 412, on 400) and at the right edge (784
    // to 800).
    mullion(0, 16);
    mullion(388, 24);
    mullion(784, 16);
    // The top and bottom rails are 10 deep. The Ink lines that follow mark their inner edges.
    for (double y : {0.0, 590.0}) {
        cairo_rectangle(cr, 0, y, 800, 10);
        FillVertical(cr, y, y + 10, Hex(0x2a3a58), steel);
    }
    FillRect(cr, 0, 9, 800, 1.5, Ink);
    FillRect(cr, 0, 590, 800, 1.5, Ink);
    // The transom runs from 296 to 304, centred on 300.
    cairo_rectangle(cr, 0, 296, 800, 8);
    FillVertical(cr, 296, 304, Hex(0x2a3a58), steel);
    OutlineRect(cr, 0, 296, 800, 8, 1.2);
    // Faint reflections on the glass.
    for (double x : {60.0, 470.0}) {
        cairo_move_to(cr, x, 600);
        cairo_line_to(cr, x + 60, 600);
        cairo_line_to(cr, x + 260, 0);
        cairo_line_to(cr, x + 200, 0);
        cairo_close_path(cr);
        SetColour(cr, Moon, 0.04);
        cairo_fill(cr);
    }
}

// Vent shaft (area 4, rooms 0 and 1, A): a duct wall repeating upwards.
void VentShaft(cairo_t* cr, cairo_surface_t* s) {
    // The left-to-right gradient is repainted over the right half in reverse, so the duct is
    // brightest at the centre.
    Rgb duct = Hex(0x26302c);
    cairo_rectangle(cr, 0, 0, 800, 600);
    FillHorizontal(cr, 0, 800, Hex(0x10161a), duct);
    cairo_rectangle(cr, 400, 0, 400, 600);
    FillHorizontal(cr, 400, 800, duct, Hex(0x10161a));
    // Seams every 100 pixels, including both x 0 and 800, so each side edge has one. Each seam is
    // a dark line with a lighter line one pixel right.
    for (int x = 0; x <= 800; x += 100) {
        FillRect(cr, x - 1, 0, 2, 600, Ink, 0.8);
        FillRect(cr, x + 1, 0, 1, 600, Hex(0x56665c), 0.4);
    }
    // Bands at 0, 200 and 400. The one at 0 straddles the top edge, and WrapY with period 600
    // repeats it at the bottom so the shaft tiles upward.
    for (int y = 0; y < 600; y += 200) {
        WrapY(cr, 600, [&] {
            cairo_rectangle(cr, 0, y - 6, 800, 12);
            FillVertical(cr, y - 6, y + 6, Hex(0x4a5a50), Hex(0x1a2220));
            FillRect(cr, 0, y + 6, 800, 1.5, Ink);
            for (int x = 10; x < 800; x += 25) Disc(cr, x, y, 1.3, Hex(0x7a8a80), 0.8);
        });
    }
    // A big extractor fan behind a grille.
    Disc(cr, 400, 300, 120, Ink);
    Disc(cr, 400, 300, 114, Hex(0x0c1012));
    Rgb blade = Hex(0x3a4842);
    // Six blades 60° apart, offset by 0.2 radians. Each is drawn in its own translated, rotated
    // frame inside save/restore, so the rotations don't add up.
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 400, 300);
        cairo_rotate(cr, i * M_PI / 3 + 0.2);
        cairo_move_to(cr, 14, -8);
        cairo_curve_to(cr, 60, -40, 100, -20, 108, 6);
        cairo_curve_to(cr, 70, 10, 40, 14, 14, 8);
        cairo_close_path(cr);
        SetColour(cr, blade);
        // fill_preserve keeps the blade's path, so the same shape is then stroked in Ink.
        cairo_fill_preserve(cr);
        SetColour(cr, Ink);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    Disc(cr, 400, 300, 16, Hex(0x56665c));
    Disc(cr, 396, 296, 6, Hex(0x8fa3b8), 0.6);
    SetColour(cr, Hex(0x56665c), 0.7);
    cairo_set_line_width(cr, 2);
    // Rings at radii 40, 54, 68, 82, 96 and 110. Each stroke clears the path, so no connecting
    // line joins one arc to the next.
    for (int r = 40; r <= 110; r += 14) {
        cairo_arc(cr, 400, 300, r, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    // Damp streaks running down.
    Rng rng(409);
    for (int i = 0; i < 30; ++i) {
        double x = rng.Range(0, 800), y = rng.Range(0, 600), len = rng.Range(30, 140);
        // Streaks can reach y 740 (600 + 140), so WrapY carries the overhang to the top.
        WrapY(cr, 600, [&] { Line(cr, x, y, x, y + len, 1.2, Hex(0x0a0e10), 0.35); });
    }
    FinishBackdrop(s, 0.06, 409);
}

// Vent shaft (area 4, B): pipes, cables and a ladder, repeating every 573 rows.
void ShaftPipes(cairo_t* cr, cairo_surface_t*) {
    // The pattern repeats every 573 rows, not 600. Copies shifted by −573, 0 and 573, clipped to
    // the canvas, make sure rows 573 to 600 are filled.
    const double period = 573;
    cairo_rectangle(cr, 0, 0, 800, 600);
    cairo_clip(cr);
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 0, k * period);
        // Pipes run 10 pixels past each end of the period, so neighbouring copies overlap with no
        // gap.
        PipeV(cr, 110, -10, period + 10, 13, Hex(0x5a6a5e));
        PipeV(cr, 150, -10, period + 10, 7, Hex(0x8a6a3a));
        PipeV(cr, 660, -10, period + 10, 17, Hex(0x4a5a52));
        // Three clamp sets per copy, at 60, 251 and 442 (period / 3 = 191).
        for (int i = 0; i < 3; ++i) {
            double y = 60 + i * period / 3;
            for (double x : {110.0, 660.0}) {
                double r = x < 300 ? 16 : 21;
                FillRect(cr, x - r, y - 4, 2 * r, 8, Ink);
                cairo_rectangle(cr, x - r + 1, y - 3, 2 * r - 2, 6);
                FillVertical(cr, y - 3, y + 3, Hex(0x8fa3b8), Hex(0x3b4a5e));
            }
            FillRect(cr, 96, y - 2, 70, 4, Hex(0x2a3430));
        }
        // Cable bundle swaying between clips.
        for (int c = 0; c < 3; ++c) {
            // Three cables 5 pixels apart from x 716, the middle one reddish.
            SetColour(cr, c == 1 ? Hex(0x6a3a2a) : Hex(0x1a1e20));
            cairo_set_line_width(cr, 3);
            double x = 716 + c * 5;
            cairo_move_to(cr, x, 0);
            // Three curves, each spanning period / 3, bow 6 pixels right and return to x, so each
            // cable meets the next copy's start at y = period.
            for (int i = 0; i < 3; ++i) {
                double y0 = i * period / 3;
                cairo_curve_to(cr, x + 6, y0 + 60, x + 6, y0 + 130, x, y0 + period / 3);
            }
            cairo_stroke(cr);
        }
        // Maintenance ladder.
        for (double x : {300.0, 330.0}) {
            FillRect(cr, x - 2, 0, 4, period, Ink);
            FillRect(cr, x - 1, 0, 2, period, Hex(0x7a8a80));
        }
        // Thirty rungs, period / 30 ≈ 19.1 pixels apart, between the rails at 300 and 330.
        for (int i = 0; i < 30; ++i) {
            double y = i * period / 30;
            FillRect(cr, 300, y, 30, 3, Ink);
            FillRect(cr, 300, y, 30, 1.5, Hex(0x7a8a80));
        }
        cairo_restore(cr);
    }
}

// Living quarters (area 4, C): a corridor of cabin doors.
void QuartersCorridor(cairo_t* cr, cairo_surface_t* s) {
    Rgb wall[3] = {Hex(0x1a2220), Hex(0x2a3632), Hex(0x1e2624)};
    FillGradientBands(cr, 0, 0, 800, 600, wall, 3);
    // Ceiling with a light strip and pipes.
    FillRect(cr, 0, 0, 800, 70, Hex(0x121816));
    PipeH(cr, 0, 800, 30, 8, Hex(0x4a5a52));
    PipeH(cr, 0, 800, 52, 5, Hex(0x8a6a3a));
    for (int x = 0; x < 800; x += 100) FillRect(cr, x + 10, 22, 6, 40, Hex(0x2a3430));
    FillRect(cr, 0, 70, 800, 3, Ink);
    for (int x = 0; x < 800; x += 80) {
        FillRect(cr, x, 90, 1.5, 400, Ink, 0.5);
        FillRect(cr, x + 1.5, 90, 1, 400, Hex(0x56665c), 0.3);
    }
    // Two doors at 160 and 560. Each door's Ink frame is 84 wide, with the leaf inset 4 pixels.
    for (double dx : {160.0, 560.0}) {
        // A cabin door with a lamp above it.
        FillRect(cr, dx - 42, 300, 84, 200, Ink);
        cairo_rectangle(cr, dx - 38, 304, 76, 196);
        FillVertical(cr, 304, 500, Hex(0x4a5a52), Hex(0x26302c));
        FillRect(cr, dx - 20, 330, 40, 30, Ink, 0.6);
        FillRect(cr, dx - 16, 334, 32, 22, Hex(0x2a3a34));
        FillRect(cr, dx + 22, 400, 10, 4, Hex(0xb0b8a8));
        FillRect(cr, dx - 14, 372, 28, 8, Hex(0xd8d0a0), 0.7);
        Glow(cr, dx, 280, 80, LampPale, 0.2);
        FillRect(cr, dx - 12, 276, 24, 8, LampPale);
        OutlineRect(cr, dx - 12, 276, 24, 8, 1);
    }
    // Porthole seeds come from the x position, so the two show different stars.
    for (double wx : {360.0, 760.0}) {
        // Portholes letting in the moon.
        Disc(cr, wx, 220, 30, Ink);
        Disc(cr, wx, 220, 27, Hex(0x6a7a70));
        NightWindow(cr, wx - 21, 199, 42, 42, WindowShape::Round, static_cast<uint32_t>(wx));
        Glow(cr, wx, 220, 60, Moon, 0.06);
    }
    // Hand rail and the floor edge.
    PipeH(cr, 0, 800, 420, 3, Hex(0xb0b8a8));
    FillRect(cr, 0, 500, 800, 100, Hex(0x141a18));
    FillRect(cr, 0, 500, 800, 2, Hex(0x56665c), 0.6);
    FinishBackdrop(s, 0.06, 413);
}

// Living quarters (area 4, D): ducts and cables overhead, in front of the corridor.
void QuartersDucts(cairo_t* cr, cairo_surface_t*) {
    cairo_rectangle(cr, 0, 0, 800, 56);
    FillVertical(cr, 0, 56, Hex(0x4a5a52), Hex(0x1e2624));
    FillRect(cr, 0, 56, 800, 2, Ink);
    for (int x = 0; x < 800; x += 100) {
        cairo_rectangle(cr, x + 46, 0, 8, 60);
        FillHorizontal(cr, x + 46, x + 54, Hex(0x6a7a70), Hex(0x2a3430));
        OutlineRect(cr, x + 46, 0, 8, 60, 1);
        for (double y : {12.0, 44.0}) Disc(cr, x + 50, y, 1.5, Hex(0xa0b0a8));
    }
    // Spans run from 150 to 300 from a random start, so many cables pass x 800, and WrapX carries
    // them back in at the left.
    Rng rng(419);
    for (int i = 0; i < 5; ++i) {
        double x0 = rng.Range(0, 800), span = rng.Range(150, 300), sag = rng.Range(20, 60);
        Rgb c = i % 2 ? Hex(0x1a1e20) : Hex(0x5a2a22);
        WrapX(cr, 800, [&] {
            cairo_move_to(cr, x0, 58);
            cairo_curve_to(cr, x0 + span * 0.3, 58 + sag, x0 + span * 0.7, 58 + sag, x0 + span, 58);
            SetColour(cr, c);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        });
    }
    for (double x : {40.0, 440.0}) PipeV(cr, x, 56, 600, 9, Hex(0x3a4842));
}

}  // namespace

// Each call comes before && ok, so every picture is written even after a failure. The result is
// true only if all seven writes succeed.
bool DrawInteriorBackdrops(const ArtContext& ctx) {
    bool ok = true;
    // The .jpg names go to the backdrops that paint the whole canvas and call FinishBackdrop. The
    // layers that leave parts of the canvas unpainted go to .png.
    ok = WritePicture(ctx, "gsx/back_stage_02_1.jpg", 800, 600, HallWall) && ok;
    ok = WritePicture(ctx, "gsx/back_stage_02_2.png", 800, 600, HallColumns) && ok;
    ok = WritePicture(ctx, "gsx/back_stage_03_2.png", 800, 600, BridgeFrames) && ok;
    ok = WritePicture(ctx, "gsx/back_stage_04_1.jpg", 800, 600, VentShaft) && ok;
    ok = WritePicture(ctx, "gsx/back_stage_04_2.png", 800, 600, ShaftPipes) && ok;
    ok = WritePicture(ctx, "gsx/back_stage_04_3.jpg", 800, 600, QuartersCorridor) && ok;
    ok = WritePicture(ctx, "gsx/back_stage_04_4.png", 800, 600, QuartersDucts) && ok;
    return ok;
}

}  // namespace art::world
