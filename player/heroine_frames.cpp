// The heroine's frame table. Situations are tested in a fixed order and the
// first that matches picks the sheet, the frame and where it is drawn; the
// timed poses step through their frames by PlayerStateTimer, walking by
// WalkCounter, the wire by FireCounter, and falling and jumping by the
// general cycle.
#include "player/heroine_frames.h"

#include <initializer_list>

#include "player/heroine.h"
#include "player/heroine_draw.h"
#include "player/weapons.h"
#include "shell/game_state.h"

namespace {

constexpr int Column = HeroineFrameWidth;

// Index of the frame that starts at first + k * every, for the value; before
// the first start the first frame, after the last the last.
int Stepped(int value, int first, int every, int count) {
    if (value < first) return 0;
    int k = (value - first) / every;
    return k < count ? k : count - 1;
}

// Source x from a list of frames that change every `every` counts from 0.
int Pick(int value, int every, std::initializer_list<int> xs) {
    return xs.begin()[Stepped(value, 0, every, static_cast<int>(xs.size()))];
}

HeroineFrame Frame(int sheet, int x, int y) { return {sheet, x, y, -60, -54, true}; }
HeroineFrame Unmirrored(int sheet, int x, int y) { return {sheet, x, y, -60, -54, false}; }

// Frame x on the aiming row for the angle; firing uses 240 for the steepest
// downward band as well.
int AimColumn(int angle, bool firing) {
    if (angle < -44) return firing ? 240 : 360;
    if (angle < -29) return 240;
    if (angle < -14) return 120;
    if (angle < 15) return 0;
    if (angle < 30) return 480;
    if (angle < 45) return 600;
    return 720;
}

// Hanging and climbing a ledge are drawn towards the ledge.
HeroineFrame AtLedge(int x, int dy) {
    return {1, x, 648, PlayerFacing == 1 ? -75 : -45, dy, true};
}

HeroineFrame LedgeClimb() {
    int k = Stepped(PlayerStateTimer, 0, 7, 5);
    return AtLedge(120 + k * Column, k >= 2 ? -96 : -54);
}

HeroineFrame CrouchMoving() {
    HeroineFrame f = Frame(2, Stepped(WalkCounter, 1, 6, 8) * Column, 324);
    f.dx += PlayerFacing == 1 ? 20 : -20;
    return f;
}

HeroineFrame Wedged() {
    if (PlayerState == HeroineAiming || FireCounter != 0) return Frame(3, 360, 432);
    if (WallSliding) return Unmirrored(3, 360 + Stepped(PlayerStateTimer, 0, 8, 5) * Column, 324);
    return Unmirrored(3, Pick(PlayerStateTimer, 10, {0, 120, 240, 120}), 324);
}

HeroineFrame OnWire() {
    if (WireClimbSteps == 0) return Frame(1, Pick(FireCounter, 10, {0, 120, 240, 120, 0}), 756);
    if (WireClimbSteps <= 15) return Frame(1, 360 + Stepped(WireClimbSteps, 1, 5, 3) * Column, 756);
    return Frame(1, Pick(FireCounter, 10, {0, 120, 240, 120}), 864);
}

HeroineFrame IdleBlinking() {
    if (IdlePhase == 4) return Frame(1, Pick(IdleBlink, 10, {0, 360, 480, 360}), 0);
    if (IdlePhase == 1 || IdlePhase == 3) return Frame(1, Pick(IdleBlink, 10, {0, 600, 720, 600}), 0);
    return Frame(1, Pick(IdleBlink, 10, {0, 120, 240, 120}), 0);
}

HeroineFrame Walking() {
    int k = Stepped(WalkCounter, 1, 3, 16);
    HeroineFrame f = Frame(1, (k % 8) * Column, k < 8 ? 108 : 216);
    f.dy = -51;
    return f;
}

HeroineFrame SneakingFrame() {
    static const int lift[8] = {-54, -55, -56, -57, -58, -57, -56, -55};
    int k = Stepped(WalkCounter, 1, 4, 16);
    HeroineFrame f = Frame(2, (k % 8) * Column, k < 8 ? 0 : 108);
    f.dy = lift[k % 8];
    return f;
}

HeroineFrame WalkingInBox() {
    static const int bob[8] = {-56, -55, -54, -55, -56, -55, -54, -55};
    int k = Stepped(WalkCounter, 1, 8, 8);
    HeroineFrame f = Frame(3, k * Column, 864);
    f.dy = bob[k];
    return f;
}

HeroineFrame FiringWire() {
    static const int xs[7] = {600, 720, 0, 120, 240, 120, 0};
    static const int ys[7] = {0, 0, 324, 324, 324, 324, 324};
    int k = Stepped(FireCounter, 1, 3, 7);
    return Frame(1, xs[k], ys[k]);
}

// Everything on her feet or in the air once the special poses are ruled out.
HeroineFrame FreeMoving() {
    bool airborne = Jumping || PadJumping || Falling;
    bool moving = WalkingLeft || WalkingRight;
    if (!airborne && FireCounter == 0) {
        if (!moving) return BoxActive ? Frame(3, 480, 648) : IdleBlinking();
        if (BoxActive) return WalkingInBox();
        return Sneaking ? SneakingFrame() : Walking();
    }
    if (FireCounter != 0) {
        if (AmmoType == AmmoWire) return FiringWire();
        return Frame(2, AimColumn(AimAngle, true), 540);
    }
    if (Rising) return Frame(1, Pick(HeroineCycle, 10, {0, 120, 240, 360}), 540);
    return Frame(1, Pick(HeroineCycle, 10, {480, 600, 720, 600}), 540);
}

}  // namespace

