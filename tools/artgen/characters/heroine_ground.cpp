// The heroine's frames on the ground: standing, running, sneaking,
// crouching, aiming, the wire shot, getting hurt, poses, hiding and the box.
#include "tools/artgen/characters/heroine_frames.h"

namespace art::chars {

namespace {

// Where the gun sits in the near hand.
Vec HandPoint(const Limb& arm) { return Lerp(arm.end, arm.tip, 0.6); }

// The gun in the near hand, pointing along a limb angle.
void HoldGun(PosedFrame& s, double deg, double length = 9.0) {
    s.ex.held = Held::Gun;
    s.ex.muzzle = HandPoint(s.j.armN) + LimbDir(deg) * length;
}

// Both hands on the gun with its muzzle at muzzle: the near hand a gun's
// length behind the muzzle toward the shoulder, the far hand under it.
void AimGun(PosedFrame& s, Pose& p, const Proportions& b, Vec muzzle, double gunLength = 9.0) {
    Vec dir = Normalised(muzzle - s.j.shoulder);
    Vec hand = muzzle - dir * (gunLength + 2.0);
    ReachTo(s, p, b, LimbId::ArmN, hand);
    Vec under = Perp(dir);
    if (under.y < 0) under = under * -1.0;
    ReachTo(s, p, b, LimbId::ArmF, hand + dir * 1.5 + under * 1.2);
    s.ex.held = Held::Gun;
    s.ex.muzzle = muzzle;
}

const Pose kStand = {60, 54, 3, -2, 2, 0, {12, 20, -50}, {-6, 14, 0}, {5, 3, 0}, {-6, 5, 5}};

}  // namespace

PosedFrame IdleFrame(const Proportions& b, int i) {
    Pose p = kStand;
    if (i == 5 || i == 6) p.neck = i == 5 ? -14 : -26;  // looking up at the ceiling
    if (i == 3 || i == 4) p.chest = -4;
    PosedFrame s = Grounded(p, b);
    HoldGun(s, 35);
    static const Eyes kEyes[] = {Eyes::Open, Eyes::Half, Eyes::Closed, Eyes::Half, Eyes::Open, Eyes::Open, Eyes::Open};
    s.ex.eyes = kEyes[i];
    s.ex.lookBack = i == 3 || i == 4;
    s.ex.wind = {-0.25, 0};
    s.ex.phase = 0.3;
    return s;
}

PosedFrame ModuleFrame(const Proportions& b, int) {
    Pose p = {60, 54, 0, 0, 0, 0, {30, 40, 0}, {30, 40, 0}, {4, 2, 0}, {4, 2, 0}};
    PosedFrame s = Grounded(p, b, kGround, View::Back);
    ReachTo(s, p, b, LimbId::ArmN, {73, 27});
    ReachTo(s, p, b, LimbId::ArmF, {48, 31});
    s.ex.wind = {0.1, 0};
    return s;
}

PosedFrame RunFrame(const Proportions& b, int i) {
    // half a stride in four keys; the other half mirrors the legs
    static const Pose kKeys[4] = {
        {60, 54, 14, 0, -10, 0, {-45, 75, -20}, {40, 80, 0}, {38, 12, 5}, {-28, 55, -10}},
        {60, 54, 15, 0, -10, 0, {-30, 85, -25}, {25, 85, 0}, {18, 38, 0}, {-12, 95, -10}},
        {60, 54, 13, 0, -9, 0, {0, 90, -30}, {0, 90, 0}, {-5, 22, -5}, {30, 110, -5}},
        {60, 54, 12, 0, -9, 0, {30, 80, -30}, {-35, 80, 0}, {-38, 45, -25}, {55, 70, 0}},
    };
    Pose keys[8];
    for (int k = 0; k < 4; ++k) {
        keys[k] = kKeys[k];
        keys[k + 4] = SwapSides(kKeys[k]);
        // the gun stays in the near hand
        keys[k + 4].armN[2] = kKeys[k].armN[2];
        keys[k + 4].armF[2] = 0;
    }
    Pose p = SampleKeys(keys, 8, i / 16.0, true);
    static const double kLift[16] = {0, 0, 0, 0.5, 1, 2, 2.5, 1.5, 0, 0, 0, 0.5, 1, 2, 2.5, 1.5};
    // run rows are drawn three pixels lower than the others
    PosedFrame s = Grounded(p, b, kGround - 3 - kLift[i]);
    HoldGun(s, s.j.armN.a2 + 80);
    s.ex.wind = {-1.1, -0.05};
    s.ex.phase = i * 0.8;
    return s;
}

PosedFrame SneakFrame(const Proportions& b, int i) {
    static const Pose kKeys[4] = {
        {60, 54, 32, -6, -22, 0, {40, 60, 0}, {40, 60, 0}, {34, 72, 8}, {-22, 78, -22}},
        {60, 54, 33, -6, -22, 0, {40, 60, 0}, {40, 60, 0}, {18, 88, 0}, {-8, 104, -18}},
        {60, 54, 32, -6, -22, 0, {40, 60, 0}, {40, 60, 0}, {2, 92, -10}, {30, 122, -5}},
        {60, 54, 31, -6, -22, 0, {40, 60, 0}, {40, 60, 0}, {-16, 78, -22}, {42, 100, 6}},
    };
    Pose keys[8];
    for (int k = 0; k < 4; ++k) {
        keys[k] = kKeys[k];
        keys[k + 4] = SwapSides(kKeys[k]);
    }
    Pose p = SampleKeys(keys, 8, i / 16.0, true);
    // sneak cells are drawn 0..4 pixels higher by column: the soles follow
    static const int kRaise[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    PosedFrame s = Grounded(p, b, kGround + kRaise[i % 8]);
    Vec grip = s.j.hip + Vec{12, -15};
    AimGun(s, p, b, grip + LimbDir(60) * 11.0);
    s.ex.wind = {-0.45, 0};
    s.ex.phase = i * 0.5;
    return s;
}

PosedFrame CrouchFrame(const Proportions& b, int) {
    Pose p = {60, 54, 18, -4, -12, 0, {40, 60, 0}, {40, 60, 0}, {78, 82, 0}, {-12, 100, -20}};
    PosedFrame s = Grounded(p, b);
    Vec grip = s.j.hip + Vec{13, -14};
    AimGun(s, p, b, grip + LimbDir(72) * 11.0);
    s.ex.wind = {-0.3, 0};
    return s;
}

PosedFrame CrouchWalkFrame(const Proportions& b, int i) {
    static const Pose kKeys[2] = {
        {80, 60, 32, -6, -20, 0, {40, 60, 0}, {40, 60, 0}, {62, 125, 10}, {-8, 122, -25}},
        {80, 60, 33, -6, -20, 0, {40, 60, 0}, {40, 60, 0}, {38, 135, 0}, {25, 140, -10}},
    };
    Pose keys[4] = {kKeys[0], kKeys[1], SwapSides(kKeys[0]), SwapSides(kKeys[1])};
    Pose p = SampleKeys(keys, 4, i / 8.0, true);
    // drawn 20 pixels further back by the game, so she stands 20 further forward
    PosedFrame s = Grounded(p, b, kGround - (i % 2 ? 0.8 : 0));
    Vec grip = s.j.hip + Vec{13, -12};
    AimGun(s, p, b, grip + LimbDir(70) * 11.0);
    s.ex.wind = {-0.4, 0};
    s.ex.phase = i * 0.7;
    return s;
}

PosedFrame AimFrame(const Proportions& b, int i) {
    // muzzle points of the aim bands (cell coordinates, facing right):
    // level, 22, 37 and 52 degrees down, 22, 37 and 52 degrees up
    static const Vec kMuzzle[7] = {{95, 34}, {94, 51}, {88, 62}, {79, 73}, {90, 22}, {80, 11}, {68, 5}};
    static const double kLean[7] = {4, 10, 18, 26, -2, -6, -10};
    static const double kNeck[7] = {0, 10, 16, 22, -14, -22, -28};
    Pose p = {60, 54, kLean[i], -2, kNeck[i], 0, {80, 10, 0}, {80, 10, 0}, {20, 10, 0}, {-18, 12, 5}};
    if (i == 3) p.legN[1] = 30, p.legF[1] = 35;
    PosedFrame s = Grounded(p, b);
    AimGun(s, p, b, kMuzzle[i]);
    s.ex.wind = {-0.3, 0};
    s.ex.phase = 0.5;
    return s;
}

PosedFrame WireShotFrame(const Proportions& b, int i) {
    // 0..2 raise the gun overhead, 3 steady, 4 fire, 5 recoil, 6 watch it climb
    static const double kArm[7] = {110, 140, 168, 170, 170, 160, 168};
    Pose p = {60, 54, 0, -6, -22, 0, {kArm[i], 8, 0}, {kArm[i] - 20, 30, 0}, {10, 6, 0}, {-10, 8, 5}};
    if (i >= 3 && i <= 5) p.legN[1] = 14, p.legF[1] = 16;
    if (i == 5) p.lean = -5, p.neck = -26;
    PosedFrame s = Grounded(p, b);
    Vec hand = HandPoint(s.j.armN);
    Vec muzzle = {64, 6};
    if (i < 2) muzzle = hand + LimbDir(kArm[i] + 5) * 10.0;
    if (i == 5) muzzle = hand + LimbDir(150) * 10.0;
    s.ex.held = Held::Gun;
    s.ex.muzzle = muzzle;
    ReachTo(s, p, b, LimbId::ArmF, Lerp(hand, muzzle, 0.25) + Vec{-1, 1});
    s.ex.flash = i == 4;
    s.ex.eyes = i == 4 ? Eyes::Squeeze : Eyes::Open;
    s.ex.wind = {-0.25, 0};
    return s;
}

PosedFrame HurtFrame(const Proportions& b, int i) {
    PosedFrame s;
    switch (i) {
    case 0:
    case 1: {
        // the electric shock: stiff and spread
        Pose p = {60, 54, -4, -4, -6, 0, {118, 5, 10}, {-62, 5, 0}, {18, 0, 0}, {-16, 0, 0}};
        s = Grounded(p, b);
        s.ex.hairUp = true;
        s.ex.eyes = Eyes::Wide;
        s.ex.mouth = Mouth::Open;
        s.ex.xray = i == 1;
        s.ex.wind = {0, -0.8};
        break;
    }
    case 2:
    case 3: {
        double k = i == 2 ? 1.0 : 1.7;
        Pose p = {58, 54, -14 * k, -6, -10 * k, 0, {60 + 20 * k, 40, 0}, {-30 - 15 * k, 40, 0}, {25, 15 * k, 0},
                  {-12, 20 * k, 5}};
        s = Grounded(p, b);
        HoldGun(s, s.j.armN.a2 + 90);
        s.ex.eyes = Eyes::Squeeze;
        s.ex.mouth = Mouth::Open;
        s.ex.wind = {0.5, -0.2};
        s.ex.phase = i;
        break;
    }
    case 4: {
        // knees give way
        Pose p = {60, 70, 30, 10, 20, 0, {10, 10, 0}, {-5, 15, 0}, {60, 140, -20}, {5, 100, -60}};
        s = Grounded(p, b);
        s.ex.eyes = Eyes::Closed;
        s.ex.wind = {-0.1, 0};
        break;
    }
    case 5: {
        // falling forward onto her hands
        Pose p = {56, 70, 62, 8, 8, 0, {70, 10, 0}, {55, 15, 0}, {10, 85, -40}, {-20, 70, -50}};
        s = Grounded(p, b, kGround, View::Side, true);
        s.ex.eyes = Eyes::Closed;
        s.ex.wind = {-0.1, 0.2};
        break;
    }
    default: {
        // lying face down
        Pose p = {46, 60, 88, 0, 6, 0, {100, 20, 0}, {80, 30, 0}, {-85, 5, -40}, {-92, 12, -40}};
        s = Placed(p, b);
        Shift(s.j, {0, kGround - 5.0 - s.j.hip.y});
        s.ex.eyes = Eyes::Closed;
        s.ex.wind = {-1, 0.4};
        s.ex.phase = 2.0;
        break;
    }
    }
    return s;
}

PosedFrame PoseFrame(const Proportions& b, int i) {
    PosedFrame s;
    switch (i) {
    case 0: {
        // checking the gun at her chest
        Pose p = {60, 54, 6, -2, 14, 0, {40, 90, 0}, {40, 90, 0}, {6, 3, 0}, {-6, 5, 5}};
        s = Grounded(p, b);
        Vec grip = s.j.shoulder + Vec{8, 9};
        ReachTo(s, p, b, LimbId::ArmN, grip);
        ReachTo(s, p, b, LimbId::ArmF, grip + Vec{3, -1});
        s.ex.held = Held::Gun;
        s.ex.muzzle = grip + Vec{9, -2};
        s.ex.eyes = Eyes::Down;
        break;
    }
    case 1: {
        // the gun raised beside her face
        Pose p = {60, 54, 0, -4, -4, 0, {30, 130, 0}, {-8, 30, 0}, {10, 4, 0}, {-8, 6, 5}};
        s = Grounded(p, b);
        ReachTo(s, p, b, LimbId::ArmN, s.j.shoulder + Vec{7, -10});
        HoldGun(s, 172, 9.5);
        s.ex.mouth = Mouth::Smile;
        break;
    }
    case 2: {
        // landed from a drop: one knee down, a hand on the floor
        Pose p = {60, 54, 38, 6, -24, 0, {60, 30, 0}, {20, 15, 0}, {72, 92, 0}, {-10, 110, -20}};
        s = Grounded(p, b, kGround, View::Side, true);
        ReachTo(s, p, b, LimbId::ArmF, {s.j.hip.x + 12, kGround - 2});
        HoldGun(s, 120);
        s.ex.wind = {-0.3, -0.6};
        s.ex.phase = 1.0;
        break;
    }
    default: {
        // up again, looking behind her
        Pose p = kStand;
        p.chest = -5;
        s = Grounded(p, b);
        HoldGun(s, 40);
        s.ex.lookBack = true;
        s.ex.wind = {-0.35, 0};
        break;
    }
    }
    if (s.ex.wind.x == 0 && s.ex.wind.y == 0) s.ex.wind = {-0.25, 0};
    return s;
}

PosedFrame HideFrame(const Proportions& b, int i) {
    // she turns to the hiding space, squeezes in and melts into its shadow
    static const double kHip[4] = {3, 8, 22, 30}, kKnee[4] = {-2, -16, -44, -60};
    Pose p = {60, 54, 0, 0, 0, 0, {20, 30, 0}, {20, 30, 0}, {kHip[i], kKnee[i], 0}, {kHip[i], kKnee[i], 0}};
    PosedFrame s = Grounded(p, b, kGround, View::Back);
    static const double kDim[4] = {0.0, 0.35, 0.65, 0.85};
    static const double kFade[4] = {0.0, 0.0, 0.25, 0.65};
    s.ex.dim = kDim[i];
    s.ex.fade = kFade[i];
    s.ex.glint = i == 3;
    s.ex.wind = {0, 0};
    return s;
}

PosedFrame BoxFrame(const Proportions& b, int i) {
    PosedFrame s;
    if (i == 0) {
        s = Grounded(kStand, b);
        s.figureHidden = true;
        s.prop = Prop::Box;
        s.propAt = {60, kGround};
        return s;
    }
    // walking under the box: only her feet show beneath it
    int k = i - 1;
    static const int kLower[8] = {2, 1, 0, 1, 2, 1, 0, 1};
    double ground = kGround + kLower[k];
    static const Pose kKeys[2] = {
        {60, 60, 30, -6, -20, 0, {100, 60, 0}, {100, 60, 0}, {35, 80, 0}, {-20, 70, -10}},
        {60, 60, 30, -6, -20, 0, {100, 60, 0}, {100, 60, 0}, {5, 85, 0}, {15, 100, 0}},
    };
    Pose keys[4] = {kKeys[0], kKeys[1], SwapSides(kKeys[0]), SwapSides(kKeys[1])};
    Pose p = SampleKeys(keys, 4, k / 8.0, true);
    s = Grounded(p, b, ground);
    s.prop = Prop::Box;
    s.propAt = {60, ground - 6.5};
    s.showBelow = ground - 7.5;
    s.ex.wind = {0, 0};
    return s;
}

}  // namespace art::chars
