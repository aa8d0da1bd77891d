#include "tools/artgen/characters/groups.h"

namespace art::chars {

bool DrawPortraits(const ArtContext&) { return true; }

}  // namespace art::chars
