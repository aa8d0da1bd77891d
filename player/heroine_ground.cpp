// The ground under the heroine: landing (with its sound and the noise of a
// noisy floor), jump pads, and walking off an edge.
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

constexpr int LandingNoiseRadius = 200;

// The top of a ladder carries her unless she is climbing it, reaching into
// it, still rising from a jump, or down.
bool LadderCarriesHer(const Block& b) {
    return b.InUse == 1 && b.Kind == BlockKindLadder && !OnLadder && LadderTouch == 0 && !Rising &&
           PlayerState != HeroineDown;
}

int JumpPadPower(int kind) {
    switch (kind) {
    case BlockKindJumpPadLow: return 20;
    case BlockKindJumpPadMiddle: return 25;
    case BlockKindJumpPadHigh: return 30;
    default: return 0;
    }
}

void LandOn(int slot) {
    Block& b = BlockPool[slot];
    PlayerY = b.Y + ScrollY - 38;
    AbsorbAboveRow200();
    GroundBlock = static_cast<int16_t>(slot);
    StandBlock = slot;
    FallSpeed = AirFrames = JumpPower = 0;
    Jumping = PadJumping = Falling = HeadBump = OnLadder = WallCling = OnPipe = 0;
    if (LandSoundDone == 0) {
        LandSoundDone = 1;
        PlaySoundEffect(SoundFootstep);
        if (StepsAreLoud()) MakeNoiseAtHeroine(LandingNoiseRadius);
    }
    int power = JumpPadPower(b.Kind);
    if (power != 0 && PlayerState != HeroineDown) {
        PadJumping = 1;
        LandSoundDone = 0;
        b.Phase = 1;   // the pad's spring animation
        JumpPower = power;
    }
}

}  // namespace

bool OnGround() { return StandBlock != NoBlock; }

void MakeNoiseAtHeroine(int radius) {
    SpawnShot(ShotNoise, PlayerX + ScrollX, PlayerY - ScrollY, 0, radius, 0, 0);
}

bool StepsAreLoud() {
    return OnGround() && BlockPool[StandBlock].Kind == BlockKindNoisyFloor && EquippedGadget != GadgetFeatherBoots;
}

void FindGround(const HeroineProbes& p) {
    int ground = -1;
    for (int slot = 0; slot < BlockCount && ground < 0; ++slot) {
        const Block& b = BlockPool[slot];
        if ((IsSolid(b) || LadderCarriesHer(b)) && Overlaps(BlockBox(b), p.feet)) ground = slot;
    }
    if (ground >= 0) {
        LandOn(ground);
    } else {
        if (!(Jumping || PadJumping || OnLadder)) Falling = 1;
        StandBlock = NoBlock;
    }
    if (Falling) {
        LandSoundDone = 0;
        BoxActive = 0;
    }
    if (PlayerState == HeroineOnWire) Falling = 0;
}
