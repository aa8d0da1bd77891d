/*
 * Draws the trap and moving-floor tiles with cairo, each public function painting one tile whose
 * top-left corner is the origin, in 40-pixel cells, with some tiles reaching 80 pixels wide or
 * tall. Private helpers build shared parts: WarningBase paints the striped block under the spikes
 * and the electric block, SpikePoint paints one shaded point, and Zap paints one jittering arc.
 * Random detail comes from Rng objects seeded from look.seed plus fixed offsets, not from shared
 * state. Animated tiles take a frame, pose or opening number and redraw their whole state from it.
 */
#include "tools/artgen/world/blocks.h"
#include "tools/artgen/world/gimmicks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace art::world {
namespace {

const Rgb Ink = Hex(OutlineColour);
const Rgb Steel = Hex(0xc8d4e0);
const Rgb Volt = Hex(0x9fd8ff);
const Rgb Hazard = Hex(0xe8c040);

// A warning block: dark steel with a yellow and black band; the base of spikes
// and of the electric block.
void WarningBase(cairo_t* cr, const AreaLook& look, double x, double y, double w, double h, bool vertical) {
    // The translate lets the body work in local coordinates from (0,0) to (w,h). The matching
    // restore at the end puts the caller's transform back, so the spike points drawn afterwards
    // still use tile coordinates.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, w, h);
    FillVertical(cr, 0, h, Mix(look.dark, look.light, 0.55), look.dark);
    GrainHere(cr, static_cast<int>(w), static_cast<int>(h), 0.2, look.seed + 21);
    // With vertical set, the 8-pixel band runs down the middle from x = w/2 - 4; otherwise it runs
    // across from y = h/2 - 4. Either way it is inset 3 pixels from the block's ends. Spike
    // directions 2 and 3 use vertical, so the band is parallel to the side the points grow from.
    if (vertical)
        HazardStripes(cr, w / 2 - 4, 3, 8, h - 6, 8, Hazard, Hex(0x141414));
    else
        HazardStripes(cr, 3, h / 2 - 4, w - 6, 8, 8, Hazard, Hex(0x141414));
    Bevel(cr, 1.5, 1.5, w - 3, h - 3, look.edge, Ink, 0.6);
    OutlineRect(cr, 0, 0, w, h, 1.5);
    cairo_restore(cr);
}

// One steel point with its tip at (tx, ty) and its base centred on (bx, by).
void SpikePoint(cairo_t* cr, double bx, double by, double tx, double ty, double halfWidth) {
    // (nx, ny) is the base-to-tip direction turned a quarter and scaled to halfWidth, so the base
    // runs from b+n to b-n. Example: base (5,41) and tip (5,21) give dx 0, dy -20, len 20 and n =
    // (4.6, 0), so the base spans x 0.4 to 9.6. Tip and base must differ, or len is zero.
    double dx = tx - bx, dy = ty - by, len = std::hypot(dx, dy);
    double nx = -dy / len * halfWidth, ny = dx / len * halfWidth;
    cairo_move_to(cr, bx + nx, by + ny);
    cairo_line_to(cr, tx, ty);
    cairo_line_to(cr, bx - nx, by - ny);
    cairo_close_path(cr);
    // cairo_fill consumes the path, so a copy is kept and appended again for the outline stroke.
    cairo_path_t* path = cairo_copy_path(cr);
    // The gradient runs across the point from one base corner to the other, not along it, so each
    // side of the point gets its own shade.
    cairo_pattern_t* p = cairo_pattern_create_linear(bx + nx, by + ny, bx - nx, by - ny);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.97, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 0.45, Steel.r, Steel.g, Steel.b);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.35, 0.4, 0.48);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_append_path(cr, path);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 1.2);
    // A miter join keeps the outline's tip sharp.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
    cairo_path_destroy(path);
    // The red dot sits 1.5 pixels back from the tip along the point's axis. For the upward point
    // above, that is (5, 22.5).
    Disc(cr, tx - dx / len * 1.5, ty - dy / len * 1.5, 1.2, Hex(0xe04848), 0.8);
}

