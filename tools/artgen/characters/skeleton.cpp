/*
 * Turns a Pose of joint angles into solved joint positions for a given set of Proportions, and
 * supplies helpers to blend, mirror and sample keyframed poses and to drop a solved figure onto a
 * ground line. Solve builds outward from the hip: up the two spine segments to the neck and head,
 * then hangs each limb from the shoulder or hip through a side-view or front-view builder.
 * SampleKeys works through Blend. StandOn measures with LowestPoint and then moves everything with
 * Shift, so it must run on joints that are already solved.
 */
#include "tools/artgen/characters/skeleton.h"

#include <algorithm>

namespace art::chars {
namespace {

// Unit vector of a spine lean: 0 is straight up, positive leans forward.
Vec UpDir(double lean) { return {std::sin(Rad(lean)), -std::cos(Rad(lean))}; }

// Linear mix: t = 0 gives a and t = 1 gives b; values of t outside that range extrapolate.
double Mixd(double a, double b, double t) { return a + (b - a) * t; }

// The pose angles are relative, and each segment adds to the one before it, so elbow and wrist
// bends turn forward. For example, a = {30, 60, 0} gives absolute angles 30, 90 and 90, so the
// forearm and hand point straight forward. Arms have no heel, so it just repeats the wrist.
Limb SideArm(Vec shoulder, const double* a, const Proportions& b) {
    Limb l{};
    l.root = shoulder;
    l.a0 = a[0];
    l.a1 = a[0] + a[1];
    l.a2 = l.a1 + a[2];
    l.mid = l.root + LimbDir(l.a0) * b.upperArm;
    l.end = l.mid + LimbDir(l.a1) * b.foreArm;
    l.tip = l.end + LimbDir(l.a2) * b.hand;
    l.heel = l.end;
    return l;
}

// The knee bend is subtracted, so the shin swings back. The foot is set 90 degrees past the shin
// plus the ankle angle, so a straight shin gets a level foot pointing forward. The sole lies one
// ankle length below the shin end; the toe sits 72% of the foot length ahead of it and the heel
// 28% behind.
Limb SideLeg(Vec hip, const double* a, const Proportions& b) {
    Limb l{};
    l.root = hip;
    l.a0 = a[0];
    l.a1 = a[0] - a[1];
    l.a2 = l.a1 + 90 + a[2];
    l.mid = l.root + LimbDir(l.a0) * b.thigh;
    l.end = l.mid + LimbDir(l.a1) * b.shin;
    Vec sole = l.end + LimbDir(l.a1) * b.ankle;
    Vec f = LimbDir(l.a2);
    l.tip = sole + f * (b.foot * 0.72);
    l.heel = sole - f * (b.foot * 0.28);
    return l;
}

// side = +1 for the limb on the right of the picture, -1 for the left one.
Limb FrontArm(Vec shoulder, const double* a, const Proportions& b, double side) {
    Limb l{};
    l.root = shoulder;
    // Multiplying every absolute angle by side mirrors the left-hand limb, so a positive angle
    // points away from the body on both sides.
    l.a0 = side * a[0];
    l.a1 = side * (a[0] + a[1]);
    l.a2 = side * (a[0] + a[1] + a[2]);
    l.mid = l.root + LimbDir(l.a0) * b.upperArm;
    l.end = l.mid + LimbDir(l.a1) * b.foreArm;
    l.tip = l.end + LimbDir(l.a2) * b.hand;
    l.heel = l.end;
    return l;
}

// In the front view the foot is not laid sideways: the toe continues along the shin for ankle + 1
// pixels, and heel equals tip so LowestPoint sees a single point.
Limb FrontLeg(Vec hip, const double* a, const Proportions& b, double side) {
    Limb l{};
    l.root = hip;
    l.a0 = side * a[0];
    l.a1 = side * (a[0] + a[1]);
    l.a2 = side * (a[0] + a[1] + a[2]);
    l.mid = l.root + LimbDir(l.a0) * b.thigh;
    l.end = l.mid + LimbDir(l.a1) * b.shin;
    l.tip = l.end + LimbDir(l.a1) * (b.ankle + 1.0);
    l.heel = l.tip;
    return l;
}

// Only positions move; angles stay valid under a translation.
void ShiftLimb(Limb& l, Vec d) {
    l.root = l.root + d;
    l.mid = l.mid + d;
    l.end = l.end + d;
    l.tip = l.tip + d;
    l.heel = l.heel + d;
}

}  // namespace

// Every field is mixed on its own, with no wrap-around on angles, so blending 170 with -170 passes
// through 0 rather than 180.
Pose Blend(const Pose& a, const Pose& b, double t) {
    Pose p;
    p.x = Mixd(a.x, b.x, t);
    p.y = Mixd(a.y, b.y, t);
    p.lean = Mixd(a.lean, b.lean, t);
    p.chest = Mixd(a.chest, b.chest, t);
    p.neck = Mixd(a.neck, b.neck, t);
    p.head = Mixd(a.head, b.head, t);
    for (int i = 0; i < 3; ++i) {
        p.armN[i] = Mixd(a.armN[i], b.armN[i], t);
        p.armF[i] = Mixd(a.armF[i], b.armF[i], t);
        p.legN[i] = Mixd(a.legN[i], b.legN[i], t);
        p.legF[i] = Mixd(a.legF[i], b.legF[i], t);
    }
    return p;
}

// Spine, head and hip position are kept; only the near and far angle arrays trade places.
Pose SwapSides(const Pose& p) {
    Pose s = p;
    for (int i = 0; i < 3; ++i) {
        s.armN[i] = p.armF[i];
        s.armF[i] = p.armN[i];
        s.legN[i] = p.legF[i];
        s.legF[i] = p.legN[i];
    }
    return s;
}

// Cyclic sampling has count intervals because the last key blends back into the first; otherwise
// there are count - 1. Clamping t just below 1 keeps f under count when cyclic, and clamping i
// makes a non-cyclic t = 1 give i = count - 2 with u = 1, which is the last key. For example, with
// 8 cyclic keys, t = 3/8 gives f = 3 and u = 0, which is exactly keys[3].
Pose SampleKeys(const Pose* keys, int count, double t, bool cyclic) {
    if (count == 1) return keys[0];
    double span = cyclic ? count : count - 1;
    double f = std::clamp(t, 0.0, cyclic ? 0.999999 : 1.0) * span;
    int i = std::min(static_cast<int>(f), cyclic ? count - 1 : count - 2);
    double u = f - i;
    // ease in and out between keys
    u = u * u * (3 - 2 * u);
    return Blend(keys[i], keys[(i + 1) % count], u);
}

Joints Solve(const Pose& p, const Proportions& b, View view) {
    Joints j{};
    j.view = view;
    j.hip = {p.x, p.y};
    j.spineLow = p.lean;
    j.spineHigh = p.lean + p.chest;
    j.waist = j.hip + UpDir(j.spineLow) * b.abdomen;
    j.neckBase = j.waist + UpDir(j.spineHigh) * b.chest;
    j.shoulder = j.neckBase - UpDir(j.spineHigh) * b.shoulderDrop;
    double neckLean = j.spineHigh + p.neck;
    j.neckTop = j.neckBase + UpDir(neckLean) * b.neck;
    j.headAngle = neckLean + p.head;
    j.headC = j.neckTop + UpDir(j.headAngle) * (b.headR * 0.8);
    if (view == View::Side) {
        j.armN = SideArm(j.shoulder, p.armN, b);
        // The far shoulder and hip are nudged slightly back and up, so the two arms and the two
        // legs overlap a little instead of coinciding exactly.
        j.armF = SideArm(j.shoulder + Vec{-1.0, -0.4}, p.armF, b);
        j.legN = SideLeg(j.hip + Vec{0.6, 0}, p.legN, b);
        j.legF = SideLeg(j.hip + Vec{-0.6, -0.3}, p.legF, b);
    } else {
        // Shoulders spread across the upper spine and hips across the lower one, so a bent trunk
        // carries each pair with it.
        Vec across = Perp(UpDir(j.spineHigh));  // points right when upright
        Vec acrossLow = Perp(UpDir(j.spineLow));
        j.armN = FrontArm(j.shoulder + across * b.shoulderHalf, p.armN, b, +1);
        j.armF = FrontArm(j.shoulder - across * b.shoulderHalf, p.armF, b, -1);
        j.legN = FrontLeg(j.hip + acrossLow * b.hipHalf, p.legN, b, +1);
        j.legF = FrontLeg(j.hip - acrossLow * b.hipHalf, p.legF, b, -1);
    }
    return j;
}

void Shift(Joints& j, Vec d) {
    j.hip = j.hip + d;
    j.waist = j.waist + d;
    j.neckBase = j.neckBase + d;
    j.shoulder = j.shoulder + d;
    j.neckTop = j.neckTop + d;
    j.headC = j.headC + d;
    ShiftLimb(j.armN, d);
    ShiftLimb(j.armF, d);
    ShiftLimb(j.legN, d);
    ShiftLimb(j.legF, d);
}

// Image y grows downward, so the largest y is the lowest point, and starting at -1e9 lets any
// point win. Each joint is padded by the drawn thickness around it (toe and heel 0.8, knee shinW0
// + 0.5, hand tip 1, wrist 1.5), so the result is the lower edge of the drawn figure rather than
// of the bones.
double LowestPoint(const Joints& j, const Proportions& b, bool withHands) {
    double low = -1e9;
    for (const Limb* l : {&j.legN, &j.legF}) {
        low = std::max({low, l->tip.y + 0.8, l->heel.y + 0.8, l->mid.y + b.shinW0 + 0.5});
    }
    if (withHands)
        for (const Limb* l : {&j.armN, &j.armF}) low = std::max({low, l->tip.y + 1.0, l->end.y + 1.5});
    return low;
}

// Only y changes. The padded lowest point lands exactly on groundY.
void StandOn(Joints& j, const Proportions& b, double groundY, bool withHands) {
    Shift(j, {0, groundY - LowestPoint(j, b, withHands)});
}

}  // namespace art::chars
