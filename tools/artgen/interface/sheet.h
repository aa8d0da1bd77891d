// A sheet being drawn: its surface, a Cairo context on it and the regions the
// game draws from, recorded as they are drawn.
#pragma once

#include <functional>

#include "tools/artgen/art.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace art::ui {

struct Sheet {
    cairo_surface_t* surface;
    cairo_t* cr;
    std::vector<Region> regions;
};

Sheet MakeSheet(int width, int height);

// Records a region the game draws from without drawing anything (a piece that
// shares pixels with another, such as the left half of a plate).
void MarkRegion(Sheet& sheet, int x, int y, int w, int h, const std::string& name);

// Records a region, then clips to it and moves the origin to its corner, so
// the piece can be drawn in its own coordinates and never spills over.
void BeginPiece(Sheet& sheet, int x, int y, int w, int h, const std::string& name);
void EndPiece(Sheet& sheet);

// A full-screen picture: one region covering the whole image.
void MarkWhole(Sheet& sheet, const std::string& name);

// Writes the sheet through the shared writer and frees it.
bool FinishUiSheet(const ArtContext& ctx, Sheet& sheet, const std::string& path);

// A whole-image picture in one go: a fresh sheet of the size, drawn, marked
// whole under the name, and written to path.
bool DrawWholePicture(const ArtContext& ctx, int width, int height, const std::string& name,
                      const std::string& path, const std::function<void(cairo_t*)>& draw);

}  // namespace art::ui