// Arc-welding zigzag between two points, with a soft glow.
void Zap(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, double jitter, double width) {
    // Seven segments need eight points. The first and last get no offset, so an arc meets the
    // exact end points given and separate Zap calls join up.
    const int steps = 7;
    double px[steps + 1], py[steps + 1];
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        double j = (i == 0 || i == steps) ? 0 : rng.Range(-jitter, jitter);
        double len = std::hypot(x1 - x0, y1 - y0);
        // Each inner point moves sideways by j along the unit normal (-(y1-y0), x1-x0)/len of the
        // straight line. A zero-length line would divide by zero.
        px[i] = x0 + (x1 - x0) * t - (y1 - y0) / len * j;
        py[i] = y0 + (y1 - y0) * t + (x1 - x0) / len * j;
    }
    // The same points are stroked three times, widest and faintest first: a 4×width glow at alpha
    // 0.2, a 1.8×width body at 0.55, then a 0.7×width white core on top. Only the first loop draws
    // from rng, so each call takes six values.
    for (int pass = 0; pass < 3; ++pass) {
        double w = pass == 0 ? width * 4 : pass == 1 ? width * 1.8 : width * 0.7;
        Rgb c = pass == 2 ? Hex(0xffffff) : Volt;
        double a = pass == 0 ? 0.2 : pass == 1 ? 0.55 : 1.0;
        SetColour(cr, c, a);
        cairo_set_line_width(cr, w);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, px[0], py[0]);
        for (int i = 1; i <= steps; ++i) cairo_line_to(cr, px[i], py[i]);
        cairo_stroke(cr);
    }
}

}  // namespace

// direction 0 points up, 1 down, 2 right, and any other value left. The base fills one 40-pixel
// cell of a two-cell canvas, and the points reach into the other cell.
void DrawSpikes(cairo_t* cr, const AreaLook& look, int direction) {
    // Base block and four points, the points 18 pixels long.
    switch (direction) {
    case 0:
        WarningBase(cr, look, 0, 40, 40, 40, false);
        // The points sit at x 5, 15, 25 and 35, each 9.2 wide. Their bases start one pixel inside
        // the block, so they overlap its edge instead of leaving a gap.
        for (int i = 0; i < 4; ++i) SpikePoint(cr, 5 + i * 10, 41, 5 + i * 10, 21, 4.6);
        break;
    case 1:
        WarningBase(cr, look, 0, 0, 40, 40, false);
        for (int i = 0; i < 4; ++i) SpikePoint(cr, 5 + i * 10, 39, 5 + i * 10, 59, 4.6);
        break;
    case 2:
        WarningBase(cr, look, 0, 0, 40, 40, true);
        for (int i = 0; i < 4; ++i) SpikePoint(cr, 39, 5 + i * 10, 59, 5 + i * 10, 4.6);
        break;
    default:
        WarningBase(cr, look, 40, 0, 40, 40, true);
        for (int i = 0; i < 4; ++i) SpikePoint(cr, 41, 5 + i * 10, 21, 5 + i * 10, 4.6);
        break;
    }
}

void DrawGlowPlatform(cairo_t* cr, const AreaLook& look) {
    // A thin catwalk slab with a light strip set into its front.
    cairo_rectangle(cr, 0, 0, 40, 20);
    FillVertical(cr, 0, 20, Mix(look.body, look.edge, 0.45), Shade(look.body, 0.6));
    GrainHere(cr, 40, 20, 0.2, look.seed + 30);
    FillRect(cr, 0, 1.5, 40, 1.5, look.edge, 0.6);
    // This dark 36×5 recess is one pixel larger on each side than the strip filled next, which
    // leaves an ink border around the light.
    FillRect(cr, 2, 8, 36, 5, Ink);
    cairo_rectangle(cr, 3, 9, 34, 3);
    // The strip runs left to right from the glow's 0.5 shade to its 0.8 shade.
    FillHorizontal(cr, 3, 37, Shade(look.glow, 0.5), Shade(look.glow, 0.8));
    FillRect(cr, 0, 15, 40, 1, Ink, 0.5);
    OutlineRect(cr, 0, 0, 40, 20, 1.5);
}

