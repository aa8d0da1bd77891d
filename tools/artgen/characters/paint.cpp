/*
 * Builds cairo paths and paint sources for the character art and groups them into layers. The path
 * helpers only add sub-paths to the current path and never fill or stroke, so callers decide what
 * to do with them. The paint helpers set a gradient source lit from the fixed upper-left
 * direction. Solid, Cylinder and Blob wrap that setup as callables that run later. Layer keeps
 * path and paint pairs and replays them in Draw.
 */
#include "tools/artgen/characters/paint.h"

namespace art::chars {
namespace {

// Light falls from the upper left.
const Vec kTowardLight = Normalised({-0.6, -0.8});

// Bezier control points of the Catmull-Rom segment p1-p2.
void CatmullSegment(cairo_t* cr, Vec p0, Vec p1, Vec p2, Vec p3) {
    // Turns the Catmull-Rom span p1 to p2 into a cubic Bezier from the current point, which must
    // already be p1. For evenly spaced points (0,0), (1,0), (2,0), (3,0), the controls land at
    // (1.33,0) and (1.67,0), giving a straight, even span.
    Vec c1 = p1 + (p2 - p0) * (1.0 / 6.0);
    Vec c2 = p2 - (p3 - p1) * (1.0 / 6.0);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
}

}  // namespace

void CapsulePath(cairo_t* cr, Vec a, Vec b, double ra, double rb) {
    Vec d = b - a;
    // Coincident ends would leave no axis to measure an angle from, so a tiny downward axis stands
    // in and the capsule becomes a round blob.
    if (Length(d) < 1e-6) d = {0, 1e-3};
    double ang = std::atan2(d.y, d.x);
    cairo_new_sub_path(cr);
    // Each end gets a half circle facing away from the other end; closing the path then draws the
    // straight sides between the arc ends.
    cairo_arc(cr, b.x, b.y, rb, ang - kPi / 2, ang + kPi / 2);
    cairo_arc(cr, a.x, a.y, ra, ang + kPi / 2, ang + 3 * kPi / 2);
    cairo_close_path(cr);
}

void SmoothClosedPath(cairo_t* cr, const std::vector<Vec>& p) {
    size_t n = p.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    // Indices wrap modulo n, so the last segment returns to p[0]; adding n before subtracting one
    // keeps the unsigned index from underflowing at i = 0.
    for (size_t i = 0; i < n; ++i)
        CatmullSegment(cr, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n]);
    cairo_close_path(cr);
}

void SmoothOpenPath(cairo_t* cr, const std::vector<Vec>& p) {
    size_t n = p.size();
    if (n < 2) return;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i + 1 < n; ++i) {
        // At the ends, the missing neighbour is the endpoint itself, so with only two points the
        // single segment comes out straight.
        Vec p0 = i == 0 ? p[0] : p[i - 1];
        Vec p3 = i + 2 < n ? p[i + 2] : p[n - 1];
        CatmullSegment(cr, p0, p[i], p[i + 1], p3);
    }
}

void PolygonPath(cairo_t* cr, const std::vector<Vec>& p) {
    if (p.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, p[i].x, p[i].y);
    cairo_close_path(cr);
}

// The unit circle is scaled between save and restore, so the transform shapes only this path and
// does not stretch later line widths.
void EllipsePath(cairo_t* cr, Vec c, double rx, double ry, double deg) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, Rad(deg));
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void RibbonPath(cairo_t* cr, const std::vector<Vec>& c, const std::vector<double>& w) {
    size_t n = c.size();
    if (n < 2) return;
    std::vector<Vec> left, right;
    for (size_t i = 0; i < n; ++i) {
        Vec d = Normalised(c[std::min(i + 1, n - 1)] - c[i > 0 ? i - 1 : 0]);
        Vec nrm = Perp(d);
        left.push_back(c[i] + nrm * w[i]);
        right.push_back(c[i] - nrm * w[i]);
    }
    std::vector<Vec> ring;
    // Caps stick out 0.6 half-widths past each end so the smooth ring rounds them off. The right
    // edge is then added in reverse to close the loop. w needs one entry per centre point.
    ring.push_back(c[0] - Normalised(c[1] - c[0]) * (w[0] * 0.6));
    for (auto& p : left) ring.push_back(p);
    ring.push_back(c[n - 1] + Normalised(c[n - 1] - c[n - 2]) * (w[n - 1] * 0.6));
    for (size_t i = n; i-- > 0;) ring.push_back(right[i]);
    SmoothClosedPath(cr, ring);
}

void SetCylinderPaint(cairo_t* cr, Vec a, Vec b, double radius, Rgb base, double lit, double shade) {
    Vec n = Perp(Normalised(b - a));
    // Flips the normal so the gradient's starting, lit end lies on the side facing the light.
    if (n.x * kTowardLight.x + n.y * kTowardLight.y < 0) n = n * -1.0;
    Vec m = Lerp(a, b, 0.5);
    Vec p0 = m + n * radius, p1 = m - n * radius;
    cairo_pattern_t* g = cairo_pattern_create_linear(p0.x, p0.y, p1.x, p1.y);
    Rgb l = Lit(base, lit), s = Shade(base, shade);
    cairo_pattern_add_color_stop_rgb(g, 0.0, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(g, 0.35, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, s.r, s.g, s.b);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

void SetBlobPaint(cairo_t* cr, Vec c, double r, Rgb base, double lit, double shade) {
    Vec hi = c + kTowardLight * (r * 0.55);
    cairo_pattern_t* g = cairo_pattern_create_radial(hi.x, hi.y, r * 0.1, c.x, c.y, r * 1.25);
    Rgb l = Lit(base, lit), s = Shade(base, shade);
    cairo_pattern_add_color_stop_rgb(g, 0.0, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, s.r, s.g, s.b);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

PaintFn Solid(Rgb c, double alpha) {
    return [c, alpha](cairo_t* cr) { SetColour(cr, c, alpha); };
}

PaintFn Cylinder(Vec a, Vec b, double radius, Rgb base, double lit, double shade) {
    return [=](cairo_t* cr) { SetCylinderPaint(cr, a, b, radius, base, lit, shade); };
}

PaintFn Blob(Vec centre, double radius, Rgb base, double lit, double shade) {
    return [=](cairo_t* cr) { SetBlobPaint(cr, centre, radius, base, lit, shade); };
}

void Layer::Add(PathFn path, PaintFn paint, bool outlined) {
    parts_.push_back({std::move(path), std::move(paint), outlined});
}

void Layer::AddLine(PathFn path, Rgb colour, double width, double alpha) {
    lines_.push_back({std::move(path), colour, width, alpha});
}

// Outlines are stroked at twice outlineWidth before any fill, so the fills hide the inner half and
// the seams between touching parts, leaving one silhouette. Detail lines come last, on top.
void Layer::Draw(cairo_t* cr, double outlineWidth, Rgb outline) const {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (outlineWidth > 0) {
        cairo_set_line_width(cr, outlineWidth * 2);
        SetColour(cr, outline);
        for (const auto& p : parts_) {
            if (!p.outlined) continue;
            cairo_new_path(cr);
            p.path(cr);
            cairo_stroke(cr);
        }
    }
    for (const auto& p : parts_) {
        cairo_new_path(cr);
        p.path(cr);
        p.paint(cr);
        cairo_fill(cr);
    }
    for (const auto& l : lines_) {
        cairo_new_path(cr);
        l.path(cr);
        cairo_set_line_width(cr, l.width);
        SetColour(cr, l.colour, l.alpha);
        cairo_stroke(cr);
    }
    // The current path is not part of the saved state, so it is cleared before restoring.
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace art::chars
