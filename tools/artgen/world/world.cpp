#include "tools/artgen/art.h"

namespace art {

// Nothing drawn yet: the placeholder tool stands in for this group's sheets.
bool DrawWorldArt(const ArtContext&) { return true; }

}  // namespace art
