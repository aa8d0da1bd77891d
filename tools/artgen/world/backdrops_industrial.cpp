// Backgrounds of the working decks: the cargo hold, the laboratory, the
// engine hall (also the depths below the bow), and the bow's masts and spray.
#include "tools/artgen/world/backdrop_paint.h"
#include "tools/artgen/world/backdrops.h"
#include "tools/artgen/world/sheet_builder.h"

#include <cmath>

namespace art::world {
namespace {

const Rgb Ink = Hex(OutlineColour);
const Rgb Moon = Hex(0xbcd4ff);
const Rgb Lamp = Hex(0xffb35c);
const Rgb Hazard = Hex(0xe8c040);
const Rgb Teal = Hex(0x40d8b8);
const Rgb Ember = Hex(0xff8a40);
const Rgb AlertRed = Hex(0xe04848);

// Cargo hold (area 5, A): the hull's frames and plating, with the hatch open to
// the sky in places; repeats sideways and upwards.
void HoldFrames(cairo_t* cr, cairo_surface_t* s) {
    Rgb rust = Hex(0x3e2a20), steel = Hex(0x221e1c);
    // Plating panels between the frames; some are missing and show the sky.
    Rng rng(501);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col) {
            if (row == 0 && (col == 1 || col == 3)) continue;
            double x = col * 200 + 12, y = row * 300 + 12;
            cairo_rectangle(cr, x, y, 176, 276);
            FillVertical(cr, y, y + 276, Mix(steel, rust, 0.4), Shade(steel, 0.7));
            for (double py = y + 46; py < y + 270; py += 46) FillRect(cr, x, py, 176, 1.5, Ink, 0.6);
            for (int i = 0; i < 6; ++i) {
                double rx = x + rng.Range(10, 166), ry = y + rng.Range(10, 200);
                Line(cr, rx, ry, rx + rng.Range(-2, 2), ry + rng.Range(20, 70), rng.Range(2, 5), rust, 0.35);
            }
        }
    // Frames (vertical) and stringers (horizontal).
    for (int col = 0; col <= 4; ++col)
        WrapX(cr, 800, [&] { Girder(cr, col * 200, -10, col * 200, 610, 24, Hex(0x5a3e2e), Hex(0xc89870)); });
    for (int row = 0; row <= 2; ++row)
        WrapY(cr, 600, [&] { Girder(cr, -10, row * 300, 810, row * 300, 18, Hex(0x4a3428), Hex(0xc89870)); });
    // Cargo net lamps on the stringers.
    for (int col = 0; col < 4; ++col) {
        double x = col * 200 + 100;
        Glow(cr, x, 312, 60, Lamp, 0.18);
        FillRect(cr, x - 8, 308, 16, 7, Lamp);
        OutlineRect(cr, x - 8, 308, 16, 7, 1);
    }
    FinishBackdrop(s, 0.06, 503);
}

// Cargo hold (area 5, B): stacks of containers and a gantry crane, nearer.
void HoldCargo(cairo_t* cr, cairo_surface_t*) {
    const Rgb paints[5] = {Hex(0x6a2a22), Hex(0x22405a), Hex(0x2e4a2e), Hex(0x6a5a2a), Hex(0x4a4a52)};
    Rng rng(509);
    // Gantry rail across the top.
    cairo_rectangle(cr, 0, 40, 800, 20);
    FillVertical(cr, 40, 60, Hex(0x6a5030), Hex(0x2a2018));
    HazardStripes(cr, 0, 56, 800, 4, 16, Hazard, Hex(0x141414));
    FillRect(cr, 0, 60, 800, 1.5, Ink);
    WrapX(cr, 800, [&] {
        // The crane's trolley and its hook.
        FillRect(cr, 300, 30, 70, 34, Ink);
        cairo_rectangle(cr, 302, 32, 66, 30);
        FillVertical(cr, 32, 62, Hex(0xc89a40), Hex(0x6a5020));
        Line(cr, 325, 62, 325, 200, 1.2, Hex(0x1a1a1a));
        Line(cr, 345, 62, 345, 200, 1.2, Hex(0x1a1a1a));
        FillRect(cr, 318, 200, 34, 10, Hex(0xc89a40));
        OutlineRect(cr, 318, 200, 34, 10, 1);
    });
    // Container stacks on the hold floor.
    double x = 0;
    while (x < 800) {
        double w = rng.Range(90, 150);
        int tiers = rng.Int(1, 3);
        for (int t = 0; t < tiers; ++t) {
            double h = 62, y = 600 - (t + 1) * h;
            Rgb c = paints[rng.Int(0, 4)];
            double cx = x, cw = std::min(w, 800 - x);
            WrapX(cr, 800, [&] {
                cairo_rectangle(cr, cx + 2, y, cw - 4, h - 2);
                FillVertical(cr, y, y + h, Mix(c, Moon, 0.12), Shade(c, 0.55));
                for (double rx = cx + 8; rx < cx + cw - 4; rx += 7) FillRect(cr, rx, y + 3, 1.5, h - 8, Ink, 0.35);
                OutlineRect(cr, cx + 2, y, cw - 4, h - 2, 1.5);
            });
        }
        x += w;
    }
}

// Laboratory (area 6, A): pale panels, specimen tanks glowing teal, screens.
void LabWall(cairo_t* cr, cairo_surface_t* s) {
    Rgb wall[3] = {Hex(0x1e2630), Hex(0x2e3a48), Hex(0x222a34)};
    FillGradientBands(cr, 0, 0, 800, 600, wall, 3);
    for (int x = 0; x < 800; x += 50)
        for (int y = 80; y < 520; y += 50) Bevel(cr, x + 1, y + 1, 48, 48, Hex(0x4a5a6a), Hex(0x10161c), 0.5);
    // Ceiling light strips.
    FillRect(cr, 0, 0, 800, 70, Hex(0x161c24));
    for (int x = 20; x < 800; x += 200) {
        FillRect(cr, x, 58, 160, 6, Hex(0xe8f0ff), 0.85);
        Glow(cr, x + 80, 64, 80, Hex(0xe8f0ff), 0.08);
    }
    FillRect(cr, 0, 70, 800, 2, Ink);
    for (int i = 0; i < 4; ++i) {
        double cx = 100 + i * 200;
        if (i % 2 == 0) {
            // A specimen tank: glass cylinder with glowing liquid and bubbles.
            FillRect(cr, cx - 40, 140, 80, 16, Hex(0x56677d));
            FillRect(cr, cx - 40, 470, 80, 30, Hex(0x3b4a5e));
            OutlineRect(cr, cx - 40, 140, 80, 16, 1.5);
            OutlineRect(cr, cx - 40, 470, 80, 30, 1.5);
            cairo_rectangle(cr, cx - 34, 156, 68, 314);
            FillHorizontal(cr, cx - 34, cx + 34, Shade(Teal, 0.45), Shade(Teal, 0.2));
            Glow(cr, cx, 330, 110, Teal, 0.18);
            Rng bubbles(600 + i);
            for (int b = 0; b < 18; ++b)
                Disc(cr, cx + bubbles.Range(-28, 28), bubbles.Range(170, 460), bubbles.Range(1, 3.5), Hex(0xc8fff0), 0.5);
            FillRect(cr, cx - 30, 158, 6, 310, Hex(0xffffff), 0.12);
            FillRect(cr, cx - 34, 156, 2, 314, Ink);
            FillRect(cr, cx + 32, 156, 2, 314, Ink);
        } else {
            // A monitor bank with readouts.
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 2; ++c) {
                    double sx = cx - 62 + c * 64, sy = 180 + r * 76;
                    FillRect(cr, sx, sy, 60, 68, Ink);
                    cairo_rectangle(cr, sx + 3, sy + 3, 54, 62);
                    FillVertical(cr, sy + 3, sy + 65, Hex(0x0a3040), Hex(0x061820));
                    Rng lines(700 + i * 4 + r * 2 + c);
                    for (int l = 0; l < 7; ++l)
                        FillRect(cr, sx + 7, sy + 8 + l * 8, lines.Range(10, 44), 2, Teal, 0.6);
                }
            FillRect(cr, cx - 70, 420, 140, 60, Hex(0x3b4a5e));
            OutlineRect(cr, cx - 70, 420, 140, 60, 1.5);
            for (int k = 0; k < 8; ++k) Disc(cr, cx - 56 + k * 16, 440, 2.5, k % 3 ? Teal : AlertRed, 0.8);
        }
    }
    FillRect(cr, 0, 520, 800, 80, Hex(0x161c24));
    FillRect(cr, 0, 520, 800, 2, Hex(0x8fa3b8), 0.5);
    FinishBackdrop(s, 0.05, 601);
}

