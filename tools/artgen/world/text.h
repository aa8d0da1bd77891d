// Text inside world images (labels on the item sheet and banners), drawn with
// the game's bundled Japanese font through FreeType.
#pragma once

#include "tools/artgen/art.h"
#include "tools/artgen/world/paint.h"

#include <cairo.h>

#include <string>

namespace art::world {

// The font face of ctx.fontPath, loaded once; null when it cannot be read.
cairo_font_face_t* WorldFont(const ArtContext& ctx);
// Releases the world font at the end of the run: the Cairo face first, then
// (once Cairo's caches are reset) the font file.
void DropWorldFontFace();
void CloseWorldFontFile();

// Lays out text (UTF-8) centred on (cx, cy) at the given pixel size: a dark
// outline of outlineWidth, then the fill. Does nothing without a font.
void TextCentred(cairo_t* cr, cairo_font_face_t* font, double size, double cx, double cy,
                 const std::string& text, Rgb fill, double outlineWidth);

}  // namespace art::world
