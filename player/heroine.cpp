// The heroine's frame in its fixed order: gravity, housekeeping, the probe
// boxes, the searches for ledges, walls and pipes, the ground, the controls,
// and the end-of-frame step that also runs while play is paused.
#include "player/heroine.h"

#include "platform/platform.h"
#include "player/heroine_moves.h"
#include "player/weapons.h"
#include "shell/game_state.h"
#include "world/blocks.h"
#include "world/camera.h"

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

namespace {

constexpr int MaxFallSpeed = 15;
constexpr int BottomOfRoom = 681;     // below this row she has fallen out of the room
constexpr int DamageFlashFrames = 100;

bool IsDown() { return PlayerState == HeroineDown || PlayerState == HeroineDownOverlay; }

// Once she is leaving through a door nothing may pull her out of it: the
// exit fade is already running.
bool IsLeavingByDoor() { return PlayerState == HeroineLeavingByDoor && Frozen; }

// Last frame's vertical move, with gravity grown by the frames in the air.
void ApplyGravity() {
    if (PlayerState == HeroineHeldByCutscene) return;
    FallSpeed += AirFrames;
    if (FallSpeed > MaxFallSpeed) FallSpeed = MaxFallSpeed;
    if (PlayerY < BottomOfRoom) {
        PlayerY += FallSpeed;
    } else if (!IsDown() && !IsLeavingByDoor()) {
        // Fallen out of the room. The game-over overlay's own state is left alone.
        PlayerStateTimer = 0;
        PlayerState = HeroineDown;
        PlayerHP = 0;
    }
    ScrollVertically(-FallSpeed);
}

// The start of her frame: last frame's reaches are forgotten, the walk cycle
// wraps, the hit blink counts on, and the frames in the air grow unless
// something holds her up.
void StartFrame() {
    LedgeReach = WallLeft = WallRight = PipeReach = 0;
    if (WalkCounter > (Sneaking ? 64 : 48)) WalkCounter = 1;
    FallSpeed = 0;
    if (DamageFlash != 0 && ++DamageFlash > DamageFlashFrames) DamageFlash = 0;
    bool heldUp = OnLadder || PlayerState == HeroineOnWire || Hanging || WallCling || OnPipe;
    AirFrames = heldUp ? 0 : AirFrames + 1;
}

HeroinePad ReadDirections() {
    uint32_t bits = ReadPad(PadSourceKeyboardAndJoypad1);
    return {(bits & PadUp) != 0, (bits & PadDown) != 0, (bits & PadLeft) != 0, (bits & PadRight) != 0};
}

// The end of her frame, also while paused, frozen or down: a ladder she no
// longer touches lets her go, and a box that is worn but not deployed is
// put away.
void EndFrame() {
    if (!LadderTouch) OnLadder = 0;
    LadderTouch = LadderAligned = ModuleReach = 0;
    if (EquippedGadget == GadgetBox && BoxActive == 0) {
        StashedGadget = EquippedGadget;
        EquippedGadget = GadgetNone;
    }
}

}  // namespace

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

void UpdateHeroine() {
    if (Paused) {
        EndFrame();
        return;
    }
    ApplyGravity();
    StartFrame();
    HeroineProbes probes = ComputeProbes();
    SearchLedge(probes);
    SearchWalls();
    SearchPipe(probes);
    FindGround(probes);
    if (!Frozen && PlayerState < HeroineDown) {
        HeroinePad pad = ReadDirections();
        RunMoveControls(pad, probes);
        RunActionControls(pad);
    }
    EndFrame();
}
