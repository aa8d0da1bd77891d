#include "tools/artgen/art.h"
#include "tools/artgen/world/tile_sheets.h"

namespace art {

// The world group: tile sheets of the eight areas, backgrounds, machines,
// shots and effects, and the item sheet.
bool DrawWorldArt(const ArtContext& ctx) {
    bool ok = true;
    for (int area = 1; area <= 8; ++area) ok = world::DrawTileSheets(ctx, area) && ok;
    ok = world::DrawDecorationSheets(ctx) && ok;
    return ok;
}

}  // namespace art
