// The play screen's status displays: the interface sheet (ammunition and
// gadget panel, their labels, the HP gauge, the bio-sensor radar, the alert
// gauge frame and the description box of the quick-select rings), the number
// sheet, and the rings' backdrop.
#include "tools/artgen/interface/interface_sheets.h"
#include "tools/artgen/interface/item_names.h"
#include "tools/artgen/interface/paint.h"
#include "tools/artgen/interface/sheet.h"
#include "tools/artgen/interface/text.h"

#include <cmath>
#include <string>

namespace art::ui {
namespace {

// The equipment panel: label strip on top, icon and count below. Drawn as it
// stands bottom right and mirrored bottom left, so nothing in it reads.
void DrawEquipmentPanel(cairo_t* cr) {
    PlateLook look;
    look.cut = 9;
    look.fillAlpha = 0.88;
    DrawPlate(cr, 0, 0, 83, 61, look);
    PixelLine(cr, 8, 27, 76, 27, kCyan, 0.45);
    SetColour(cr, kCyan, 0.12);
    cairo_rectangle(cr, 9, 29, 29, 22);
    cairo_fill(cr);
}

// HP bar texture: a glossy column with segment lines; the game shows its top
// HP rows, so it reads the same at any length.
void DrawHpBar(cairo_t* cr, Rgb colour) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 13, 0);
    Rgb light = Mix(colour, kWhite, 0.45), dark = Mix(colour, kBlack, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(p, 0.3, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, 13, 100);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int y = 4; y < 100; y += 5) PixelLine(cr, 0, y, 12, y, kBlack, 0.3);
}

// Frame of the HP gauge, with a clear window where the bar shows through
// (the bar is drawn first, at frame x 15-27 and y 7-106).
void DrawHpGaugeFrame(cairo_t* cr) {
    cairo_new_path(cr);
    ChamferPath(cr, 0.5, 0.5, 43, 140, 8);
    cairo_rectangle(cr, 14, 6, 15, 102);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 44, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, kSteel1.r, kSteel1.g, kSteel1.b, 0.92);
    cairo_pattern_add_color_stop_rgba(p, 1, kPanel.r, kPanel.g, kPanel.b, 0.92);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_width(cr, 1);
    ChamferPath(cr, 0.5, 0.5, 43, 140, 8);
    SetColour(cr, kCyan, 0.8);
    cairo_stroke(cr);
    cairo_rectangle(cr, 13.5, 5.5, 16, 103);
    SetColour(cr, kCyanHi, 0.95);
    cairo_stroke(cr);
    for (int i = 0; i <= 10; ++i) {
        double y = 107 - i * 10;
        PixelLine(cr, 31, y, i % 5 == 0 ? 38 : 35, y, kCyan, 0.8);
    }
    PixelLine(cr, 6, 114, 38, 114, kCyan, 0.5);
    FillText(cr, "HP", 22, 117, 13, kCyanHi, 1.0, Align::Centre);
    HazardStripes(cr, 6, 133, 32, 3, 3, 0.8);
}

