// The heroine's moves under the player's hands: sneaking, the jump that grows
// while held, ladders, crouching, walking (and conveyors), walls, the wire,
// aiming, footsteps and readying the weapon.
#include "enemies/shots.h"
#include "player/heroine.h"
#include "player/heroine_moves.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "world/block_kinds.h"
#include "world/blocks.h"
#include "world/camera.h"

namespace {

constexpr int FirstJumpPower = 8;
constexpr int MaxJumpPower = 19;
constexpr int LadderSteps = 48;
constexpr int LadderClimbSpeed = 2;
constexpr int LadderTopDrop = 25;
constexpr int ConveyorSpeed = 2;
constexpr int MaxAimAngle = 60;
constexpr int FootstepNoiseRadius = 200;

bool Action(int n) { return ActionFlags[n] != 0; }
bool Free() { return PlayerState == HeroineFree; }
void DropWire() {
    PlayerState = HeroineFree;
    WireState = 0;
    FireCounter = 0;
    for (Shot& s : ShotPool)
        if (s.active && s.kind == AmmoWire) s.active = 0;
}

// Action 4 on the ground in the free state.
void Sneak() { Sneaking = Action(4) && OnGround() && !OnLadder && !Jumping && Free(); }

// The first frame gives power 9; every frame held adds one, up to 19.
void Jump() {
    bool onWire = PlayerState == HeroineOnWire && WireState == 2;
    bool allowed = Action(2) && !Crouching && !Falling && !PadJumping && !OnLadder &&
                   PlayerState != HeroineHidden && BoxActive == 0 && (Free() || onWire);
    if (!allowed) {
        JumpLatch = 0;
    } else if (JumpLatch == 0 || JumpPower != 0) {
        JumpLatch = 1;
        if (onWire) DropWire();
        if (!Jumping) {
            LandSoundDone = 0;
            Jumping = 1;
            JumpPower = FirstJumpPower;
        }
        if (JumpPower < MaxJumpPower) JumpPower += 1;
    }
    if (Action(2)) OnLadder = 0;
}

// The jump pushes up until her head meets a block.
void Rise(const HeroineProbes& p) {
    if (!(Jumping || PadJumping)) return;
    if (StopUnderCeiling(p)) {
        FallSpeed = JumpPower = 0;
    } else {
        FallSpeed -= JumpPower;
    }
    Rising = JumpPower - AirFrames >= 0;
}

bool CanUseLadder() { return Free() && !Hanging && LadderAligned && BoxActive == 0; }

void SnapToLadder(int slot) {
    if (slot >= 0 && slot < BlockPoolSize) PlayerX = BlockPool[slot].X - ScrollX + 20;
}

// Taking hold of a ladder ends a jump or a fall.
void ClearJumpFlags() {
    Jumping = PadJumping = Falling = Rising = 0;
    JumpPower = 0;
}

// Up the ladder, centred on it, stopped under a ceiling.
void ClimbUp(const HeroinePad& pad, const HeroineProbes& p) {
    if (!pad.up || !CanUseLadder() || !LadderTouch) return;
    OnLadder = 1;
    ClearJumpFlags();
    if (++LadderAnim >= LadderSteps) LadderAnim = 0;
    PlayerY -= LadderClimbSpeed;
    SnapToLadder(LadderColumn);
    StopUnderCeiling(p);
    ScrollVertically(LadderClimbSpeed);
}

bool StandsOnLadderTop() { return OnGround() && BlockPool[StandBlock].Kind == BlockKindLadder; }

// From a ladder's top she drops into it; on it she climbs down.
void ClimbDown(const HeroinePad& pad) {
    if (!pad.down || !CanUseLadder()) return;
    bool fromTop = !OnLadder && StandsOnLadderTop();
    if (!OnLadder && !fromTop) return;
    LadderTouch = 1;
    int drop = fromTop ? LadderTopDrop : LadderClimbSpeed;
    PlayerY += drop;
    ScrollVertically(-drop);
    SnapToLadder(fromTop ? StandBlock : LadderColumn);
    OnLadder = 1;
    ClearJumpFlags();
    if (--LadderAnim < 0) LadderAnim = LadderSteps - 1;
}

// She cannot stand up with a block just over her.
void Crouch(const HeroinePad& pad) {
    if (pad.down && Free() && OnGround() && !Hanging && !Jumping && !Falling && !OnLadder && !BoxActive &&
        WireState == 0) {
        Crouching = 1;
        return;
    }
    Box standingRoom{PlayerX - 10, PlayerY - 25, PlayerX + 10, PlayerY + 20};
    if (Crouching && FirstWallOverlapping(standingRoom) >= 0) return;
    Crouching = 0;
}

int WalkSpeed() {
    if (Crouching || OnPipe) return 1;
    if (Sneaking || BoxActive) return 2;
    return 4;
}

struct Moved {
    bool left, right;
};

// Conveyors carry her; the directions walk her.
Moved Walk(const HeroinePad& pad) {
    Moved moved{false, false};
    WalkingLeft = WalkingRight = 0;
    if (PlayerState == HeroineClimbingLedge || WallCling || Hanging || FireCounter != 0) return moved;
    if (OnGround() && PlayerX > 0) {
        int kind = BlockPool[StandBlock].Kind;
        if (kind == BlockKindConveyorRight) {
            PushHeroineX(ConveyorSpeed);
            moved.right = true;
        } else if (kind == BlockKindConveyorLeft) {
            PushHeroineX(-ConveyorSpeed);
            moved.left = true;
        }
    }
    if ((pad.left || pad.right) && Free() && !OnLadder) {
        int speed = WalkSpeed();
        if (pad.left) {
            WalkingLeft = 1;
            PlayerFacing = 1;
            MoveHeroineX(-speed);
            moved.left = true;
        } else {
            WalkingRight = 1;
            PlayerFacing = 0;
            MoveHeroineX(speed);
            moved.right = true;
        }
        WalkCounter += 1;
    } else if (!pad.left && !pad.right) {
        WalkCounter = 0;
    }
    return moved;
}

// A wall stops her body 15 pixels from its face (tested where the step took her).
void StopAtWalls(Moved moved) {
    Box body = BodyBoxNow();
    for (int slot = 0; slot < BlockCount; ++slot) {
        const Block& b = BlockPool[slot];
        if (!IsWall(b)) continue;
        Box wall = BlockBox(b);
        if (moved.right && Overlaps({body.left + 10, body.top, body.right, body.bottom}, wall))
            PlayerX = wall.left - 15;
        if (moved.left && Overlaps({body.left, body.top, body.right - 10, body.bottom}, wall))
            PlayerX = wall.right + 15;
    }
}

// Up and down along a wire that caught; either starts the climbing pose.
void ClimbWire(const HeroinePad& pad, const HeroineProbes& p) {
    if (PlayerState != HeroineOnWire || WireState != 2) return;
    if (pad.up) {
        PlayerY -= LadderClimbSpeed;
        ScrollVertically(LadderClimbSpeed);
        StopUnderCeiling(p);
    } else if (pad.down) {
        PlayerY += LadderClimbSpeed;
        ScrollVertically(-LadderClimbSpeed);
    }
    if ((pad.up || pad.down) && WireClimbSteps == 0) WireClimbSteps = 1;
}

// Aiming: the line follows the gun, which up and down raise and lower.
void Aim(const HeroinePad& pad) {
    if (PlayerState != HeroineAiming) return;
    StartAimLine();
    TraceAimLine();
    if (pad.up && AimAngle < MaxAimAngle) AimAngle += 1;
    if (pad.down && AimAngle > -MaxAimAngle) AimAngle -= 1;
}

// Two steps in every walk cycle are heard.
void Footsteps() {
    if (WalkCounter != 2 && WalkCounter != 26) return;
    if (Sneaking || Crouching || Jumping || PadJumping || Falling || BoxActive) return;
    PlaySoundEffect(SoundFootstep);
    if (StepsAreLoud()) MakeNoiseAtHeroine(FootstepNoiseRadius);
}

// Holding action 1 readies the weapon (the wire fires at once); letting go fires.
void Weapon() {
    if (Crouching || PlayerState == HeroineHidden || BoxActive) return;
    if (Action(1)) {
        bool steady = OnGround() || WallCling;
        if (Free() && steady && !Hanging && !OnLadder && FireCounter == 0) {
            if (AmmoType == AmmoWire) {
                FireWeapon();
            } else {
                PlaySoundEffect(SoundWeaponReady);
                StartAimLine();
                TraceAimLine();
                PlayerState = HeroineAiming;
            }
        }
        return;
    }
    if (PlayerState == HeroineAiming) {
        FireWeapon();
    } else if (Action(3) && !Hanging && WireState == 0) {
        if (PlayerState != HeroineKnockedBack) PlayerState = HeroineFree;
        FireCounter = 0;
    }
}

}  // namespace

void RunMoveControls(const HeroinePad& pad, const HeroineProbes& p) {
    Sneak();
    Jump();
    Rise(p);
    ClimbUp(pad, p);
    ClimbDown(pad);
    Crouch(pad);
    StopAtWalls(Walk(pad));
    ClimbWire(pad, p);
    Aim(pad);
    Footsteps();
    Weapon();
}
