// Drawing helpers shared by every character: 2D points, smooth and tapered
// paths, lit gradients, and layers of parts that are outlined as a group
// (parts of one layer merge into one silhouette; a later layer's outline
// separates it from what lies behind).
#pragma once

#include "tools/artgen/characters/colour.h"

#include <cairo.h>

#include <cmath>
#include <functional>
#include <vector>

namespace art::chars {

struct Vec {
    double x, y;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double s) { return {a.x * s, a.y * s}; }
inline double Length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline Vec Normalised(Vec a) {
    double l = Length(a);
    return l > 1e-9 ? a * (1.0 / l) : Vec{0, 1};
}
inline Vec Perp(Vec a) { return {-a.y, a.x}; }
inline Vec Lerp(Vec a, Vec b, double t) { return a + (b - a) * t; }

constexpr double kPi = 3.14159265358979323846;
inline double Rad(double deg) { return deg * kPi / 180.0; }

// Unit vector of a limb angle: 0 points straight down, +90 forward (to the
// right, the way every character faces on the sheets), 180 straight up.
inline Vec LimbDir(double deg) { return {std::sin(Rad(deg)), std::cos(Rad(deg))}; }

// A capsule from a (radius ra) to b (radius rb).
void CapsulePath(cairo_t* cr, Vec a, Vec b, double ra, double rb);

// A closed Catmull-Rom curve through the points.
void SmoothClosedPath(cairo_t* cr, const std::vector<Vec>& pts);

// An open Catmull-Rom curve through the points (for strokes).
void SmoothOpenPath(cairo_t* cr, const std::vector<Vec>& pts);

// A closed polygon.
void PolygonPath(cairo_t* cr, const std::vector<Vec>& pts);

// An ellipse centred at c, rotated by deg.
void EllipsePath(cairo_t* cr, Vec c, double rx, double ry, double deg = 0);

// A strip along the centre line with a half-width per point, rounded ends.
void RibbonPath(cairo_t* cr, const std::vector<Vec>& centre, const std::vector<double>& halfWidth);

// Sets a gradient across the axis a-b: the side facing the upper-left light
// lit, the far side shaded, like a cylinder.
void SetCylinderPaint(cairo_t* cr, Vec a, Vec b, double radius, Rgb base, double lit = 0.28,
                      double shade = 0.4);

// Sets a gradient over a round blob of the given radius: lit toward the upper
// left, shaded toward the lower right.
void SetBlobPaint(cairo_t* cr, Vec centre, double radius, Rgb base, double lit = 0.3,
                  double shade = 0.4);

using PathFn = std::function<void(cairo_t*)>;
using PaintFn = std::function<void(cairo_t*)>;

PaintFn Solid(Rgb c, double alpha = 1.0);
PaintFn Cylinder(Vec a, Vec b, double radius, Rgb base, double lit = 0.28, double shade = 0.4);
PaintFn Blob(Vec centre, double radius, Rgb base, double lit = 0.3, double shade = 0.4);

// Shapes drawn together: every outline first, then every fill, so touching
// shapes of the layer read as one.
class Layer {
public:
    void Add(PathFn path, PaintFn paint, bool outlined = true);
    // A detail drawn after the fills (seams, highlights): a stroked path.
    void AddLine(PathFn path, Rgb colour, double width, double alpha = 1.0);
    void Draw(cairo_t* cr, double outlineWidth, Rgb outline = pal::kOutline) const;
    bool Empty() const { return parts_.empty() && lines_.empty(); }

private:
    struct Part {
        PathFn path;
        PaintFn paint;
        bool outlined;
    };
    struct Line {
        PathFn path;
        Rgb colour;
        double width, alpha;
    };
    std::vector<Part> parts_;
    std::vector<Line> lines_;
};

}  // namespace art::chars
