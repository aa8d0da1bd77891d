// State timers: each timed state counts its frames and hands her back to the
// free state (or, after a knock-back that emptied her hit points, to down).
#include "player/heroine_timers.h"

#include <cstdint>

#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "world/camera.h"

namespace {

constexpr int HideSettled = 31;
constexpr int LedgeClimbRise = 60;
constexpr int LedgeClimbReach = 36;

// Counts that only ever grow stop short of overflowing.
void Grow(int16_t& counter) {
    if (counter < INT16_MAX) ++counter;
}

void BackToFree() {
    PlayerState = HeroineFree;
    PlayerStateTimer = 0;
}

// Counts 0..40 and starts again.
void Cycle40() {
    if (++PlayerStateTimer > 40) PlayerStateTimer = 0;
}

void Hiding() {
    int16_t& t = PlayerStateTimer;
    if (t < HideSettled || t > HideSettled) ++t;  // waits at 31 until she starts out
    if (t > 56) {
        PlayerHidden = 0;
        BackToFree();
    }
}

void EquipmentPose() {
    if (++PlayerStateTimer == 15) PlaySoundEffect(SoundEquipment);
    if (PlayerStateTimer > 30) BackToFree();
}

void WireCounters() {
    if (WireState == 1) {
        ++FireCounter;
        return;
    }
    if (WireClimbSteps > 0) Grow(WireClimbSteps);
    if (++FireCounter > (WireClimbSteps > 0 ? 39 : 149)) FireCounter = 1;
}

void FiringCounter() {
    if (++FireCounter > (AmmoType == AmmoWire ? 24 : 14)) FireCounter = 0;
}

// Up over the ledge: she stands on it, ahead of where she hung.
void FinishLedgeClimb() {
    BackToFree();
    Hanging = 0;
    MoveHeroineX(PlayerFacing == 1 ? -LedgeClimbReach : LedgeClimbReach);
    PlayerY -= LedgeClimbRise;
    if (StageHeightScreens > 1) ScrollVertically(LedgeClimbRise);
}

void KnockedBack() {
    if (++PlayerStateTimer <= 50) return;
    if (PlayerHP <= 0) {
        PlayerState = HeroineDown;
        PlayerStateTimer = 0;
    } else {
        DamageFlash = 1;
        BackToFree();
    }
}

}  // namespace

void AdvanceHeroineTimers() {
    switch (PlayerState) {
    case HeroineHeldByCutsceneTimed:
        if (++PlayerStateTimer > 105) BackToFree();
        return;
    case HeroineHeldByCutscene: Cycle40(); return;
    case HeroineOperatingModule:
        if (PlayerStateTimer < 50) ++PlayerStateTimer;
        else BackToFree();
        return;
    case HeroineHidden: Hiding(); return;
    case HeroineReachedGoal: Grow(PlayerStateTimer); return;
    case HeroineEquipmentPose: EquipmentPose(); return;
    default: break;
    }
    if (WireState == 1 || WireState == 2) {
        WireCounters();
    } else if (FireCounter != 0) {
        FiringCounter();
    } else if (PlayerState == HeroineClimbingLedge) {
        if (++PlayerStateTimer > 35) FinishLedgeClimb();
    } else if (WallCling) {
        Cycle40();
    } else if (PlayerState == HeroineHit) {
        if (++PlayerStateTimer > 24) BackToFree();
    } else if (PlayerState == HeroineKnockedBack) {
        KnockedBack();
    } else if (PlayerState == HeroineDown) {
        Grow(PlayerStateTimer);
    }
}
