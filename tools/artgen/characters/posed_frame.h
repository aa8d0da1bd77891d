// One posed frame of a sheet, solved into its cell, and the helpers that
// pose frames: standing on a floor, placed freely, reaching a limb.
#pragma once

#include "tools/artgen/characters/figure.h"

namespace art::chars {

// Where the soles touch in an ordinary 120 x 108 cell.
constexpr double kGround = 92;

enum class Prop { None, Box };

// One frame's figure, solved into the cell's coordinates (0..120, 0..108).
struct PosedFrame {
    Joints j{};
    Extras ex;
    Prop prop = Prop::None;
    Vec propAt{0, 0};          // bottom centre of the box
    bool figureHidden = false; // fully inside the box: no figure, no goggles
    bool sparks = false;       // boots scraping down a wall
    double showBelow = -1;     // when set, only the figure below this line shows (feet under the box)
    bool cigarette = false;    // a lit cigarette from cigFrom to cigTo (the glowing end)
    Vec cigFrom{0, 0}, cigTo{0, 0};
    bool lighter = false;      // a lighter's flame at cigTo
};

PosedFrame Grounded(const Pose& p, const Proportions& b, double ground = kGround, View view = View::Side,
                   bool withHands = false);
PosedFrame Placed(const Pose& p, const Proportions& b, View view = View::Side);
// Moves a limb of the frame's pose onto target and solves again.
void ReachTo(PosedFrame& s, Pose& p, const Proportions& b, LimbId limb, Vec target, bool flip = false);

// The point of the mouth on a solved side-view head.
Vec MouthPoint(const Joints& j, const Proportions& b);

}  // namespace art::chars
