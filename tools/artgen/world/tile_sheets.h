// The 32 tile sheets of one area (csx/<area>/<group>.png), laid out as the
// block drawing code cuts them, and the two decoration sheets of the stern deck.
#pragma once

#include "tools/artgen/art.h"

namespace art::world {

// Draws every tile sheet of area 1..8. Returns false if any failed to write.
bool DrawTileSheets(const ArtContext& ctx, int area);

// csx/1/100.png (ten small deck fittings) and csx/1/110.png (six large ones).
bool DrawDecorationSheets(const ArtContext& ctx);

}  // namespace art::world
