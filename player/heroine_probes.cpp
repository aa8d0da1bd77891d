// What lies around the heroine: her probe boxes, blocks on screen, and the
// searches for a ledge to grab, walls to wedge between and a pipe to hang from.
#include "player/heroine.h"
#include "player/heroine_moves.h"
#include "shell/game_state.h"
#include "world/block_kinds.h"
#include "world/blocks.h"

namespace {

constexpr int StripDepth = 10;   // how far below a top edge a hand or head can catch it

bool IsPipe(const Block& b) {
    return b.InUse == 1 && !b.Solid && b.Kind >= BlockKindPipeFirst && b.Kind <= BlockKindPipeLast;
}

}  // namespace

Box BlockBox(const Block& b) {
    int x = b.X - ScrollX, y = b.Y + ScrollY;
    return {x + b.Left, y + b.Top, x + b.Right, y + b.Bottom};
}

Box BlockTopStrip(const Block& b) {
    Box box = BlockBox(b);
    box.bottom = box.top + StripDepth;
    return box;
}

bool IsWall(const Block& b) { return IsSolid(b) && b.Kind != BlockKindLadder; }

int FirstWallOverlapping(const Box& box, int skipSlot) {
    for (int slot = 0; slot < BlockCount; ++slot)
        if (slot != skipSlot && IsWall(BlockPool[slot]) && Overlaps(BlockBox(BlockPool[slot]), box)) return slot;
    return -1;
}

Box BodyBoxNow() {
    return {PlayerX - 20, Crouching ? PlayerY + 1 : PlayerY - 25, PlayerX + 20, PlayerY + 20};
}

HeroineProbes ComputeProbes() {
    int x = PlayerX, y = PlayerY;
    HeroineProbes p;
    p.head = {x - 15, y - 40, x + 15, y - 20};
    p.feet = {x - 12, y + 5, x + 12, y + 39};
    p.body = BodyBoxNow();
    p.hand = PlayerFacing == 1 ? Box{x - 25, y - 35, x - 20, y - 30} : Box{x + 20, y - 35, x + 25, y - 30};
    return p;
}

bool StopUnderCeiling(const HeroineProbes& p) {
    int slot = FirstWallOverlapping(p.head);
    if (slot < 0) return false;
    const Block& b = BlockPool[slot];
    HeadBump = 1;
    PlayerY = b.Y + ScrollY + 42 + b.Bottom;
    AirFrames = 0;
    return true;
}

// A ledge is the top of a wall her hand reaches, with room for her hand a
// little further on and for her head above.
void SearchLedge(const HeroineProbes& p) {
    if (!(Jumping || PadJumping || Falling)) return;
    int ahead = PlayerFacing == 1 ? -10 : 10;
    Box beyondHand{p.hand.left + ahead, p.hand.top - 20, p.hand.right + ahead, p.hand.bottom};
    Box aboveHead{p.head.left, p.head.top - 20, p.head.right, p.head.bottom};
    for (int slot = 0; slot < BlockCount; ++slot) {
        const Block& b = BlockPool[slot];
        if (!IsWall(b) || !Overlaps(BlockTopStrip(b), p.hand)) continue;
        if (FirstWallOverlapping(beyondHand, slot) >= 0 || FirstWallOverlapping(aboveHead) >= 0) continue;
        LedgeReach = 1;
        LedgeBlock = static_cast<int16_t>(slot);
        LedgeFacing = static_cast<int16_t>(PlayerFacing);
        return;
    }
}

void SearchWalls() {
    if (!(Jumping || Falling || WallCling)) return;
    int x = PlayerX, y = PlayerY;
    if (FirstWallOverlapping({x - 30, y + 15, x - 10, y + 25}) >= 0) WallLeft = 1;
    if (FirstWallOverlapping({x + 10, y + 15, x + 30, y + 25}) >= 0) WallRight = 1;
    if (!(WallLeft && WallRight)) WallCling = 0;
}

void SearchPipe(const HeroineProbes& p) {
    if (!(Jumping || PadJumping || Falling || OnPipe)) return;
    for (int slot = 0; slot < BlockCount; ++slot) {
        const Block& b = BlockPool[slot];
        if (IsPipe(b) && Overlaps(BlockTopStrip(b), p.head)) {
            PipeReach = 1;
            return;
        }
    }
    OnPipe = 0;
}
