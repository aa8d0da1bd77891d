// Labels inside images, drawn with the bundled Japanese font (loaded through
// FreeType). Strings are UTF-8.
#pragma once

#include "tools/artgen/interface/palette.h"

#include <cairo.h>

#include <string>

namespace art::ui {

// Loads the font once for the whole run; false when the file cannot be read.
bool LoadLabelFont(const std::string& fontPath);
// Releases the label font at the end of the run: the Cairo face first, then
// (once Cairo's caches are reset) the font file.
void DropLabelFontFace();
void CloseLabelFontFile();

// Selects the label font at a pixel size, with grey anti-aliasing and no
// hinting, so labels look the same on every machine.
void UseLabelFont(cairo_t* cr, double size);

// Horizontal advance of a text in the current font.
double TextAdvance(cairo_t* cr, const std::string& text);

enum class Align { Left, Centre, Right };

// Fills a text with its top-left (Left), top-centre or top-right at (x, top):
// the em box starts at top, so labels line up by their box, not their baseline.
void FillText(cairo_t* cr, const std::string& text, double x, double top, double size, Rgb colour,
              double alpha = 1.0, Align align = Align::Left);

// Like FillText (left-aligned), but squeezes the text horizontally when it
// is wider than maxWidth, so long names fit their fixed boxes.
void FitText(cairo_t* cr, const std::string& text, double x, double top, double size, double maxWidth,
             Rgb colour, double alpha = 1.0);

// Adds the text's outline to the current path (same placement rules), for
// strokes, glows and gradient fills.
void TextPath(cairo_t* cr, const std::string& text, double x, double top, double size,
              Align align = Align::Left);

// A label with a dark outline for reading over busy pictures.
void OutlinedText(cairo_t* cr, const std::string& text, double x, double top, double size, Rgb fill,
                  Rgb outline, double outlineWidth, Align align = Align::Left);

// A label with a soft halo of the given colour behind it.
void GlowText(cairo_t* cr, const std::string& text, double x, double top, double size, Rgb fill,
              Rgb glow, double glowAlpha, Align align = Align::Left);

}  // namespace art::ui
