// The wire round: a hook shot straight up that catches on a ceiling, with the
// cable hanging down to the heroine's hands. Her own code climbs it and
// takes it away when she lets go or is hurt.
#include "enemies/shots_kinds.h"
#include "platform/platform.h"
#include "player/heroine.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "world/block_kinds.h"

namespace {

constexpr int RiseStep = 20;
constexpr int MaxLength = 400;
constexpr int RetractStep = 30;

// Pitfall floors do not hold a hook.
bool HoldsHook(const Block& b) { return IsSolid(b) && b.Kind != BlockKindPitfall && b.Kind != BlockKindThinUndrawn; }

bool TouchesCeiling(const Shot& s) {
    Box box{s.x - 10, s.y - 10, s.x + 10, s.y + 10};
    for (int slot = 0; slot < BlockCount; ++slot)
        if (HoldsHook(BlockPool[slot]) && Overlaps(box, BlockWorldBox(BlockPool[slot]))) return true;
    return false;
}

void Draw(const Shot& s) {
    int sx = ShotScreenX(s), sy = ShotScreenY(s);
    int cable = sy - PlayerY + 50;
    if (cable < 0) cable = -cable;
    DrawImageRegion(sx - 2, sy, 1019, 0, 5, cable, SceneImage[ImgBullet1], 1, PlayerFacing);
    int hookX = WireState == 2 ? 989 : 965;
    DrawImageRegion(sx - 9, sy - 5, hookX, 0, 18, 10, SceneImage[ImgBullet1], 1, PlayerFacing);
}

}  // namespace

void RunWire(int slot, bool live) {
    Shot& s = ShotPool[slot];
    if (live && !s.sub2) {
        if (WireState == 1) {
            s.y -= RiseStep;
            s.aux3 += RiseStep;
        }
        if (TouchesCeiling(s)) {
            if (WireState == 1) PlaySoundEffect(SoundWireHit);
            WireState = 2;
        }
        if (s.aux3 >= MaxLength && WireState != 2) s.sub2 = 1;
    } else if (live) {
        // Nothing caught it: it drops back into her hands.
        s.y += RetractStep;
        if (s.y >= s.y0 - 50) {
            EndShot(s);
            PlayerState = HeroineFree;
            WireState = 0;
            return;
        }
    }
    Draw(s);
}
