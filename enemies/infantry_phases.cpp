// The soldier's phase machine: calm duty (initial, then normal after the
// first alert), the exclamation mark when he spots her, the attack, the
// search during an alert, and the question mark after a noise.
#include "enemies/alert.h"
#include "enemies/infantry.h"
#include "enemies/sight.h"
#include "shell/assets.h"
#include "world/blocks.h"

namespace {

constexpr int SpottedFrames = 75;    // the mark stays this long before he acts
constexpr int PuzzledFrames = 219;   // the question mark's time

bool Climbing(const Enemy& e) { return e.substate == WalkClimbing || e.substate == WalkHoisting; }

// A soldier pulled out of a climb by a change of phase lets go of the wall.
void LetGoUnlessClimbing(Enemy& e) {
    int b = CurrentBehaviour(e);
    bool climbs = (e.phase <= PhaseNormal && b == CalmWalkClimb) || (e.phase == PhaseSearch && b == SearchWalkClimb);
    if (!(climbs && Climbing(e))) e.climbing = 0;
}

void AdvanceCalm(int slot) {
    Enemy& e = EnemyPool[slot];
    bool saw = false;
    switch (CurrentBehaviour(e)) {
    case CalmStand: saw = StandWatch(slot); break;
    case CalmLookAround: saw = LookAroundWatch(slot); break;
    case CalmWalk: saw = WalkWatch(slot, true, true); break;
    case CalmWalkClimb: saw = WalkClimbWatch(slot); break;
    case CalmDoze: Doze(slot); break;
    case CalmSmoke: saw = SmokeWatch(slot); break;
    case CalmMusic: saw = MusicWatch(slot); break;
    default: break;   // an unknown behaviour leaves him inert (and unseen)
    }
    if (saw) StartSpotted(e);
}

// The look-around searcher who sees her again opens fire at once.
void AdvanceSearch(int slot) {
    Enemy& e = EnemyPool[slot];
    switch (CurrentBehaviour(e)) {
    case SearchLookAround:
        if (LookAroundWatch(slot)) {
            e.timer = e.anim = 0;
            e.substate = 0;
            e.phase = PhaseAttack;
        }
        break;
    case SearchWalk:
        if (WalkWatch(slot, false, false)) StartSpotted(e);
        break;
    case SearchWalkClimb:
        if (WalkClimbWatch(slot)) StartSpotted(e);
        break;
    case SearchSnipe: AdvanceSnipe(slot); break;
    default: break;
    }
}

void AdvanceSpotted(int slot) {
    Enemy& e = EnemyPool[slot];
    if (e.timer == 0) PlaySoundEffect(SoundNotice);
    e.timer += 1;
    e.anim += 1;
    if (e.timer <= SpottedFrames) return;
    e.phase = Watch(slot) ? PhaseAttack : PhaseSearch;
    e.substate = 0;
    e.timer = e.anim = 0;
}

void AdvancePuzzled(int slot) {
    Enemy& e = EnemyPool[slot];
    e.timer += 1;
    e.climbing = 0;
    if (e.timer > PuzzledFrames) {
        e.timer = e.anim = 0;
        e.phase = AlertTimer > 0 ? PhaseSearch : PhaseNormal;
        e.turnTarget = NoNoiseTurn;
        e.substate = 0;
        return;
    }
    if (Watch(slot)) StartSpotted(e);
}

}  // namespace

int CurrentBehaviour(const Enemy& e) {
    switch (e.phase) {
    case PhaseInitial:
    case PhaseNormal: return e.behaviours[e.phase];
    case PhaseAttack: return e.behaviours[2];
    case PhaseSearch: return e.behaviours[3];
    default: return -1;
    }
}

bool Watch(int slot) { return EnemySeesHeroine(slot, WatchEyeDx, WatchEyeDy, WatchRange, WatchHalfAngle, 0); }

void StartSpotted(Enemy& e) {
    e.timer = e.anim = 0;
    e.phase = PhaseSpotted;
}

void TurnAround(Enemy& e) {
    e.facing = e.facing == 1 ? 0 : 1;
    e.viewAngle = e.facing == 1 ? 180.0f : 0.0f;
}

bool SolidBlockIn(const Box& worldBox) {
    for (int slot = 0; slot < BlockCount; ++slot) {
        const Block& b = BlockPool[slot];
        if (IsSolid(b) && Overlaps(worldBox, {b.X + b.Left, b.Y + b.Top, b.X + b.Right, b.Y + b.Bottom}))
            return true;
    }
    return false;
}

void AdvanceInfantryPhase(int slot) {
    Enemy& e = EnemyPool[slot];
    LetGoUnlessClimbing(e);
    switch (e.phase) {
    case PhaseSpotted: AdvanceSpotted(slot); return;
    case PhasePuzzled: AdvancePuzzled(slot); return;
    default: break;
    }
    if (e.phase > PhasePuzzled) return;
    e.timer += 1;
    e.anim += 1;
    int phaseBefore = e.phase;
    TurnToNoise(slot);
    if (e.phase != phaseBefore) return;   // the noise took over: puzzled from the next frame
    switch (e.phase) {
    case PhaseInitial:
    case PhaseNormal: AdvanceCalm(slot); break;
    case PhaseAttack: AdvanceAttack(slot); break;
    case PhaseSearch: AdvanceSearch(slot); break;
    default: break;
    }
}
