// The pieces a figure is drawn from, shared by the files that draw them.
#pragma once

#include "tools/artgen/characters/look.h"

#include <vector>

namespace art::chars {

struct FigureCtx {
    const Joints& j;
    const Look& look;
    const Extras& ex;
};

// Forward and up directions of a spine lean.
inline Vec ForwardOf(double lean) { return {std::cos(Rad(lean)), std::sin(Rad(lean))}; }
inline Vec UpOf(double lean) { return {std::sin(Rad(lean)), -std::cos(Rad(lean))}; }

// Trunk, side view and front/back view.
void AddTorso(Layer& layer, const FigureCtx& f);
void AddTorsoFrontal(Layer& layer, const FigureCtx& f);

// Limbs; far limbs are drawn darker.
void AddArm(Layer& layer, const FigureCtx& f, const Limb& arm, bool far);
void AddLeg(Layer& layer, const FigureCtx& f, const Limb& leg, bool far);

// Clothes over the legs (hakama, skirt), by side view.
void AddLowerGarment(Layer& layer, const FigureCtx& f, bool farPart);

// Neck, head, face, hair cap and headgear.
void AddHead(Layer& layer, const FigureCtx& f);

// Scarf tails and long hair that stream behind (back) or hang in front.
void AddTails(Layer& layer, const FigureCtx& f, bool front);

// The scarf's wrap around the neck.
void AddScarfWrap(Layer& layer, const FigureCtx& f);

// The weapon in the hands.
void AddWeapon(Layer& layer, const FigureCtx& f);

// Muzzle flash at the muzzle.
void DrawMuzzleFlash(cairo_t* cr, Vec muzzle, Vec axis, double size);

// Points of a loose strip (scarf, hair) hanging from anchor: it leaves along
// startDir and bends toward the wind and gravity, rippling by phase.
std::vector<Vec> TrailPoints(Vec anchor, Vec startDir, double length, int segments, Vec wind, double phase,
                             double ripple);

}  // namespace art::chars

namespace art::chars {

// Night-vision goggles on the head (for the goggles overlay sheets).
void AddGoggles(Layer& layer, const FigureCtx& f);

}  // namespace art::chars