// Radar of the bio-sensor. The panel is drawn mirrored, so its writing is
// drawn mirrored here to read the right way on screen.
void DrawRadar(cairo_t* cr) {
    PlateLook look;
    look.cut = 10;
    DrawPlate(cr, 0, 0, 180, 137, look);
    const double cx = 91, cy = 69;
    cairo_save(cr);
    cairo_rectangle(cr, 10, 9, 161, 121);
    cairo_clip(cr);
    SetColour(cr, Hex(0x04121c), 0.9);
    cairo_paint(cr);
    for (double x = cx - 80; x <= cx + 80; x += 20) PixelLine(cr, x, 9, x, 130, kCyan, 0.12);
    for (double y = cy - 60; y <= cy + 60; y += 20) PixelLine(cr, 10, y, 171, y, kCyan, 0.12);
    cairo_set_line_width(cr, 1);
    for (int r = 20; r <= 80; r += 20) {
        SetColour(cr, kCyan, 0.22);
        cairo_arc(cr, cx + 0.5, cy + 0.5, r, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    // Sweep: a fading wedge behind the beam.
    for (int i = 0; i < 24; ++i) {
        double a0 = -0.6 - i * 0.04;
        SetColour(cr, kCyan, 0.16 * (1 - i / 24.0));
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, 100, a0 - 0.04, a0);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    PixelLine(cr, cx, cy, cx + 100 * std::cos(-0.6), cy + 100 * std::sin(-0.6), kCyanHi, 0.6);
    cairo_restore(cr);
    cairo_rectangle(cr, 10.5, 9.5, 160, 120);
    SetColour(cr, kCyan, 0.6);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 180, 0);
    cairo_scale(cr, -1, 1);
    FillText(cr, "BIO SENSOR", 14, 11, 9, kCyanHi, 0.8);
    FillText(cr, "生態センサー", 166, 118, 9, kCyan, 0.7, Align::Right);
    cairo_restore(cr);
}

// Alert gauge frame: the red gauge fills the window x 8-107, y 5-21 under it.
void DrawAlertFrame(cairo_t* cr) {
    cairo_new_path(cr);
    ChamferPath(cr, 0.5, 0.5, 116, 27, 6);
    cairo_rectangle(cr, 8, 5, 100, 17);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, Hex(0x1a0a0e), 0.9);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_width(cr, 1);
    ChamferPath(cr, 0.5, 0.5, 116, 27, 6);
    SetColour(cr, kAlert);
    cairo_stroke(cr);
    cairo_rectangle(cr, 7.5, 4.5, 101, 18);
    SetColour(cr, Hex(0xff9a90), 0.9);
    cairo_stroke(cr);
    HazardStripes(cr, 2, 6, 5, 15, 2, 0.9);
    HazardStripes(cr, 110, 6, 5, 15, 2, 0.9);
    OutlinedText(cr, "警戒  ALERT", 58, 7, 12, kWhite, Hex(0x400810), 1.5, Align::Centre);
}

// The description box under a ring, in two overlapping pieces: the left end
// with the middle, and the middle with the right end. Neutral colours: the
// game tints it blue.
void DescriptionBox(cairo_t* cr, double w, bool leftEnd) {
    const double h = 34;
    cairo_new_path(cr);
    if (leftEnd) {
        cairo_move_to(cr, 10, 1);
        cairo_line_to(cr, w, 1);
        cairo_line_to(cr, w, h - 1);
        cairo_line_to(cr, 1, h - 1);
        cairo_line_to(cr, 1, 10);
    } else {
        cairo_move_to(cr, 0, 1);
        cairo_line_to(cr, w - 1, 1);
        cairo_line_to(cr, w - 1, h - 10);
        cairo_line_to(cr, w - 10, h - 1);
        cairo_line_to(cr, 0, h - 1);
    }
    cairo_close_path(cr);
    SetColour(cr, Hex(0x0e1014), 0.93);
    cairo_fill(cr);
    Rgb line = Hex(0xd8d8e0);
    PixelLine(cr, leftEnd ? 10 : 0, 1, w - (leftEnd ? 1 : 1), 1, line, 0.9);
    PixelLine(cr, 0, h - 2, w - (leftEnd ? 1 : 10), h - 2, line, 0.9);
    if (leftEnd) {
        PixelLine(cr, 1, 10, 1, h - 2, line, 0.9);
        PixelLine(cr, 1, 10, 10, 1, line, 0.9);
        SetColour(cr, kWhite, 0.85);
        cairo_rectangle(cr, 4, 8, 3, h - 14);
        cairo_fill(cr);
    } else {
        PixelLine(cr, w - 2, 1, w - 2, h - 10, line, 0.9);
        PixelLine(cr, w - 2, h - 10, w - 10, h - 2, line, 0.9);
        FillText(cr, "INFO", w - 8, 4, 8, line, 0.7, Align::Right);
    }
    ScanLines(cr, 2, 3, w - 4, h - 6, 3, kWhite, 0.04);
}

