/*
 * Builds the soldiers' looks and, for each animation row, the PosedFrame for frame i. Each builder
 * sets up a Pose, often starting from kStand, turns it into joints with Grounded or Placed, moves
 * hands onto weapons or body points with ReachTo, and then fills the expression and prop fields in
 * s.ex. HoldLong and Slung set the weapon fields from solved joint positions, so they run after
 * the frame is solved and after any Shift. Infantry and reinforced troopers share every pose; the
 * armoured flag only widens the body and changes the colours.
 */
#include "tools/artgen/characters/soldier_frames.h"

#include <cmath>

namespace art::chars {
namespace {

// Lengths are the same for both troopers; armour scales only the widths and the half-spacings of
// shoulders and hips by 1.14. For example, hipW goes from 6.4 to about 7.3.
Proportions SoldierBody(bool armoured) {
    Proportions b{};
    double k = armoured ? 1.14 : 1.0;
    b.headR = 7.0;
    b.neck = 3.0;
    b.abdomen = 10.5;
    b.chest = 14.0;
    b.shoulderDrop = 2.4;
    b.shoulderHalf = 5.5 * k;
    b.hipHalf = 3.2 * k;
    b.upperArm = 12.5;
    b.foreArm = 11.5;
    b.hand = 3.6;
    b.thigh = 18.5;
    b.shin = 17.5;
    b.ankle = 3.0;
    b.foot = 8.5;
    b.upperArmW0 = 3.2 * k;
    b.upperArmW1 = 2.7 * k;
    b.foreArmW0 = 2.7 * k;
    b.foreArmW1 = 2.3 * k;
    b.thighW0 = 4.8 * k;
    b.thighW1 = 3.6 * k;
    b.shinW0 = 3.5 * k;
    b.shinW1 = 2.7 * k;
    b.hipW = 6.4 * k;
    b.waistW = 5.4 * k;
    b.chestW = 6.4 * k;
    b.shoulderW = 6.6 * k;
    return b;
}

// Butt-to-muzzle length in pixels. Held::Rifle and any kind not listed fall through to 36.
double LengthOf(Held kind) {
    switch (kind) {
    case Held::Shotgun: return 34;
    case Held::Smg: return 26;
    case Held::MachineGun: return 44;
    case Held::SniperRifle: return 46;
    default: return 36;
    }
}

// A long gun from butt along angle (degrees below the horizontal, forward),
// the near hand on its grip and the far hand on its fore-end.
void HoldLong(PosedFrame& s, Pose& p, const Proportions& b, Held kind, Vec butt, double downDeg,
              bool farHandOn = true) {
    double len = LengthOf(kind);
    // Positive downDeg tips the muzzle down, because image y grows downward.
    Vec ax = {std::cos(Rad(downDeg)), std::sin(Rad(downDeg))};
    Vec down = Perp(ax);
    // Perp may turn either way, so the result is flipped when needed to point down the picture;
    // the hands then always sit under the gun line.
    if (down.y < 0) down = down * -1.0;
    Vec muzzle = butt + ax * len;
    // These are fractions of the gun length for each hand. For a rifle, the grip is at 0.34 × 36 ≈
    // 12.2 px from the butt and the fore-end at 0.68 × 36 ≈ 24.5 px, with the hands 2.6 and 1.6 px
    // below the line.
    double gripT = kind == Held::Smg ? 0.42 : kind == Held::MachineGun ? 0.36 : 0.34;
    double foreT = kind == Held::Smg ? 0.72 : kind == Held::SniperRifle ? 0.62 : 0.68;
    ReachTo(s, p, b, LimbId::ArmN, butt + ax * (len * gripT) + down * 2.6);
    if (farHandOn) ReachTo(s, p, b, LimbId::ArmF, butt + ax * (len * foreT) + down * 1.6);
    s.ex.held = kind;
    s.ex.grip = butt;
    s.ex.muzzle = muzzle;
}

// The rifle slung across the back.
void Slung(PosedFrame& s) {
    // The points come from the joints as they stand when this is called, so it belongs after any
    // Shift or ReachTo that moves the hip or neck.
    s.ex.held = Held::Rifle;
    s.ex.weaponBehind = true;
    s.ex.grip = s.j.hip + Vec{-9, 8};
    s.ex.muzzle = s.j.neckBase + Vec{6, -14};
}

// Fields in Pose order: hip at (60, 53), lean 2, straight chest, neck and head, arms out 30 and 40
// with 60-degree elbows, near leg slightly forward, far leg back with a bent knee and ankle.
const Pose kStand = {60, 53, 2, 0, 0, 0, {30, 60, 0}, {40, 60, 0}, {4, 2, 0}, {-5, 4, 4}};

}  // namespace

// Only Trooper::Reinforced gets armour; every other value takes the uniform branch. Scarf and
// ponytail are switched off for both.
Look SoldierLook(Trooper t) {
    Look l{};
    bool armoured = t == Trooper::Reinforced;
    l.body = SoldierBody(armoured);
    l.outline = 1.2;
    l.skin = Hex(0xdcb49a);
    l.hair = Hex(0x2a2420);
    l.eye = Hex(0x1a1a1e);
    l.hairStyle = HairStyle::Cropped;
    l.tailLength = 0;
    l.footwear = Footwear::Boots;
    l.scarf = false;
    l.scarfColour = {};
    l.scarfLength = 0;
    if (!armoured) {
        l.top = Top::Uniform;
        l.bottom = Bottom::Uniform;
        l.headgear = Headgear::Helmet;
        l.main = Hex(0x56633f);
        l.second = Hex(0x4a5436);
        l.trim = Hex(0x6f7d52);
        l.gloves = Hex(0x24261e);
        l.boots = Hex(0x1f201b);
        l.belt = Hex(0x2c2b22);
        l.accent = pal::kAlert;
        l.vest = true;
        l.vestColour = Hex(0x3b4530);
        l.visor = pal::kAlert;
    } else {
        l.top = Top::Armour;
        l.bottom = Bottom::Armour;
        l.headgear = Headgear::ArmourHelmet;
        l.main = Hex(0x646c78);
        l.second = Hex(0x3a4049);
        l.trim = Hex(0x8a96a6);
        l.gloves = Hex(0x2a2f36);
        l.boots = Hex(0x23272d);
        l.belt = Hex(0x2a2f36);
        l.accent = pal::kAlert;
        l.vest = false;
        l.vestColour = {};
        l.visor = Hex(0xff5a4a);
    }
    return l;
}

// Frame 2 leans back and carries the rifle flatter (25 degrees instead of 35); frame 3 tips the
// head with neck -14. Frames 1 and 2 set lookBack. Any i outside 1 to 3 gives the plain stand.
PosedFrame SoldierStand(const Proportions& b, int i) {
    Pose p = kStand;
    if (i == 2) p.lean = -3, p.chest = -3;
    if (i == 3) p.neck = -14;
    PosedFrame s = Grounded(p, b);
    HoldLong(s, p, b, Held::Rifle, s.j.shoulder + Vec{3, 5}, i == 2 ? 25 : 35);
    s.ex.lookBack = i == 1 || i == 2;
    s.ex.eyes = i == 1 ? Eyes::Half : Eyes::Open;
    return s;
}

// Four keys cover one step, and SwapSides mirrors them for the other foot, giving eight keys.
// Sampled cyclically at i / 8, each frame falls exactly on keys[i] with u = 0, so no blending
// takes place for whole frame numbers.
PosedFrame SoldierWalk(const Proportions& b, int i) {
    static const Pose kKeys[4] = {
        {60, 53, 5, 0, -3, 0, {30, 60, 0}, {40, 60, 0}, {26, 6, 0}, {-20, 16, -8}},
        {60, 53, 5, 0, -3, 0, {30, 60, 0}, {40, 60, 0}, {12, 22, 0}, {-10, 42, -10}},
        {60, 53, 5, 0, -3, 0, {30, 60, 0}, {40, 60, 0}, {-2, 10, 0}, {16, 62, 0}},
        {60, 53, 5, 0, -3, 0, {30, 60, 0}, {40, 60, 0}, {-18, 10, -12}, {28, 30, 5}},
    };
    Pose keys[8];
    for (int k = 0; k < 4; ++k) keys[k] = kKeys[k], keys[k + 4] = SwapSides(kKeys[k]);
    Pose p = SampleKeys(keys, 8, i / 8.0, true);
    // walking cells are drawn at y - 73, - 74, - 73, - 72, ...: the soles follow
    static const int kDrop[8] = {1, 0, 1, 2, 1, 0, 1, 2};
    // kDrop raises the ground line by 0 to 2 pixels; frame 3, for example, stands on kGround - 2.
    // Because kDrop has eight entries, i must be 0 to 7.
    PosedFrame s = Grounded(p, b, kGround - kDrop[i]);
    HoldLong(s, p, b, Held::Rifle, s.j.shoulder + Vec{3, 5}, 33);
    return s;
}

// The far arm hangs bent throughout. From frame 4 the head tips back, with neck -10 and then -22
// on frame 5.
PosedFrame SoldierSmoke(const Proportions& b, int i) {
    Pose p = kStand;
    p.armF[0] = -8, p.armF[1] = 20;
    if (i >= 4) p.neck = i == 4 ? -10 : -22, p.lean = -2;
    PosedFrame s = Grounded(p, b);
    // The mouth is read after grounding, so the hand targets below follow the head's final place.
    Vec mouth = MouthPoint(s.j, b);
    Vec hand;
    switch (i) {
    case 0: hand = s.j.hip + Vec{7, 3}; break;           // fishing in a pocket
    case 1:
    case 2: hand = mouth + Vec{2.5, 1.5}; break;         // lighting up, drawing on it
    default: hand = s.j.shoulder + Vec{9, 9}; break;    // holding it down
    }
    ReachTo(s, p, b, LimbId::ArmN, hand);
    // On frame 1 the far hand also comes up to the mouth, holding the lighter flame.
    if (i == 1) ReachTo(s, p, b, LimbId::ArmF, mouth + Vec{4, 3});
    Slung(s);
    if (i >= 1) {
        s.cigarette = true;
        // The point 70% of the way from wrist to hand tip is between the fingers. Frame 0 gets no
        // cigarette.
        Vec tip = Lerp(s.j.armN.end, s.j.armN.tip, 0.7);
        if (i == 1 || i == 2) {
            s.cigFrom = mouth + Vec{-0.5, 0.2};
            s.cigTo = mouth + Vec{4.5, 0.8};
        } else {
            s.cigFrom = tip;
            s.cigTo = tip + Vec{4, -1.5};
        }
        s.lighter = i == 1;
    }
    s.ex.eyes = i == 1 || i == 2 ? Eyes::Half : Eyes::Open;
    s.ex.mouth = i == 5 ? Mouth::Open : i == 4 ? Mouth::Small : Mouth::None;
    return s;
}

// i indexes the five-entry tables, so it must be 0 to 4. With the machine gun the stance is braced
// wider, the butt rests at the hip and the angle is halved minus 6: frame 0 gives 8 degrees and
// frame 4 gives -8.5. Other guns rest at the shoulder, lifted 2.5 px once aimed (i ≥ 2), going
// from 28 degrees down at alert to -5 (muzzle slightly up) when firing.
PosedFrame SoldierFire(const Proportions& b, Held weapon, int i) {
    bool heavy = weapon == Held::MachineGun;
    Pose p = {60, 53, 4, 0, 0, 0, {30, 60, 0}, {40, 60, 0}, {16, 10, 0}, {-14, 12, 4}};
    if (heavy) p.legN[0] = 22, p.legF[0] = -18, p.lean = -2;
    if (i == 0) p.legN[1] = 18, p.legF[1] = 20;
    if (i == 4) p.lean -= 4;
    static const double kNeck[5] = {0, 4, 12, 12, 10};
    p.neck = heavy ? 0 : kNeck[i];
    PosedFrame s = Grounded(p, b);
    static const double kAngle[5] = {28, 12, 1, 0, -5};
    Vec butt = heavy ? s.j.hip + Vec{-2, -6} : s.j.shoulder + Vec{2, i >= 2 ? 1.5 : 4};
    double ang = heavy ? kAngle[i] * 0.5 - 6 : kAngle[i];
    HoldLong(s, p, b, weapon, butt, ang);
    s.ex.flash = i == 4;
    s.ex.eyes = i == 0 ? Eyes::Wide : i >= 2 ? Eyes::Half : Eyes::Open;
    if (i == 4) s.ex.mouth = Mouth::Grit;
    return s;
}

// Cases 0 to 3 are falling asleep and 4 to 7 are knocked out. Lying poses use Placed and then
// Shift so the hip sits 6 px above kGround, whatever the solved height was.
PosedFrame SoldierSleep(const Proportions& b, int i) {
    PosedFrame s;
    switch (i) {
    case 0: {
        // the dart bites: a hand to the neck
        Pose p = {60, 53, 8, 4, 10, 0, {30, 60, 0}, {40, 60, 0}, {6, 12, 0}, {-8, 16, 4}};
        s = Grounded(p, b);
        ReachTo(s, p, b, LimbId::ArmN, s.j.neckBase + Vec{3, 1});
        s.ex.eyes = Eyes::Squeeze;
        s.ex.mouth = Mouth::Open;
        break;
    }
    case 1: {
        Pose p = {60, 62, 14, 8, 20, 0, {10, 30, 0}, {-5, 25, 0}, {45, 110, -10}, {10, 90, -30}};
        s = Grounded(p, b);
        s.ex.eyes = Eyes::Half;
        break;
    }
    case 2: {
        Pose p = {58, 70, -40, -10, 10, 0, {-30, 30, 0}, {-60, 20, 0}, {60, 60, 0}, {40, 80, 0}};
        s = Grounded(p, b, kGround, View::Side, true);
        s.ex.eyes = Eyes::Closed;
        break;
    }
    case 3: {
        // asleep on his back
        Pose p = {66, 60, -88, 0, 2, 0, {-100, 25, 0}, {-60, 40, 0}, {96, 14, -10}, {80, 30, -10}};
        s = Placed(p, b);
        Shift(s.j, {0, kGround - 6.0 - s.j.hip.y});
        s.ex.eyes = Eyes::Closed;
        s.ex.mouth = Mouth::Small;
        break;
    }
    case 4: {
        // knocked off his feet
        Pose p = {56, 58, -30, -10, -20, 0, {150, 20, 0}, {120, 30, 0}, {40, 30, 0}, {20, 50, 0}};
        s = Placed(p, b);
        s.ex.eyes = Eyes::Squeeze;
        s.ex.mouth = Mouth::Open;
        break;
    }
    case 5: {
        Pose p = {54, 70, -62, -10, -10, 0, {160, 30, 0}, {-150, 20, 0}, {80, 40, 0}, {60, 60, 0}};
        s = Placed(p, b);
        s.ex.eyes = Eyes::Dizzy;
        break;
    }
    default: {
        // flat out; the last frame is the one he keeps
        double bounce = i == 6 ? 2.0 : 0.0;
        Pose p = {66, 60, -90, 0, i == 6 ? -8.0 : 4.0, 0, {-130, 20, 0}, {-70, 10, 0}, {100, 20, -10}, {84, 10, -20}};
        s = Placed(p, b);
        Shift(s.j, {0, kGround - 6.0 - bounce - s.j.hip.y});
        s.ex.eyes = Eyes::Dizzy;
        s.ex.mouth = Mouth::Open;
        break;
    }
    }
    // the rifle stays slung while he is on his feet, and is lost when he falls
    if (i == 0) Slung(s);
    return s;
}

// Frames 0 to 2 nod through kNod with the near hand at the ear cup, and frame 1 lifts the near
// foot. Frames 3 to 6 use k = i - 3 for kBang and kStrum.
PosedFrame SoldierMusic(const Proportions& b, int i) {
    PosedFrame s;
    if (i < 3) {
        // nodding along, a hand pressed to the ear cup, a foot tapping
        static const double kNod[3] = {8, 0, -6};
        Pose p = kStand;
        p.neck = kNod[i];
        p.armF[0] = -6, p.armF[1] = 18;
        if (i == 1) p.legN[0] = 14, p.legN[1] = 10, p.legN[2] = 18;
        s = Grounded(p, b);
        ReachTo(s, p, b, LimbId::ArmN, s.j.headC + Vec{-1, 4});
        Slung(s);
        s.ex.eyes = Eyes::Closed;
        s.ex.mouth = i == 1 ? Mouth::Smile : Mouth::None;
    } else {
        // the rifle as a guitar: body at the hip, neck forward and up
        int k = i - 3;
        static const double kBang[4] = {-6, 14, 2, 16};
        static const double kStrum[4] = {-2, 4, -3, 5};
        Pose p = {60, 53, 4, 0, kBang[k], 0, {30, 60, 0}, {40, 60, 0}, {14, 16, 0}, {-14, 18, 4}};
        s = Grounded(p, b, kGround);
        Vec butt = s.j.hip + Vec{-12, -3};
        // The guitar is fixed at -20 degrees, neck rising forward, with its 36 px matching the
        // rifle's LengthOf. The strumming hand sits 14 px along and bobs by kStrum; the fretting
        // hand sits at 30 px.
        double ang = -20;
        Vec ax = {std::cos(Rad(ang)), std::sin(Rad(ang))};
        s.ex.held = Held::Rifle;
        s.ex.grip = butt;
        s.ex.muzzle = butt + ax * 36.0;
        ReachTo(s, p, b, LimbId::ArmN, butt + ax * 14.0 + Vec{0, kStrum[k]});
        ReachTo(s, p, b, LimbId::ArmF, butt + ax * 30.0 + Vec{0, 1.5});
        s.ex.eyes = k == 0 ? Eyes::Half : Eyes::Closed;
        s.ex.mouth = k == 0 ? Mouth::None : Mouth::Open;
    }
    s.ex.headphones = true;
    return s;
}

PosedFrame SoldierClimb(const Proportions& b, int i) {
    // against a wall whose face is at x 67, hand over hand
    double c = std::cos(i * kPi / 4);
    Pose p = {57, 58 + std::sin(i * kPi / 4) * 1.5, 6, 0, -16, 0, {160, 20, 0}, {160, 20, 0}, {40, 70, 0},
              {40, 70, 0}};
    PosedFrame s = Placed(p, b);
    ReachTo(s, p, b, LimbId::ArmN, {67, 28 - 9 * c});
    ReachTo(s, p, b, LimbId::ArmF, {67, 28 + 9 * c});
    ReachTo(s, p, b, LimbId::LegN, {66, 84 + 6 * c});
    ReachTo(s, p, b, LimbId::LegF, {66, 84 - 6 * c});
    Slung(s);
    s.ex.eyes = Eyes::Squeeze;
    return s;
}

PosedFrame SoldierHoist(const Proportions& b, int i) {
    // hands on the wall's top edge (y 2), pulling up until the chest clears it
    double t = i / 7.0;
    Pose p = {58 + t * 6, 74 - t * 32, 4 + t * 30, 0, -18 + t * 10, 0, {170, 0, 0}, {170, 0, 0},
              {20 + t * 80, 40 + t * 80, 0}, {10, 50, -10}};
    PosedFrame s = Placed(p, b);
    ReachTo(s, p, b, LimbId::ArmN, {72, 3});
    ReachTo(s, p, b, LimbId::ArmF, {76, 3.5});
    Slung(s);
    s.ex.eyes = i < 6 ? Eyes::Squeeze : Eyes::Open;
    s.ex.mouth = i < 6 ? Mouth::Grit : Mouth::None;
    return s;
}

PosedFrame SoldierCower(const Proportions& b, int i) {
    PosedFrame s;
    if (i < 2) {
        // Frames 0 and 1 recoil backward: x moves 3 px back and the lean grows from -12 to -16,
        // with both hands thrown up in front of the face.
        Pose p = {58.0 - i * 3, 53, -12.0 - i * 4, -4, -8, 0, {60, 90, 0}, {40, 100, 0}, {8, 10, 0}, {-14, 16, 4}};
        s = Grounded(p, b);
        ReachTo(s, p, b, LimbId::ArmN, s.j.headC + Vec{8, 4});
        ReachTo(s, p, b, LimbId::ArmF, s.j.headC + Vec{7, 8});
        s.ex.eyes = Eyes::Wide;
        s.ex.mouth = Mouth::Open;
    } else {
        // crouched with his arms over his helmet; later frames tremble and peek
        double drop = i == 2 ? 0.5 : 1.0;
        Pose p = {56, 60, 30 * drop + 6, 6, 18, 0, {150, 100, 0}, {150, 100, 0}, {50 + 30 * drop, 100 + 30 * drop, 0},
                  {20 + 20 * drop, 110 + 25 * drop, -20}};
        if (i == 5) p.neck = -4;
        s = Grounded(p, b);
        // Frames 4 and 6 sit 1 px right of their neighbours, which reads as trembling when played
        // in order.
        double shake = (i == 4 || i == 6) ? 1.0 : 0.0;
        Shift(s.j, {shake, 0});
        // The top of the helmet is 0.9 head radii above the head centre. On frame 5 the near arm
        // keeps its posed angles while the lifted head peeks out.
        Vec top = s.j.headC + Vec{1, -b.headR * 0.9};
        if (i != 5) {
            ReachTo(s, p, b, LimbId::ArmN, top + Vec{3, 1});
            ReachTo(s, p, b, LimbId::ArmF, top + Vec{-2, 0});
        } else {
            ReachTo(s, p, b, LimbId::ArmF, top + Vec{-2, 0});
        }
        s.ex.eyes = i == 5 ? Eyes::Wide : Eyes::Squeeze;
        s.ex.sweat = i == 6;
    }
    Slung(s);
    return s;
}

PosedFrame SoldierDoze(const Proportions& b, int i) {
    // leaning on his rifle, butt on the floor, head sinking
    static const double kDroop[4] = {4, 16, 28, 40};
    // kDroop tips the head further each frame, from 4 to 40, so i must be 0 to 3.
    Pose p = {58, 53, 10, 0, kDroop[i], 0, {60, 60, 0}, {60, 60, 0}, {6, 6, 0}, {-8, 8, 4}};
    PosedFrame s = Grounded(p, b);
    // The rifle stands almost upright at fixed cell points, independent of the body, and both
    // hands stack on its muzzle.
    Vec muzzle = {76, 50};
    Vec butt = {72, kGround - 1};
    s.ex.held = Held::Rifle;
    s.ex.grip = butt;
    s.ex.muzzle = muzzle;
    ReachTo(s, p, b, LimbId::ArmF, muzzle + Vec{-1, 1});
    ReachTo(s, p, b, LimbId::ArmN, muzzle + Vec{-1.5, -1.5});
    s.ex.eyes = Eyes::Closed;
    s.ex.mouth = i == 3 ? Mouth::Open : Mouth::None;
    return s;
}

PosedFrame SoldierSnipe(const Proportions& b, int i) {
    PosedFrame s;
    if (i == 0) {
        Pose p = kStand;
        s = Grounded(p, b);
        HoldLong(s, p, b, Held::SniperRifle, s.j.shoulder + Vec{2, 5}, 45);
        return s;
    }
    // kneeling: near foot forward, far knee on the floor; eye at cell y 44
    double kneel = i == 1 ? 0.5 : 1.0;
    Pose p = {60, 60, 8, 0, 4, 0, {30, 60, 0}, {40, 60, 0}, {40 + 40 * kneel, 40 + 42 * kneel, 0},
              {-5, 60 + 45 * kneel, -30}};
    s = Grounded(p, b);
    static const double kAngle[7] = {45, 35, 18, 2, 0, 0, -7};
    Vec butt = s.j.shoulder + Vec{1, i >= 3 ? 1.5 : 4};
    HoldLong(s, p, b, Held::SniperRifle, butt, kAngle[i]);
    // From frame 3 the head bends to the scope. Solve returns ungrounded joints, so the offset
    // that grounding applied to the hip is put back, and HoldLong runs again to replace arms the
    // re-solve discarded. The butt is still valid because the shoulder does not depend on the neck
    // angle.
    if (i >= 3) {
        p.neck = 14;
        Vec off = s.j.hip - Vec{p.x, p.y};
        s.j = Solve(p, b);
        Shift(s.j, off);
        HoldLong(s, p, b, Held::SniperRifle, butt, kAngle[i]);
    }
    s.ex.flash = i == 5;
    s.ex.eyes = i >= 3 ? Eyes::Squeeze : Eyes::Open;
    return s;
}

}  // namespace art::chars
