// patch/pause_w.png: the pause menu and quick-select ring frames (plain and
// lit), their glow and the ammunition and gadget names of the rings.
//
// The frame's left end is the square one: the gadget ring stands at the
// left screen edge and the ammunition ring draws it mirrored at the right,
// so the pointed end always faces the middle of the screen.
#include "tools/artgen/interface/interface_sheets.h"
#include "tools/artgen/interface/item_names.h"
#include "tools/artgen/interface/paint.h"
#include "tools/artgen/interface/sheet.h"
#include "tools/artgen/interface/text.h"

#include <string>

namespace art::ui {
namespace {

void PointedPath(cairo_t* cr, double x, double y, double w, double h, double tip) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w - tip, y);
    cairo_line_to(cr, x + w, y + h / 2);
    cairo_line_to(cr, x + w - tip, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
}

void DrawRingFrame(cairo_t* cr, bool lit) {
    const double w = 228, h = 34, tip = 14;
    PointedPath(cr, 0.5, 0.5, w - 1, h - 1, tip);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
    Rgb top = lit ? Mix(kPanelHi, kCyanDeep, 0.6) : Mix(kPanel, kSteel1, 0.6);
    Rgb bottom = lit ? kPanelHi : kPanel;
    cairo_pattern_add_color_stop_rgba(fill, 0, top.r, top.g, top.b, kPanelAlpha);
    cairo_pattern_add_color_stop_rgba(fill, 1, bottom.r, bottom.g, bottom.b, kPanelAlpha);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    if (lit) {
        cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, w, 0);
        cairo_pattern_add_color_stop_rgba(sheen, 0, kCyan.r, kCyan.g, kCyan.b, 0.5);
        cairo_pattern_add_color_stop_rgba(sheen, 1, kCyan.r, kCyan.g, kCyan.b, 0.05);
        cairo_set_source(cr, sheen);
        cairo_paint(cr);
        cairo_pattern_destroy(sheen);
    }
    ScanLines(cr, 0, 1, w, h, 3, kCyan, lit ? 0.1 : 0.05);
    cairo_restore(cr);
    cairo_set_line_width(cr, 1);
    SetColour(cr, lit ? kCyanHi : kCyan, lit ? 1.0 : 0.75);
    cairo_stroke(cr);
    // Accent bar on the square end. The pointed end stays plain: icons and
    // counts come close to it in the two rings.
    SetColour(cr, lit ? kWhite : kCyan, lit ? 0.95 : 0.8);
    cairo_rectangle(cr, 2, 3, 3, h - 6);
    cairo_fill(cr);
}

// Glow added over a lit frame; 10 pixels longer than the frame at the tip.
void DrawRingGlow(cairo_t* cr) {
    const double w = 238, h = 30;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, kCyanHi.r, kCyanHi.g, kCyanHi.b, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 0.5, kCyan.r, kCyan.g, kCyan.b, 0.22);
    cairo_pattern_add_color_stop_rgba(p, 1, kCyan.r, kCyan.g, kCyan.b, 0);
    cairo_set_source(cr, p);
    PointedPath(cr, 0, 1, w, h - 2, 24);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    EllipseGlow(cr, -20, 2, 90, h - 4, kWhite, 0.3);
}

}  // namespace

bool DrawPauseRingSheet(const ArtContext& ctx) {
    Sheet sheet = MakeSheet(512, 368);
    cairo_t* cr = sheet.cr;
    BeginPiece(sheet, 0, 0, 228, 34, "frame");
    DrawRingFrame(cr, false);
    EndPiece(sheet);
    BeginPiece(sheet, 0, 69, 228, 34, "frame lit");
    DrawRingFrame(cr, true);
    EndPiece(sheet);
    BeginPiece(sheet, 249, 0, 238, 30, "glow");
    DrawRingGlow(cr);
    EndPiece(sheet);
    for (int k = 0; k < 12; ++k) {
        BeginPiece(sheet, 0, 121 + 20 * k, 100, 20, "ammo name " + std::to_string(k));
        FitText(cr, kAmmoNames[k], 1, 3, 14, 92, Hex(0xcfeeff));
        EndPiece(sheet);
    }
    for (int k = 0; k < 10; ++k) {
        BeginPiece(sheet, 116, 121 + 20 * k, 100, 20, "gadget name " + std::to_string(k));
        FitText(cr, kGadgetNames[k], 1, 3, 14, 92, Hex(0xcfeeff));
        EndPiece(sheet);
    }
    return FinishUiSheet(ctx, sheet, "patch/pause_w.png");
}

}  // namespace art::ui