void DrawInterfaceSheet(Sheet& sheet) {
    cairo_t* cr = sheet.cr;
    BeginPiece(sheet, 0, 92, 83, 61, "equipment panel");
    DrawEquipmentPanel(cr);
    EndPiece(sheet);
    for (int t = 0; t < 12; ++t) {
        BeginPiece(sheet, 441, 494 - 20 * t, 70, 16, "ammo label " + std::to_string(t));
        FitText(cr, kAmmoNames[t], 1, 2, 13, 68, kCyanHi);
        EndPiece(sheet);
    }
    for (int g = 1; g <= 9; ++g) {
        BeginPiece(sheet, 352, 514 - 20 * g, 70, 16, "gadget label " + std::to_string(g));
        FitText(cr, kGadgetNames[g], 1, 2, 13, 68, kCyanHi);
        EndPiece(sheet);
    }
    const Rgb barColours[3] = {Hex(0x3ee08a), kHazard, kAlert};
    const int barX[3] = {157, 175, 193};
    const char* barNames[3] = {"hp bar high", "hp bar middle", "hp bar low"};
    for (int i = 0; i < 3; ++i) {
        BeginPiece(sheet, barX[i], 7, 13, 100, barNames[i]);
        DrawHpBar(cr, barColours[i]);
        EndPiece(sheet);
    }
    BeginPiece(sheet, 101, 0, 44, 141, "hp frame");
    DrawHpGaugeFrame(cr);
    EndPiece(sheet);
    BeginPiece(sheet, 226, 38, 180, 137, "radar");
    DrawRadar(cr);
    EndPiece(sheet);
    BeginPiece(sheet, 228, 3, 117, 28, "alert frame");
    DrawAlertFrame(cr);
    EndPiece(sheet);
    BeginPiece(sheet, 0, 186, 414, 34, "description left");
    DescriptionBox(cr, 414, true);
    EndPiece(sheet);
    BeginPiece(sheet, 0, 223, 335, 34, "description right");
    DescriptionBox(cr, 335, false);
    EndPiece(sheet);
}

// A digit in a 9-pixel cell, white with a dark rim for reading over rooms.
void CellGlyph(cairo_t* cr, const std::string& glyph, double cellW, double size, double top) {
    cairo_save(cr);
    TextPath(cr, glyph, cellW / 2, top, size, Align::Centre);
    cairo_set_line_width(cr, 2);
    SetColour(cr, kOutline, 0.9);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    FillText(cr, glyph, cellW / 2, top, size, Hex(0xeaf8ff), 1.0, Align::Centre);
}

void DrawNumberSheet(Sheet& sheet) {
    for (int d = 0; d < 10; ++d) {
        BeginPiece(sheet, 9 * d, 0, 9, 11, "small " + std::to_string(d));
        CellGlyph(sheet.cr, std::to_string(d), 9, 11, 0);
        EndPiece(sheet);
        BeginPiece(sheet, 9 * d, 11, 9, 16, "digit " + std::to_string(d));
        CellGlyph(sheet.cr, std::to_string(d), 9, 16, 0);
        EndPiece(sheet);
    }
    BeginPiece(sheet, 46, 44, 9, 11, "slash");
    CellGlyph(sheet.cr, "/", 9, 11, 0);
    EndPiece(sheet);
}

// Backdrop of a quick-select ring, for the right side (the left ring takes
// it mirrored): darkness deepening to the screen edge and a guide arc along
// the rows' left ends.
void DrawRingBackdrop(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 300, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, kPanel.r, kPanel.g, kPanel.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.25, kPanel.r, kPanel.g, kPanel.b, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, kPanel.r, kPanel.g, kPanel.b, 0.85);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Arc through the rows' left ends (rows stand 36 pixels apart).
    const int arc[12] = {534, 543, 550, 554, 557, 559, 560, 559, 557, 554, 550, 543};
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, kCyan, 0.6);
    for (int r = 0; r < 12; ++r) {
        double x = arc[r] - 500 - 12, y = 490 - 36 * r + 17;
        if (r == 0) cairo_move_to(cr, x, y + 40);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, arc[11] - 500 - 22, 40);
    cairo_stroke(cr);
    for (int r = 0; r < 12; ++r) {
        double x = arc[r] - 500 - 12, y = 490 - 36 * r + 17;
        RadialGlow(cr, x, y, 5, kCyanHi, 0.8);
    }
    ScanLines(cr, 0, 0, 300, 600, 4, kCyan, 0.03);
    PixelLine(cr, 296, 20, 296, 580, kCyan, 0.5);
}

}  // namespace

bool DrawStatusSheets(const ArtContext& ctx) {
    bool ok = true;
    Sheet ui = MakeSheet(512, 512);
    DrawInterfaceSheet(ui);
    ok = FinishUiSheet(ctx, ui, "patch/ui_01.png") && ok;

    Sheet numbers = MakeSheet(96, 64);
    DrawNumberSheet(numbers);
    ok = FinishUiSheet(ctx, numbers, "gsx/num.png") && ok;

    Sheet ring = MakeSheet(300, 600);
    DrawRingBackdrop(ring.cr);
    MarkWhole(ring, "ring backdrop");
    ok = FinishUiSheet(ctx, ring, "gsx/select_line.png") && ok;
    return ok;
}

}  // namespace art::ui
