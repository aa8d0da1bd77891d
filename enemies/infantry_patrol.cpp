// Soldiers on watch: standing, looking left and right, walking a beat that
// turns back at walls and holes, and the bolder walk that climbs walls and
// jumps down drops.
#include "enemies/infantry.h"
#include "shell/game_state.h"
#include "world/blocks.h"

namespace {

constexpr int StandAnimWrap = 100;
constexpr int StandTimerWrap = 200;
constexpr int LookTurnAfter = 250;   // frames between turns of the look-around
constexpr int PauseFrames = 250;     // frames a walker stands before turning back
constexpr int WalkAnimWrap = 48;
constexpr int WalkStep = 2;
constexpr int ClimbTiersMax = 4;
constexpr int TierHeight = 40;
constexpr int ClimbStartAnim = 20;   // he braces before he pulls himself up
constexpr int ClimbNearTop = 51;
constexpr int ClimbHoistFrom = 75;   // within this of the wall top he hoists himself over
constexpr int HoistFrames = 37;
constexpr int HoistRise = 43;
constexpr int ClimbReach = 40;       // where he stands once over the top

bool OutsideRoom(const Enemy& e) { return e.x < 5 || e.x > StageWidthScreens * 800 - 15; }

Box WorldBoxOf(const Block& b) { return {b.X + b.Left, b.Y + b.Top, b.X + b.Right, b.Y + b.Bottom}; }

// Boxes ahead of him, by facing: (near, far) offsets from x toward his face.
Box AheadBox(const Enemy& e, int nearDx, int farDx, int top, int bottom) {
    if (e.facing == 1) return {e.x - farDx, e.y + top, e.x - nearDx, e.y + bottom};
    return {e.x + nearDx, e.y + top, e.x + farDx, e.y + bottom};
}

// The next cell ahead has floor under it.
bool FloorAhead(const Enemy& e) { return SolidBlockIn(AheadBox(e, 20, 60, 28, 48)); }

// Ground somewhere below the next step, near enough to jump down to.
bool GroundWithinDrop(const Enemy& e) {
    Box below = e.facing == 1 ? Box{e.x - 20, e.y + 28, e.x - 15, e.y + 190} : Box{e.x + 20, e.y + 28, e.x + 25, e.y + 190};
    return SolidBlockIn(below);
}

void Pause(Enemy& e) {
    e.substate = WalkPause;
    e.timer = e.anim = 0;
}

// A paused walker looks around, then turns back and walks on.
void PauseThenTurnBack(Enemy& e) {
    if (e.timer <= PauseFrames) return;
    e.timer = e.anim = 0;
    e.substate = WalkOn;
    TurnAround(e);
}

// The wall in front can be climbed when some tier 0..3 of it has room above
// it and he has room above his own head; the highest such tier wins. A
// single block tall enough to fill his whole reach turns him back.
bool TryClimb(Enemy& e) {
    bool possible = false;
    const Block* top = nullptr;
    for (int tier = 0; tier < ClimbTiersMax; ++tier) {
        int rise = TierHeight * tier;
        Box probe = AheadBox(e, 20, 25, -5 - rise, 5 - rise);
        for (int slot = 0; slot < BlockCount; ++slot) {
            const Block& k = BlockPool[slot];
            if (!IsSolid(k) || !Overlaps(probe, WorldBoxOf(k))) continue;
            e.climbTiers = static_cast<uint8_t>(tier);
            top = &k;
            Box kb = WorldBoxOf(k);
            Box above = e.facing == 1 ? Box{kb.right - 40, kb.top - 70, kb.right, kb.top}
                                      : Box{kb.left, kb.top - 70, kb.left + 40, kb.top};
            Box headroom{e.x - 10, e.y - 80 - rise, e.x + 10, e.y};
            possible = !SolidBlockIn(above) && !SolidBlockIn(headroom);
        }
    }
    if (!top || !possible) return false;
    int reachTop = e.y - 50 - TierHeight * e.climbTiers, reachBottom = e.y + 30 - TierHeight * e.climbTiers;
    Box columns = AheadBox(e, 20, 25, reachTop, reachBottom);
    for (int slot = 0; slot < BlockCount; ++slot) {
        const Block& b = BlockPool[slot];
        if (!IsSolid(b)) continue;
        Box bb = WorldBoxOf(b);
        if (bb.left < columns.right && columns.left < bb.right && bb.top < reachTop && bb.bottom > reachBottom)
            return false;
    }
    e.substate = WalkClimbing;
    e.timer = e.anim = 0;
    e.climbing = 1;
    e.workA = e.x + Ahead(e) * ClimbReach;
    e.workB = top->Y;
    return true;
}

void WalkClimbStep(Enemy& e) {
    if (e.anim > WalkAnimWrap) e.anim = 0;
    if (e.airborne) return;   // falling off a drop: he keeps his x
    e.x += Ahead(e) * WalkStep;
    e.workA = 0;
    if (OutsideRoom(e)) {
        Pause(e);
    } else if (SolidBlockIn(AheadBox(e, 15, e.facing == 1 ? 20 : 21, -40, 10))) {
        e.x -= Ahead(e) * WalkStep;
        if (!TryClimb(e)) Pause(e);
    } else if (!GroundWithinDrop(e)) {
        Pause(e);
    }
}

// Up the wall, slowly at first and faster while the top is far; close to the
// top he hoists himself over.
void Climb(Enemy& e) {
    if (e.anim > ClimbStartAnim) {
        bool near = (e.y > e.workB ? e.y - e.workB : e.workB - e.y) < ClimbNearTop;
        e.y += near ? e.anim / 10 - 5 : e.anim / 10 - 10;
    }
    if (e.y <= e.workB + ClimbHoistFrom) {
        e.substate = WalkHoisting;
        e.anim = e.timer = 0;
    }
}

void Hoist(Enemy& e) {
    if (e.anim <= HoistFrames) return;
    e.x = e.workA;
    e.y -= HoistRise;
    e.substate = WalkOn;
    e.timer = e.anim = 0;
    e.climbing = 0;   // gravity settles him on the wall top
}

}  // namespace

