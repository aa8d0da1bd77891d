// The walking bomb, the mechanical flower and the slime: 40 x 40 cells,
// facing right.
#include "tools/artgen/characters/groups.h"
#include "tools/artgen/characters/paint.h"
#include "tools/artgen/characters/rng.h"

#include <functional>

namespace art::chars {
namespace {

using CellDraw = std::function<void(cairo_t*)>;

// Paints one 40 x 40 cell. A fresh cairo context per cell clips drawing to the cell and moves the
// origin to its top-left corner, so each draw callback works in local 0..40 coordinates, cannot
// spill into neighbouring cells and leaves no state behind for later cells. The matching region,
// with the same box and the given name, is appended to regions in call order.
void Cell(cairo_surface_t* sheet, std::vector<Region>& regions, int x, int y, const std::string& name,
          const CellDraw& draw) {
    cairo_t* cr = cairo_create(sheet);
    cairo_rectangle(cr, x, y, 40, 40);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    draw(cr);
    cairo_destroy(cr);
    regions.push_back({x, y, 40, 40, name});
}

// --- walking bomb: a round mine on two stubby legs, ground at y 28 ----------

void DrawBombBody(cairo_t* cr, double bob, double legPhase, bool awake, double swell, double heat) {
    // Draws the mine in cell coordinates. bob moves the whole body up or down, legPhase drives
    // both the walk cycle and the spin of the sparks, and swell scales the radius (8.8 at 1.0, 11
    // at 1.25). heat in 0..1 reddens the steel, whitens the band, and brings in the open eye and
    // the glow.
    const Vec c = {19, 17.5 + bob};
    double r = 8.8 * swell;
    Layer legs, body;
    // Legs are drawn only at normal size, so the swollen burst frame (swell 1.25) stands without
    // them.
    if (swell <= 1.01) {
        for (int k = 0; k < 2; ++k) {
            // The two legs run half a cycle apart. At legPhase pi/2, leg 0 has cos 0 and sin 1, so
            // its foot sits at x 22.5 and is lifted 1.6 to y 25.4. Leg 1 has sin -1, gets no lift
            // and stays planted at y 27. The max with zero keeps each foot on the ground for half
            // of its cycle.
            double ph = legPhase + k * kPi;
            double fx = (k ? 15.5 : 22.5) + (awake ? std::cos(ph) * 3.0 : 0);
            double lift = awake ? std::max(0.0, std::sin(ph)) * 1.6 : 0;
            Vec hip = {k ? 16.0 : 22.0, c.y + 6.5};
            Vec foot = {fx, 27.0 - lift};
            Rgb leg = k ? Hex(0x2a3038) : Hex(0x3a424c);
            // Leg 0 goes into the body layer before the sphere is added, so the sphere covers it.
            // Leg 1 goes into the legs layer, which is painted after the body and so lies over it.
            Layer& l = k ? legs : body;
            l.Add([hip, foot](cairo_t* c2) { CapsulePath(c2, hip, foot, 1.8, 1.6); }, Solid(leg));
            Vec toe0 = foot + Vec{-2.2, 0.6}, toe1 = foot + Vec{3.2, 0.6};
            l.Add([toe0, toe1](cairo_t* c2) { CapsulePath(c2, toe0, toe1, 1.5, 1.5); }, Solid(Shade(leg, 0.2)));
        }
    }
    // The steel colour is mixed toward red by heat. Burst 1 uses 0.55 and burst 2 uses 1.0.
    Rgb steel = Mix(Hex(0x2e3744), Hex(0xe04848), heat);
    body.Add([c, r](cairo_t* c2) { cairo_new_sub_path(c2); cairo_arc(c2, c.x, c.y, r, 0, 2 * kPi); },
             Blob(c, r, steel, 0.35, 0.45));
    // the cap and its short fuse
    Vec cap = c + Vec{-1.5, -r + 0.5};
    // The cap is a trapezoid sitting on top of the sphere, 1.5 left of centre. It is added after
    // the sphere, so it paints over it.
    body.Add([cap](cairo_t* c2) { PolygonPath(c2, {cap + Vec{-3.2, 1.5}, cap + Vec{3.2, 1.5}, cap + Vec{2.6, -2.2},
                                                    cap + Vec{-2.6, -2.2}}); },
             Solid(Hex(0x8a7a52)));
    body.Draw(cr, 1.1);
    legs.Draw(cr, 1.1);
    // hazard band around the middle, clipped to the sphere
    cairo_save(cr);
    // The clip circle is 0.6 inside the sphere, so the band stays off the sphere's outline.
    cairo_arc(cr, c.x, c.y, r - 0.6, 0, 2 * kPi);
    cairo_clip(cr);
    // The band spans c.y - 1.5 to c.y + 2.1. The stripes below use exactly those two edges, so
    // each slanted stripe fills the band's full height.
    cairo_rectangle(cr, c.x - r, c.y - 1.5, 2 * r, 3.6);
    SetColour(cr, Mix(pal::kHazard, Hex(0xffffff), heat * 0.6));
    cairo_fill(cr);
    SetColour(cr, Hex(0x15171a));
    // Stripes start 4 left of the sphere, so the first slanted one already reaches the left edge.
    // A step of 4 with 2-wide parallelograms gives equal dark and light bands.
    for (double x = c.x - r - 4; x < c.x + r; x += 4) {
        PolygonPath(cr, {{x, c.y + 2.1}, {x + 2, c.y + 2.1}, {x + 4, c.y - 1.5}, {x + 2, c.y - 1.5}});
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // fuse
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // f0 is the top of the cap and f1 is the fuse tip, up and to the left of it.
    Vec f0 = cap + Vec{0, -2.2}, f1 = cap + Vec{-2.2, -5.0};
    cairo_move_to(cr, f0.x, f0.y);
    cairo_curve_to(cr, f0.x, f0.y - 2, f1.x + 2, f1.y + 1, f1.x, f1.y);
    SetColour(cr, pal::kOutline);
    cairo_set_line_width(cr, 2.2);
    // A wide dark stroke under a narrow pale one gives the fuse its outline. stroke_preserve keeps
    // the curve so it can be stroked a second time.
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xc8b890));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    if (awake) {
        // Six rays 60 degrees apart are built in one path and stroked once. Adding legPhase turns
        // the star a little in each walk frame.
        for (int k = 0; k < 6; ++k) {
            double a = k * kPi / 3 + legPhase;
            cairo_move_to(cr, f1.x, f1.y);
            cairo_line_to(cr, f1.x + std::cos(a) * 2.6, f1.y + std::sin(a) * 2.6);
        }
        SetColour(cr, pal::kLampHi);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        cairo_arc(cr, f1.x, f1.y, 1.1, 0, 2 * kPi);
        SetColour(cr, pal::kWhite);
        cairo_fill(cr);
    }
    // Restoring drops the round cap and the line width set for the fuse before the eye is drawn.
    cairo_restore(cr);
    // the sensor eye: red when awake, a dark slit when dormant
    Vec eye = c + Vec{r * 0.62, -r * 0.22};
    // The eye is open whenever the mine is awake or hot. The iris turns white above heat 0.5,
    // which both burst frames (0.55 and 1.0) exceed.
    if (awake || heat > 0) {
        cairo_arc(cr, eye.x, eye.y, 2.2, 0, 2 * kPi);
        SetColour(cr, pal::kOutline);
        cairo_fill(cr);
        cairo_arc(cr, eye.x, eye.y, 1.5, 0, 2 * kPi);
        SetColour(cr, heat > 0.5 ? pal::kWhite : pal::kAlert);
        cairo_fill(cr);
        cairo_arc(cr, eye.x - 0.4, eye.y - 0.5, 0.5, 0, 2 * kPi);
        SetColour(cr, pal::kWhite);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, eye.x - 1.8, eye.y + 0.3);
        cairo_line_to(cr, eye.x + 1.8, eye.y + 0.3);
        SetColour(cr, pal::kOutline);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // a white-hot glow while it is about to burst
    if (heat > 0) {
        // The glow reaches 5 past the sphere and every stop's alpha scales with heat. At heat 0.55
        // the centre is at 0.385 alpha.
        cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r + 5);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 0.7 * heat);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.7, 0.36, 0.4 * heat);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.4, 0.2, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, c.x, c.y, r + 5, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// The burst: a flash with flying shards, then a drifting cloud with embers.
