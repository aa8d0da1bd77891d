// Weapons held by figures: the heroine's compact gun and the soldiers'
// rifles, drawn along the axis from grip (or butt) to muzzle.
#include "tools/artgen/characters/figure_parts.h"

namespace art::chars {
namespace {

// A point along the weapon: t of the length from grip to muzzle, d pixels to
// the underside.
struct Axis {
    // o is the grip and ax the unit vector toward the muzzle. down is the unit perpendicular on
    // the underside, and len is the grip-to-muzzle distance. P(t, d) steps t × len along ax and d
    // pixels along down.
    Vec o, ax, down;
    double len;
    Vec P(double t, double d) const { return o + ax * (t * len) + down * d; }
};

Axis AxisOf(Vec grip, Vec muzzle) {
    Axis a;
    a.o = grip;
    Vec d = muzzle - grip;
    a.len = Length(d);
    a.ax = Normalised(d);
    a.down = Perp(a.ax);
    // Perp gives one of the two perpendiculars; when it points up the screen it is flipped, so
    // positive d lies below the axis. For a vertical weapon the perpendicular is near-horizontal
    // and is kept as given.
    if (a.down.y < -0.01) a.down = a.down * -1.0;
    return a;
}

// Fills the polygon with a Blob centred on its bounding box, with radius half the box diagonal but
// at least 2; a 4 × 3 box gives 2.5. pts needs at least one point, since pts[0] seeds the box.
void Poly(Layer& layer, std::vector<Vec> pts, Rgb c, bool outlined = true) {
    Vec lo = pts[0], hi = pts[0];
    for (Vec p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Vec m = Lerp(lo, hi, 0.5);
    double r = std::max(2.0, Length(hi - lo) * 0.5);
    layer.Add([pts](cairo_t* cr) { PolygonPath(cr, pts); }, Blob(m, r, c, 0.35, 0.35), outlined);
}

const Rgb kMetal = Hex(0x262b33);
const Rgb kPolymer = Hex(0x30342c);

void AddHeroineGun(Layer& layer, Vec hand, Vec muzzle) {
    // the gun reaches from just behind the hand to the muzzle
    Axis a = AxisOf(hand, muzzle);
    double L = a.len;
    // Unlike Axis::P, this P takes x in pixels rather than as a fraction, so the rear and grip
    // keep their size however far the muzzle is. The body runs from 3.5 pixels behind the hand to
    // L.
    auto P = [&](double x, double d) { return a.o + a.ax * x + a.down * d; };
    Poly(layer, {P(-3.5, -1.8), P(L - 2.5, -1.8), P(L - 2.5, -0.8), P(L, -0.8), P(L, 0.6), P(L - 3.0, 0.8),
                 P(L - 4.0, 1.6), P(1.2, 1.6), P(-3.5, 1.2)},
         kMetal);
    Poly(layer, {P(-2.6, 0.8), P(1.2, 0.8), P(0.2, 4.6), P(-3.2, 4.2)}, Hex(0x1c2026));
    Vec l0 = P(-2.5, -1.3), l1 = P(L - 3.0, -1.3);
    layer.AddLine([l0, l1](cairo_t* cr) {
        cairo_move_to(cr, l0.x, l0.y);
        cairo_line_to(cr, l1.x, l1.y);
    }, Hex(0x6f7f92), 0.7, 0.9);
    Vec led = P(L * 0.45, -0.2);
    layer.Add([led](cairo_t* cr) { EllipsePath(cr, led, 0.8, 0.8); }, Solid(pal::kCyan), false);
}

void AddLongGun(Layer& layer, Held kind, Vec butt, Vec muzzle) {
    Axis a = AxisOf(butt, muzzle);
    // t is a fraction, from 0 at the butt to 1 at the muzzle, while d stays in pixels, so each
    // part list stretches with the weapon's length but keeps its thickness. Negative d places
    // parts above the axis, such as the sniper's scope.
    auto P = [&](double t, double d) { return a.P(t, d); };
    switch (kind) {
    case Held::Rifle:
        Poly(layer, {P(0, -1.4), P(0.22, -1.2), P(0.22, 1.6), P(0, 2.6)}, kPolymer);
        Poly(layer, {P(0.2, -1.6), P(0.62, -1.6), P(0.62, 1.5), P(0.2, 1.5)}, kMetal);
        Poly(layer, {P(0.48, 1.2), P(0.58, 1.2), P(0.62, 5.8), P(0.52, 6.0)}, Hex(0x1e2228));
        Poly(layer, {P(0.33, 1.2), P(0.4, 1.2), P(0.36, 4.4), P(0.29, 4.2)}, kPolymer);
        Poly(layer, {P(0.6, -1.2), P(0.86, -1.2), P(0.86, 1.2), P(0.6, 1.4)}, kPolymer);
        Poly(layer, {P(0.84, -0.5), P(1.0, -0.5), P(1.0, 0.5), P(0.84, 0.5)}, kMetal);
        Poly(layer, {P(0.32, -1.5), P(0.44, -1.5), P(0.44, -2.6), P(0.32, -2.6)}, kMetal);
        break;
    case Held::Shotgun:
        Poly(layer, {P(0, -1.6), P(0.24, -1.2), P(0.24, 1.6), P(0, 3.0)}, Hex(0x3a2e24));
        Poly(layer, {P(0.22, -1.8), P(0.5, -1.8), P(0.5, 1.8), P(0.22, 1.8)}, kMetal);
        Poly(layer, {P(0.32, 1.5), P(0.4, 1.5), P(0.36, 4.6), P(0.28, 4.3)}, kPolymer);
        Poly(layer, {P(0.5, -1.5), P(1.0, -1.5), P(1.0, 0.1), P(0.5, 0.1)}, kMetal);
        Poly(layer, {P(0.52, 0.2), P(0.96, 0.2), P(0.96, 1.5), P(0.52, 1.5)}, Shade(kMetal, 0.2));
        Poly(layer, {P(0.6, -0.2), P(0.78, -0.2), P(0.78, 2.3), P(0.6, 2.3)}, Hex(0x3a2e24));
        break;
    case Held::Smg:
        Poly(layer, {P(0, -0.6), P(0.06, -0.6), P(0.3, -0.3), P(0.3, 0.5), P(0.06, 0.4), P(0, 1.6)}, kMetal);
        Poly(layer, {P(0.28, -1.6), P(0.8, -1.6), P(0.8, 1.4), P(0.28, 1.4)}, kMetal);
        Poly(layer, {P(0.55, 1.2), P(0.66, 1.2), P(0.66, 7.2), P(0.55, 7.2)}, Hex(0x1e2228));
        Poly(layer, {P(0.36, 1.2), P(0.46, 1.2), P(0.42, 4.4), P(0.32, 4.2)}, kPolymer);
        Poly(layer, {P(0.78, -0.6), P(1.0, -0.6), P(1.0, 0.6), P(0.78, 0.6)}, kMetal);
        break;
    case Held::MachineGun:
        Poly(layer, {P(0, -1.8), P(0.2, -1.4), P(0.2, 1.8), P(0, 3.2)}, kPolymer);
        Poly(layer, {P(0.18, -2.2), P(0.6, -2.2), P(0.6, 2.2), P(0.18, 2.2)}, kMetal);
        Poly(layer, {P(0.3, 2.0), P(0.5, 2.0), P(0.5, 7.0), P(0.3, 7.0)}, Hex(0x3d4232));
        Poly(layer, {P(0.28, -2.2), P(0.46, -2.2), P(0.44, -3.6), P(0.3, -3.6)}, kMetal);
        Poly(layer, {P(0.6, -1.4), P(0.8, -1.4), P(0.8, 1.4), P(0.6, 1.4)}, kPolymer);
        Poly(layer, {P(0.78, -0.8), P(1.0, -0.8), P(1.0, 0.8), P(0.78, 0.8)}, kMetal);
        Poly(layer, {P(0.8, 0.6), P(0.84, 0.6), P(0.7, 4.5), P(0.66, 4.4)}, kMetal);
        break;
    case Held::SniperRifle:
        Poly(layer, {P(0, -1.5), P(0.2, -1.0), P(0.2, 1.4), P(0, 2.8)}, kPolymer);
        Poly(layer, {P(0.18, -1.3), P(0.5, -1.3), P(0.5, 1.3), P(0.18, 1.3)}, kMetal);
        Poly(layer, {P(0.28, 1.1), P(0.35, 1.1), P(0.31, 4.0), P(0.24, 3.8)}, kPolymer);
        Poly(layer, {P(0.5, -0.6), P(1.0, -0.45), P(1.0, 0.45), P(0.5, 0.6)}, kMetal);
        Poly(layer, {P(0.24, -1.4), P(0.5, -1.4), P(0.52, -3.2), P(0.22, -3.2)}, Hex(0x1a1d22));
        {
            Vec lens = P(0.52, -2.3);
            layer.Add([lens](cairo_t* cr) { EllipsePath(cr, lens, 0.6, 0.9); }, Solid(Hex(0x6ad0ff)), false);
        }
        break;
    default:
        break;
    }
}

}  // namespace

// None draws nothing and Gun draws the short gun at the hand; every other kind draws a long weapon
// from ex.grip, used as the butt, to ex.muzzle.
void AddWeapon(Layer& layer, const FigureCtx& f) {
    const Extras& ex = f.ex;
    if (ex.held == Held::None) return;
    if (ex.held == Held::Gun) {
        const Limb& arm = ex.gunInFarHand ? f.j.armF : f.j.armN;
        // The gun is held 60% of the way from the arm's end joint to its tip.
        Vec hand = Lerp(arm.end, arm.tip, 0.6);
        Vec muzzle = ex.muzzle;
        // When the muzzle and the grip both lie within 0.5 of the origin, the muzzle is placed 9
        // pixels from the hand along LimbDir(arm.a2 + 90).
        if (Length(muzzle - ex.grip) < 0.5 && Length(ex.muzzle) < 0.5) muzzle = hand + LimbDir(arm.a2 + 90) * 9.0;
        AddHeroineGun(layer, hand, muzzle);
        return;
    }
    AddLongGun(layer, ex.held, ex.grip, ex.muzzle);
}

void DrawMuzzleFlash(cairo_t* cr, Vec m, Vec axis, double size) {
    Vec ax = Normalised(axis), n = Perp(ax);
    cairo_save(cr);
    std::vector<Vec> star = {m + ax * (size * 1.6), m + ax * (size * 0.4) + n * (size * 0.45),
                             m + ax * (size * 0.7) + n * (size * 0.9), m + n * (size * 0.35),
                             m - ax * (size * 0.25), m - n * (size * 0.35),
                             m + ax * (size * 0.7) - n * (size * 0.9), m + ax * (size * 0.4) - n * (size * 0.45)};
    PolygonPath(cr, star);
    SetColour(cr, pal::kLamp, 0.95);
    cairo_fill(cr);
    // atan2 turns the axis into degrees so each ellipse's long radius lies along the firing
    // direction.
    EllipsePath(cr, m + ax * (size * 0.35), size * 0.55, size * 0.38, std::atan2(ax.y, ax.x) * 180 / kPi);
    SetColour(cr, pal::kLampHi);
    cairo_fill(cr);
    EllipsePath(cr, m + ax * (size * 0.3), size * 0.28, size * 0.2, std::atan2(ax.y, ax.x) * 180 / kPi);
    SetColour(cr, Hex(0xfffbe8));
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace art::chars
