// The soldiers' frames: what each row of their two sheets shows. Infantry
// and reinforced infantry share the poses and differ in their looks.
#pragma once

#include "tools/artgen/characters/frame_spec.h"

namespace art::chars {

enum class Trooper { Infantry, Reinforced };

Look SoldierLook(Trooper t);

// Main sheet rows.
FrameSpec SoldierStand(const Proportions& b, int i);   // 0 stand; 1..3 looking around
FrameSpec SoldierWalk(const Proportions& b, int i);    // 0..7, soles at the row's offsets
FrameSpec SoldierSmoke(const Proportions& b, int i);   // 0..5
FrameSpec SoldierFire(const Proportions& b, Held weapon, int i);  // 0 alert .. 4 firing
FrameSpec SoldierSleep(const Proportions& b, int i);   // 0..3 asleep; 4..7 knocked out
FrameSpec SoldierMusic(const Proportions& b, int i);   // 0..2 listening; 3..6 the rifle as a guitar
FrameSpec SoldierClimb(const Proportions& b, int i);   // 0..7 up the wall
FrameSpec SoldierHoist(const Proportions& b, int i);   // 0..7 over its top
// Second sheet rows.
FrameSpec SoldierCower(const Proportions& b, int i);   // 0..6
FrameSpec SoldierDoze(const Proportions& b, int i);    // 0..3
FrameSpec SoldierSnipe(const Proportions& b, int i);   // 0..6

}  // namespace art::chars
