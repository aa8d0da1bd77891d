// The heroine's movement state and her per-frame update: gravity, ledges,
// walls, pipes, ground, and every control (sneak, jump, ladders, crouch, walk,
// wire, aim, fire, grabs, hanging and the ledge climb, wedges, doors,
// modules, hiding, the equipment pose, the menu keys).
//
// Her position and action state (PlayerX, PlayerY, PlayerState, ...) are
// shared game state (shell/game_state.h); the flags below belong to her moves.
#pragma once

#include <cstdint>

extern int FallSpeed;          // vertical move applied at the start of the next frame; at most 15
extern int AirFrames;          // frames since she last stood, hung or climbed
extern int JumpPower;          // upward push of a jump: 8..19, 20/25/30 from jump pads, 0
extern uint8_t Jumping;        // airborne by a jump
extern uint8_t PadJumping;     // airborne by a jump pad
extern uint8_t Falling;        // airborne by walking off an edge
extern uint8_t Rising;         // JumpPower - AirFrames >= 0
extern uint8_t JumpLatch;      // the jump action was handled this press
extern uint8_t HeadBump;       // her head hit a block this frame
extern int16_t GroundBlock;    // slot of the block she stands on
extern int StandBlock;         // the same, or NoBlock while airborne
extern uint8_t LandSoundDone;  // the landing sound was played for this landing
extern uint8_t Crouching;
extern uint8_t Sneaking;       // moving slowly with action 4
extern uint8_t WalkingLeft, WalkingRight;   // walked left / right this frame
extern int WalkCounter;        // walk animation and footstep counter
extern uint8_t OnLadder;       // climbing a ladder
extern uint8_t LadderAligned;  // centred on a ladder cell (set by the block pass)
extern uint8_t LadderTouch;    // upper body overlaps a ladder cell
extern int16_t LadderColumn;   // slot of the ladder block to snap to; NoBlock = none
extern int16_t LadderAnim;     // climbing animation step 0..47
extern uint8_t LedgeReach;     // a free ledge is within grabbing reach
extern int16_t LedgeBlock;     // its block slot
extern int16_t LedgeFacing;    // the facing it was found with
extern uint8_t Hanging;        // hanging from a ledge
extern uint8_t WallLeft, WallRight;   // a solid block beside her
extern uint8_t WallCling;      // wedged between two walls
extern uint8_t WallSliding;    // sliding down while wedged
extern uint8_t PipeReach;      // a pipe is within reach
extern uint8_t OnPipe;         // hanging from a pipe
extern uint8_t HideReach;      // a hiding space is in front of her (set by the block pass)
extern uint8_t ModuleReach;    // a module is in front of her (set by the block pass)
extern uint8_t Frozen;         // input is ignored (leaving through a door)
extern int16_t AimAngle;       // weapon angle in degrees, -60..60, positive upward
extern int16_t FireCounter;    // 0, or frames of the current shot (1 = the shot leaves)
extern int16_t WireState;      // 0 none, 1 wire fired, 2 hanging from the wire
extern uint8_t GadgetTapFrames;   // frames action 7 has been held
extern int16_t WireClimbSteps;    // climbing steps on the wire since it caught
extern int WireAnchorY;        // her height when the wire was fired

// Puts every movement flag and counter back to its room-start value.
void ResetHeroineMovement();

// One frame of the heroine: reads the pad and the action flags, moves her,
// resolves collisions and changes PlayerState. While Paused only the
// end-of-frame step runs.
void UpdateHeroine();
