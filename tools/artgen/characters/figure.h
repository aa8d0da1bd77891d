// Drawing a posed figure in its costume, and the helpers that pose arms onto
// weapons and ground figures.
#pragma once

#include "tools/artgen/characters/look.h"

namespace art::chars {

// Draws the figure (side, back or front view as solved).
void DrawFigure(cairo_t* cr, const Joints& j, const Look& look, const Extras& ex);

// Draws only the night-vision goggles where the figure's head is.
void DrawGoggles(cairo_t* cr, const Joints& j, const Look& look, const Extras& ex);

enum class LimbId { ArmN, ArmF, LegN, LegF };

// Sets a limb's two joints so its wrist or ankle reaches target (a two-bone
// reach). Elbows bend down and back, knees forward (outward in front and back
// views) unless flip. The pose must have been solved to j, and target is in
// j's coordinates.
void Reach(Pose& pose, const Joints& j, const Proportions& body, LimbId limb, Vec target, bool flip = false);

// Solves the pose and stands it on the ground line (feet, knees, and hands
// when withHands).
Joints SolveOnGround(const Pose& pose, const Proportions& body, double groundY, View view = View::Side,
                     bool withHands = false);

// Solves the pose and moves it so that the near hand's wrist sits at grip.
Joints SolveHanging(const Pose& pose, const Proportions& body, Vec grip, View view = View::Side);

}  // namespace art::chars
