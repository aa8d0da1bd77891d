#include "tools/artgen/art.h"

namespace art {

// Nothing drawn yet: the placeholder tool stands in for this group's sheets.
bool DrawCharactersArt(const ArtContext&) { return true; }

}  // namespace art
