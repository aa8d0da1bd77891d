/*
 * Draws a large front-facing head in two passes around a body. DrawHairBack paints the back hair,
 * plus fox ears when the design asks for them, and is called before the body. DrawFaceAndFringe
 * paints face, blush, eyes, nose, mouth, side locks, fringe, shine, brows and expression marks,
 * and is called after the body. Every shape is a point list in head units, and Local maps each
 * point to c + point * w, so one list fits any head size. Outlined shapes go into Layers, while
 * features are stroked or filled directly, in the order in which they must overlap.
 */
#include "tools/artgen/characters/portrait_head.h"

namespace art::chars {
namespace {

struct Local {
    Vec c;
    double w;
    // Head units to canvas: y grows downward. For example, with c = (100, 50) and w = 40, P(0.5,
    // -1) gives (120, 10).
    Vec P(double x, double y) const { return {c.x + x * w, c.y + y * w}; }
    std::vector<Vec> Pts(std::initializer_list<std::pair<double, double>> xy) const {
        std::vector<Vec> out;
        for (auto& p : xy) out.push_back(P(p.first, p.second));
        return out;
    }
};

// The outline is 3.2% of the head's half-width, with a floor of 1.2. With w = 20 this gives 0.64,
// so 1.2 is used; with w = 60 it gives 1.92.
double Outline(const Local& l) { return std::max(1.2, l.w * 0.032); }

// Save and restore keep the round caps, round joins and line width from leaking into later
// drawing. alpha defaults to opaque.
void Stroke(cairo_t* cr, const std::vector<Vec>& pts, Rgb c, double width, double alpha = 1.0) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    SmoothOpenPath(cr, pts);
    cairo_set_line_width(cr, width);
    SetColour(cr, c, alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Unlike Stroke, this does not save the context, so the colour it sets stays as the source
// afterwards.
void Fill(cairo_t* cr, const std::vector<Vec>& pts, Rgb c, double alpha = 1.0) {
    cairo_new_path(cr);
    SmoothClosedPath(cr, pts);
    SetColour(cr, c, alpha);
    cairo_fill(cr);
}

// faceRound r widens the jaw and raises the chin. At r = 0 the jaw is 0.8 and the chin 1.12; at r
// = 1 they are 0.88 and 1.04. A puffed face pushes the cheeks out to 1.1 and the jaw out by
// another 0.12. The last point closes the shape over the top of the head, where the fringe covers
// it.
std::vector<Vec> FaceOutline(const Local& l, const HeadDesign& d, bool puffed) {
    double r = d.faceRound;
    double cheek = puffed ? 1.1 : 1.0;
    double jaw = 0.8 + 0.08 * r + (puffed ? 0.12 : 0);
    double chin = 1.12 - 0.08 * r;
    return l.Pts({{-1.0, -1.1}, {-1.02, -0.3}, {-cheek, 0.15}, {-jaw, 0.62}, {-0.32, chin - 0.1}, {0, chin},
                  {0.32, chin - 0.1}, {jaw, 0.62}, {cheek, 0.15}, {1.02, -0.3}, {1.0, -1.1}, {0, -1.5}});
}

// The fringe: the crown and the locks over the brow.
std::vector<Vec> FringeOutline(const Local& l, const HeadDesign& d) {
    // Seven crown points run from the left temple over the top to the right temple. FringePath
    // takes exactly the first seven as the crown.
    std::vector<std::pair<double, double>> top = {{-1.14, -0.15}, {-1.18, -0.95}, {-0.75, -1.62}, {0, -1.82},
                                                 {0.75, -1.62}, {1.18, -0.95}, {1.14, -0.15}};
    // The locks run from right to left, alternating between roots high on the brow (about -0.5)
    // and tips lower down (about 0), which gives the jagged edge of the bangs.
    std::vector<std::pair<double, double>> locks;
    // A Fringe value outside these three cases leaves locks empty. The outline is then the crown
    // alone, closed by one bowed segment from the right temple back to the left.
    switch (d.fringe) {
    case Fringe::Straight:
        locks = {{0.98, -0.5}, {0.86, 0.02}, {0.66, -0.48}, {0.5, -0.04}, {0.3, -0.5}, {0.14, 0.0}, {-0.06, -0.52},
                 {-0.22, -0.02}, {-0.42, -0.5}, {-0.58, 0.0}, {-0.78, -0.46}, {-0.9, 0.04}, {-1.0, -0.5}};
        break;
    case Fringe::Swept:
        locks = {{0.98, -0.62}, {0.9, -0.2}, {0.7, -0.66}, {0.5, -0.16}, {0.28, -0.62}, {0.02, -0.06},
                 {-0.1, -0.56}, {-0.38, 0.04}, {-0.46, -0.5}, {-0.74, 0.1}, {-0.82, -0.42}, {-0.98, 0.12},
                 {-1.02, -0.5}};
        break;
    case Fringe::Parted:
        locks = {{0.98, -0.4}, {0.9, 0.12}, {0.7, -0.5}, {0.46, 0.0}, {0.28, -0.7}, {0.04, -0.98}, {-0.28, -0.7},
                 {-0.46, 0.0}, {-0.7, -0.5}, {-0.9, 0.12}, {-0.98, -0.4}};
        break;
    }
    std::vector<Vec> pts;
    for (auto& p : top) pts.push_back(l.P(p.first, p.second));
    for (auto& p : locks) pts.push_back(l.P(p.first, p.second));
    return pts;
}

// The crown (the first seven points) as a smooth curve, then the locks as
// bowed points.
void FringePath(cairo_t* cr, const std::vector<Vec>& pts, double bow) {
    // This needs at least seven points, which FringeOutline always returns.
    std::vector<Vec> crown(pts.begin(), pts.begin() + 7);
    cairo_new_sub_path(cr);
    SmoothOpenPath(cr, crown);
    // i runs up to size inclusive, so the last segment goes from the final lock back to pts[0] and
    // closes the shape. Each segment is a cubic whose two control points are the same point,
    // pushed sideways from the midpoint by bow, so every edge between locks bulges slightly.
    for (size_t i = 7; i <= pts.size(); ++i) {
        Vec a = pts[i - 1], b = i < pts.size() ? pts[i] : pts[0];
        Vec m = Lerp(a, b, 0.5);
        Vec n = Perp(Normalised(b - a));
        Vec ctl = m + n * bow;
        cairo_curve_to(cr, ctl.x, ctl.y, ctl.x, ctl.y, b.x, b.y);
    }
    cairo_close_path(cr);
}

// s mirrors the eye: -1 for one side, +1 for the other, applied through X. eyeSize k scales only
// the open eye's vertical extent and the iris. Closed lids or a smile draw a single lash arc and
// return. The smile arc rises in the middle (0.06 against ends at about 0.23); the closed arc sags
// (0.22 against ends at 0.1 and 0.12).
void DrawEye(cairo_t* cr, const Local& l, const HeadDesign& d, double s, Expression e, Lids lids) {
    Rgb lash = Shade(d.brow, 0.35);
    double lw = l.w * 0.065;
    double k = d.eyeSize;
    auto X = [&](double x) { return s * x; };
    bool smiling = e == Expression::Smile;
    if (lids == Lids::Closed || smiling) {
        if (smiling)
            Stroke(cr, l.Pts({{X(0.22), 0.24}, {X(0.44), 0.06}, {X(0.68), 0.22}}), lash, lw);
        else
            Stroke(cr, l.Pts({{X(0.2), 0.12}, {X(0.44), 0.22}, {X(0.7), 0.1}}), lash, lw);
        return;
    }
    // At k = 1 the open eye spans from y -0.12 to 0.42.
    double top = -0.12 * k, bottom = 0.42 * k;
    // inner and outer push the upper lid down at each corner, and its middle point moves by their
    // average.
    double inner = 0, outer = 0;  // lid tilt
    if (e == Expression::Surprised) top = -0.2 * k, bottom = 0.46 * k;
    if (e == Expression::Angry) inner = 0.16, outer = -0.02;
    if (e == Expression::Worried) inner = -0.04, outer = 0.1;
    // This test comes last, so it overrides the others: an Angry face with half lids gets 0.16 at
    // both corners.
    if (e == Expression::Sulky || lids == Lids::Half) inner = outer = 0.16;
    std::vector<Vec> upper = l.Pts({{X(0.19), 0.08 + inner}, {X(0.42), top + (inner + outer) * 0.5}, {X(0.72), 0.02 + outer}});
    std::vector<Vec> lower = l.Pts({{X(0.68), 0.3}, {X(0.44), bottom}, {X(0.22), 0.3}});
    // The upper lid runs outward and the lower lid runs back inward, so together they form one
    // loop around the white.
    std::vector<Vec> white = upper;
    white.insert(white.end(), lower.begin(), lower.end());
    cairo_save(cr);
    cairo_new_path(cr);
    SmoothClosedPath(cr, white);
    SetColour(cr, Hex(0xf5f7fc));
    cairo_fill_preserve(cr);
    // Clipping to the white lets the lids cut off the iris, pupil, lid shadow and highlights. The
    // restore further down removes the clip.
    cairo_clip(cr);
    double ir = (e == Expression::Surprised ? 0.13 : 0.175) * k;
    Vec ic = l.P(X(0.44), 0.17 * k);
    // The gradient spans about the iris's height: darkest at the top, base colour just past the
    // middle, lighter at the bottom.
    cairo_pattern_t* g = cairo_pattern_create_linear(ic.x, ic.y - ir * l.w * 1.4, ic.x, ic.y + ir * l.w * 1.4);
    Rgb top0 = Shade(d.iris, 0.55), mid = d.iris, bot = Lit(d.iris, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, top0.r, top0.g, top0.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bot.r, bot.g, bot.b);
    cairo_set_source(cr, g);
    EllipsePath(cr, ic, ir * l.w, ir * l.w * 1.42);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The pupil is a smaller, darker ellipse set slightly above the iris centre.
    EllipsePath(cr, ic + Vec{0, -0.02 * l.w}, ir * l.w * 0.42, ir * l.w * 0.7);
    SetColour(cr, Shade(d.iris, 0.75));
    cairo_fill(cr);
    // the shadow of the lid across the top of the eye
    cairo_new_path(cr);
    SmoothOpenPath(cr, upper);
    cairo_set_line_width(cr, l.w * 0.12);
    SetColour(cr, Shade(d.iris, 0.6), 0.35);
    cairo_stroke(cr);
    // The highlight offsets are not multiplied by s, so both eyes catch light on the same side.
    EllipsePath(cr, ic + Vec{-0.06 * l.w, -0.09 * l.w}, 0.06 * l.w, 0.08 * l.w);
    SetColour(cr, pal::kWhite);
    cairo_fill(cr);
    EllipsePath(cr, ic + Vec{0.07 * l.w, 0.12 * l.w}, 0.03 * l.w, 0.03 * l.w);
    SetColour(cr, pal::kWhite, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    // lashes
    Stroke(cr, upper, lash, lw);
    // The flick continues from the outer end of the upper lid and follows the outer tilt.
    Vec flick0 = upper.back(), flick1 = l.P(X(0.8), -0.04 + outer);
    Stroke(cr, {flick0, flick1}, lash, lw * 0.8);
    Stroke(cr, l.Pts({{X(0.62), 0.33}, {X(0.44), bottom + 0.01}, {X(0.34), bottom - 0.02}}), lash, lw * 0.35, 0.8);
}

void DrawBrow(cairo_t* cr, const Local& l, const HeadDesign& d, double s, Expression e) {
    double in = -0.34, mid = -0.42, out = -0.34;
    if (e == Expression::Angry) in = -0.2, mid = -0.34, out = -0.42;
    if (e == Expression::Worried || e == Expression::Sweat) in = -0.5, mid = -0.44, out = -0.28;
    if (e == Expression::Surprised) in = -0.5, mid = -0.6, out = -0.5;
    if (e == Expression::Sulky) in = -0.28, mid = -0.32, out = -0.34;
    // brows show faintly through the fringe
    Stroke(cr, l.Pts({{s * 0.2, in}, {s * 0.44, mid}, {s * 0.68, out}}), d.brow, l.w * 0.04, 0.6);
}

// filled paints the inside of the mouth, clips to it so the tongue ellipse stays within the mouth,
// and then strokes the outline with the clip reset so the full line width shows. The restore
// brings back any clip the caller had.
void DrawMouth(cairo_t* cr, const Local& l, Expression e) {
    Rgb line = Hex(0x5a2028), inside = Hex(0x8a2a36), tongue = Hex(0xe07a84);
    double lw = l.w * 0.03;
    auto filled = [&](std::vector<Vec> pts, double tongueY) {
        cairo_save(cr);
        cairo_new_path(cr);
        SmoothClosedPath(cr, pts);
        SetColour(cr, inside);
        cairo_fill_preserve(cr);
        cairo_clip_preserve(cr);
        EllipsePath(cr, l.P(0, tongueY), 0.12 * l.w, 0.07 * l.w);
        SetColour(cr, tongue);
        cairo_fill(cr);
        cairo_new_path(cr);
        SmoothClosedPath(cr, pts);
        cairo_reset_clip(cr);
        SetColour(cr, line);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
        cairo_restore(cr);
    };
    // Smile and Grin share one open mouth. Normal, Worried, Sulky, Sweat and Stuffed get only a
    // line, differing in curve and waviness.
    switch (e) {
    case Expression::Normal:
        Stroke(cr, l.Pts({{-0.09, 0.72}, {0, 0.745}, {0.09, 0.72}}), line, lw);
        break;
    case Expression::Smile:
    case Expression::Grin:
        filled(l.Pts({{-0.17, 0.68}, {0, 0.7}, {0.17, 0.68}, {0.1, 0.82}, {0, 0.86}, {-0.1, 0.82}}), 0.84);
        break;
    case Expression::Surprised:
        filled(l.Pts({{-0.06, 0.72}, {0, 0.68}, {0.06, 0.72}, {0.06, 0.8}, {0, 0.84}, {-0.06, 0.8}}), 0.84);
        break;
    case Expression::Worried:
        Stroke(cr, l.Pts({{-0.11, 0.75}, {-0.05, 0.72}, {0.0, 0.75}, {0.05, 0.72}, {0.11, 0.75}}), line, lw);
        break;
    // The angry mouth is filled and outlined first. A white band of teeth (x from -0.2 to 0.2, y
    // from 0.7 to 0.75) is then clipped to the mouth shape, so it covers the top of the outline
    // inside the mouth.
    case Expression::Angry: {
        auto m = l.Pts({{-0.15, 0.71}, {0, 0.73}, {0.15, 0.71}, {0.1, 0.83}, {0, 0.82}, {-0.1, 0.83}});
        filled(m, 0.9);
        cairo_save(cr);
        cairo_new_path(cr);
        SmoothClosedPath(cr, m);
        cairo_clip(cr);
        cairo_rectangle(cr, l.P(-0.2, 0.7).x, l.P(0, 0.7).y, 0.4 * l.w, 0.05 * l.w);
        SetColour(cr, pal::kWhite);
        cairo_fill(cr);
        cairo_restore(cr);
        break;
    }
    case Expression::Sulky:
        Stroke(cr, l.Pts({{-0.1, 0.76}, {0, 0.73}, {0.1, 0.76}}), line, lw);
        break;
    case Expression::Sweat:
        Stroke(cr, l.Pts({{-0.12, 0.72}, {-0.04, 0.76}, {0.04, 0.72}, {0.12, 0.76}}), line, lw);
        break;
    case Expression::Stuffed:
        Stroke(cr, l.Pts({{-0.05, 0.76}, {0, 0.78}, {0.05, 0.76}}), line, lw);
        break;
    }
}

// A teardrop at the right temple: a pointed tip 2.2 r above s and a round bottom r below it.
void DrawSweatDrop(cairo_t* cr, const Local& l) {
    Vec s = l.P(1.0, -0.55);
    double r = l.w * 0.11;
    cairo_save(cr);
    cairo_move_to(cr, s.x, s.y - r * 2.2);
    cairo_curve_to(cr, s.x + r * 1.2, s.y - r * 0.2, s.x + r, s.y + r, s.x, s.y + r);
    cairo_curve_to(cr, s.x - r, s.y + r, s.x - r * 1.2, s.y - r * 0.2, s.x, s.y - r * 2.2);
    SetColour(cr, Hex(0xcde8ff));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x3a6a9a));
    cairo_set_line_width(cr, l.w * 0.025);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Four curved strokes sit at 45, 135, 225 and 315 degrees around c. Each stroke ends r out along
// its direction, 0.9 r to either side, and is pulled in toward a point 0.4 r from c. All four are
// stroked as one path.
void DrawAngerMark(cairo_t* cr, const Local& l) {
    Vec c = l.P(0.82, -1.05);
    double r = l.w * 0.12;
    cairo_save(cr);
    cairo_set_line_width(cr, l.w * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, pal::kAlert);
    for (int q = 0; q < 4; ++q) {
        double a = q * kPi / 2 + kPi / 4;
        Vec d = {std::cos(a), std::sin(a)};
        Vec n = Perp(d);
        Vec p0 = c + d * (r * 0.4) + n * (r * 0.9), p1 = c + d * (r * 0.4), p2 = c + d * (r * 0.4) - n * (r * 0.9);
        cairo_move_to(cr, p0.x + d.x * r * 0.6, p0.y + d.y * r * 0.6);
        cairo_curve_to(cr, p1.x, p1.y, p1.x, p1.y, p2.x + d.x * r * 0.6, p2.y + d.y * r * 0.6);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

// The chin point sits 1.1 w below the centre. This is within 0.06 w of the face outline's chin for
// any faceRound from 0 to 1.
Vec ChinPoint(const HeadPlace& p) { return {p.c.x, p.c.y + p.w * 1.1}; }

// Bob ends near the jaw, Shoulder near 2 w down and Long near 5.5 w down. A BackHair value outside
// these cases leaves pts empty.
void DrawHairBack(cairo_t* cr, const HeadDesign& d, const HeadPlace& p) {
    Local l{p.c, p.w};
    std::vector<Vec> pts;
    switch (d.back) {
    case BackHair::Bob:
        pts = l.Pts({{0, -1.82}, {1.15, -1.38}, {1.32, -0.4}, {1.34, 0.4}, {1.24, 1.02}, {1.02, 1.2}, {0.9, 0.98},
                     {0.7, 1.15}, {0.4, 0.9}, {-0.4, 0.9}, {-0.7, 1.15}, {-0.9, 0.98}, {-1.02, 1.2}, {-1.24, 1.02},
                     {-1.34, 0.4}, {-1.32, -0.4}, {-1.15, -1.38}});
        break;
    case BackHair::Shoulder:
        pts = l.Pts({{0, -1.82}, {1.18, -1.38}, {1.36, -0.3}, {1.42, 0.8}, {1.5, 1.6}, {1.3, 2.0}, {1.1, 1.75},
                     {0.9, 2.05}, {0.6, 1.3}, {-0.6, 1.3}, {-0.9, 2.05}, {-1.1, 1.75}, {-1.3, 2.0}, {-1.5, 1.6},
                     {-1.42, 0.8}, {-1.36, -0.3}, {-1.18, -1.38}});
        break;
    case BackHair::Long:
        pts = l.Pts({{0, -1.84}, {1.2, -1.4}, {1.4, -0.3}, {1.5, 1.2}, {1.72, 3.0}, {1.9, 4.8}, {1.5, 5.4},
                     {1.2, 5.0}, {0.9, 5.5}, {0.6, 3.0}, {-0.6, 3.0}, {-0.9, 5.5}, {-1.2, 5.0}, {-1.5, 5.4},
                     {-1.9, 4.8}, {-1.72, 3.0}, {-1.5, 1.2}, {-1.4, -0.3}, {-1.2, -1.4}});
        break;
    }
    Layer back;
    Rgb dark = Shade(d.hair, 0.25);
    // The path lambdas copy their point lists.
    back.Add([pts](cairo_t* c) { SmoothClosedPath(c, pts); }, Blob(l.P(-0.4, -0.8), l.w * 2.2, dark, 0.2, 0.35));
    // The fox ears join the same layer, so they are outlined together with the back hair.
    if (d.foxEars) {
        for (double s : {-1.0, 1.0}) {
            auto ear = l.Pts({{s * 0.45, -1.5}, {s * 1.2, -2.55}, {s * 1.12, -1.1}});
            back.Add([ear](cairo_t* c) { SmoothClosedPath(c, ear); }, Blob(l.P(s * 0.9, -2.0), l.w, d.hair, 0.3, 0.3));
        }
    }
    back.Draw(cr, Outline(l));
    // The inner ears are filled after the layer is drawn, so they lie over the ears with no
    // outline of their own.
    if (d.foxEars) {
        for (double s : {-1.0, 1.0}) {
            auto inner = l.Pts({{s * 0.62, -1.55}, {s * 1.08, -2.28}, {s * 1.02, -1.35}});
            Fill(cr, inner, d.earInner);
        }
    }
}

void DrawFaceAndFringe(cairo_t* cr, const HeadDesign& d, const HeadPlace& p, Expression e, Lids lids) {
    Local l{p.c, p.w};
    double ow = Outline(l);
    Layer face;
    // Only Stuffed puffs the cheeks. The same outline is reused below as the clip for the shading.
    auto outline = FaceOutline(l, d, e == Expression::Stuffed);
    face.Add([outline](cairo_t* c) { SmoothClosedPath(c, outline); }, Blob(l.P(-0.3, -0.3), l.w * 1.5, d.skin, 0.2, 0.25));
    for (double s : {-1.0, 1.0}) {
        auto ear = l.Pts({{s * 0.96, -0.1}, {s * 1.14, -0.05}, {s * 1.12, 0.3}, {s * 0.96, 0.36}});
        face.Add([ear](cairo_t* c) { SmoothClosedPath(c, ear); }, Solid(Shade(d.skin, 0.08)));
    }
    face.Draw(cr, ow);
    // a soft shadow under the fringe and along the jaw
    cairo_save(cr);
    cairo_new_path(cr);
    SmoothClosedPath(cr, outline);
    cairo_clip(cr);
    EllipsePath(cr, l.P(0, -0.55), l.w * 1.1, l.w * 0.35);
    SetColour(cr, Shade(d.skin, 0.3), 0.25);
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {
        // The blush is wider when the cheeks are stuffed and stronger for Angry or Smile (0.45
        // against 0.3).
        EllipsePath(cr, l.P(s * 0.56, 0.48), l.w * (e == Expression::Stuffed ? 0.22 : 0.16), l.w * 0.08);
        SetColour(cr, Hex(0xf08a90), e == Expression::Angry || e == Expression::Smile ? 0.45 : 0.3);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The eyes come after the shading, so the fringe shadow never darkens them.
    for (double s : {-1.0, 1.0}) DrawEye(cr, l, d, s, e, lids);
    Stroke(cr, l.Pts({{0.05, 0.42}, {0.02, 0.48}}), Shade(d.skin, 0.4), l.w * 0.025);
    DrawMouth(cr, l, e);

    // side locks and the fringe over everything
    Layer front;
    Rgb hair = d.hair;
    for (double s : {-1.0, 1.0}) {
        auto lock = l.Pts({{s * 0.82, -0.7}, {s * 1.12, -0.3}, {s * 1.08, 0.5}, {s * 0.94, 1.05}, {s * 0.86, 0.4},
                           {s * 0.76, -0.2}});
        front.Add([lock](cairo_t* c) { SmoothClosedPath(c, lock); }, Blob(l.P(s * 0.9, -0.2), l.w, hair, 0.25, 0.35));
    }
    auto fringe = FringeOutline(l, d);
    // The bow of the fringe edges is 6% of w.
    double bow = l.w * 0.06;
    front.Add([fringe, bow](cairo_t* c) { FringePath(c, fringe, bow); },
              Blob(l.P(-0.4, -1.3), l.w * 1.8, hair, 0.32, 0.35));
    front.Draw(cr, ow);
    // strands and the moonlit ring of shine
    Rgb strand = Shade(hair, 0.45);
    // Each strand fans outward, from x * 0.6 at the crown to x * 1.1 near the brow.
    for (double x : {-0.7, -0.3, 0.15, 0.55}) Stroke(cr, l.Pts({{x * 0.6, -1.6}, {x, -0.9}, {x * 1.1, -0.45}}), strand, l.w * 0.02, 0.7);
    Stroke(cr, l.Pts({{-0.78, -1.15}, {-0.4, -1.32}, {0, -1.38}, {0.4, -1.32}, {0.78, -1.15}}), Lit(hair, 0.55),
           l.w * 0.07, 0.55);
    DrawBrow(cr, l, d, -1, e);
    DrawBrow(cr, l, d, 1, e);
    // Worried and Sweat both add the sweat drop; Angry alone adds the anger mark.
    if (e == Expression::Worried || e == Expression::Sweat) DrawSweatDrop(cr, l);
    if (e == Expression::Angry) DrawAngerMark(cr, l);
}

}  // namespace art::chars
