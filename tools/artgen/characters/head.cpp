// The head: neck, skull and face, hair, headgear, and the expressions.
#include "tools/artgen/characters/figure_parts.h"

namespace art::chars {
namespace {

// Head-local coordinates: units of the head radius, x toward the face, y down.
struct HeadFrame {
    // The head's centre (c), its radius in pixels (r), its tilt in degrees (ang) and a mirror
    // factor for head-local x (sx, either 1 or -1).
    Vec c;
    double r, ang, sx;
    // Scales x by sx·r and y by r, then rotates by ang around c. With r 10, ang 0 and sx 1, the
    // point (1, 0) lands 10 px right of c; with sx -1 it lands 10 px left; with ang 90 it lands 10
    // px below c.
    Vec P(double x, double y) const {
        double lx = sx * x * r, ly = y * r;
        double cs = std::cos(Rad(ang)), sn = std::sin(Rad(ang));
        return {c.x + lx * cs - ly * sn, c.y + lx * sn + ly * cs};
    }
    // Maps the pairs in the order given, so the list order is the order of the path's points.
    std::vector<Vec> Pts(std::initializer_list<std::pair<double, double>> xy) const {
        std::vector<Vec> out;
        for (auto& p : xy) out.push_back(P(p.first, p.second));
        return out;
    }
};

// Only a side view with lookBack mirrors the frame, turning the face, which is drawn at positive
// x, to the other side of the head; front and back views always use sx 1.
HeadFrame FrameOf(const FigureCtx& f) {
    double sx = (f.j.view == View::Side && f.ex.lookBack) ? -1.0 : 1.0;
    return {f.j.headC, f.look.body.headR, f.j.headAngle, sx};
}

// Only the armour helmet hides the face; a plain helmet still leaves the ear, eyes and mouth
// visible.
bool FaceCovered(const Look& l) { return l.headgear == Headgear::ArmourHelmet; }

// The points are copied into the closure, so the path is rebuilt from the copy whenever the layer
// draws it.
void AddShape(Layer& layer, std::vector<Vec> pts, PaintFn paint, bool outlined = true) {
    layer.Add([pts](cairo_t* cr) { SmoothClosedPath(cr, pts); }, std::move(paint), outlined);
}

// The open-path counterpart of AddShape: a stroked smooth line of colour c, width w and opacity
// alpha.
void AddLineDetail(Layer& layer, std::vector<Vec> pts, Rgb c, double w, double alpha = 1.0) {
    layer.AddLine([pts](cairo_t* cr) { SmoothOpenPath(cr, pts); }, c, w, alpha);
}

// One eye at head-local (x, y).
void AddEye(Layer& layer, const HeadFrame& h, const FigureCtx& f, double x, double y, double squash) {
    // Closed, Dizzy and Squeeze are drawn as strokes and return early; every other expression
    // falls through to a filled eye. Stroke widths have a floor, so for r 5 the width r·0.1 = 0.5
    // becomes 0.7.
    const Look& l = f.look;
    double r = h.r;
    Rgb lash = Shade(l.hair, 0.4);
    switch (f.ex.eyes) {
    case Eyes::Closed:
        AddLineDetail(layer, h.Pts({{x - 0.17, y + 0.02}, {x, y + 0.1}, {x + 0.16, y + 0.02}}), lash,
                      std::max(0.7, r * 0.1));
        return;
    case Eyes::Dizzy:
        AddLineDetail(layer, h.Pts({{x - 0.14, y - 0.14}, {x + 0.14, y + 0.14}}), lash, std::max(0.7, r * 0.1));
        AddLineDetail(layer, h.Pts({{x - 0.14, y + 0.14}, {x + 0.14, y - 0.14}}), lash, std::max(0.7, r * 0.1));
        return;
    case Eyes::Squeeze:
        AddLineDetail(layer, h.Pts({{x - 0.16, y - 0.12}, {x + 0.1, y + 0.02}, {x - 0.14, y + 0.14}}), lash,
                      std::max(0.7, r * 0.1));
        return;
    default:
        break;
    }
    // Eye radii are in head units: Open is 0.15 by 0.24, Half 0.15 by 0.12, Wide 0.18 by 0.3, and
    // Down 0.15 by 0.14.
    double ry = 0.24, rx = 0.15;
    if (f.ex.eyes == Eyes::Half) ry = 0.12;
    if (f.ex.eyes == Eyes::Wide) ry = 0.3, rx = 0.18;
    if (f.ex.eyes == Eyes::Down) ry = 0.14;
    // squash flattens the eye's height only; its width is kept.
    ry *= squash;
    // Half and Down eyes also drop by 0.08 head units, so the flattened eye sits lower, as under a
    // heavier lid.
    double cy = y + (f.ex.eyes == Eyes::Half || f.ex.eyes == Eyes::Down ? 0.08 : 0.0);
    Vec e = h.P(x, cy);
    // Wide eyes get a white ellipse 1.3 times as wide and 1.1 times as tall as the iris, added
    // before the iris.
    if (f.ex.eyes == Eyes::Wide) {
        Vec w = e;
        layer.Add([w, r, rx, ry, h](cairo_t* cr) { EllipsePath(cr, w, r * rx * 1.3, r * ry * 1.1, h.ang); },
                  Solid(Hex(0xf4f6fa)), false);
    }
    Rgb iris = l.eye;
    layer.Add([e, r, rx, ry, h](cairo_t* cr) { EllipsePath(cr, e, r * rx, r * ry, h.ang); }, Solid(iris), false);
    // The catch-light is drawn only on heads wider than 4 px. It sits 0.04 forward and 0.45·ry
    // above the eye's centre, with a radius of at least 0.45 px.
    if (r > 4) {
        Vec hi = h.P(x + 0.04, cy - ry * 0.45);
        double hr = std::max(0.45, r * 0.06);
        layer.Add([hi, hr](cairo_t* cr) { EllipsePath(cr, hi, hr, hr); }, Solid(Hex(0xffffff), 0.95), false);
    }
    // upper lid
    AddLineDetail(layer, h.Pts({{x - 0.2, cy - ry * 0.85}, {x, cy - ry * 1.05}, {x + 0.18, cy - ry * 0.8}}), lash,
                  std::max(0.6, r * 0.07));
}

// Mouth::None adds nothing. Open is a filled ellipse that tilts with the head; the other mouths
// are strokes whose width has a floor, like the eyes.
void AddMouth(Layer& layer, const HeadFrame& h, const FigureCtx& f, double x, double y) {
    double r = h.r;
    Rgb m = Hex(0x6a2a2a);
    switch (f.ex.mouth) {
    case Mouth::Open: {
        Vec c = h.P(x, y);
        layer.Add([c, r, h](cairo_t* cr) { EllipsePath(cr, c, r * 0.12, r * 0.14, h.ang); }, Solid(m), false);
        break;
    }
    case Mouth::Smile:
        AddLineDetail(layer, h.Pts({{x - 0.14, y - 0.04}, {x, y + 0.06}, {x + 0.1, y - 0.05}}), m,
                      std::max(0.6, r * 0.06));
        break;
    case Mouth::Grit:
        AddLineDetail(layer, h.Pts({{x - 0.14, y}, {x + 0.1, y - 0.02}}), m, std::max(0.7, r * 0.08));
        break;
    case Mouth::Small:
        AddLineDetail(layer, h.Pts({{x - 0.06, y}, {x + 0.06, y}}), m, std::max(0.6, r * 0.06));
        break;
    case Mouth::None:
        break;
    }
}

// Draws one closed outline per hair style, then a sheen stroke over the crown, which is skipped
// only when the head is 4 px or smaller and the hair is cropped.
void AddHairCapSide(Layer& layer, const HeadFrame& h, const FigureCtx& f) {
    const Look& l = f.look;
    // The same hair paint serves every style, centred behind and above the head's middle.
    PaintFn paint = Blob(h.P(-0.2, -0.5), h.r * 1.2, l.hair, 0.3, 0.35);
    // With hairUp, the back and crown points move 0.35 head units outward and upward (the front
    // crown point half as far upward). For example {-1.2 - up, -0.3} becomes x -1.55, while the
    // bangs stay where they are.
    double up = f.ex.hairUp ? 0.35 : 0.0;
    switch (l.hairStyle) {
    case HairStyle::Bob:
        // bangs in three points over the brow, a lock in front of the ear,
        // the bob's jagged ends at the nape
        AddShape(layer, h.Pts({{1.04, -0.1}, {0.86, -0.36}, {0.9, 0.02}, {0.7, -0.32}, {0.64, 0.08}, {0.5, -0.3},
                               {0.34, 0.5}, {0.16, 0.02}, {-0.05, 0.95}, {-0.32, 0.72}, {-0.5, 1.12}, {-0.72, 0.8},
                               {-1.02, 0.98}, {-1.1, 0.5}, {-1.2 - up, -0.3}, {-0.82 - up, -1.02 - up},
                               {0.05, -1.22 - up}, {0.8, -0.9 - up * 0.5}}),
                 paint);
        AddLineDetail(layer, h.Pts({{-0.2, -0.4}, {-0.45, 0.2}, {-0.6, 0.75}}), Shade(l.hair, 0.5),
                      std::max(0.5, h.r * 0.06), 0.8);
        break;
    case HairStyle::LongTied:
        AddShape(layer, h.Pts({{1.02, -0.1}, {0.8, -0.3}, {0.84, 0.06}, {0.58, -0.3}, {0.4, 0.3}, {0.1, -0.1},
                               {-0.2, 0.7}, {-0.7, 0.85}, {-1.1, 0.4}, {-1.16 - up, -0.3}, {-0.8 - up, -0.98 - up},
                               {0.05, -1.18 - up}, {0.78, -0.86 - up * 0.5}}),
                 paint);
        break;
    case HairStyle::TwinTails:
        AddShape(layer, h.Pts({{1.0, -0.05}, {0.84, -0.32}, {0.92, 0.02}, {0.64, -0.36}, {0.66, -0.02}, {0.4, -0.4},
                               {0.2, 0.3}, {-0.05, -0.1}, {-0.4, 0.7}, {-1.05, 0.45}, {-1.15 - up, -0.3},
                               {-0.8 - up, -0.98 - up}, {0.05, -1.17 - up}, {0.78, -0.86 - up * 0.5}}),
                 paint);
        break;
    case HairStyle::Cropped:
        AddShape(layer, h.Pts({{0.8, -0.5}, {0.5, -0.45}, {0.2, -0.2}, {-0.3, 0.3}, {-0.85, 0.55}, {-1.1, 0.0},
                               {-0.85, -0.85}, {0.05, -1.12}, {0.7, -0.85}}),
                 paint);
        break;
    }
    // a moonlit sheen across the crown
    if (h.r > 4 || l.hairStyle != HairStyle::Cropped)
        AddLineDetail(layer, h.Pts({{-0.55, -0.72}, {-0.1, -0.93}, {0.35, -0.85}}), Lit(l.hair, 0.45),
                      std::max(0.6, h.r * 0.1), 0.7);
}

// Adds nothing unless the headgear is a Helmet or an ArmourHelmet.
void AddHelmetSide(Layer& layer, const HeadFrame& h, const FigureCtx& f) {
    const Look& l = f.look;
    // A plain helmet takes the vest's colour when the look has a vest, otherwise the main colour,
    // lifted slightly.
    if (l.headgear == Headgear::Helmet) {
        Rgb hc = l.vest ? l.vestColour : l.main;
        hc = Lit(hc, 0.08);
        AddShape(layer, h.Pts({{1.22, -0.2}, {1.05, -0.72}, {0.45, -1.2}, {-0.4, -1.22}, {-1.08, -0.75}, {-1.2, 0.1},
                               {-1.05, 0.22}, {-0.2, -0.12}, {0.7, -0.2}}),
                 Blob(h.P(-0.1, -0.6), h.r * 1.3, hc, 0.35, 0.4));
        AddLineDetail(layer, h.Pts({{-1.1, 0.12}, {-0.2, -0.16}, {1.18, -0.24}}), Shade(hc, 0.45),
                      std::max(0.6, h.r * 0.09));
        // chin strap
        AddLineDetail(layer, h.Pts({{-0.25, -0.1}, {0.05, 0.5}, {0.45, 0.85}}), Shade(hc, 0.6), std::max(0.5, h.r * 0.07));
    } else if (l.headgear == Headgear::ArmourHelmet) {
        Rgb hc = Lit(l.main, 0.05);
        // The armour shell reaches down to y 1.05, over the whole face, which is why FaceCovered
        // skips the ear, eyes and mouth in that case.
        AddShape(layer, h.Pts({{1.2, -0.3}, {1.18, 0.35}, {1.0, 0.85}, {0.45, 1.05}, {-0.35, 0.95}, {-1.1, 0.55},
                               {-1.22, -0.2}, {-0.95, -0.95}, {0.0, -1.25}, {0.85, -1.0}}),
                 Blob(h.P(-0.1, -0.5), h.r * 1.4, hc, 0.35, 0.45));
        // the visor band with its red glow, and a ridge over the crown
        std::vector<Vec> v = h.Pts({{0.2, -0.2}, {1.24, -0.24}, {1.22, 0.3}, {0.26, 0.3}});
        // The visor is a dark outlined band, then a smaller unoutlined strip in the look's visor
        // colour inside it, then a glint twice as wide as tall that does not tilt with the head.
        Rgb vis = l.visor;
        layer.Add([v](cairo_t* cr) { SmoothClosedPath(cr, v); }, Solid(Hex(0x1a0c10)), true);
        std::vector<Vec> g = h.Pts({{0.42, -0.05}, {1.16, -0.1}, {1.15, 0.14}, {0.44, 0.16}});
        layer.Add([g](cairo_t* cr) { SmoothClosedPath(cr, g); }, Solid(vis), false);
        Vec glint = h.P(0.95, -0.02);
        double gr = h.r * 0.1;
        layer.Add([glint, gr](cairo_t* cr) { EllipsePath(cr, glint, gr * 2, gr); }, Solid(Hex(0xffd0c8)), false);
        AddLineDetail(layer, h.Pts({{-1.0, -0.6}, {-0.3, -1.18}, {0.5, -1.05}}), Shade(hc, 0.35),
                      std::max(0.9, h.r * 0.16));
        AddLineDetail(layer, h.Pts({{-0.9, -0.7}, {-0.2, -1.0}, {0.6, -0.85}}), Lit(hc, 0.5), std::max(0.6, h.r * 0.1),
                      0.7);
        AddLineDetail(layer, h.Pts({{-0.3, 0.2}, {0.1, 0.9}}), Shade(hc, 0.5), std::max(0.5, h.r * 0.07));
    }
}

// Layering order: skull, ear, hair cap, eye, brow and mouth, then headgear, headphones and sweat,
// so the headgear is added over the hair and face.
void AddHeadSide(Layer& layer, const FigureCtx& f) {
    const Look& l = f.look;
    HeadFrame h = FrameOf(f);
    // skull and face
    AddShape(layer, h.Pts({{0.05, -1.0}, {0.72, -0.74}, {0.96, -0.22}, {1.06, 0.12}, {0.94, 0.34}, {0.92, 0.5},
                           {0.74, 0.74}, {0.3, 0.86}, {-0.42, 0.66}, {-0.98, 0.05}, {-0.72, -0.72}}),
             Blob(h.P(0.3, -0.2), h.r * 1.1, l.skin, 0.25, 0.3));
    // The ear is added before the hair cap.
    if (!FaceCovered(l)) {
        Vec ear = h.P(-0.12, 0.18);
        Rgb ec = Shade(l.skin, 0.12);
        double er = h.r;
        layer.Add([ear, er, h](cairo_t* cr) { EllipsePath(cr, ear, er * 0.16, er * 0.24, h.ang); }, Solid(ec), false);
    }
    // The armour helmet covers the whole head, so no hair is added under it; a plain helmet only
    // covers the crown, so the hair is still drawn.
    if (l.headgear != Headgear::ArmourHelmet) AddHairCapSide(layer, h, f);
    if (!FaceCovered(l)) {
        AddEye(layer, h, f, 0.55, 0.1, 1.0);
        // The brow stroke appears only on bare heads wider than 4 px.
        if (h.r > 4 && l.headgear == Headgear::None)
            AddLineDetail(layer, h.Pts({{0.42, -0.22}, {0.6, -0.27}, {0.74, -0.22}}), Shade(l.hair, 0.2),
                          std::max(0.6, h.r * 0.07));
        AddMouth(layer, h, f, 0.82, 0.52);
    }
    AddHelmetSide(layer, h, f);
    // The headphone cup and its cyan LED share the ear's head-local point (-0.12, 0.18); the cup
    // is not tilted with the head.
    if (f.ex.headphones) {
        Rgb band = Hex(0x1c1f24), cup = Hex(0x2e333b);
        AddLineDetail(layer, h.Pts({{-0.1, 0.1}, {-0.2, -0.7}, {0.05, -1.32}}), band, std::max(1.0, h.r * 0.16));
        Vec c = h.P(-0.12, 0.18);
        double r = h.r;
        layer.Add([c, r](cairo_t* cr) { EllipsePath(cr, c, r * 0.3, r * 0.36); }, Blob(c, r * 0.36, cup));
        Vec led = h.P(-0.12, 0.18);
        layer.Add([led, r](cairo_t* cr) { EllipsePath(cr, led, r * 0.1, r * 0.1); }, Solid(pal::kCyan), false);
    }
    // A teardrop above the back of the head, its point 0.3·r above s and its round end 0.2·r below
    // it.
    if (f.ex.sweat) {
        Vec s = h.P(-0.3, -0.9);
        double r = h.r;
        layer.Add([s, r](cairo_t* cr) {
            cairo_move_to(cr, s.x, s.y - r * 0.3);
            cairo_curve_to(cr, s.x + r * 0.2, s.y, s.x + r * 0.15, s.y + r * 0.2, s.x, s.y + r * 0.2);
            cairo_curve_to(cr, s.x - r * 0.15, s.y + r * 0.2, s.x - r * 0.2, s.y, s.x, s.y - r * 0.3);
        }, Solid(Hex(0xbfe4ff)), true);
    }
}

// Back and front views share the outline of the head; only the front shows a face.
void AddHeadFrontal(Layer& layer, const FigureCtx& f, bool front) {
    // The face outline is symmetric about head-local x 0, so one outline serves both front and
    // back views.
    const Look& l = f.look;
    HeadFrame h = FrameOf(f);
    AddShape(layer, h.Pts({{0.0, -1.0}, {0.8, -0.7}, {0.92, 0.0}, {0.7, 0.62}, {0.0, 0.95}, {-0.7, 0.62}, {-0.92, 0.0},
                           {-0.8, -0.7}}),
             Blob(h.P(0, -0.2), h.r * 1.1, l.skin, 0.25, 0.3));
    PaintFn hp = Blob(h.P(-0.3, -0.6), h.r * 1.3, l.hair, 0.3, 0.35);
    // The armour helmet returns early, so neither hair, face nor plain helmet is added; only the
    // front view shows its visor.
    if (l.headgear == Headgear::ArmourHelmet) {
        Rgb hc = Lit(l.main, 0.05);
        AddShape(layer, h.Pts({{0.0, -1.22}, {0.98, -0.8}, {1.12, 0.1}, {0.85, 0.8}, {0.0, 1.05}, {-0.85, 0.8},
                               {-1.12, 0.1}, {-0.98, -0.8}}),
                 Blob(h.P(-0.2, -0.5), h.r * 1.4, hc, 0.35, 0.45));
        if (front) {
            std::vector<Vec> v = h.Pts({{-0.75, -0.05}, {0.75, -0.05}, {0.7, 0.18}, {-0.7, 0.18}});
            Rgb vis = l.visor;
            layer.Add([v](cairo_t* cr) { PolygonPath(cr, v); }, Solid(vis), false);
        }
        return;
    }
    // From behind, the Bob gets a jagged lower edge and every other style a smooth cap.
    if (!front) {
        // the back of the head: hair all over
        switch (l.hairStyle) {
        case HairStyle::Bob:
            AddShape(layer, h.Pts({{0.0, -1.18}, {0.95, -0.75}, {1.14, 0.2}, {1.06, 0.88}, {0.72, 1.02}, {0.45, 0.84},
                                   {0.2, 1.08}, {-0.1, 0.86}, {-0.4, 1.08}, {-0.7, 0.86}, {-1.06, 0.92},
                                   {-1.14, 0.2}, {-0.95, -0.75}}),
                     hp);
            break;
        default:
            AddShape(layer, h.Pts({{0.0, -1.16}, {0.93, -0.72}, {1.05, 0.15}, {0.7, 0.75}, {0.0, 0.85}, {-0.7, 0.75},
                                   {-1.05, 0.15}, {-0.93, -0.72}}),
                     hp);
            break;
        }
        AddLineDetail(layer, h.Pts({{-0.5, -0.8}, {0.0, -0.98}, {0.45, -0.82}}), Lit(l.hair, 0.45),
                      std::max(0.6, h.r * 0.1), 0.7);
    } else {
        // hair around the face, bangs over the brow
        double len = l.hairStyle == HairStyle::Bob ? 0.95 : 0.6;
        // Bob side hair hangs 0.95 head units down, other uncropped styles 0.6; cropped hair gets
        // only a crown cap with no side locks.
        if (l.hairStyle != HairStyle::Cropped) {
            AddShape(layer, h.Pts({{-1.08, len}, {-1.12, -0.2}, {-0.85, -0.9}, {0.0, -1.18}, {0.85, -0.9}, {1.12, -0.2},
                                   {1.08, len}, {0.85, len - 0.05}, {0.8, -0.1}, {0.55, -0.3}, {0.4, 0.0},
                                   {0.2, -0.35}, {0.0, -0.05}, {-0.2, -0.35}, {-0.4, 0.0}, {-0.55, -0.3},
                                   {-0.8, -0.1}, {-0.85, len - 0.05}}),
                     hp);
        } else {
            AddShape(layer, h.Pts({{-0.95, -0.2}, {-0.85, -0.9}, {0.0, -1.14}, {0.85, -0.9}, {0.95, -0.2}, {0.6, -0.55},
                                   {0.0, -0.62}, {-0.6, -0.55}}),
                     hp);
        }
        // Eyes at ±0.38 head units from the centre line, the same points AddGoggles uses for its
        // front-view lenses.
        AddEye(layer, h, f, -0.38, 0.12, 1.0);
        AddEye(layer, h, f, 0.38, 0.12, 1.0);
        // In this view a plain helmet leaves out the mouth.
        if (l.headgear != Headgear::Helmet) AddMouth(layer, h, f, 0.0, 0.55);
    }
    // The plain helmet shell is added last, over the hair, in both the front and back views.
    if (l.headgear == Headgear::Helmet) {
        Rgb hc = Lit(l.vest ? l.vestColour : l.main, 0.08);
        AddShape(layer, h.Pts({{-1.2, -0.05}, {-1.08, -0.8}, {0.0, -1.25}, {1.08, -0.8}, {1.2, -0.05}, {0.0, -0.3}}),
                 Blob(h.P(-0.2, -0.6), h.r * 1.3, hc, 0.35, 0.4));
    }
}

}  // namespace

// Adds the neck (not in back views) and then the side or frontal head, depending on the view.
void AddHead(Layer& layer, const FigureCtx& f) {
    const Joints& j = f.j;
    const Proportions& b = f.look.body;
    // The neck runs from its base to 30% of the way from the neck's top toward the head centre, so
    // its end is tucked under the head.
    Vec n0 = j.neckBase, n1 = Lerp(j.neckTop, j.headC, 0.3);
    // Under a plain helmet the neck is dark, not skin.
    Rgb neck = f.look.headgear == Headgear::Helmet ? Hex(0x2a2e34) : Shade(f.look.skin, 0.12);
    if (j.view != View::Back)
        layer.Add([n0, n1, b](cairo_t* cr) { CapsulePath(cr, n0, n1, b.headR * 0.3, b.headR * 0.28); },
                  Solid(neck));
    // Back views go to AddHeadFrontal with front false.
    if (j.view == View::Side)
        AddHeadSide(layer, f);
    else
        AddHeadFrontal(layer, f, j.view == View::Front);
}

// Adds nothing unless the look has a scarf.
void AddScarfWrap(Layer& layer, const FigureCtx& f) {
    if (!f.look.scarf) return;
    const Joints& j = f.j;
    double r = f.look.body.headR;
    Rgb c = f.look.scarfColour;
    if (j.view == View::Side) {
        // In side view the wrap is a capsule running from 0.36·r behind the neck to 0.4·r in front
        // of it, along the spine's forward direction and tilted up toward the front, with a shade
        // line drawn just above its axis.
        Vec fw = ForwardOf(j.spineHigh), up = UpOf(j.spineHigh);
        Vec a = j.neckBase - fw * (r * 0.36) + up * (r * 0.16);
        Vec e = j.neckBase + fw * (r * 0.4) + up * (r * 0.3);
        double w = r * 0.27;
        layer.Add([a, e, w](cairo_t* cr) { CapsulePath(cr, a, e, w, w * 1.05); }, Cylinder(a, e, w, c, 0.3, 0.4));
        layer.AddLine([a, e, up, w](cairo_t* cr) {
            Vec s = a + up * (w * 0.1), t = e + up * (w * 0.1);
            cairo_move_to(cr, s.x, s.y);
            cairo_line_to(cr, t.x, t.y);
        }, Shade(c, 0.45), 0.6, 0.8);
    } else {
        // In front and back views the wrap lies across the neck, perpendicular to the spine's up
        // direction, 1.1·r long. Its centre is raised 0.2·r in front and lowered 0.05·r from
        // behind.
        Vec ac = Perp(UpOf(j.spineHigh)) * -1.0, up = UpOf(j.spineHigh);
        Vec m = j.neckBase + up * (r * (j.view == View::Back ? -0.05 : 0.2));
        Vec a = m - ac * (r * 0.55), e = m + ac * (r * 0.55);
        double w = r * 0.36;
        layer.Add([a, e, w](cairo_t* cr) { CapsulePath(cr, a, e, w, w); }, Cylinder(a, e, w, c, 0.3, 0.4));
    }
}

std::vector<Vec> TrailPoints(Vec anchor, Vec startDir, double length, int segments, Vec wind, double phase,
                             double ripple) {
    // The anchor is the first point, so the result has segments + 1 points; segments must be
    // positive, since it divides length.
    std::vector<Vec> pts{anchor};
    double windLen = std::min(Length(wind), 1.5);
    // The resting direction is gravity weighted by 1 − 0.85·min(|wind|, 1), never below 0.05, plus
    // the wind. No wind gives straight down; wind (-1, 0) gives (-1, 0.15) normalised, which is
    // nearly horizontal.
    Vec rest = Normalised(Vec{0, 1} * std::max(0.05, 1.0 - std::min(windLen, 1.0) * 0.85) + wind);
    Vec p = anchor;
    // Each step has unit direction times seg, so the polyline's total length equals length.
    double seg = length / segments;
    for (int i = 1; i <= segments; ++i) {
        double t = static_cast<double>(i) / segments;
        // The strip leaves along startDir and fully takes the resting direction from t ≈ 0.56
        // (1/1.8) on.
        Vec d = Normalised(Lerp(Normalised(startDir), rest, std::min(1.0, t * 1.8)));
        // The ripple angle, in degrees, grows with t, so the anchor end barely moves while the tip
        // swings up to ±ripple; phase shifts the wave between frames.
        double a = Rad(std::sin(phase + i * 1.1) * ripple * t);
        // Rotates d by the ripple angle a.
        d = {d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
        p = p + d * seg;
        pts.push_back(p);
    }
    return pts;
}

namespace {

// Gives each point a width that varies linearly from w0 to w1, shaped by a bell when pointed. The
// points need at least two entries, because size − 1 divides.
void AddTrail(Layer& layer, const std::vector<Vec>& pts, double w0, double w1, Rgb c, bool pointed) {
    std::vector<double> w;
    for (size_t i = 0; i < pts.size(); ++i) {
        double t = static_cast<double>(i) / (pts.size() - 1);
        // The bell (1 − t)(0.6 + 1.6t) is 0.6 at the root, 0.7 at t 0.5 and 0 at the tip; it is
        // capped at 1.15 and floored at 0.15, so a pointed tip ends at 15% of w1 rather than zero.
        double bell = pointed ? (1 - t) * (0.6 + 1.6 * t) : 1.0;
        w.push_back((w0 + (w1 - w0) * t) * std::max(0.15, pointed ? std::min(1.15, bell) : 1.0));
    }
    // The shading runs from the first point to the last, not along the strip's curve.
    Vec a = pts.front(), e = pts.back();
    layer.Add([pts, w](cairo_t* cr) { RibbonPath(cr, pts, w); }, Cylinder(a, e, w0 * 1.5, c, 0.3, 0.35));
}

}  // namespace

// Each strand is drawn only in the pass whose front flag matches its place, so the caller gets the
// behind and in-front strands from separate calls.
void AddTails(Layer& layer, const FigureCtx& f, bool front) {
    const Joints& j = f.j;
    const Look& l = f.look;
    double r = l.body.headR;
    Vec wind = f.ex.wind;
    bool side = j.view == View::Side;
    Vec fw = ForwardOf(j.spineHigh), up = UpOf(j.spineHigh);
    HeadFrame h = FrameOf(f);

    // scarf tails stream from the back of the neck (behind, in every view but the back)
    bool scarfInFront = j.view == View::Back;
    // The scarf hangs in the front pass only in back views, where the back of the neck faces the
    // viewer.
    if (l.scarf && front == scarfInFront) {
        Vec anchor = side ? j.neckBase - fw * (r * 0.5) + up * (r * 0.25) : j.neckBase + up * (r * 0.1);
        Vec start = side ? Normalised(fw * -1.0 + Vec{0, 0.6}) : Vec{0.15, 1};
        double len = l.scarfLength;
        Rgb c = side ? l.scarfColour : Shade(l.scarfColour, 0.1);
        auto t1 = TrailPoints(anchor, start, len, 8, wind, f.ex.phase, 26);
        // The second strand is 72% as long, starts 0.8 px lower, feels 85% of the wind and ripples
        // out of phase; it is added before the main strand, one shade darker.
        auto t2 = TrailPoints(anchor + Vec{0, 0.8}, start, len * 0.72, 6, wind * 0.85, f.ex.phase + 1.7, 30);
        AddTrail(layer, t2, r * 0.24, r * 0.18, Shade(c, 0.2), false);
        AddTrail(layer, t1, r * 0.27, r * 0.21, c, false);
    }
    // Any headgear suppresses hair tails, but the scarf above is drawn regardless.
    if (l.headgear != Headgear::None) return;

    switch (l.hairStyle) {
    case HairStyle::LongTied: {
        // A tied tail is in the front pass only in back views, hanging from the nape at (0, 0.8).
        bool tailInFront = j.view == View::Back;
        if (front != tailInFront) break;
        // In side view the tail starts behind the ear and aims down and back.
        Vec anchor = side ? h.P(-0.72, 0.72) : h.P(0, 0.8);
        Vec start = side ? Normalised(h.P(-1.2, 1.8) - h.P(-0.72, 0.72)) : Vec{0, 1};
        auto t = TrailPoints(anchor, start, r * l.tailLength, 9, wind * 0.8, f.ex.phase + 0.6, 14);
        AddTrail(layer, t, r * 0.42, r * 0.5, l.hair, true);
        // The ribbon sits 60% of the way along the tail's first segment.
        Vec tie = Lerp(t[0], t[1], 0.6);
        Rgb ribbon = l.accent;
        layer.Add([tie, r](cairo_t* cr) { EllipsePath(cr, tie, r * 0.32, r * 0.22); }, Solid(ribbon));
        break;
    }
    case HairStyle::TwinTails: {
        // side view: the far tail behind the body, the near one in front;
        // front and back views: both tails behind the body
        auto tail = [&](Vec anchor, Vec start, double ph, Rgb c) {
            // Twin tails are drawn pointed, widening from 0.36·r to 0.48·r before the bell narrows
            // them, with a round ribbon at the root.
            auto t = TrailPoints(anchor, start, r * l.tailLength, 8, wind * 0.8, ph, 16);
            AddTrail(layer, t, r * 0.36, r * 0.48, c, true);
            Vec tie = t[0];
            Rgb ribbon = l.accent;
            layer.Add([tie, r](cairo_t* cr) { EllipsePath(cr, tie, r * 0.22, r * 0.22); }, Solid(ribbon));
        };
        // In side view the near tail goes in the front pass and the far tail in the back pass,
        // darker and anchored further back.
        if (side) {
            if (front)
                tail(h.P(-0.3, -0.62), Normalised(h.P(-0.9, 0.3) - h.P(-0.3, -0.62)), f.ex.phase + 0.4, l.hair);
            else
                tail(h.P(-0.55, -0.7), Normalised(h.P(-1.1, 0.1) - h.P(-0.55, -0.7)), f.ex.phase + 1.3,
                     Shade(l.hair, 0.28));
        } else if (!front) {
            // From the front or behind, the two tails mirror each other at x ±0.95 and lean
            // outward, differing only in phase.
            tail(h.P(-0.95, -0.45), Vec{-0.5, 1}, f.ex.phase, l.hair);
            tail(h.P(0.95, -0.45), Vec{0.5, 1}, f.ex.phase + 1.0, l.hair);
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace art::chars

namespace art::chars {

// Draws goggles in the same head frame as the face, so they follow the head's tilt and the
// mirroring of lookBack.
void AddGoggles(Layer& layer, const FigureCtx& f) {
    HeadFrame h = FrameOf(f);
    double r = h.r;
    Rgb strap = Hex(0x22262c), body = Hex(0x303741), lens = Hex(0x7dff8a);
    auto band = [&](std::vector<Vec> pts, double w) {
        std::vector<double> ws(pts.size(), w);
        layer.Add([pts, ws](cairo_t* cr) { RibbonPath(cr, pts, ws); }, Solid(strap));
    };
    // In side view, a strap circles the head and another crosses over the crown; a housing, a tube
    // reaching to x 1.38 and a lens at its tip sit in front of the eye.
    if (f.j.view == View::Side) {
        band(h.Pts({{0.4, -0.12}, {-0.3, -0.32}, {-1.08, -0.28}}), r * 0.13);
        band(h.Pts({{-0.25, -0.3}, {-0.15, -0.85}, {0.1, -1.16}}), r * 0.1);
        std::vector<Vec> box = h.Pts({{0.32, -0.3}, {0.98, -0.3}, {1.02, 0.3}, {0.36, 0.34}});
        layer.Add([box](cairo_t* cr) { SmoothClosedPath(cr, box); }, Blob(h.P(0.6, -0.1), r * 0.5, body));
        Vec t0 = h.P(0.85, 0.02), t1 = h.P(1.38, 0.0);
        layer.Add([t0, t1, r](cairo_t* cr) { CapsulePath(cr, t0, t1, r * 0.22, r * 0.2); }, Cylinder(t0, t1, r * 0.22, body));
        Vec g = h.P(1.42, 0.0);
        // The lens width is r·0.08 + 0.5, so it stays visible on small heads.
        layer.Add([g, r, h](cairo_t* cr) { EllipsePath(cr, g, r * 0.08 + 0.5, r * 0.19, h.ang); }, Solid(lens), false);
        Vec glow = h.P(1.1, -0.18);
        layer.AddLine([glow, r](cairo_t* cr) {
            cairo_move_to(cr, glow.x - r * 0.15, glow.y);
            cairo_line_to(cr, glow.x + r * 0.15, glow.y);
        }, Hex(0x9aa8b8), std::max(0.5, r * 0.06), 0.8);
    } else if (f.j.view == View::Back) {
        // From behind, only the strap, a square box and a small lit dot show.
        band(h.Pts({{-1.08, -0.2}, {0.0, -0.3}, {1.08, -0.2}}), r * 0.13);
        std::vector<Vec> box = h.Pts({{-0.3, -0.55}, {0.3, -0.55}, {0.3, 0.0}, {-0.3, 0.0}});
        layer.Add([box](cairo_t* cr) { PolygonPath(cr, box); }, Blob(h.P(0, -0.3), r * 0.4, body));
        Vec led = h.P(0.15, -0.4);
        layer.Add([led, r](cairo_t* cr) { EllipsePath(cr, led, r * 0.07 + 0.3, r * 0.07 + 0.3); }, Solid(lens), false);
    } else {
        // In front view, short strap stubs at the temples frame two round lenses.
        band(h.Pts({{-1.08, -0.05}, {-0.6, -0.05}}), r * 0.13);
        band(h.Pts({{0.6, -0.05}, {1.08, -0.05}}), r * 0.13);
        // Lens centres match the eyes' x ±0.38 from AddHeadFrontal, at y 0.1 against the eyes'
        // 0.12.
        for (double sx : {-0.38, 0.38}) {
            Vec c = h.P(sx, 0.1);
            layer.Add([c, r](cairo_t* cr) { EllipsePath(cr, c, r * 0.32, r * 0.32); }, Blob(c, r * 0.35, body));
            layer.Add([c, r](cairo_t* cr) { EllipsePath(cr, c, r * 0.17, r * 0.17); }, Solid(lens), false);
        }
    }
}

}  // namespace art::chars
