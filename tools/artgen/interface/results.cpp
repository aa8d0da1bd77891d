// gsx/result.png: large digits, the grade letters of the editor stage
// results, the results panel with its grade label, and the game-over caption.
#include "tools/artgen/interface/interface_sheets.h"
#include "tools/artgen/interface/paint.h"
#include "tools/artgen/interface/sheet.h"
#include "tools/artgen/interface/text.h"

#include <string>

namespace art::ui {
namespace {

// A large glyph with a dark outline and a light-to-steel fill.
void BigGlyph(cairo_t* cr, const std::string& glyph, double cx, double top, double size, Rgb light,
              Rgb dark) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    TextPath(cr, glyph, cx, top, size, Align::Centre);
    cairo_set_line_width(cr, 4);
    SetColour(cr, kOutline);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, top + size);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void DrawResultsPanel(cairo_t* cr) {
    PlateLook look;
    look.cut = 12;
    look.fillAlpha = 0.9;
    DrawPlate(cr, 0, 0, 170, 142, look);
    SetColour(cr, kCyan, 0.85);
    cairo_rectangle(cr, 8, 5, 4, 11);
    cairo_fill(cr);
    FillText(cr, "STAGE RESULT", 16, 5, 10, kCyanHi);
    PixelLine(cr, 8, 17, 162, 17, kCyan, 0.45);
    for (int i = 0; i < 3; ++i) PixelLine(cr, 40, 37 + 22 * i, 160, 37 + 22 * i, kCyan, 0.15);
    // Seat of the grade letter.
    cairo_rectangle(cr, 88.5, 78.5, 54, 55);
    SetColour(cr, kCyan, 0.1);
    cairo_fill_preserve(cr);
    SetColour(cr, kCyan, 0.5);
    cairo_stroke(cr);
}

}  // namespace

bool DrawResultSheet(const ArtContext& ctx) {
    Sheet sheet = MakeSheet(512, 448);
    cairo_t* cr = sheet.cr;
    for (int d = 0; d < 10; ++d) {
        BeginPiece(sheet, 24 * d, 0, 24, 33, "big digit " + std::to_string(d));
        // Low in the cell: the briefing shows the 1 at the status panel's
        // top edge, where the panel covers the glyph's lower part.
        BigGlyph(cr, std::to_string(d), 12, 9, 25, kWhite, kCyan);
        EndPiece(sheet);
    }
    // Grade letters: 50 x 52 regions that overlap their neighbours by a few
    // pixels, so each letter keeps to its own part (D, C, B, A, S).
    const int letterX[5] = {0, 45, 93, 145, 197};
    const int inkLeft[5] = {2, 5, 3, 3, 2};
    const int inkRight[5] = {44, 48, 49, 50, 50};
    const char* letters[5] = {"D", "C", "B", "A", "S"};
    const Rgb tops[5] = {kSteelHi, kMoon, kCyanHi, kLampHi, Hex(0xfff2b0)};
    const Rgb bottoms[5] = {kSteel2, kSteel3, kCyan, kLamp, kHazard};
    for (int i = 0; i < 5; ++i) {
        BeginPiece(sheet, letterX[i], 35, 50, 52, std::string("grade ") + letters[i]);
        cairo_rectangle(cr, inkLeft[i], 0, inkRight[i] - inkLeft[i], 52);
        cairo_clip(cr);
        double cx = (inkLeft[i] + inkRight[i]) / 2.0;
        if (i == 4) RadialGlow(cr, cx, 26, 24, kLampHi, 0.5);
        BigGlyph(cr, letters[i], cx, 2, 50, tops[i], bottoms[i]);
        EndPiece(sheet);
    }
    BeginPiece(sheet, 342, 0, 170, 142, "results panel");
    DrawResultsPanel(cr);
    EndPiece(sheet);
    BeginPiece(sheet, 345, 155, 60, 28, "grade label");
    FillText(cr, "評価", 30, 1, 16, kCyanHi, 1.0, Align::Centre);
    FillText(cr, "RANK", 30, 18, 8, kCyan, 0.8, Align::Centre);
    EndPiece(sheet);
    BeginPiece(sheet, 0, 388, 276, 54, "game over caption");
    EllipseGlow(cr, -10, 0, 296, 54, kAlert, 0.4);
    const std::string caption = "GAME OVER";
    for (size_t i = 0; i < caption.size(); ++i)
        BigGlyph(cr, caption.substr(i, 1), 26 + i * 28, 1, 38, Hex(0xffc0b8), kAlert);
    PixelLine(cr, 14, 42, 262, 42, kAlert, 0.8);
    FillText(cr, "任務失敗 ― MISSION FAILED", 138, 44, 9, Hex(0xffb0a8), 0.95, Align::Centre);
    EndPiece(sheet);
    return FinishUiSheet(ctx, sheet, "gsx/result.png");
}

}  // namespace art::ui
