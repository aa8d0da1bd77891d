/*
 * Loads the font file once into shared globals through FreeType and wraps it as a Cairo face that
 * later callers share. Release takes two steps: the Cairo face goes first, then the FreeType face
 * and library.
 */
#include "tools/artgen/world/text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace art::world {

namespace {

cairo_font_face_t* Face = nullptr;
bool Tried = false;
FT_Library Library = nullptr;
FT_Face FtFace = nullptr;

}  // namespace

cairo_font_face_t* WorldFont(const ArtContext& ctx) {
    if (Tried) return Face;
    // Set before trying, so a failed load is not retried and every later call returns null.
    Tried = true;
    if (FT_Init_FreeType(&Library)) return nullptr;
    if (FT_New_Face(Library, ctx.fontPath.c_str(), 0, &FtFace)) return nullptr;
    // The face lives until ReleaseWorldFont; Cairo keeps its own reference.
    Face = cairo_ft_font_face_create_for_ft_face(FtFace, 0);
    return Face;
}

void DropWorldFontFace() {
    if (Face) cairo_font_face_destroy(Face);
    Face = nullptr;
}

void CloseWorldFontFile() {
    if (FtFace) FT_Done_Face(FtFace);
    if (Library) FT_Done_FreeType(Library);
    FtFace = nullptr;
    Library = nullptr;
}

void TextCentred(cairo_t* cr, cairo_font_face_t* font, double size, double cx, double cy,
                 const std::string& text, Rgb fill, double outlineWidth) {
    if (!font) return;
    cairo_save(cr);
    cairo_set_font_face(cr, font);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // The extents describe the ink box relative to the pen, so subtracting the bearing and half
    // the size centres the ink itself on (cx, cy).
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text.c_str());
    if (outlineWidth > 0) {
        SetColour(cr, Hex(OutlineColour), 0.95);
        cairo_set_line_width(cr, outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The outline is stroked with the path kept, and the fill then covers its inner half.
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace art::world
