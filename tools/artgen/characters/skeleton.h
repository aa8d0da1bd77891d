// The posable figure: a skeleton of hips, spine, chest, neck, head, arms and
// legs, posed by joint angles and solved into joint positions.
//
// Side view (the usual): every figure faces right. Limb angles are measured
// from straight down, +90 pointing forward (right), 180 straight up; an
// elbow's bend turns the forearm forward, a knee's bend turns the shin back.
// The spine leans forward by lean degrees from upright; chest, neck and head
// bend further on top of it. "Near" limbs are on the viewer's side.
//
// Front and back views (ladders, consoles, wall wedges): limb angles are in
// the picture plane, positive outward from the body; "near" is the limb on
// the right of the picture, "far" the one on the left.
#pragma once

#include "tools/artgen/characters/paint.h"

namespace art::chars {

enum class View { Side, Back, Front };

// Body measurements in pixels (at game scale).
struct Proportions {
    double headR;        // head radius
    double neck;         // neck length
    double abdomen;      // hip joint to waist
    double chest;        // waist to neck base
    double shoulderDrop; // shoulder joint below the neck base
    double shoulderHalf; // half the shoulder width (front and back views)
    double hipHalf;      // half the hip width (front and back views)
    double upperArm, foreArm, hand;
    double thigh, shin, ankle, foot;
    // half-widths of the limbs at their two ends
    double upperArmW0, upperArmW1, foreArmW0, foreArmW1;
    double thighW0, thighW1, shinW0, shinW1;
    // half-widths of the trunk: hips, waist, chest, shoulders
    double hipW, waistW, chestW, shoulderW;
};

struct Pose {
    double x, y;                 // hip joint in the cell
    double lean, chest, neck, head;
    double armN[3], armF[3];     // shoulder, elbow, wrist
    double legN[3], legF[3];     // hip, knee, ankle
};

// Blends two poses (t = 0 gives a).
Pose Blend(const Pose& a, const Pose& b, double t);

// The pose with near and far limbs exchanged (the other half of a cycle).
Pose SwapSides(const Pose& p);

// Samples keyframes spread evenly over t in [0, 1); cyclic wraps the last key
// back to the first, otherwise t = 1 ends on the last key.
Pose SampleKeys(const Pose* keys, int count, double t, bool cyclic);

struct Limb {
    Vec root, mid, end, tip;     // shoulder/hip, elbow/knee, wrist/ankle, hand tip / toe
    Vec heel;                    // legs: back of the foot; arms: unused
    double a0, a1, a2;           // absolute angles of the three segments
};

struct Joints {
    View view;
    Vec hip, waist, neckBase, shoulder, neckTop, headC;
    double spineLow, spineHigh, headAngle;   // lean of abdomen, chest and head
    Limb armN, armF, legN, legF;
};

Joints Solve(const Pose& pose, const Proportions& body, View view = View::Side);

// Moves every joint.
void Shift(Joints& j, Vec d);

// The lowest point of the figure's feet and knees (and hands when asked).
double LowestPoint(const Joints& j, const Proportions& body, bool withHands);

// Shifts the figure so its lowest point rests on the ground line.
void StandOn(Joints& j, const Proportions& body, double groundY, bool withHands = false);

}  // namespace art::chars
