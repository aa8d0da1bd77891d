// The background pictures behind the rooms, layer by layer, per area. Layers
// that the game repeats side by side or one above another tile without a seam.
#pragma once

#include "tools/artgen/art.h"

namespace art::world {

// Night sky, stars, clouds, the low moon and its road on the sea, the bow's sky.
bool DrawSkyBackdrops(const ArtContext& ctx);
// Public halls, the bridge's window frames, vent shafts and living quarters.
bool DrawInteriorBackdrops(const ArtContext& ctx);
// Cargo hold, laboratory, engine hall and the bow's masts and spray.
bool DrawIndustrialBackdrops(const ArtContext& ctx);

}  // namespace art::world
