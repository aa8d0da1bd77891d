// Sheets of shots, effects and lights: the special rounds, casings and wire,
// explosions, impacts and flashes, fire, gas, the jammer's wave, the lamps'
// light and flare, the target pictures, and the patch probe image.
#pragma once

#include "tools/artgen/art.h"

namespace art::world {

bool DrawEffectSheets(const ArtContext& ctx);

}  // namespace art::world
