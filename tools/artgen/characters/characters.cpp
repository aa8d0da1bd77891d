#include "tools/artgen/art.h"
#include "tools/artgen/characters/groups.h"

namespace art {

// Heroines, soldiers, creatures, portraits and the story characters' sheets.
bool DrawCharacterArt(const ArtContext& ctx) {
    bool ok = chars::DrawHeroineSheets(ctx);
    ok = chars::DrawSoldierSheets(ctx) && ok;
    ok = chars::DrawCreatureSheets(ctx) && ok;
    ok = chars::DrawPortraits(ctx) && ok;
    ok = chars::DrawStorySprites(ctx) && ok;
    return ok;
}

}  // namespace art