void DrawGlowPlatformLight(cairo_t* cr, const AreaLook& look) {
    // Added many times over the platform: kept dim, brightest on the strip.
    Rgb g = Shade(look.glow, 0.55);
    FillRect(cr, 3, 9, 34, 3, g, 0.9);
    // The haze runs from y 4 to 20. It is transparent at both ends and strongest at 0.4 of the
    // way, y = 4 + 0.4×16 = 10.4, close to the strip's centre at 10.5. Repeated layers therefore
    // build up around the strip.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, 20);
    cairo_pattern_add_color_stop_rgba(p, 0, g.r, g.g, g.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.4, g.r, g.g, g.b, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, g.r, g.g, g.b, 0);
    cairo_rectangle(cr, 0, 4, 40, 16);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// frame 0 is the intact plate, frames 1 to 8 erode it step by step, 9 leaves only dust, and 10 is
// the intact plate with a bright rim. Any other frame draws the intact plate. permanent changes
// the tint, the dust seed and the erosion seed.
void DrawCrumbling(cairo_t* cr, const AreaLook& look, int frame, bool permanent) {
    // Brittle corroded plate in a warm sandy colour, so it reads apart from solid walls.
    Rgb base = Mix(permanent ? Hex(0x7a4a34) : Hex(0x8a7048), look.body, 0.2);
    // This generator is used only by the dust frame.
    Rng rng(look.seed + (permanent ? 600 : 590));
    if (frame == 9) {
        // Only dust is left.
        for (int i = 0; i < 7; ++i) Disc(cr, rng.Range(6, 34), rng.Range(28, 38), rng.Range(0.8, 1.8), base, 0.55);
        return;
    }
    cairo_rectangle(cr, 0, 0, 40, 40);
    FillVertical(cr, 0, 40, Mix(base, Hex(0xffe0b0), 0.3), Shade(base, 0.65));
    GrainHere(cr, 40, 40, 0.35, look.seed + 59);
    // The pits get their own seed, tied to neither permanent nor frame, so their positions do not
    // change from frame to frame as the plate wears away.
    Rng pits(look.seed + 61);
    for (int i = 0; i < 14; ++i) Disc(cr, pits.Range(2, 38), pits.Range(2, 38), pits.Range(0.6, 1.5), Shade(base, 0.5), 0.7);
    // Cracks running through the plate.
    SetColour(cr, Ink, 0.9);
    cairo_set_line_width(cr, 1.2);
    // Each row is one crack: four x,y points joined as a polyline. All three cracks go into one
    // path and are stroked together.
    const double cracks[3][8] = {{12, 0, 15, 10, 11, 22, 14, 40}, {0, 26, 12, 24, 25, 29, 40, 25},
                                 {27, 0, 25, 12, 29, 20, 26, 26}};
    for (const auto& c : cracks) {
        cairo_move_to(cr, c[0], c[1]);
        for (int i = 2; i < 8; i += 2) cairo_line_to(cr, c[i], c[i + 1]);
    }
    cairo_stroke(cr);
    bool shimmer = frame == 10;
    Bevel(cr, 1.5, 1.5, 37, 37, shimmer ? Hex(0xffe8b0) : look.edge, Ink, shimmer ? 0.95 : 0.5);
    if (shimmer) {
        SetColour(cr, Hex(0xffe0a0), 0.35);
        cairo_set_line_width(cr, 2);
        cairo_rectangle(cr, 3, 3, 34, 34);
        cairo_stroke(cr);
    }
    OutlineRect(cr, 0, 0, 40, 40, 1.5);
    // Crumbling frames eat the plate away from its edges, unevenly.
    if (frame >= 1 && frame <= 8) ErodeHere(cr, 40, 40, frame / 11.0, look.seed + (permanent ? 7 : 3));
}

// angle = opening × 90°/4, so each step of opening swings the leaves another 22.5°, and opening 4
// leaves them hanging straight down.
void DrawPitfall(cairo_t* cr, const AreaLook& look, int opening) {
    // Two trapdoor leaves hinged at the outer edges, swinging down as it opens.
    double angle = opening * (M_PI / 2) / 4.0;
    Rgb leaf = Mix(look.body, look.light, 0.4);
    FillRect(cr, 0, 0, 4, 40, look.dark);
    FillRect(cr, 76, 0, 4, 40, look.dark);
    for (int side = 0; side < 2; ++side) {
        cairo_save(cr);
        // The leaves hang from (2,2) and (78,2). The right leaf rotates the other way and is
        // mirrored in x, so its local rectangle from 0 to 38 reaches leftward and the two leaves
        // swing as mirror images. When shut they meet at x 40.
        double hx = side ? 78 : 2, hy = 2;
        cairo_translate(cr, hx, hy);
        cairo_rotate(cr, side ? -angle : angle);
        if (side) cairo_scale(cr, -1, 1);
        cairo_rectangle(cr, 0, 0, 38, 9);
        FillVertical(cr, 0, 9, Mix(leaf, look.edge, 0.3), Shade(leaf, 0.6));
        HazardStripes(cr, 0, 0, 38, 3, 8, Hazard, Hex(0x141414));
        OutlineRect(cr, 0, 0, 38, 9, 1.2);
        cairo_restore(cr);
    }
    // The floor and the seam are drawn only when shut. Once open, nothing is painted below the
    // leaves.
    if (opening == 0) {
        // Shut: the floor below the leaves, with the seam in the middle.
        cairo_rectangle(cr, 2, 11, 76, 29);
        FillVertical(cr, 11, 40, look.body, look.dark);
        GrainHere(cr, 80, 40, 0.18, look.seed + 61);
        FillRect(cr, 39, 2, 2, 9, Ink);
        Bevel(cr, 2, 11, 76, 29, look.edge, Ink, 0.4);
    }
    // The hinge pins are drawn after the leaves so they cover the pivot points.
    for (double hx : {2.0, 78.0}) Disc(cr, hx, 4, 2.2, Mix(look.trim, look.edge, 0.5));
    OutlineRect(cr, 0, 0, 4, 40, 1);
    OutlineRect(cr, 76, 0, 4, 40, 1);
}

void DrawConveyor(cairo_t* cr, const AreaLook& look, int frame, bool movesRight) {
    // shift moves 8 pixels per frame, signed by direction. Cleats and chevrons repeat every 20
    // pixels, and the roller mark repeats every half turn. Both therefore look the same again
    // after 5 frames: 40 pixels of shift, and 5 × π/5 = π of turn.
    double shift = (movesRight ? 1 : -1) * frame * 8.0;
    // Frame: side plates and the rollers at both ends.
    RoundedRect(cr, 1, 1, 78, 38, 9);
    FillVertical(cr, 1, 39, Hex(0x2a2e34), Hex(0x121418));
    cairo_save(cr);
    RoundedRect(cr, 2.5, 2.5, 75, 35, 8);
    // The clip to the inner rounded outline stops the cleats, chevrons and lower band at the
    // rounded ends. The restore below lifts the clip before the rollers are drawn.
    cairo_clip(cr);
    // Belt top with cleats moving along.
    FillRect(cr, 0, 2, 80, 7, Hex(0x3a3e44));
    // fmod keeps the start inside (-40, 0), and the loop runs past 100, so the pattern covers the
    // whole 80-pixel belt at any shift. Example: moving right at frame 3, shift is 24, the start
    // is 4 - 20 = -16, and cleats fall at -16, 4, 24, 44, 64 and 84.
    for (double x = std::fmod(shift, 20.0) - 20; x < 100; x += 20) FillRect(cr, x, 2, 3, 7, Hex(0x5a6068));
    // Side face: chevrons showing the direction.
    cairo_rectangle(cr, 0, 12, 80, 18);
    FillVertical(cr, 12, 30, Mix(look.body, look.edge, 0.3), Shade(look.body, 0.6));
    for (double x = std::fmod(shift, 20.0) - 20; x < 100; x += 20) {
        // d flips the chevron so its point faces the direction of travel.
        double d = movesRight ? 1 : -1;
        cairo_move_to(cr, x - 4 * d, 15);
        cairo_line_to(cr, x + 3 * d, 21);
        cairo_line_to(cr, x - 4 * d, 27);
        SetColour(cr, Hazard, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_stroke(cr);
    }
    FillRect(cr, 0, 30, 80, 8, Hex(0x22262c));
    cairo_restore(cr);
    for (double rx : {10.0, 70.0}) {
        Disc(cr, rx, 34, 4.5, Ink);
        Disc(cr, rx, 34, 3.6, Mix(look.trim, look.edge, 0.5));
        // The line through each roller turns π/5 per frame, with the belt's sign.
        double a = (movesRight ? 1 : -1) * frame * (M_PI / 5);
        Line(cr, rx - 3 * std::cos(a), 34 - 3 * std::sin(a), rx + 3 * std::cos(a), 34 + 3 * std::sin(a), 1.2, Ink);
    }
    GrainHere(cr, 80, 40, 0.12, look.seed + 75);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 1.5);
    RoundedRect(cr, 1.75, 1.75, 76.5, 36.5, 8);
    cairo_stroke(cr);
}

void DrawElectricBlock(cairo_t* cr, const AreaLook& look) {
    // The electrodes at x 7, 20 and 33 line up with the end points that DrawElectricArc uses in
    // the cell above.
    WarningBase(cr, look, 0, 0, 40, 40, false);
    // Electrodes along the top and a lightning mark.
    for (int i = 0; i < 3; ++i) {
        double x = 7 + i * 13;
        FillRect(cr, x - 2.5, 1, 5, 5, Hex(0xc88040));
        OutlineRect(cr, x - 2.5, 1, 5, 5, 1);
    }
    cairo_move_to(cr, 22, 9);
    cairo_line_to(cr, 14, 24);
    cairo_line_to(cr, 20, 24);
    cairo_line_to(cr, 16, 36);
    cairo_line_to(cr, 27, 19);
    cairo_line_to(cr, 21, 19);
    cairo_line_to(cr, 25, 9);
    cairo_close_path(cr);
    // The bolt path is copied so it can be filled and then outlined, since the fill consumes the
    // path.
    cairo_path_t* mark = cairo_copy_path(cr);
    SetColour(cr, Hazard);
    cairo_fill(cr);
    cairo_append_path(cr, mark);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_path_destroy(mark);
}

void DrawElectricArc(cairo_t* cr, const AreaLook& look) {
    // Drawn in the cell above the block: arcs jumping between the electrodes.
    Rng rng(look.seed + 77);
    // Two arcs climb from the outer electrodes to meet at (20,31). A third, with more jitter and a
    // thinner line, spans straight between the outer electrodes along the cell's bottom edge.
    Zap(cr, rng, 7, 40, 20, 31, 3, 1.2);
    Zap(cr, rng, 20, 31, 33, 40, 3, 1.2);
    Zap(cr, rng, 7, 40, 33, 40, 5, 0.8);
    Glow(cr, 20, 38, 14, Volt, 0.3);
}

void DrawElectricSparks(cairo_t* cr, const AreaLook& look, int frame) {
    // The seed changes with frame, so each frame sprays a different set of six sparks.
    Rng rng(look.seed + 770 + frame * 13);
    // Frames 0, 1 and 2 put the burst over the electrodes at x 8, 20 and 32.
    double cx = 8 + frame * 12;
    for (int i = 0; i < 6; ++i) {
        // Angles between 1.1π and 1.9π have a negative sine. Since y grows downward, the sparks
        // fly up from y 38.
        double a = rng.Range(M_PI * 1.1, M_PI * 1.9), len = rng.Range(5, 13);
        double x0 = cx + rng.Range(-2, 2), y0 = 38;
        Line(cr, x0, y0, x0 + std::cos(a) * len, y0 + std::sin(a) * len, 1.2, Hex(0xffffff), 0.9);
        Disc(cr, x0 + std::cos(a) * len, y0 + std::sin(a) * len, 1, Volt);
    }
    Glow(cr, cx, 37, 9, Volt, 0.5);
}

// speed 0 to 2 picks the colour and draws 3 - speed dots. Higher values wrap the colour and draw
// no dots.
void DrawVanishingBlock(cairo_t* cr, const AreaLook& look, int speed) {
    // Projected light blocks: fast red, middle amber, slow green; the dots count the speed.
    static const uint32_t colours[3] = {0xe05070, 0xe8a040, 0x50d890};
    Rgb c = Hex(colours[speed % 3]);
    cairo_rectangle(cr, 0, 0, 40, 40);
    FillVertical(cr, 0, 40, Shade(c, 0.45), Shade(c, 0.18));
    for (int i = 4; i < 40; i += 6) {
        FillRect(cr, i, 2, 1, 36, c, 0.18);
        FillRect(cr, 2, i, 36, 1, c, 0.18);
    }
    SetColour(cr, Mix(c, Hex(0xffffff), 0.4));
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, 3, 3, 34, 34);
    cairo_stroke(cr);
    // The dots are centred on x 20, 8 pixels apart. Speed 0 gives x 12, 20 and 28; speed 1 gives
    // 16 and 24; speed 2 gives a single dot at 20.
    for (int i = 0; i < 3 - speed; ++i) Disc(cr, 20 + (i - (2 - speed) / 2.0) * 8, 20, 2.6, Mix(c, Hex(0xffffff), 0.6));
    GrainHere(cr, 40, 40, 0.15, look.seed + 79 + speed);
    OutlineRect(cr, 0, 0, 40, 40, 1.5);
}

