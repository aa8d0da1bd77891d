#include "tools/artgen/art.h"
#include "tools/artgen/world/backdrops.h"
#include "tools/artgen/world/effects.h"
#include "tools/artgen/world/item_sheet.h"
#include "tools/artgen/world/machines.h"
#include "tools/artgen/world/tile_sheets.h"

namespace art {

// The world group: tile sheets of the eight areas, backgrounds, machines,
// shots and effects, and the item sheet.
bool DrawWorldArt(const ArtContext& ctx) {
    bool ok = true;
    for (int area = 1; area <= 8; ++area) ok = world::DrawTileSheets(ctx, area) && ok;
    ok = world::DrawDecorationSheets(ctx) && ok;
    ok = world::DrawSkyBackdrops(ctx) && ok;
    ok = world::DrawInteriorBackdrops(ctx) && ok;
    ok = world::DrawIndustrialBackdrops(ctx) && ok;
    ok = world::DrawMachineSheets(ctx) && ok;
    ok = world::DrawEffectSheets(ctx) && ok;
    ok = world::DrawItemSheet(ctx) && ok;
    return ok;
}

}  // namespace art
