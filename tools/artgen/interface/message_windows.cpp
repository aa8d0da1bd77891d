// The story's message windows, drawn whole at (0, 380) with the script's
// fade: evx/etc1.png, a dark interface window for blue text, and
// evx/etc2.png, a paper window with a shrine-red rule for black text. The
// two text lines sit at x 65, y 70 and y 100 of the window.
#include "tools/artgen/interface/interface_sheets.h"
#include "tools/artgen/interface/paint.h"
#include "tools/artgen/interface/sheet.h"
#include "tools/artgen/interface/text.h"

#include <cmath>

namespace art::ui {
namespace {

// Both windows share this box inside the 800x220 sheet: x 24 to 776, y 46 to 154, which takes the
// text lines at y 70 and 100; the rows above kTop hold the header tab.
constexpr double kLeft = 24, kTop = 46, kWidth = 752, kHeight = 108;

void DrawInterfaceWindow(cairo_t* cr) {
    PlateLook look;
    look.cut = 16;
    look.fillAlpha = 0.88;
    DrawPlate(cr, kLeft, kTop, kWidth, kHeight, look);
    // Header tab and signal bars.
    ChamferPath(cr, kLeft + 20.5, kTop - 13.5, 140, 14, 5);
    // The tab path is kept by fill_preserve so the same path also gets the cyan outline; the tab
    // spans y 32.5 to 46.5 and overlaps the plate's top edge.
    SetColour(cr, kPanel, 0.9);
    cairo_fill_preserve(cr);
    SetColour(cr, kCyan, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    FillText(cr, "COMM LINK // 通信", kLeft + 34, kTop - 12, 10, kCyanHi, 0.9);
    // Bar i is 4 + 2i tall with its bottom on kTop, so the five bars step upward; for i = 4 it is
    // 12 tall at x 748, alpha 0.86.
    for (int i = 0; i < 5; ++i) {
        SetColour(cr, kCyan, 0.3 + i * 0.14);
        cairo_rectangle(cr, kLeft + kWidth - 60 + i * 8, kTop - 4 - i * 2, 5, 4 + i * 2);
        cairo_fill(cr);
    }
    PixelLine(cr, kLeft + 30, kTop + 16, kLeft + kWidth - 30, kTop + 16, kCyan, 0.25);
    // The next-line prompt.
    cairo_move_to(cr, kLeft + kWidth - 34, kTop + kHeight - 22);
    // A down-pointing triangle 10 wide and 7 tall at x 742 to 752, y 132 to 139.
    cairo_line_to(cr, kLeft + kWidth - 24, kTop + kHeight - 22);
    cairo_line_to(cr, kLeft + kWidth - 29, kTop + kHeight - 15);
    cairo_close_path(cr);
    SetColour(cr, kCyanHi, 0.85);
    cairo_fill(cr);
}

// Takes the surface as well because Grain works on its pixels; fill, fibres, grain and border are
// drawn in that order.
void DrawPaperWindow(cairo_t* cr, cairo_surface_t* surface) {
    const Rgb paper = Hex(0xf3ecdc), shade = Hex(0xe0d4bc), red = Hex(0xb8282e);
    cairo_new_path(cr);
    ChamferPath(cr, kLeft, kTop, kWidth, kHeight, 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, kTop, 0, kTop + kHeight);
    cairo_pattern_add_color_stop_rgba(p, 0, paper.r, paper.g, paper.b, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, shade.r, shade.g, shade.b, 0.95);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Paper fibres.
    Rng rng = SeededRng(612);
    // save and restore confine the clip to the fibres, so the border strokes later are not
    // clipped.
    cairo_save(cr);
    ChamferPath(cr, kLeft, kTop, kWidth, kHeight, 10);
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.6);
    // 220 short curves, 4 to 16 long, with a sideways wobble of up to 2 pixels; the clip cuts
    // those running past the chamfered edge.
    for (int i = 0; i < 220; ++i) {
        double x = kLeft + Uniform(rng) * kWidth, y = kTop + Uniform(rng) * kHeight;
        double a = Range(rng, -0.5, 0.5), len = Range(rng, 4, 16);
        SetColour(cr, Hex(0xb8a888), 0.25);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y + a * 4, x + len * 0.7, y - a * 4, x + len, y + a * 2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Grain reuses the same rng, so its noise follows the 220 fibre draws before it; the casts are
    // exact because every box value is whole.
    Grain(surface, static_cast<int>(kLeft), static_cast<int>(kTop), static_cast<int>(kWidth),
          static_cast<int>(kHeight), rng, 0.03);
    // Border: a thin ink line, a red rule at the top with a knot.
    cairo_set_line_width(cr, 1.2);
    ChamferPath(cr, kLeft + 0.5, kTop + 0.5, kWidth - 1, kHeight - 1, 10);
    SetColour(cr, Hex(0x5a4a38), 0.8);
    cairo_stroke(cr);
    SetColour(cr, red, 0.9);
    cairo_rectangle(cr, kLeft + 18, kTop + 8, kWidth - 36, 3);
    cairo_fill(cr);
    SetColour(cr, red);
    // Knots at both ends of the rule, centred on its middle row, kTop + 9.5.
    cairo_arc(cr, kLeft + 18, kTop + 9.5, 5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, kLeft + kWidth - 18, kTop + 9.5, 5, 0, 2 * M_PI);
    cairo_fill(cr);
    PixelLine(cr, kLeft + 18, kTop + kHeight - 10, kLeft + kWidth - 18, kTop + kHeight - 10, Hex(0x8a7a60), 0.5);
    // Sits 2 pixels higher than the dark window's prompt, at y 130 to 137, above the rule at y
    // 144.
    cairo_move_to(cr, kLeft + kWidth - 34, kTop + kHeight - 24);
    cairo_line_to(cr, kLeft + kWidth - 24, kTop + kHeight - 24);
    cairo_line_to(cr, kLeft + kWidth - 29, kTop + kHeight - 17);
    cairo_close_path(cr);
    SetColour(cr, red, 0.85);
    cairo_fill(cr);
}

}  // namespace

// Each sheet is finished on its own, so a failed etc1 write does not stop etc2 from being drawn
// and written.
bool DrawMessageWindowSheets(const ArtContext& ctx) {
    bool ok = true;
    Sheet dark = MakeSheet(800, 220);
    DrawInterfaceWindow(dark.cr);
    MarkWhole(dark, "message window");
    ok = FinishUiSheet(ctx, dark, "evx/etc1.png") && ok;
    Sheet paper = MakeSheet(800, 220);
    DrawPaperWindow(paper.cr, paper.surface);
    MarkWhole(paper, "paper message window");
    ok = FinishUiSheet(ctx, paper, "evx/etc2.png") && ok;
    return ok;
}

}  // namespace art::ui