// The frame is 80×80: the housing fills the lower cell, and the plate can rise into the upper one.
void DrawJumpPad(cairo_t* cr, const AreaLook& look, int power, int pose) {
    static const uint32_t powerColours[3] = {0x58e070, 0xe8c040, 0xe04848};
    Rgb c = Hex(powerColours[power % 3]);
    // These are the plate tops for poses 0 to 3: 40 at rest, 26 and 10 rising, and 43 pressed
    // down. Pose 2, the highest, also glows at the end.
    double plateY[4] = {40, 26, 10, 43};
    double py = plateY[pose % 4];
    // Housing in the pad's own cell (the lower half of the frame).
    cairo_rectangle(cr, 2, 47, 76, 33);
    FillVertical(cr, 47, 80, Mix(look.body, look.edge, 0.3), Shade(look.body, 0.55));
    GrainHere(cr, 80, 80, 0.15, look.seed + 83);
    HazardStripes(cr, 4, 70, 72, 7, 8, Hazard, Hex(0x141414));
    // This draws power + 1 chevrons, 12 pixels apart and centred on x 40. Power 2 gives x 28, 40
    // and 52.
    for (int i = 0; i <= power; ++i) {
        double x = 40 + (i - power / 2.0) * 12;
        cairo_move_to(cr, x - 4, 64);
        cairo_line_to(cr, x, 58);
        cairo_line_to(cr, x + 4, 64);
        SetColour(cr, c);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    OutlineRect(cr, 2, 47, 76, 33, 1.5);
    // The spring between housing and plate.
    double top = py + 6, bottom = 47;
    // The spring spans from just under the plate (py + 6) to the housing top at 47. It is skipped
    // when that gap is 2 or less. Pose 0 leaves a gap of 1 and pose 3 a negative one, so only
    // poses 1 and 2 show the spring.
    if (bottom - top > 2) {
        int coils = 5;
        SetColour(cr, Hex(0xb8c4d0));
        cairo_set_line_width(cr, 2.2);
        cairo_move_to(cr, 30, bottom);
        // Ten segments alternate x between 50 and 30, each rising a tenth of the gap. Pose 1 has a
        // gap of 15, so each segment rises 1.5 pixels.
        for (int i = 1; i <= coils * 2; ++i) cairo_line_to(cr, i % 2 ? 50 : 30, bottom - (bottom - top) * i / (coils * 2.0));
        cairo_stroke(cr);
    }
    // The plate.
    RoundedRect(cr, 6, py, 68, 7, 2);
    FillVertical(cr, py, py + 7, Mix(c, Hex(0xffffff), 0.35), Shade(c, 0.5));
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 1.4);
    RoundedRect(cr, 6.7, py + 0.7, 66.6, 5.6, 2);
    cairo_stroke(cr);
    if (pose == 2) Glow(cr, 40, py + 3, 26, c, 0.3);
}

