// artgen: the game's images, drawn with Cairo.
//
// Three groups of sheets, each in its own folder: characters/ (heroines,
// soldiers, creatures, portraits, story pictures), world/ (tiles, backgrounds,
// machines, shots, effects, pickups) and interface/ (logo, title, menus,
// briefing, panels, editor screens). Every sheet is made with NewSheet and
// written with FinishSheet, which also records its used regions for the
// contact images and the layout check.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace art {

struct ArtContext {
    std::string outDir;      // data root: files go to outDir + "/" + path
    std::string contactDir;  // review images; empty = none
    std::string fontPath;    // the bundled Japanese font (TrueType)
};

// A rectangle of a sheet that the game draws from, with a name for review
// ("walk 3", "tile 59 frame 2").
struct Region {
    int x, y, w, h;
    std::string name;
};

// A new transparent ARGB32 sheet of the given size.
cairo_surface_t* NewSheet(int width, int height);

// Writes the sheet under path (relative to the data root), records its
// regions, draws its contact image, and destroys the surface. Returns false
// when the file cannot be written.
bool FinishSheet(const ArtContext& ctx, cairo_surface_t* sheet, const std::string& path,
                 const std::vector<Region>& regions);

// Writes outDir/../artgen-layout.txt: one line per sheet and region, read by
// the layout test. Called once by main after all groups ran.
bool WriteLayoutFile(const ArtContext& ctx);

// The three groups. Each returns false if any of its sheets failed.
bool DrawCharacterArt(const ArtContext& ctx);
bool DrawWorldArt(const ArtContext& ctx);
bool DrawInterfaceArt(const ArtContext& ctx);

}  // namespace art
