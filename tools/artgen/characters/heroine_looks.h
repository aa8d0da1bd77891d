// The two heroines in their two costumes each.
#pragma once

#include "tools/artgen/characters/look.h"

namespace art::chars {

enum class Outfit {
    AyuneUnit,   // the first heroine's sneaking suit with the long red scarf
    AyuneMiko,   // her shrine maiden's dress: white top, red hakama, tied hair
    KozueUnit,   // the second heroine's plum suit, twin tails
    KozueOwn,    // her own clothes: hoodie, pleated skirt, sneakers
};

Look HeroineLook(Outfit outfit);

// Body measurements of each heroine (both costumes of one heroine share
// them, so one goggles sheet fits both).
Proportions AyuneBody();
Proportions KozueBody();

}  // namespace art::chars
