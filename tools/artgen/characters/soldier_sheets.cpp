#include "tools/artgen/characters/groups.h"

namespace art::chars {

bool DrawSoldierSheets(const ArtContext&) { return true; }

}  // namespace art::chars
