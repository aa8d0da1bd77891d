// The fairy: a small glowing girl on dragonfly wings. Her body sheet is
// drawn plainly; the glow sheet, drawn twice under it at half strength,
// holds her aura, and the burst of light she vanishes in.
#include "tools/artgen/characters/posed_frame.h"
#include "tools/artgen/characters/groups.h"
#include "tools/artgen/characters/heroine_looks.h"

#include <functional>

namespace art::chars {
namespace {

// Starts from the heroine's own look and shrinks every listed length and width to 0.8. It then
// enlarges the head by 1.15, for a net head radius of 0.92. The trim takes the skin colour.
Look FairyLook() {
    Look l = HeroineLook(Outfit::KozueOwn);
    Proportions& b = l.body;
    const double k = 0.8;
    for (double* v : {&b.headR, &b.neck, &b.abdomen, &b.chest, &b.shoulderDrop, &b.shoulderHalf, &b.hipHalf,
                      &b.upperArm, &b.foreArm, &b.hand, &b.thigh, &b.shin, &b.ankle, &b.foot, &b.upperArmW0,
                      &b.upperArmW1, &b.foreArmW0, &b.foreArmW1, &b.thighW0, &b.thighW1, &b.shinW0, &b.shinW1,
                      &b.hipW, &b.waistW, &b.chestW, &b.shoulderW})
        *v *= k;
    b.headR *= 1.15;
    l.outline = 1.0;
    l.hair = Hex(0xd6def8);
    l.eye = Hex(0x20b8ff);
    l.skin = Hex(0xf6e4dc);
    l.hairStyle = HairStyle::LongTied;
    l.tailLength = 4.5;
    l.top = Top::Dress;
    l.bottom = Bottom::Skirt;
    l.footwear = Footwear::Tabi;
    l.main = Hex(0xeef2fe);
    l.second = Hex(0xc4d4fa);
    l.trim = l.skin;
    l.accent = pal::kCyan;
    return l;
}

// Holds a posed frame plus the wing beat and the light wash. lighten stays 0 except in the fading
// frame.
struct FairyPose {
    PosedFrame s;
    double flap;     // wing beat, radians
    double lighten;  // washing out into light as she vanishes
};

// Chooses the pose from the frame's sheet row and column. Row 0 is hover and twirl, row 1 is
// giggle and chase, and row 2 is the struck and fading frames.
FairyPose PoseFairy(const Proportions& b, int row, int col) {
    // f{} zero-initialises lighten for every branch that does not set it.
    FairyPose f{};
    // Each column gets its own wing angle and motion phase, so neighbouring frames differ.
    f.flap = col * 2.1;
    Pose p = {60, 64, 0, -4, -4, 0, {25, 50, 0}, {-15, 40, 0}, {15, 30, -20}, {-5, 45, -25}};
    Extras ex;
    ex.wind = {-0.2, 0.1};
    ex.phase = col * 1.3;
    // Columns 0 to 2 of row 0 hover and rise by 0, 1.5 and 2.5; column 3 is the twirl.
    if (row == 0 && col < 3) {
        static const double kBob[3] = {0, -1.5, -2.5};
        p.y += kBob[col];
        ex.eyes = col == 1 ? Eyes::Half : Eyes::Open;
        ex.mouth = Mouth::Small;
    } else if (row == 0) {
        // a twirl, arms up
        p.armN[0] = 150, p.armN[1] = 20, p.armF[0] = 140, p.armF[1] = 30;
        p.legN[0] = 30, p.legN[1] = 70;
        ex.eyes = Eyes::Closed;
        ex.mouth = Mouth::Smile;
    } else if (row == 1 && col == 0) {
        // giggling behind her hands
        p.neck = 10;
        ex.eyes = Eyes::Closed;
        ex.mouth = Mouth::Smile;
    } else if (row == 1) {
        // darting after the heroine
        p.lean = 35, p.neck = -24, p.y += col == 2 ? -1.5 : 0;
        p.armN[0] = 80, p.armN[1] = 10, p.armF[0] = 65, p.armF[1] = 25;
        p.legN[0] = -40, p.legN[1] = 20, p.legF[0] = -55, p.legF[1] = 35;
        ex.wind = {-1.0, 0};
        ex.eyes = Eyes::Wide;
        ex.mouth = Mouth::Smile;
    } else {
        // struck: thrown back, then dissolving into light
        p.lean = -20, p.neck = -16;
        p.armN[0] = -60, p.armN[1] = 20, p.armF[0] = -90, p.armF[1] = 10;
        p.legN[0] = 30, p.legN[1] = 40;
        ex.eyes = Eyes::Squeeze;
        ex.mouth = Mouth::Open;
        ex.wind = {0.4, -0.5};
        // Only column 1 of the struck row, the fading frame, washes out.
        f.lighten = col == 1 ? 0.55 : 0.0;
    }
    // The hands can be aimed only once the pose is placed, because the mouth point comes from the
    // placed joints. The giggle frame then reaches both hands to just below the mouth.
    f.s = Placed(p, b);
    if (row == 1 && col == 0) {
        Vec mouth = MouthPoint(f.s.j, b);
        ReachTo(f.s, p, b, LimbId::ArmN, mouth + Vec{2.5, 1.5});
        ReachTo(f.s, p, b, LimbId::ArmF, mouth + Vec{1.0, 2.5});
    }
    f.s.ex = ex;
    return f;
}

// Four wings from between the shoulders: long upper ones, short lower ones.
void DrawWings(cairo_t* cr, const Joints& j, double flap, double alpha, bool glow) {
    // The wing root sits 30% of the way from the neck base to the waist, shifted 2 to the left.
    Vec root = Lerp(j.neckBase, j.waist, 0.3) + Vec{-2, 0};
    struct Wing {
        double deg, len, width;
    };
    // The upper pair swings by up to 18 degrees with the beat, and the lower pair by half that in
    // the opposite direction.
    double beat = std::sin(flap) * 18;
    const Wing wings[4] = {{-142 + beat, 29, 7.5}, {-120 + beat, 25, 6.5}, {-40 - beat * 0.5, 18, 5},
                           {-58 - beat * 0.5, 16, 4.5}};
    cairo_save(cr);
    for (int k = 0; k < 4; ++k) {
        const Wing& w = wings[k];
        double a = Rad(w.deg);
        // Angles are measured from straight down because dir is (sin, cos), so -142 points up and
        // to the left. ang converts that into cairo's angle from +x for the ellipse.
        Vec dir = {std::sin(a), std::cos(a)};
        Vec c = root + dir * (w.len * 0.55);
        double ang = std::atan2(dir.y, dir.x) * 180 / kPi;
        // The ellipse is centred at 0.55 of the wing length, so it runs from the root out to 1.1
        // of it. The glow version is 1.5 times wider.
        EllipsePath(cr, c, w.len * 0.55, w.width * (glow ? 1.5 : 1.0), ang);
        Rgb fill = glow ? pal::kCyan : pal::kMoon;
        // The shorter wing of each pair is painted at 0.75 of the alpha.
        SetColour(cr, fill, alpha * (k % 2 ? 0.75 : 1.0));
        cairo_fill_preserve(cr);
        if (!glow) {
            SetColour(cr, pal::kMoonHi, 0.95);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            Vec tip = root + dir * (w.len * 0.95);
            cairo_move_to(cr, root.x, root.y);
            cairo_line_to(cr, tip.x, tip.y);
            SetColour(cr, pal::kWhite, 0.7);
            cairo_set_line_width(cr, 0.5);
            cairo_stroke(cr);
        } else {
            // The glow fill was preserved, so the path must be cleared here. Otherwise the next
            // wing's ellipse would join it and refill this one.
            cairo_new_path(cr);
        }
    }
    cairo_restore(cr);
}

// A soft radial glow: near-white at the centre, cyan at 35%, and transparent at the rim. strength
// scales the two opaque stops.
void DrawAura(cairo_t* cr, Vec c, double radius, double strength) {
    cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, radius);
    cairo_pattern_add_color_stop_rgba(g, 0, pal::kMoonHi.r, pal::kMoonHi.g, pal::kMoonHi.b, 0.9 * strength);
    cairo_pattern_add_color_stop_rgba(g, 0.35, pal::kCyan.r, pal::kCyan.g, pal::kCyan.b, 0.55 * strength);
    cairo_pattern_add_color_stop_rgba(g, 1, pal::kCyan.r, pal::kCyan.g, pal::kCyan.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, c.x, c.y, radius, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The burst of light she vanishes in, growing by step (0..3).
void DrawVanish(cairo_t* cr, int step) {
    // Steps 0 to 3 give ring radii 14, 24, 34 and 44 and fades 1, 0.78, 0.56 and 0.34. The ring
    // thins from 2.0 to 1.1.
    Vec c = {60, 56};
    double r = 14 + step * 10;
    double fade = 1.0 - step * 0.22;
    DrawAura(cr, c, r + 6, fade);
    cairo_save(cr);
    cairo_set_line_width(cr, 2.0 - step * 0.3);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
    SetColour(cr, pal::kMoonHi, 0.8 * fade);
    cairo_stroke(cr);
    // Eight four-pointed stars sit around the ring, alternately at 0.8 and 1.15 of its radius and
    // sized 2.5, 3.5 or 4.5. The whole set turns 0.3 radians per step.
    for (int k = 0; k < 8; ++k) {
        double a = k * kPi / 4 + step * 0.3;
        Vec p = c + Vec{std::cos(a), std::sin(a)} * (r * (0.8 + (k % 2) * 0.35));
        double s = 2.5 + (k % 3);
        PolygonPath(cr, {p + Vec{0, -s}, p + Vec{s * 0.3, -s * 0.3}, p + Vec{s, 0}, p + Vec{s * 0.3, s * 0.3},
                         p + Vec{0, s}, p + Vec{-s * 0.3, s * 0.3}, p + Vec{-s, 0}, p + Vec{-s * 0.3, -s * 0.3}});
        SetColour(cr, pal::kWhite, fade);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Works like the creature cells but is addressed by column and row of 120 x 108 cells: it clips,
// moves the origin, draws and records the region.
void Cell(cairo_surface_t* sheet, std::vector<Region>& regions, int col, int row, const std::string& name,
          const std::function<void(cairo_t*)>& draw) {
    int x = col * 120, y = row * 108;
    cairo_t* cr = cairo_create(sheet);
    cairo_rectangle(cr, x, y, 120, 108);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    draw(cr);
    cairo_destroy(cr);
    regions.push_back({x, y, 120, 108, name});
}

}  // namespace

bool DrawFairySheets(const ArtContext& ctx) {
    Look look = FairyLook();
    // Both sheets are 4 x 3 cells of 120 x 108.
    cairo_surface_t* body = NewSheet(480, 324);
    cairo_surface_t* glow = NewSheet(480, 324);
    std::vector<Region> br, gr;
    struct Frame {
        int col, row;
        const char* name;
    };
    const Frame frames[] = {{0, 0, "hover 1"}, {1, 0, "hover 2"}, {2, 0, "hover 3"}, {3, 0, "twirl"},
                            {0, 1, "giggle"},  {1, 1, "chase 1"}, {2, 1, "chase 2"}, {3, 1, "chase 3"},
                            {0, 2, "struck"},  {1, 2, "fading"}};
    for (const Frame& fr : frames) {
        // Each frame is posed once and drawn into both sheets from the same joints, so the glow
        // lines up with the body. The callbacks capture f by reference, and Cell runs them before
        // it returns.
        FairyPose f = PoseFairy(look.body, fr.row, fr.col);
        Cell(body, br, fr.col, fr.row, fr.name, [&](cairo_t* cr) {
            // For the fading frame the figure is drawn into a group. ATOP then tints only the
            // pixels already painted, and the tinted group is painted back onto the cell.
            if (f.lighten > 0) cairo_push_group(cr);
            DrawWings(cr, f.s.j, f.flap, 0.4, false);
            DrawFigure(cr, f.s.j, look, f.s.ex);
            if (f.lighten > 0) {
                cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
                SetColour(cr, pal::kMoonHi, f.lighten);
                cairo_paint(cr);
                cairo_pop_group_to_source(cr);
                cairo_paint(cr);
            }
        });
        // The struck frames get no glow cell; the glow sheet's third row holds the four vanish
        // frames instead.
        if (fr.row < 2)
            Cell(glow, gr, fr.col, fr.row, std::string(fr.name) + " glow", [&](cairo_t* cr) {
                DrawAura(cr, Lerp(f.s.j.hip, f.s.j.neckBase, 0.4), 30, 0.8);
                DrawWings(cr, f.s.j, f.flap, 0.5, true);
            });
    }
    for (int step = 0; step < 4; ++step)
        Cell(glow, gr, step, 2, "vanish " + std::to_string(step + 1), [step](cairo_t* cr) { DrawVanish(cr, step); });
    bool ok = FinishSheet(ctx, body, "gsx/enemy_yousei_1.png", br);
    // Both sheets are written whatever the first result is, and the return is true only if both
    // succeed.
    return FinishSheet(ctx, glow, "gsx/enemy_yousei_2.png", gr) && ok;
}

}  // namespace art::chars
