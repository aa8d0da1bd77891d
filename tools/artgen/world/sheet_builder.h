// A sheet being drawn: its surface, a Cairo context and the regions the game
// cuts from it. Pieces are drawn clipped to their region in local coordinates,
// so nothing spills outside what the game reads.
#pragma once

#include "tools/artgen/art.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace art::world {

struct Sheet {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    std::vector<Region> regions;
};

Sheet StartSheet(int width, int height);

// Draws one piece: draw(cr, w, h) runs with the origin at the region's corner
// and a clip to it; the region is recorded under name.
void Piece(Sheet& sheet, int x, int y, int w, int h, const std::string& name,
           const std::function<void(cairo_t*, int, int)>& draw);

// Records a region without drawing (for pieces drawn together with others).
void AddRegion(Sheet& sheet, int x, int y, int w, int h, const std::string& name);

// Writes the sheet through the shared writer and frees it.
bool EndSheet(const ArtContext& ctx, Sheet& sheet, const std::string& path);

// A whole picture drawn in one go (backgrounds): one region covering it.
bool WritePicture(const ArtContext& ctx, const std::string& path, int width, int height,
                  const std::function<void(cairo_t*, cairo_surface_t*)>& draw);

}  // namespace art::world
