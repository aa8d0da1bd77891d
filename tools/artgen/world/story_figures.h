// Story characters standing in rooms until their scene has played (sheet
// "130"): two officers who face each other, and a researcher.
#pragma once

#include "tools/artgen/art.h"

namespace art::world {

// csx/<area>/130.png.
bool StoryFigureSheet(const ArtContext& ctx, int area);

}  // namespace art::world