void DrawNoisyFloor(cairo_t* cr, const AreaLook& look) {
    // Loose, rattling sheets on springs: mismatched plates with visible gaps.
    Rgb sheet = Mix(look.body, Hex(0x8a8a78), 0.45);
    FillRect(cr, 0, 0, 40, 40, Shade(look.dark, 0.8));
    // The tilts are small angles in radians, and i % 2 gives y offsets of 2, 3 and 2. Together
    // they make the three 12×14 sheets at x 1, 14 and 27 sit unevenly.
    double tilt[3] = {-0.04, 0.05, -0.02};
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 1 + i * 13, 2 + (i % 2));
        cairo_rotate(cr, tilt[i]);
        cairo_rectangle(cr, 0, 0, 12, 14);
        FillVertical(cr, 0, 14, Mix(sheet, look.edge, 0.35), Shade(sheet, 0.65));
        OutlineRect(cr, 0, 0, 12, 14, 1);
        Rivet(cr, 3, 3, 1, look.edge);
        cairo_restore(cr);
    }
    cairo_rectangle(cr, 1, 18, 38, 21);
    FillVertical(cr, 18, 39, Mix(look.body, look.light, 0.2), look.dark);
    for (int i = 0; i < 3; ++i) {
        double x = 7 + i * 13;
        // Springs under the sheets.
        SetColour(cr, Hex(0x9aa4ae), 0.9);
        cairo_set_line_width(cr, 1.1);
        cairo_move_to(cr, x - 2, 18);
        // Each spring zigzags in six 3-pixel steps from y 18 down to 36, swinging 2 pixels either
        // side of x 7, 20 and 33.
        for (int k = 1; k <= 6; ++k) cairo_line_to(cr, x + (k % 2 ? 2 : -2), 18 + k * 3);
        cairo_stroke(cr);
    }
    // Sound rings, the sign of a noisy floor.
    SetColour(cr, look.accent, 0.75);
    cairo_set_line_width(cr, 1.2);
    // These are three arcs of radius 4, 8 and 12 over the upper side of (20,37), from 1.2π to
    // 1.8π. Stroking each one before the next keeps cairo_arc from joining them with a straight
    // line from the previous end.
    for (int r = 0; r < 3; ++r) {
        cairo_arc(cr, 20, 37, 4 + r * 4, M_PI * 1.2, M_PI * 1.8);
        cairo_stroke(cr);
    }
    GrainHere(cr, 40, 40, 0.2, look.seed + 91);
    OutlineRect(cr, 0, 0, 40, 40, 1.5);
}

void DrawNoisyFloorGlow(cairo_t* cr, const AreaLook& look) {
    // The accent-tinted wash falls from alpha 0.7 at the top to 0.15 halfway down and to nothing
    // at the bottom edge.
    Rgb g = Shade(look.accent, 0.35);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 40);
    cairo_pattern_add_color_stop_rgba(p, 0, g.r, g.g, g.b, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 0.5, g.r, g.g, g.b, 0.15);
    cairo_pattern_add_color_stop_rgba(p, 1, g.r, g.g, g.b, 0.0);
    cairo_rectangle(cr, 0, 0, 40, 40);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace art::world
