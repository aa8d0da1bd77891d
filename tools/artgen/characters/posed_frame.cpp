/*
 * Solves a pose into a PosedFrame's joints, either standing on a ground line or placed as given.
 * It re-solves a frame after one limb is moved, and finds the mouth on a solved head.
 */
#include "tools/artgen/characters/posed_frame.h"

namespace art::chars {

PosedFrame Grounded(const Pose& p, const Proportions& b, double ground, View view, bool withHands) {
    PosedFrame s;
    s.j = SolveOnGround(p, b, ground, view, withHands);
    return s;
}

PosedFrame Placed(const Pose& p, const Proportions& b, View view) {
    PosedFrame s;
    s.j = Solve(p, b, view);
    return s;
}

void ReachTo(PosedFrame& s, Pose& p, const Proportions& b, LimbId limb, Vec target, bool flip) {
    // The offset between the solved hip and the pose origin is recorded first. Solve ignores it,
    // so Shift restores the frame's earlier placement.
    Vec off = s.j.hip - Vec{p.x, p.y};
    Reach(p, s.j, b, limb, target, flip);
    s.j = Solve(p, b, s.j.view);
    Shift(s.j, off);
}

// The mouth sits at (0.86 r, 0.52 r) from the head centre, rotated by headAngle.
Vec MouthPoint(const Joints& j, const Proportions& b) {
    double a = Rad(j.headAngle), r = b.headR;
    double x = 0.86 * r, y = 0.52 * r;
    return {j.headC.x + x * std::cos(a) - y * std::sin(a), j.headC.y + x * std::sin(a) + y * std::cos(a)};
}

}  // namespace art::chars
