// The item sheet (patch/item.png): pickup icons, the pickup halo, the small
// icons of the status panels, rings and briefing lists, the soldiers' "!" and
// "?" marks and the label that rises when every target is down.
#pragma once

#include "tools/artgen/art.h"

namespace art::world {

bool DrawItemSheet(const ArtContext& ctx);

}  // namespace art::world
