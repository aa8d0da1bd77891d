#include "player/heroine.h"

#include "world/blocks.h"

int FallSpeed;
int AirFrames;
int JumpPower;
uint8_t Jumping;
uint8_t PadJumping;
uint8_t Falling;
uint8_t Rising;
uint8_t JumpLatch;
uint8_t HeadBump;
int16_t GroundBlock;
int StandBlock;
uint8_t LandSoundDone;
uint8_t Crouching;
uint8_t Sneaking;
uint8_t WalkingLeft, WalkingRight;
int WalkCounter;
uint8_t OnLadder;
uint8_t LadderAligned;
uint8_t LadderTouch;
int16_t LadderColumn;
int16_t LadderAnim;
uint8_t LedgeReach;
int16_t LedgeBlock;
int16_t LedgeFacing;
uint8_t Hanging;
uint8_t WallLeft, WallRight;
uint8_t WallCling;
uint8_t WallSliding;
uint8_t PipeReach;
uint8_t OnPipe;
uint8_t HideReach;
uint8_t ModuleReach;
uint8_t Frozen;
int16_t AimAngle;
int16_t FireCounter;
int16_t WireState;
uint8_t GadgetTapFrames;
int16_t WireClimbSteps;
int WireAnchorY;

void ResetHeroineMovement() {
    FallSpeed = AirFrames = JumpPower = 0;
    Jumping = PadJumping = Falling = Rising = JumpLatch = HeadBump = 0;
    GroundBlock = 0;
    StandBlock = NoBlock;
    LandSoundDone = 0;
    Crouching = Sneaking = WalkingLeft = WalkingRight = 0;
    WalkCounter = 0;
    OnLadder = LadderAligned = LadderTouch = 0;
    LadderColumn = NoBlock;
    LadderAnim = 0;
    LedgeReach = 0;
    LedgeBlock = LedgeFacing = 0;
    Hanging = WallLeft = WallRight = WallCling = WallSliding = 0;
    PipeReach = OnPipe = HideReach = ModuleReach = Frozen = 0;
    AimAngle = FireCounter = WireState = 0;
    GadgetTapFrames = 0;
    WireClimbSteps = 0;
    WireAnchorY = 0;
}

// Stand-in until her moves exist: she stays where the room put her.
void UpdateHeroine() {}
