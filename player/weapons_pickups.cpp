// Pickups: rounds, materials, gadgets, first aid, the alert jammer, shutter
// keys and story items, each applied the moment she touches it.
#include "enemies/alert.h"
#include "enemies/shots.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "world/blocks.h"

namespace {

constexpr int MaxStock = 99;
constexpr int MaxRations = 5;

// Rounds per pickup of ammunition types 0..11 (kinds 141..152).
constexpr int AmmoPerPickup[12] = {3, 2, 3, 2, 3, 2, 2, 2, 3, 2, 2, 1};
// Materials per pickup of kinds 155..158.
constexpr int MaterialPerPickup[4] = {3, 3, 3, 2};

// A stock not owned yet (-1) starts from 0; stocks stop at the cap.
void AddToStock(int16_t& stock, int amount, int cap) {
    if (stock < 0) stock = 0;
    int total = stock + amount;
    stock = static_cast<int16_t>(total > cap ? cap : total);
}

bool In(int kind, int first, int last) { return kind >= first && kind <= last; }

void ApplyPickup(int kind, const Block* block) {
    if (In(kind, 141, 152)) {
        AddToStock(AmmoCounts[kind - 141], AmmoPerPickup[kind - 141], MaxStock);
    } else if (In(kind, 155, 158)) {
        AddToStock(MaterialCounts[kind - 155], MaterialPerPickup[kind - 155], MaxStock);
    } else if (In(kind, 161, 174)) {
        int gadget = kind - 160;
        AddToStock(GadgetCounts[gadget], 1, gadget == GadgetRation ? MaxRations : 1);
    } else if (kind == 175) {
        PlayerHP = PlayerMaxHP;
        PlaySoundEffect(SoundRation);
    } else if (kind == 176) {
        if (AlertTimer > 0 && block) SpawnEffect(EffectAlertJammer, 0, block->X + 20, block->Y + 20, 0, 0);
    } else if (kind == 177) {
        ShutterKeys += 1;
    } else if (In(kind, 181, 189)) {
        // Story items: the story shutters of the room read the same bytes.
        LiveProgress[StoryPickupOffset(kind)] += 1;
    }
    // 153, 154, 159, 160 and 178..180 are collected and change nothing.
}

}  // namespace

void CollectPickup(int kind, int slot) {
    PlaySoundEffect(SoundPickup);
    bool validSlot = slot >= 0 && slot < BlockPoolSize;
    ApplyPickup(kind, validSlot ? &BlockPool[slot] : nullptr);
    if (validSlot) BlockPool[slot].InUse = 0;
}
