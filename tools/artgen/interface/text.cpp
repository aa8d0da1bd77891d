/*
 * Keeps one label font for the whole run in file-level globals that every drawing helper shares,
 * so LoadLabelFont must succeed before any text is measured or drawn. Each helper reselects the
 * font at its own size, shifts x by the text's advance for the chosen alignment, and puts the
 * baseline 0.88 em below the given top. FitText, OutlinedText and GlowText build on FillText and
 * TextPath. Teardown takes two steps: DropLabelFontFace releases the Cairo face, then
 * CloseLabelFontFile frees the FreeType face and library that the Cairo face was built on.
 */
#include "tools/artgen/interface/text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

namespace art::ui {
namespace {

// gFontFace stays null until LoadLabelFont creates it, and a non-null value makes later loads
// return at once.
FT_Library gLibrary = nullptr;
FT_Face gFace = nullptr;
cairo_font_face_t* gFontFace = nullptr;

// Needs the font and size selected first, because the width comes from the current font. At x 200
// with a 120-wide text, Centre gives 140 and Right gives 80.
double AlignedX(cairo_t* cr, const std::string& text, double x, Align align) {
    if (align == Align::Left) return x;
    double w = TextAdvance(cr, text);
    return align == Align::Centre ? x - w / 2 : x - w;
}

// Baseline for an em box starting at top: the font's glyphs sit 0.88 em
// above the baseline, so a label drawn at top fills top..top + size.
double BaselineFor(cairo_t* cr, double top) {
    // The font matrix's yy is the size set by cairo_set_font_size. At size 20 the baseline lands
    // 17.6 below top.
    cairo_matrix_t m;
    cairo_get_font_matrix(cr, &m);
    return top + m.yy * 0.88;
}

}  // namespace

bool LoadLabelFont(const std::string& fontPath) {
    if (gFontFace) return true;
    if (FT_Init_FreeType(&gLibrary) != 0) return false;
    if (FT_New_Face(gLibrary, fontPath.c_str(), 0, &gFace) != 0) {
        std::fprintf(stderr, "artgen: cannot read font %s\n", fontPath.c_str());
        return false;
    }
    // The Cairo face is built on gFace, so the FreeType face has to outlive it. That is why
    // CloseLabelFontFile runs only after DropLabelFontFace.
    gFontFace = cairo_ft_font_face_create_for_ft_face(gFace, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING);
    return cairo_font_face_status(gFontFace) == CAIRO_STATUS_SUCCESS;
}

void DropLabelFontFace() {
    if (gFontFace) cairo_font_face_destroy(gFontFace);
    gFontFace = nullptr;
}

void CloseLabelFontFile() {
    if (gFace) FT_Done_Face(gFace);
    if (gLibrary) FT_Done_FreeType(gLibrary);
    gFace = nullptr;
    gLibrary = nullptr;
}

void UseLabelFont(cairo_t* cr, double size) {
    cairo_set_font_face(cr, gFontFace);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    // Cairo copies the options into the context, so the options object can be destroyed right
    // away.
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double TextAdvance(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    // Returns the pen advance rather than the ink width, so centring and fitting follow how far
    // the text moves the pen.
    return te.x_advance;
}

void TextPath(cairo_t* cr, const std::string& text, double x, double top, double size, Align align) {
    UseLabelFont(cr, size);
    cairo_move_to(cr, AlignedX(cr, text, x, align), BaselineFor(cr, top));
    cairo_text_path(cr, text.c_str());
}

void FillText(cairo_t* cr, const std::string& text, double x, double top, double size, Rgb colour,
              double alpha, Align align) {
    UseLabelFont(cr, size);
    SetColour(cr, colour, alpha);
    cairo_move_to(cr, AlignedX(cr, text, x, align), BaselineFor(cr, top));
    cairo_show_text(cr, text.c_str());
    // Clears the current point that cairo_show_text leaves at the text's end, so later path
    // drawing does not start from there.
    cairo_new_path(cr);
}

void FitText(cairo_t* cr, const std::string& text, double x, double top, double size, double maxWidth,
             Rgb colour, double alpha) {
    UseLabelFont(cr, size);
    double w = TextAdvance(cr, text);
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    // Squeezes only horizontally, and only when the text is too wide. A 500-wide text with a 380
    // limit is scaled by 0.76. The translate comes first, so the squeeze is anchored at x.
    if (w > maxWidth) cairo_scale(cr, maxWidth / w, 1);
    FillText(cr, text, 0, top, size, colour, alpha);
    cairo_restore(cr);
}

void OutlinedText(cairo_t* cr, const std::string& text, double x, double top, double size, Rgb fill,
                  Rgb outline, double outlineWidth, Align align) {
    cairo_save(cr);
    TextPath(cr, text, x, top, size, align);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke is centred on the glyph outline and the fill drawn afterwards covers its inner
    // half. Doubling the width leaves outlineWidth showing outside the glyphs.
    cairo_set_line_width(cr, outlineWidth * 2);
    SetColour(cr, outline);
    cairo_stroke(cr);
    cairo_restore(cr);
    FillText(cr, text, x, top, size, fill, 1.0, align);
}

void GlowText(cairo_t* cr, const std::string& text, double x, double top, double size, Rgb fill,
              Rgb glow, double glowAlpha, Align align) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Strokes from widest and faintest to narrowest and strongest, stacking so the halo brightens
    // toward the glyphs. At size 56 and alpha 0.5 the widths are 26.88, 17.92 and 8.96 and the
    // alphas 0.125, 0.167 and 0.25. The path is rebuilt on each pass because cairo_stroke consumes
    // it.
    for (int i = 3; i >= 1; --i) {
        TextPath(cr, text, x, top, size, align);
        cairo_set_line_width(cr, i * size * 0.16);
        SetColour(cr, glow, glowAlpha / (i + 1));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    FillText(cr, text, x, top, size, fill, 1.0, align);
}

}  // namespace art::ui
