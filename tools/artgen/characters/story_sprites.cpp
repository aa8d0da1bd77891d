#include "tools/artgen/characters/groups.h"

namespace art::chars {

bool DrawStorySprites(const ArtContext&) { return true; }

}  // namespace art::chars