void DrawBombBurst(cairo_t* cr, bool smoke) {
    // Each burst frame has its own fixed seed, so the flash frame and the smoke frame scatter
    // differently.
    Rng rng(smoke ? 12 : 11);
    const Vec c = {20, 18};
    if (!smoke) {
        // The flash is a radial gradient of radius 18 that fades to full transparency at its rim.
        cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, 18);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.95, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.4, 1, 0.83, 0.54, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.45, 0.2, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, c.x, c.y, 18, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // Nine shards are spaced 40 degrees apart, each jittered by up to 0.2 radians and thrown 9
        // to 16 out from the centre.
        for (int k = 0; k < 9; ++k) {
            double a = k * 2 * kPi / 9 + rng.Range(-0.2, 0.2);
            double d = rng.Range(9, 16);
            Vec p = c + Vec{std::cos(a), std::sin(a)} * d;
            // Each shard is a triangle made of three points: its base point, a point 2.5 away
            // turned 1.2 radians off the outward direction, and a point 3.5 further out along that
            // direction.
            PolygonPath(cr, {p, p + Vec{std::cos(a + 1.2), std::sin(a + 1.2)} * 2.5,
                             p + Vec{std::cos(a), std::sin(a)} * 3.5});
            SetColour(cr, Hex(0x2e3744));
            cairo_fill_preserve(cr);
            SetColour(cr, pal::kOutline);
            cairo_set_line_width(cr, 0.7);
            cairo_stroke(cr);
        }
        // The flash frame ends here; smoke is drawn only for the second frame.
        return;
    }
    for (int k = 0; k < 7; ++k) {
        Vec p = c + Vec{rng.Range(-9, 9), rng.Range(-9, 6)};
        double r = rng.Range(4, 8);
        // Each gradient's focus is offset up and left by 0.3 r, so every puff looks lit from the
        // top left, and it fades to zero alpha at its rim.
        cairo_pattern_t* g = cairo_pattern_create_radial(p.x - r * 0.3, p.y - r * 0.3, 0, p.x, p.y, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.42, 0.44, 0.48, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.22, 0.25, 0.0);
        cairo_set_source(cr, g);
        cairo_arc(cr, p.x, p.y, r, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    for (int k = 0; k < 5; ++k) {
        // Embers scatter wider than the puffs (up to 12 from the centre) and alternate between the
        // two lamp colours.
        Vec p = c + Vec{rng.Range(-12, 12), rng.Range(-12, 10)};
        cairo_arc(cr, p.x, p.y, rng.Range(0.6, 1.2), 0, 2 * kPi);
        SetColour(cr, k % 2 ? pal::kLamp : pal::kLampHi, 0.9);
        cairo_fill(cr);
    }
}

bool DrawBombSheet(const ArtContext& ctx) {
    // The sheet is 5 x 3 cells of 40. Row 0 holds the four walk frames and the dormant pose at x
    // 160. Bursts 1 and 2 sit at x 80 and 120 in row 1, bursts 3 and 4 at x 0 and 40 in row 2, and
    // the remaining cells stay empty.
    cairo_surface_t* sheet = NewSheet(200, 120);
    std::vector<Region> r;
    // The bob alternates between 0 and -1. legPhase advances by pi/2 per frame, so the four frames
    // make one full step cycle.
    static const double kBob[4] = {0, -1, 0, -1};
    for (int k = 0; k < 4; ++k)
        Cell(sheet, r, 40 * k, 0, "walk " + std::to_string(k + 1),
             [k](cairo_t* cr) { DrawBombBody(cr, kBob[k], k * kPi / 2, true, 1.0, 0.0); });
    // The dormant pose sits 1 lower, with the legs still and the eye closed to a slit.
    Cell(sheet, r, 160, 0, "dormant", [](cairo_t* cr) { DrawBombBody(cr, 1, 0, false, 1.0, 0.0); });
    Cell(sheet, r, 80, 40, "burst 1", [](cairo_t* cr) { DrawBombBody(cr, 0, 0, true, 1.0, 0.55); });
    Cell(sheet, r, 120, 40, "burst 2", [](cairo_t* cr) { DrawBombBody(cr, -1, 0, true, 1.25, 1.0); });
    Cell(sheet, r, 0, 80, "burst 3", [](cairo_t* cr) { DrawBombBurst(cr, false); });
    Cell(sheet, r, 40, 80, "burst 4", [](cairo_t* cr) { DrawBombBurst(cr, true); });
    // The regions collected by Cell are handed over together with the sheet, and this returns
    // whatever FinishSheet reports.
    return FinishSheet(ctx, sheet, "gsx/enemy_bomb.png", r);
}

// --- mechanical flower: a steel bud on a jointed stem, rooted at y 40 -------

void DrawFlower(cairo_t* cr, double sway, double open, int broken) {
    // Draws the flower in cell coordinates. sway bends the stem and leaves, open in 0..1 parts the
    // two petals, and broken counts the damage stages 0..3.
    Layer base, stem, head;
    Rgb plate = Hex(0x3a4350), stalk = Hex(0x3f6a52), petal = Hex(0xa83a5c), inner = Hex(0x5a1c30);
    base.Add([](cairo_t* c) { PolygonPath(c, {{9, 40}, {31, 40}, {28, 35.5}, {12, 35.5}}); },
             Blob({16, 36}, 10, plate));
    Vec root = {20, 36};
    // From stage 2 on, the stem top drops from y 17 to y 26 and shifts 5 right, so the stem sags.
    Vec top = {20 + sway * 2.2 + (broken >= 2 ? 5 : 0), broken >= 2 ? 26.0 : 17.0};
    // The midpoint is pushed left against the sway, which bows the stem. With sway 1 the top is at
    // x 22.2 and the middle at x 18.1.
    Vec mid = Lerp(root, top, 0.5) + Vec{-sway * 1.5 - 1.5, 0};
    std::vector<Vec> spine = {root, mid, top};
    // The widths taper from the root through the middle to the top, one width per spine point.
    std::vector<double> w = {2.0, 1.8, 1.6};
    stem.Add([spine, w](cairo_t* c) { RibbonPath(c, spine, w); }, Cylinder(root, top, 2, stalk));
    // two blade leaves
    Vec l0 = Lerp(root, mid, 0.5);
    // Both leaves start a quarter of the way up the stem. The first points forward and up, the
    // second points back, and sway moves both tips.
    stem.Add([l0, sway](cairo_t* c) {
        std::vector<Vec> leaf = {l0, l0 + Vec{5 + sway, -4}, l0 + Vec{10 + sway, -2}, l0 + Vec{5, 0.5}};
        SmoothClosedPath(c, leaf);
    }, Blob(l0 + Vec{4, -2}, 6, Lit(stalk, 0.1)));
    stem.Add([l0, sway](cairo_t* c) {
        std::vector<Vec> leaf = {l0 + Vec{0, -2}, l0 + Vec{-4 + sway, -6}, l0 + Vec{-9 + sway, -5}, l0 + Vec{-4, -1.5}};
        SmoothClosedPath(c, leaf);
    }, Blob(l0 + Vec{-4, -4}, 6, Shade(stalk, 0.15)));
    // The base plate is painted first, then the stem and leaves, then the head, each over the one
    // before.
    base.Draw(cr, 1.1);
    stem.Draw(cr, 1.1);
    // Stage 3 draws only the fallen head and returns, so it gets no petals, glow, cracks or
    // sparks.
    if (broken >= 3) {
        // the head lies on the plate
        Vec h = {27, 32};
        head.Add([h](cairo_t* c) { EllipsePath(c, h, 6.5, 4, 20); }, Blob(h, 7, Shade(petal, 0.3)));
        head.Draw(cr, 1.1);
        return;
    }
    // the bud: a pointed pod facing forward that splits into two petals
    Vec h = top + Vec{1.5, -3.5};
    // This is the petal spread in degrees. At open 1 the upper petal points at -58 and the lower
    // one at about 10.4. At open 0 both lie along -20 and close into one pod.
    double a = open * 38;
    // Builds a path callback for one petal around h. ax is the petal's axis, and flip chooses
    // which side of the axis the bulge lies on, so the same outline serves both petals.
    auto petalPath = [h](double angleDeg, double flip) {
        return [h, angleDeg, flip](cairo_t* c) {
            double ang = Rad(angleDeg);
            Vec ax = {std::cos(ang), std::sin(ang)};
            Vec n = Perp(ax) * flip;
            std::vector<Vec> pts = {h - ax * 2.5, h + n * 5.5, h + ax * 6 + n * 4.5, h + ax * 10.5 + n * 0.5,
                                    h + ax * 5 - n * 0.5};
            SmoothClosedPath(c, pts);
        };
    };
    // The inner core is added before the petals, so the petals are painted over it and it shows
    // only through the gap between them.
    if (open > 0) {
        Vec core = h + Vec{5, -0.5};
        head.Add([core, open](cairo_t* c) { EllipsePath(c, core, 3.5 + open, 3 + open, 0); }, Solid(inner));
    }
    head.Add(petalPath(-20 - a, -1), Blob(h + Vec{2, -3}, 8, petal));
    head.Add(petalPath(-20 + a * 0.8, 1), Blob(h + Vec{2, 2}, 8, Shade(petal, 0.12)));
    head.Draw(cr, 1.1);
    // Only the unbroken spitting frames (open 0.55 and 1.0) get the glow.
    if (open > 0.3 && broken == 0) {
        Vec core = h + Vec{6, -0.8};
        cairo_pattern_t* g = cairo_pattern_create_radial(core.x, core.y, 0, core.x, core.y, 5 + open * 3);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.8, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.7, 0.36, 0.8);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.4, 0.2, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, core.x, core.y, 5 + open * 3, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    if (broken >= 1) {
        // cracks, sparks and smoke
        cairo_save(cr);
        SetColour(cr, pal::kOutline);
        cairo_set_line_width(cr, 0.8);
        cairo_move_to(cr, h.x + 1, h.y - 3);
        cairo_line_to(cr, h.x + 3, h.y);
        cairo_line_to(cr, h.x + 2, h.y + 3);
        cairo_stroke(cr);
        // The seed depends only on the stage, so wreck 1 and wreck 2 (both stage 1) get the same
        // sparks. The y range -1 to -0.2 makes every spark point upward.
        Rng rng(broken * 7);
        for (int k = 0; k < 4; ++k) {
            Vec s = h + Vec{rng.Range(-3, 6), rng.Range(-4, 3)};
            Vec d = Vec{rng.Range(-1, 1), rng.Range(-1, -0.2)} * rng.Range(2, 4);
            cairo_move_to(cr, s.x, s.y);
            cairo_line_to(cr, s.x + d.x, s.y + d.y);
            SetColour(cr, pal::kLampHi);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
}

// Three puffs each step 2.5 right and 3 up, and each is bigger than the last. At size 4 the radii
// are 2.8, 3.8 and 4.8.
void DrawFlowerSmoke(cairo_t* cr, Vec at, double size) {
    for (int k = 0; k < 3; ++k) {
        Vec p = at + Vec{k * 2.5 - 2.5, -k * 3.0};
        double r = size * (0.7 + k * 0.25);
        cairo_pattern_t* g = cairo_pattern_create_radial(p.x, p.y, 0, p.x, p.y, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.5, 0.52, 0.56, 0.75);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.32, 0.36, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, p.x, p.y, r, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

bool DrawFlowerSheet(const ArtContext& ctx) {
    // A 3 x 3 sheet. Row 0 has three idle frames with sway -1, 0 and 1. Row 1 has the two spit
    // frames and wreck 1. Row 2 has wrecks 2 to 4.
    cairo_surface_t* sheet = NewSheet(120, 120);
    std::vector<Region> r;
    static const double kSway[3] = {-1, 0, 1};
    for (int k = 0; k < 3; ++k)
        Cell(sheet, r, 40 * k, 0, "idle " + std::to_string(k + 1), [k](cairo_t* cr) { DrawFlower(cr, kSway[k], 0, 0); });
    Cell(sheet, r, 0, 40, "spit 1", [](cairo_t* cr) { DrawFlower(cr, 0.5, 0.55, 0); });
    Cell(sheet, r, 40, 40, "spit 2", [](cairo_t* cr) { DrawFlower(cr, 0.8, 1.0, 0); });
    Cell(sheet, r, 80, 40, "wreck 1", [](cairo_t* cr) { DrawFlower(cr, 0, 0.2, 1); });
    // The smoke is drawn after the flower in the same cell, so it covers the head.
    Cell(sheet, r, 0, 80, "wreck 2", [](cairo_t* cr) {
        DrawFlower(cr, 1, 0.4, 1);
        DrawFlowerSmoke(cr, {23, 12}, 4);
    });
    Cell(sheet, r, 40, 80, "wreck 3", [](cairo_t* cr) {
        DrawFlower(cr, 1, 0.3, 2);
        DrawFlowerSmoke(cr, {25, 18}, 5);
    });
    Cell(sheet, r, 80, 80, "wreck 4", [](cairo_t* cr) {
        DrawFlower(cr, 0, 0, 3);
        DrawFlowerSmoke(cr, {24, 26}, 3.5);
    });
    return FinishSheet(ctx, sheet, "gsx/enemy_mad.png", r);
}

// --- slime: a glowing jelly with two eyes, resting on y 33 ------------------

void DrawSlime(cairo_t* cr, double height, double lean, double width, bool angry, double melt) {
    // Draws the slime standing on y 33. height and width scale the blob, which is 18 high and 28
    // wide at 1.0. lean shifts the blob and its top forward, angry adds brows, and melt in 0..1
    // flattens and spreads it.
    const double ground = 33;
    double cx = 20 + lean * 3;
    double hw = 14 * width;
    // Melt trades height for width. At melt 0.45 the height is 0.7075 of normal and the half width
    // is 1.1575 of normal.
    double h = 18 * height * (1 - melt * 0.65);
    hw *= 1 + melt * 0.35;
    // Eight control points run up the left side, over the top and down the right. The top points
    // take more lean than the base, so the blob tips forward. The last point, 0.6 below the
    // ground, gives a soft bulge at the bottom.
    std::vector<Vec> pts = {{cx - hw, ground},
                            {cx - hw * 0.95, ground - h * 0.45},
                            {cx - hw * 0.55 + lean * 2, ground - h * 0.92},
                            {cx + lean * 3, ground - h},
                            {cx + hw * 0.6 + lean * 3, ground - h * 0.85},
                            {cx + hw * 1.0 + lean * 1.5, ground - h * 0.4},
                            {cx + hw, ground},
                            {cx, ground + 0.6}};
    Rgb jelly = Hex(0x3ccf9a);
    Layer body;
    // The fill callback builds a radial gradient whose bright focus sits up and left. The pattern
    // can be destroyed right after set_source because cairo keeps its own reference to the source.
    body.Add([pts](cairo_t* c) { SmoothClosedPath(c, pts); }, [=](cairo_t* c) {
        cairo_pattern_t* g = cairo_pattern_create_radial(cx - hw * 0.35, ground - h * 0.75, 1, cx, ground - h * 0.4,
                                                          hw * 1.3);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.75, 1.0, 0.88, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 0.45, jelly.r, jelly.g, jelly.b, 0.88);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.06, 0.42, 0.33, 0.9);
        cairo_set_source(c, g);
        cairo_pattern_destroy(g);
    });
    body.Draw(cr, 1.1, Hex(0x08261c));
    // bubbles and a shine
    cairo_save(cr);
    // The same outline is reused as a clip, so the bubbles and the shine stay inside the jelly.
    SmoothClosedPath(cr, pts);
    cairo_clip(cr);
    for (auto b : std::vector<Vec>{{cx - hw * 0.4, ground - h * 0.3}, {cx + hw * 0.15, ground - h * 0.18},
                                   {cx - hw * 0.05, ground - h * 0.55}}) {
        cairo_arc(cr, b.x, b.y, 1.1, 0, 2 * kPi);
        SetColour(cr, Hex(0xc8ffe8), 0.55);
        cairo_fill(cr);
    }
    EllipsePath(cr, {cx - hw * 0.45 + lean * 2, ground - h * 0.72}, 2.6, 1.3, -35);
    SetColour(cr, pal::kWhite, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
    // Above melt 0.7 the face is gone, so melt 2 (0.9) has no eyes or brows.
    if (melt > 0.7) return;
    // the eyes look the way it crawls
    double ey = ground - h * 0.55;
    // Both eyes sit in the right half, forward of centre, and move 2.5 per unit of lean.
    for (double ex : {cx + hw * 0.25 + lean * 2.5, cx + hw * 0.62 + lean * 2.5}) {
        // Any melt squashes the eyes to 0.8 high and drops their highlights.
        EllipsePath(cr, {ex, ey}, 1.3, melt > 0 ? 0.8 : 2.1);
        SetColour(cr, Hex(0x062018));
        cairo_fill(cr);
        if (melt == 0) {
            cairo_arc(cr, ex + 0.3, ey - 0.8, 0.5, 0, 2 * kPi);
            SetColour(cr, pal::kWhite);
            cairo_fill(cr);
        }
    }
    if (angry) {
        // Each brow runs from a higher outer end down to a lower inner end, which gives a frown.
        cairo_move_to(cr, cx + hw * 0.1 + lean * 2.5, ey - 3.6);
        cairo_line_to(cr, cx + hw * 0.4 + lean * 2.5, ey - 2.4);
        cairo_move_to(cr, cx + hw * 0.78 + lean * 2.5, ey - 3.6);
        cairo_line_to(cr, cx + hw * 0.5 + lean * 2.5, ey - 2.4);
        SetColour(cr, Hex(0x062018));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
}

bool DrawSlimeSheet(const ArtContext& ctx) {
    // A 6 x 3 sheet. It holds seven lurk frames (the seventh opens row 1), eight chase frames and
    // two melt frames.
    cairo_surface_t* sheet = NewSheet(240, 120);
    std::vector<Region> r;
    // lurking: a slow breathing wobble
    static const double kH[6] = {1.0, 0.94, 0.88, 0.9, 0.96, 1.03};
    for (int k = 0; k < 6; ++k)
        Cell(sheet, r, 40 * k, 0, "lurk " + std::to_string(k + 1),
             [k](cairo_t* cr) { DrawSlime(cr, kH[k], 0, 2.0 - kH[k], false, 0); });
    Cell(sheet, r, 0, 40, "lurk 7", [](cairo_t* cr) { DrawSlime(cr, 1.0, 0.1, 1.0, false, 0); });
    // chasing: squash, stretch forward, land
    struct Key {
        double h, lean, w;
    };
    static const Key kChase[7] = {{0.8, 0.2, 1.15}, {1.1, 0.8, 0.9}, {1.2, 1.2, 0.85}, {0.95, 0.9, 1.0},
                                  {0.78, 0.4, 1.18}, {0.86, 0.3, 1.1}, {1.05, 0.6, 0.95}};
    // The chase frames fill row 1 from x 40 and run on into row 2. Chase 8 and the two melt frames
    // follow, which leaves the last cell empty.
    const int kCells[7][2] = {{40, 40}, {80, 40}, {120, 40}, {160, 40}, {200, 40}, {0, 80}, {40, 80}};
    for (int k = 0; k < 7; ++k)
        Cell(sheet, r, kCells[k][0], kCells[k][1], "chase " + std::to_string(k + 1), [k](cairo_t* cr) {
            DrawSlime(cr, kChase[k].h, kChase[k].lean, kChase[k].w, true, 0);
        });
    Cell(sheet, r, 80, 80, "chase 8", [](cairo_t* cr) { DrawSlime(cr, 0.92, 0.5, 1.05, true, 0); });
    Cell(sheet, r, 120, 80, "melt 1", [](cairo_t* cr) { DrawSlime(cr, 0.9, 0, 1.1, false, 0.45); });
    Cell(sheet, r, 160, 80, "melt 2", [](cairo_t* cr) { DrawSlime(cr, 0.9, 0, 1.1, false, 0.9); });
    return FinishSheet(ctx, sheet, "gsx/enemy_slaim.png", r);
}

}  // namespace

// Each sheet call sits to the left of &&, so it always runs even after an earlier failure. The
// result is true only if all four calls succeed.
bool DrawCreatureSheets(const ArtContext& ctx) {
    bool ok = DrawBombSheet(ctx);
    ok = DrawFlowerSheet(ctx) && ok;
    ok = DrawSlimeSheet(ctx) && ok;
    ok = DrawFairySheets(ctx) && ok;
    return ok;
}

}  // namespace art::chars
