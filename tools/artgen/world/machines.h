// Sheets of the machines that watch the rooms: cameras (gsx/camera01.png,
// camera02.png), the drone (camera03.png), the turret, the laser pointer
// (patch/enemy_pointa.png) and the discharge tubes (gsx/ele01.png).
#pragma once

#include "tools/artgen/art.h"

namespace art::world {

bool DrawMachineSheets(const ArtContext& ctx);

}  // namespace art::world
