// The stage editor's pieces: the panel sheet (patch/edit1.png: save dialog
// with the title plate inside it, help bar, value plates and their hover
// overlays), the two start markers (patch/edit_char.png) and the mouse and
// eraser pointers (gsx/98.png, gsx/99.png).
#include "tools/artgen/interface/interface_sheets.h"
#include "tools/artgen/interface/paint.h"
#include "tools/artgen/interface/sheet.h"
#include "tools/artgen/interface/text.h"

#include <cmath>
#include <string>

namespace art::ui {
namespace {

// A small torii, the training ground's mark.
void Torii(cairo_t* cr, double x, double y, double s, Rgb colour, double alpha) {
    SetColour(cr, colour, alpha);
    cairo_rectangle(cr, x - 12 * s, y, 24 * s, 2.5 * s);
    cairo_rectangle(cr, x - 9 * s, y + 5 * s, 18 * s, 1.8 * s);
    cairo_rectangle(cr, x - 7.5 * s, y + 2 * s, 2.2 * s, 16 * s);
    cairo_rectangle(cr, x + 5.3 * s, y + 2 * s, 2.2 * s, 16 * s);
    cairo_fill(cr);
}

// The save dialog: a name tab on top, the plate that the editor's title also
// uses (rows 25-65), and a foot rule. The text entry sits at x 22, y 40.
void DrawSaveDialog(cairo_t* cr) {
    PlateLook tab;
    tab.cut = 6;
    tab.ticks = false;
    DrawPlate(cr, 0, 2, 170, 22, tab);
    FillText(cr, "ステージ保存", 12, 6, 12, kCyanHi);
    FillText(cr, "STAGE NAME", 160, 9, 8, kCyan, 0.7, Align::Right);
    PlateLook plate;
    plate.cut = 8;
    DrawPlate(cr, 0, 25, 350, 41, plate);
    Torii(cr, 328, 33, 0.9, kCyan, 0.45);
    PixelLine(cr, 10, 67, 340, 67, kCyan, 0.6);
    PixelLine(cr, 250, 69, 340, 69, kCyan, 0.35);
}

void DrawHelpBar(cairo_t* cr) {
    PlateLook look;
    look.cut = 8;
    DrawPlate(cr, 0, 0, 743, 35, look);
    SetColour(cr, kCyanHi, 0.8);
    cairo_rectangle(cr, 3, 8, 2, 19);
    cairo_fill(cr);
    FillText(cr, "HELP", 735, 3, 8, kCyan, 0.5, Align::Right);
}

// Value plate of the editor panels: a connector where it meets its button
// (the button's right end lies under the first 13 pixels), then the box
// where the value is written from x 93.
void DrawValuePlate(cairo_t* cr, double w) {
    PixelLine(cr, 0, 18, 18, 18, kCyan, 0.7);
    SetColour(cr, kCyanHi);
    cairo_arc(cr, 18.5, 18.5, 2.5, 0, 2 * M_PI);
    cairo_fill(cr);
    PlateLook look;
    look.cut = 7;
    DrawPlate(cr, 22, 2, w - 22, 32, look);
    SetColour(cr, kCyan, 0.12);
    cairo_rectangle(cr, 88, 6, w - 96, 24);
    cairo_fill(cr);
}

// Hover overlay drawn over a plate after an additive copy of it: a bright
// frame and a sheen from the left.
void DrawValueHover(cairo_t* cr, double w) {
    cairo_set_line_width(cr, 1.5);
    ChamferPath(cr, 22.75, 2.75, w - 23.5, 30.5, 7);
    SetColour(cr, kWhite, 0.9);
    cairo_stroke(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(22, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, kCyanHi.r, kCyanHi.g, kCyanHi.b, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, kCyanHi.r, kCyanHi.g, kCyanHi.b, 0);
    cairo_set_source(cr, p);
    ChamferPath(cr, 24, 4, w - 26, 28, 6);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Start marker: a holographic figure on a pad over the start cell (the cell
// lies at x 40-79, y 55-94 of the piece), tagged with the heroine's number.
void DrawStartMarker(cairo_t* cr, int heroine) {
    Rgb c = heroine == 0 ? kCyan : kLamp;
    Rgb hi = heroine == 0 ? kCyanHi : kLampHi;
    // Pad and beam.
    EllipseGlow(cr, 30, 84, 60, 18, c, 0.7);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, hi, 0.9);
    cairo_save(cr);
    cairo_translate(cr, 60, 93);
    cairo_scale(cr, 1, 0.28);
    cairo_arc(cr, 0, 0, 22, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_stroke(cr);
    cairo_pattern_t* beam = cairo_pattern_create_linear(0, 92, 0, 20);
    cairo_pattern_add_color_stop_rgba(beam, 0, c.r, c.g, c.b, 0.35);
    cairo_pattern_add_color_stop_rgba(beam, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, beam);
    cairo_move_to(cr, 38, 93);
    cairo_line_to(cr, 46, 20);
    cairo_line_to(cr, 74, 20);
    cairo_line_to(cr, 82, 93);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    // Figure: hair (bob and scarf, or twin tails), head, then body and
    // legs, each filled on its own so overlaps stay solid.
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 28, 0, 92);
    cairo_pattern_add_color_stop_rgba(body, 0, hi.r, hi.g, hi.b, 0.9);
    cairo_pattern_add_color_stop_rgba(body, 1, c.r, c.g, c.b, 0.55);
    auto fillShape = [&]() {
        cairo_set_source(cr, body);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1);
        SetColour(cr, kWhite, 0.8);
        cairo_stroke(cr);
    };
    cairo_new_path(cr);
    if (heroine == 0) {
        cairo_move_to(cr, 56, 46);
        cairo_curve_to(cr, 48, 47, 40, 52, 33, 50);
        cairo_line_to(cr, 35, 54);
        cairo_curve_to(cr, 42, 56, 50, 52, 57, 50);
        cairo_close_path(cr);
        fillShape();
        cairo_move_to(cr, 52.5, 34);
        cairo_curve_to(cr, 51, 43, 54, 45, 57, 45);
        cairo_line_to(cr, 63, 45);
        cairo_curve_to(cr, 66, 45, 69, 43, 67.5, 34);
        cairo_curve_to(cr, 66, 26, 54, 26, 52.5, 34);
        cairo_close_path(cr);
        fillShape();
    } else {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 60 + side * 6, 31);
            cairo_curve_to(cr, 60 + side * 14, 34, 60 + side * 15, 46, 60 + side * 12, 54);
            cairo_curve_to(cr, 60 + side * 10, 46, 60 + side * 9, 40, 60 + side * 5, 37);
            cairo_close_path(cr);
            fillShape();
        }
    }
    cairo_arc(cr, 60, 37, 6.5, 0, 2 * M_PI);
    fillShape();
    cairo_move_to(cr, 53, 46);
    cairo_line_to(cr, 67, 46);
    cairo_line_to(cr, 70, 66);
    cairo_line_to(cr, 66, 66);
    cairo_line_to(cr, 66, 92);
    cairo_line_to(cr, 61.5, 92);
    cairo_line_to(cr, 60, 70);
    cairo_line_to(cr, 58.5, 92);
    cairo_line_to(cr, 54, 92);
    cairo_line_to(cr, 54, 66);
    cairo_line_to(cr, 50, 66);
    cairo_close_path(cr);
    fillShape();
    cairo_pattern_destroy(body);
    ScanLines(cr, 30, 28, 60, 66, 3, kOutline, 0.35);
    // Tag.
    ChamferPath(cr, 78.5, 8.5, 38, 16, 4);
    SetColour(cr, kPanel, 0.85);
    cairo_fill_preserve(cr);
    SetColour(cr, hi);
    cairo_stroke(cr);
    FillText(cr, heroine == 0 ? "START 1" : "START 2", 97, 11, 9, hi, 1.0, Align::Centre);
}

void DrawPointer(cairo_t* cr) {
    cairo_move_to(cr, 1.5, 1.5);
    cairo_line_to(cr, 1.5, 22);
    cairo_line_to(cr, 7, 17);
    cairo_line_to(cr, 11, 26);
    cairo_line_to(cr, 15, 24.5);
    cairo_line_to(cr, 11, 15.5);
    cairo_line_to(cr, 18.5, 15.5);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 12, 24);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, kCyanHi.r, kCyanHi.g, kCyanHi.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 1.6);
    SetColour(cr, kOutline);
    cairo_stroke(cr);
}