HeroineFrame ChooseHeroineFrame() {
    int t = PlayerStateTimer;
    switch (PlayerState) {
    case HeroineHeldByCutsceneTimed: return Frame(2, t < 100 ? 240 : 360, 756);
    case HeroineHeldByCutscene: return Frame(3, Pick(t, 10, {600, 720, 840, 720}), 648);
    case HeroineOperatingModule: return Unmirrored(1, 840, 0);
    case HeroineHidden: return Frame(3, Pick(t, 8, {0, 120, 240, 360, 240, 120, 0}), 648);
    case HeroineHit: return Frame(2, Pick(t, 8, {240, 360, 240}), 432);
    case HeroineKnockedBack: return {0, 0, 0, 0, 0, false};
    case HeroineDown: return Frame(2, Pick(t, 8, {240, 360, 480, 600, 720}), 432);
    case HeroineDownOverlay: return Frame(2, 720, 432);
    default: break;
    }
    bool moving = WalkingLeft || WalkingRight;
    if (Crouching) return moving ? CrouchMoving() : Frame(1, 360, 324);
    if (OnLadder) return Unmirrored(2, Stepped(LadderAnim, 0, 6, 8) * Column, 216);
    if (PlayerState == HeroineClimbingLedge) return LedgeClimb();
    if (Hanging) return AtLedge(0, -54);
    if (OnPipe) return Frame(3, Stepped(WalkCounter, 1, 6, 8) * Column, 540);
    if (WallCling) return Wedged();
    if (Falling && !Jumping && !PadJumping) return Frame(1, Pick(HeroineCycle, 10, {480, 600, 720, 600}), 324);
    if (WireState == 1) return Frame(1, Stepped(FireCounter, 0, 3, 7) * Column, 432);
    if (WireState == 2) return OnWire();
    if (PlayerState == HeroineAiming) return Frame(2, AimColumn(AimAngle, false), 540);
    if (PlayerState == HeroineEquipmentPose) return Frame(2, t >= 20 && t < 25 ? 120 : 0, 756);
    return FreeMoving();
}
