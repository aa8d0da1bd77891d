// Writing the image files the game loads: PNG (with alpha), JPEG and BMP,
// from Cairo surfaces. Shared by the content generators.
#pragma once

#include <cairo.h>

#include <string>

namespace content {

// Creates every missing folder on the way to the file at path.
bool MakeParentFolders(const std::string& path);

// Writes an ARGB32 Cairo surface. PNG keeps the alpha channel; JPEG and BMP
// are written opaque (transparent pixels become black). The format follows the
// extension of path (.png, .jpg, .bmp). Returns false and prints why on failure.
bool SaveImage(cairo_surface_t* surface, const std::string& path);

}  // namespace content