// Engine hall (area 7, A; also the ship's depths below the bow): engines,
// catwalks, pipes and the glow of the boilers.
void EngineHall(cairo_t* cr, cairo_surface_t* s) {
    Rgb dark[3] = {Hex(0x0c0a0a), Hex(0x1c1616), Hex(0x120e0e)};
    FillGradientBands(cr, 0, 0, 800, 600, dark, 3);
    // Overhead pipes.
    PipeH(cr, 0, 800, 40, 14, Hex(0x4a3c3a));
    PipeH(cr, 0, 800, 78, 8, Hex(0x7a5a3a));
    for (int x = 0; x < 800; x += 80) {
        FillRect(cr, x + 36, 22, 8, 36, Ink);
        FillRect(cr, x + 37, 23, 6, 34, Hex(0x6a5a52));
    }
    for (int i = 0; i < 2; ++i) {
        double cx = 200 + i * 400;
        // An engine block with cylinders and pistons.
        cairo_rectangle(cr, cx - 150, 200, 300, 330);
        FillVertical(cr, 200, 530, Hex(0x3a302e), Hex(0x161212));
        OutlineRect(cr, cx - 150, 200, 300, 330, 2);
        for (int c = 0; c < 4; ++c) {
            double px = cx - 112 + c * 75;
            cairo_rectangle(cr, px - 24, 120, 48, 110);
            FillHorizontal(cr, px - 24, px + 24, Hex(0x5a4a46), Hex(0x1c1616));
            OutlineRect(cr, px - 24, 120, 48, 110, 1.5);
            FillRect(cr, px - 28, 116, 56, 8, Hex(0x6a5a52));
            OutlineRect(cr, px - 28, 116, 56, 8, 1);
            for (double by : {140.0, 170.0, 200.0}) FillRect(cr, px - 24, by, 48, 2, Ink, 0.6);
        }
        // Inspection ports glowing from within.
        for (int c = 0; c < 3; ++c) {
            double gx = cx - 90 + c * 90;
            FillRect(cr, gx - 22, 330, 44, 20, Ink);
            cairo_rectangle(cr, gx - 20, 332, 40, 16);
            FillVertical(cr, 332, 348, Ember, Shade(Ember, 0.4));
            Glow(cr, gx, 340, 46, Ember, 0.25);
            for (int k = 0; k < 4; ++k) FillRect(cr, gx - 18 + k * 10, 332, 2, 16, Ink, 0.7);
        }
        // Gauges and a warning band on the block.
        for (int g = 0; g < 2; ++g) {
            double gx = cx - 40 + g * 80, gy = 420;
            Disc(cr, gx, gy, 15, Ink);
            Disc(cr, gx, gy, 13, Hex(0xc8c0b0));
            Line(cr, gx, gy, gx + 9 * std::cos(-0.6 - g), gy + 9 * std::sin(-0.6 - g), 1.5, AlertRed);
            Disc(cr, gx, gy, 2, Ink);
        }
        HazardStripes(cr, cx - 150, 488, 300, 10, 16, Shade(Hazard, 0.32), Hex(0x141010));
        Glow(cr, cx, 560, 170, Ember, 0.14);
    }
    // Risers between the engines and at the sides.
    for (double x : {380.0, 420.0, 0.0}) {
        WrapX(cr, 800, [&] { PipeV(cr, x, 86, 530, x == 0 ? 12 : 9, Hex(0x5a4a46)); });
        for (double y : {150.0, 300.0, 450.0}) FillRect(cr, x - 14, y, 28, 6, Hex(0x6a5a52));
    }
    Glow(cr, 400, 200, 7, AlertRed, 0.9);
    // A catwalk across the hall.
    FillRect(cr, 0, 262, 800, 8, Hex(0x4a3c3a));
    FillRect(cr, 0, 270, 800, 1.5, Ink);
    for (int x = 0; x < 800; x += 40) {
        FillRect(cr, x + 2, 236, 2, 26, Hex(0x5a4a46));
        FillRect(cr, x + 2, 262, 2, 40, Ink, 0.6);
    }
    FillRect(cr, 0, 236, 800, 3, Hex(0x6a5a52));
    // Steam drifting up.
    Rng rng(701);
    for (int i = 0; i < 10; ++i) {
        double x = rng.Range(0, 800), y = rng.Range(120, 420), r = rng.Range(40, 90);
        WrapX(cr, 800, [&] { Glow(cr, x, y, r, Hex(0x8a7a74), 0.06); });
    }
    FillRect(cr, 0, 530, 800, 70, Hex(0x0c0a0a));
    FinishBackdrop(s, 0.06, 703);
}

