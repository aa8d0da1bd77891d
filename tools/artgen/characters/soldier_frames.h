// The soldiers' frames: what each row of their two sheets shows. Infantry
// and reinforced infantry share the poses and differ in their looks.
#pragma once

#include "tools/artgen/characters/posed_frame.h"

namespace art::chars {

enum class Trooper { Infantry, Reinforced };

Look SoldierLook(Trooper t);

// Main sheet rows.
PosedFrame SoldierStand(const Proportions& b, int i);   // 0 stand; 1..3 looking around
PosedFrame SoldierWalk(const Proportions& b, int i);    // 0..7, soles at the row's offsets
PosedFrame SoldierSmoke(const Proportions& b, int i);   // 0..5
PosedFrame SoldierFire(const Proportions& b, Held weapon, int i);  // 0 alert .. 4 firing
PosedFrame SoldierSleep(const Proportions& b, int i);   // 0..3 asleep; 4..7 knocked out
PosedFrame SoldierMusic(const Proportions& b, int i);   // 0..2 listening; 3..6 the rifle as a guitar
PosedFrame SoldierClimb(const Proportions& b, int i);   // 0..7 up the wall
PosedFrame SoldierHoist(const Proportions& b, int i);   // 0..7 over its top
// Second sheet rows.
PosedFrame SoldierCower(const Proportions& b, int i);   // 0..6
PosedFrame SoldierDoze(const Proportions& b, int i);    // 0..3
PosedFrame SoldierSnipe(const Proportions& b, int i);   // 0..6

}  // namespace art::chars