// Eraser pointer, centred on the mouse: a red reticle around an eraser.
void DrawEraser(cairo_t* cr) {
    cairo_set_line_width(cr, 2);
    SetColour(cr, kOutline, 0.9);
    cairo_arc(cr, 15, 15, 12, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.4);
    SetColour(cr, Hex(0xff6a5a));
    cairo_arc(cr, 15, 15, 12, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2;
        cairo_move_to(cr, 15 + std::cos(a) * 10, 15 + std::sin(a) * 10);
        cairo_line_to(cr, 15 + std::cos(a) * 14, 15 + std::sin(a) * 14);
    }
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 15, 15);
    cairo_rotate(cr, -M_PI / 4);
    cairo_rectangle(cr, -8, -4, 16, 8);
    SetColour(cr, Hex(0xf4c0c8));
    cairo_fill_preserve(cr);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_rectangle(cr, 2, -4, 6, 8);
    SetColour(cr, Hex(0x5080c0));
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

bool DrawEditorSheets(const ArtContext& ctx) {
    bool ok = true;
    Sheet panels = MakeSheet(752, 304);
    cairo_t* cr = panels.cr;
    BeginPiece(panels, 0, 0, 350, 70, "save dialog");
    DrawSaveDialog(cr);
    EndPiece(panels);
    MarkRegion(panels, 0, 25, 350, 41, "editor title plate");
    BeginPiece(panels, 4, 79, 743, 35, "help bar");
    DrawHelpBar(cr);
    EndPiece(panels);
    BeginPiece(panels, 0, 118, 269, 36, "value plate");
    DrawValuePlate(cr, 269);
    EndPiece(panels);
    BeginPiece(panels, 0, 168, 269, 36, "value hover");
    DrawValueHover(cr, 269);
    EndPiece(panels);
    // The ammunition plates are cut at 170 and 250 pixels and lit at 269, so
    // this plate ends at 170 and the rest of its row stays clear.
    BeginPiece(panels, 0, 216, 269, 36, "ammo plate");
    DrawValuePlate(cr, 170);
    EndPiece(panels);
    MarkRegion(panels, 0, 216, 250, 36, "ammo plate 250");
    MarkRegion(panels, 0, 216, 170, 36, "ammo plate 170");
    BeginPiece(panels, 0, 266, 269, 36, "ammo hover");
    DrawValueHover(cr, 170);
    EndPiece(panels);
    ok = FinishUiSheet(ctx, panels, "patch/edit1.png") && ok;

    Sheet markers = MakeSheet(240, 108);
    for (int h = 0; h < 2; ++h) {
        BeginPiece(markers, 120 * h, 0, 120, 108, h == 0 ? "start first heroine" : "start second heroine");
        DrawStartMarker(markers.cr, h);
        EndPiece(markers);
    }
    ok = FinishUiSheet(ctx, markers, "patch/edit_char.png") && ok;

    Sheet pointer = MakeSheet(32, 32);
    DrawPointer(pointer.cr);
    MarkWhole(pointer, "mouse pointer");
    ok = FinishUiSheet(ctx, pointer, "gsx/98.png") && ok;

    Sheet eraser = MakeSheet(30, 30);
    DrawEraser(eraser.cr);
    MarkWhole(eraser, "eraser pointer");
    ok = FinishUiSheet(ctx, eraser, "gsx/99.png") && ok;
    return ok;
}

}  // namespace art::ui
