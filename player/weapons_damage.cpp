// Hits on the heroine: hard difficulty, letting go of whatever she held, the
// ration that saves her from a fatal hit, and whether she staggers, is
// knocked back or goes down.
#include "enemies/shots.h"
#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int RescuedHitPoints = 50;

// A hit throws her off ladders, ledges, walls, pipes and the wire, and
// cancels a shot in progress.
void LetGoOfEverything() {
    PlayerStateTimer = 0;
    FireCounter = 0;
    OnLadder = Hanging = WallCling = OnPipe = 0;
    WireState = 0;
    RemoveWireShots();
}

}  // namespace

int RationRescue() {
    if (EquippedGadget != GadgetRation || GadgetCounts[GadgetRation] <= 0) return 0;
    PlayerHP = RescuedHitPoints;
    GadgetCounts[GadgetRation] -= 1;
    PlaySoundEffect(SoundRation);
    return 1;
}

void DamagePlayer(int amount, int state) {
    // Leaving through a door she is out of reach; a late hit would replace the
    // exit state and leave her frozen for good.
    if (PlayerState == HeroineLeavingByDoor) return;
    if (DifficultyHard) amount = static_cast<int>(amount * 1.3);
    LetGoOfEverything();
    PlayerHP -= amount;

    if (state == HeroineKnockedBack) {
        // The knock-back runs its course first; the heroine's drawing turns
        // it into a fall when her hit points are gone.
        if (PlayerHP < 1) {
            if (RationRescue()) DamageFlash = 1;
            else PlayerHP = 0;
        }
        PlayerState = HeroineKnockedBack;
        PlayerStateTimer = 0;
        return;
    }

    PlaySoundEffect(SoundHeroineHit);
    if (PlayerHP < 1 && !RationRescue()) {
        PlayerHP = 0;
        PlayerState = HeroineDown;
    } else {
        DamageFlash = 1;
        PlayerState = state;
    }
    PlayerStateTimer = 0;
}
