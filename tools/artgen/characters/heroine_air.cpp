// The heroine's frames off the ground: jumping and falling, hanging from
// ledges, pipes, wires and ropes, ladders, and wedged between two walls.
#include "tools/artgen/characters/heroine_frames.h"

#include <cmath>

namespace art::chars {
namespace {

void GunInHand(PosedFrame& s, double deg) {
    s.ex.held = Held::Gun;
    s.ex.muzzle = Lerp(s.j.armN.end, s.j.armN.tip, 0.6) + LimbDir(deg) * 9.0;
}

// A pose placed so its hip is at (x, y), both hands reaching their grips.
PosedFrame Gripping(Pose p, const Proportions& b, Vec nearGrip, Vec farGrip, View view = View::Side) {
    PosedFrame s = Placed(p, b, view);
    ReachTo(s, p, b, LimbId::ArmN, nearGrip);
    ReachTo(s, p, b, LimbId::ArmF, farGrip);
    return s;
}

}  // namespace

PosedFrame JumpFrame(const Proportions& b, int i) {
    PosedFrame s;
    if (i < 4) {
        // rising: knees tucked, the near arm reaching up; a little flutter by frame
        double w = std::sin(i * kPi / 2) * 4;
        Pose p = {60, 50, 6, 0, -12, 0, {130 + w, 30, 0}, {-40 - w, 50, 0}, {72 + w, 105, 10}, {8, 70, -25}};
        if (i == 0) p.legN[0] = 40, p.legN[1] = 60, p.legF[0] = -15, p.legF[1] = 30;
        s = Placed(p, b);
        GunInHand(s, s.j.armN.a2 + 90);
        s.ex.wind = {-0.5, 0.9};
        s.ex.phase = i * 1.57;
    } else {
        // coming down: legs reaching for the floor, arms out
        double w = std::sin((i - 4) * kPi / 2) * 4;
        Pose p = {60, 52, 4, 0, 6, 0, {95 + w, 25, 0}, {-65 - w, 30, 0}, {28, 35, 0}, {-10, 55, -10}};
        s = Placed(p, b);
        GunInHand(s, s.j.armN.a2 + 90);
        s.ex.wind = {-0.4, -1.0};
        s.ex.phase = i * 1.57;
    }
    return s;
}

PosedFrame FallFrame(const Proportions& b, int i) {
    double w = (i - 1) * 10.0;
    Pose p = {60, 54, -6, -4, -10, 0, {150 + w, 30, 0}, {-150 + w, -30, 0}, {30 - w * 0.5, 70, 0},
              {-10 + w * 0.5, 50, -10}};
    PosedFrame s = Placed(p, b);
    GunInHand(s, s.j.armN.a2 + 90);
    s.ex.eyes = Eyes::Wide;
    s.ex.mouth = Mouth::Open;
    s.ex.wind = {-0.3, -1.2};
    s.ex.phase = i * 2.1;
    return s;
}

PosedFrame LedgeFrame(const Proportions& b, int i) {
    // The ledge's corner sits at (66, 14) for the first frames and at
    // (66, 56) from the third climbing frame on (those are drawn higher).
    PosedFrame s;
    switch (i) {
    case 0: {
        Pose p = {58, 61, -3, 0, -14, 0, {175, 0, 0}, {172, 0, 0}, {8, 15, -10}, {-4, 25, -15}};
        s = Gripping(p, b, {67, 14}, {64, 14.5});
        s.ex.wind = {-0.1, 0};
        break;
    }
    case 1: {
        Pose p = {60, 44, 6, 0, -10, 0, {150, 100, 0}, {150, 100, 0}, {45, 95, 0}, {20, 70, -10}};
        s = Gripping(p, b, {69, 14}, {66, 14.5});
        s.ex.eyes = Eyes::Squeeze;
        s.ex.wind = {-0.2, 0.3};
        break;
    }
    case 2: {
        Pose p = {64, 27, 62, 6, -14, 0, {20, 60, 0}, {20, 60, 0}, {-5, 40, 0}, {15, 65, -10}};
        s = Gripping(p, b, {76, 13}, {81, 13.5});
        s.ex.wind = {-0.3, 0.3};
        break;
    }
    case 3: {
        Pose p = {70, 48, 52, 4, -16, 0, {20, 60, 0}, {20, 60, 0}, {100, 125, 0}, {-4, 30, -10}};
        s = Gripping(p, b, {85, 55}, {90, 55.5});
        s.ex.wind = {-0.3, 0.2};
        break;
    }
    case 4: {
        Pose p = {78, 40, 52, 0, -28, 0, {40, 50, 0}, {40, 50, 0}, {80, 145, 0}, {45, 140, -15}};
        s = Grounded(p, b, 56, View::Side, false);
        ReachTo(s, p, b, LimbId::ArmN, {s.j.legN.mid.x + 3, s.j.legN.mid.y + 2});
        ReachTo(s, p, b, LimbId::ArmF, {s.j.hip.x + 12, 54});
        s.ex.wind = {-0.3, 0};
        break;
    }
    default: {
        Pose p = {80, 38, 42, -4, -26, 0, {30, 40, 0}, {-10, 30, 0}, {62, 118, 0}, {28, 112, -15}};
        s = Grounded(p, b, 56);
        GunInHand(s, 40);
        s.ex.wind = {-0.3, 0};
        break;
    }
    }
    s.ex.phase = i * 0.9;
    return s;
}

PosedFrame LadderFrame(const Proportions& b, int i) {
    // seen from behind: hands and feet on the rungs, opposite pairs moving
    double c = std::cos(i * kPi / 4);
    Pose p = {60, 54 + std::sin(i * kPi / 2) * 0.8, 0, 0, -6, 0, {160, -20, 0}, {160, -20, 0}, {10, 30, 0}, {10, 30, 0}};
    PosedFrame s = Placed(p, b, View::Back);
    ReachTo(s, p, b, LimbId::ArmN, {70, 13 - 5 * c});
    ReachTo(s, p, b, LimbId::ArmF, {50, 13 + 5 * c});
    ReachTo(s, p, b, LimbId::LegN, {64.5, 86 + 5 * c});
    ReachTo(s, p, b, LimbId::LegF, {55.5, 86 - 5 * c});
    s.ex.wind = {0, 0};
    return s;
}

PosedFrame PipeFrame(const Proportions& b, int i) {
    // hand over hand along a pipe at y 17
    double t = i / 8.0;
    double sw = std::sin(t * 2 * kPi);
    Pose p = {60 + sw * 1.2, 59, 2, 0, -12, 0, {175, 0, 0}, {175, 0, 0}, {12 * sw, 18, -10}, {-12 * sw, 24, -15}};
    PosedFrame s = Placed(p, b);
    double lead = 8 * std::cos(t * 2 * kPi);
    // the trailing hand lets go and swings forward while the other holds
    double nearLift = std::max(0.0, std::sin(t * 2 * kPi)) * 3;
    double farLift = std::max(0.0, -std::sin(t * 2 * kPi)) * 3;
    ReachTo(s, p, b, LimbId::ArmN, {62 + lead, 17 + nearLift});
    ReachTo(s, p, b, LimbId::ArmF, {58 - lead, 17 + farLift});
    s.ex.wind = {-0.35, 0.2};
    s.ex.phase = i * 0.8;
    return s;
}

PosedFrame WireHangFrame(const Proportions& b, int i) {
    // the wire hangs straight down at x 64
    const double wx = 64;
    PosedFrame s;
    if (i < 3) {
        double sway = (i - 1) * 4.0;
        Pose p = {58 - sway * 0.3, 60, -3 + sway, 0, -14, 0, {172, 0, 0}, {168, 10, 0}, {10, 25, -20}, {4, 35, -25}};
        s = Gripping(p, b, {wx, 14}, {wx, 22});
        s.ex.wind = {-0.2 - sway * 0.05, 0};
        s.ex.phase = i * 1.2;
        return s;
    }
    // climbing: hands take turns above, the feet clamp the wire
    int k = i - 3;
    double c = std::cos(k * kPi / 3);
    Pose p = {57, 58 - c * 2, 4, 0, -14, 0, {170, 20, 0}, {170, 20, 0}, {65, 95, 10}, {45, 80, 0}};
    s = Gripping(p, b, {wx, 22 - 8 * c}, {wx, 22 + 8 * c});
    s.ex.wind = {-0.1, 0.2};
    s.ex.phase = k * 1.3;
    return s;
}

PosedFrame RopeFrame(const Proportions& b, int i) {
    // the helicopter's rope hangs at x 70
    double c = std::cos(i * kPi / 2);
    Pose p = {62, 58 - c * 2, 4, 0, -14, 0, {170, 20, 0}, {170, 20, 0}, {65, 95, 10}, {45, 80, 0}};
    PosedFrame s = Gripping(p, b, {70, 22 - 8 * c}, {70, 22 + 8 * c});
    s.ex.wind = {-0.8, 0.2};
    s.ex.phase = i * 1.4;
    return s;
}

PosedFrame WedgeFrame(const Proportions& b, int i) {
    // facing us, hands and feet braced against walls at x 40 and 80
    PosedFrame s;
    if (i == 8) {
        // aiming straight down between her knees
        Pose p = {60, 52, 0, 0, 10, 0, {20, 30, 0}, {20, 30, 0}, {60, -40, 0}, {60, -40, 0}};
        s = Placed(p, b, View::Front);
        ReachTo(s, p, b, LimbId::LegN, {79, 68});
        ReachTo(s, p, b, LimbId::LegF, {41, 68});
        ReachTo(s, p, b, LimbId::ArmN, {61.5, 66});
        ReachTo(s, p, b, LimbId::ArmF, {58.5, 66});
        s.ex.held = Held::Gun;
        s.ex.muzzle = {60, 84};
        s.ex.eyes = Eyes::Down;
        s.ex.wind = {0, 0.2};
        return s;
    }
    bool sliding = i >= 3;
    double breathe = sliding ? 0 : (i == 1 ? 0.8 : i == 2 ? 1.5 : 0);
    int k = sliding ? i - 3 : 0;
    double jitter = sliding ? std::sin(k * 2.4) * 0.8 : 0;
    Pose p = {60, 60 + breathe, 0, 0, 0, 0, {120, -40, 0}, {120, -40, 0}, {60, -40, 0}, {60, -40, 0}};
    s = Placed(p, b, View::Front);
    double handY = sliding ? 40 - k * 0.6 : 47;
    ReachTo(s, p, b, LimbId::ArmN, {79, handY + breathe * 0.3 + jitter});
    ReachTo(s, p, b, LimbId::ArmF, {41, handY + 1 + breathe * 0.3 - jitter});
    ReachTo(s, p, b, LimbId::LegN, {79, 80});
    ReachTo(s, p, b, LimbId::LegF, {41, 81});
    s.ex.eyes = sliding ? Eyes::Squeeze : Eyes::Open;
    s.ex.mouth = sliding ? Mouth::Grit : Mouth::None;
    s.ex.wind = sliding ? Vec{0, -1.2} : Vec{0, 0};
    s.ex.phase = k * 1.7;
    s.sparks = sliding;
    return s;
}

}  // namespace art::chars