bool StandWatch(int slot) {
    Enemy& e = EnemyPool[slot];
    if (e.anim > StandAnimWrap) e.anim = 0;
    if (e.timer > StandTimerWrap) e.timer = e.anim = 0;
    return Watch(slot);
}

bool LookAroundWatch(int slot) {
    Enemy& e = EnemyPool[slot];
    if (e.timer > LookTurnAfter) {
        e.timer = e.anim = 0;
        TurnAround(e);
    }
    return Watch(slot);
}

bool WalkWatch(int slot, bool keepInsideRoom, bool stepBackFromWall) {
    Enemy& e = EnemyPool[slot];
    if (e.substate != WalkOn) {
        PauseThenTurnBack(e);
        return Watch(slot);
    }
    if (e.anim > WalkAnimWrap) e.anim = 0;
    e.x += Ahead(e) * WalkStep;
    e.workA = 0;
    bool stop = keepInsideRoom && OutsideRoom(e);
    if (SolidBlockIn(AheadBox(e, 15, 20, -40, 10))) {
        stop = true;
        if (stepBackFromWall) e.x -= Ahead(e) * WalkStep;
    }
    if (!FloorAhead(e)) stop = true;
    if (stop) Pause(e);
    return Watch(slot);
}

bool WalkClimbWatch(int slot) {
    Enemy& e = EnemyPool[slot];
    switch (e.substate) {
    case WalkOn: WalkClimbStep(e); break;
    case WalkPause: PauseThenTurnBack(e); break;
    case WalkClimbing: Climb(e); return false;
    case WalkHoisting: Hoist(e); return false;
    default: return false;
    }
    return Watch(slot);
}
