// The sheet groups of the character art; DrawCharacterArt runs them all.
#pragma once

#include "tools/artgen/art.h"

namespace art::chars {

// Both heroines in both costumes, three sheets each, and their goggles sheets.
bool DrawHeroineSheets(const ArtContext& ctx);

// The soldiers' and reinforced soldiers' two sheets each.
bool DrawSoldierSheets(const ArtContext& ctx);

// Walking bombs, the mechanical flower, the slime and the fairy.
bool DrawCreatureSheets(const ArtContext& ctx);

// The fairy's body sheet and its glow sheet (part of the creatures).
bool DrawFairySheets(const ArtContext& ctx);

// The story characters' portraits with their faces.
bool DrawPortraits(const ArtContext& ctx);

// The story characters' cut-scene sprites and the tea tray.
bool DrawStorySprites(const ArtContext& ctx);

}  // namespace art::chars