// Bow deck (area 8, B): lattice masts with red beacons, repeating upwards.
void BowMasts(cairo_t* cr, cairo_surface_t*) {
    for (double x : {170.0, 590.0}) {
        double w = x < 400 ? 26 : 18;
        Girder(cr, x, -20, x, 620, w, Hex(0x2a3832), Hex(0x9ab4a8));
        for (double y : {100.0, 400.0}) {
            Glow(cr, x, y, 26, AlertRed, 0.5);
            Disc(cr, x, y, 3, Hex(0xff8080));
        }
    }
    // Stays slanting between the masts.
    for (double y : {0.0, 300.0}) {
        Line(cr, 183, y, 582, y + 300, 1.2, Hex(0x0a0d12), 0.9);
        Line(cr, 183, y + 300, 582, y, 1.2, Hex(0x0a0d12), 0.9);
    }
}

// Bow deck (area 8, C): wind-blown spray and drizzle, nearest of all.
void BowSpray(cairo_t* cr, cairo_surface_t*) {
    Rng rng(801);
    for (int i = 0; i < 260; ++i) {
        double x = rng.Range(0, 800), y = rng.Range(0, 600), len = rng.Range(8, 22);
        double a = rng.Range(0.06, 0.2);
        WrapX(cr, 800, [&] {
            WrapY(cr, 600, [&] { Line(cr, x, y, x - len * 0.45, y + len, 0.8, Moon, a); });
        });
    }
    for (int i = 0; i < 8; ++i) {
        double x = rng.Range(0, 800), y = rng.Range(0, 600);
        WrapX(cr, 800, [&] { WrapY(cr, 600, [&] { Glow(cr, x, y, 90, Moon, 0.04); }); });
    }
}

}  // namespace

bool DrawIndustrialBackdrops(const ArtContext& ctx) {
    bool ok = true;
    ok = WritePicture(ctx, "gsx/back_stage_05_1.png", 800, 600, HoldFrames) && ok;
    ok = WritePicture(ctx, "gsx/back_stage_05_2.png", 800, 600, HoldCargo) && ok;
    ok = WritePicture(ctx, "gsx/back_stage_06_1.jpg", 800, 600, LabWall) && ok;
    ok = WritePicture(ctx, "gsx/back_stage_07_1.jpg", 800, 600, EngineHall) && ok;
    ok = WritePicture(ctx, "gsx/back_stage_08_2.png", 800, 600, BowMasts) && ok;
    ok = WritePicture(ctx, "gsx/back_stage_08_3.png", 800, 600, BowSpray) && ok;
    return ok;
}

}  // namespace art::world
