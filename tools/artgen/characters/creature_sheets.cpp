#include "tools/artgen/characters/groups.h"

namespace art::chars {

bool DrawCreatureSheets(const ArtContext&) { return true; }

}  // namespace art::chars
