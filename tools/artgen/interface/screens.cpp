// Menu screens around the game: the save slot sheet (slot panel, title,
// slot menu box, the heroines' portraits), the character select's line
// overlay, the loading picture and the spare menu backdrop.
#include "tools/artgen/interface/interface_sheets.h"
#include "tools/artgen/interface/paint.h"
#include "tools/artgen/interface/portraits.h"
#include "tools/artgen/interface/sheet.h"
#include "tools/artgen/interface/text.h"

#include <cmath>
#include <string>

namespace art::ui {
namespace {

// A save slot: portrait seat on the left, two columns of readouts on the
// right (the game writes date, place, difficulty and the three counters).
void DrawSlotPanel(cairo_t* cr) {
    PlateLook look;
    look.cut = 14;
    DrawPlate(cr, 0, 0, 512, 122, look);
    // Portrait seat.
    cairo_rectangle(cr, 1.5, 9.5, 122, 110);
    SetColour(cr, Hex(0x050a12), 0.9);
    cairo_fill_preserve(cr);
    SetColour(cr, kCyan, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Readout rows and the column divider.
    for (int i = 0; i < 3; ++i) PixelLine(cr, 132, 47 + 25 * i, 320, 47 + 25 * i, kCyan, 0.18);
    for (int i = 0; i < 3; ++i) PixelLine(cr, 332, 47 + 25 * i, 498, 47 + 25 * i, kCyan, 0.18);
    PixelLine(cr, 326, 30, 326, 104, kCyan, 0.3);
    FillText(cr, "SAVE DATA", 500, 8, 9, kCyan, 0.5, Align::Right);
    HazardStripes(cr, 440, 108, 56, 5, 3, 0.6);
}

void DrawSlotMenuBox(cairo_t* cr) {
    PlateLook look;
    look.cut = 10;
    look.fillAlpha = 0.94;
    DrawPlate(cr, 0, 0, 178, 110, look);
    for (int j = 0; j < 3; ++j) PixelLine(cr, 15, 42 + 23 * j, 163, 42 + 23 * j, kCyan, 0.18);
    FillText(cr, "MENU", 14, 6, 9, kCyan, 0.6);
}

// Portrait card: the heroine's bust on a tinted card.
void DrawPortraitCard(cairo_t* cr, Costume costume, Rgb tint) {
    VerticalGradient(cr, 0, 0, 120, 108, Mix(tint, kPanel, 0.55), Mix(tint, kBlack, 0.8));
    RadialGlow(cr, 40, 30, 70, kMoon, 0.18);
    ScanLines(cr, 0, 0, 120, 108, 3, kWhite, 0.04);
    DrawBust(cr, 60, 44, 1.15, costume);
    cairo_rectangle(cr, 0.5, 0.5, 119, 107);
    SetColour(cr, kCyan, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void DrawSaveSheet(Sheet& sheet) {
    cairo_t* cr = sheet.cr;
    BeginPiece(sheet, 0, 0, 512, 122, "slot panel");
    DrawSlotPanel(cr);
    EndPiece(sheet);
    BeginPiece(sheet, 210, 136, 141, 31, "title");
    GlowText(cr, "データ選択", 70, 3, 20, kCyanHi, kCyan, 0.6, Align::Centre);
    EndPiece(sheet);
    BeginPiece(sheet, 6, 130, 178, 110, "slot menu box");
    DrawSlotMenuBox(cr);
    EndPiece(sheet);
    const Costume costumes[4] = {Costume::AyuneSuit, Costume::AyuneMiko, Costume::KozueSuit, Costume::KozueOwn};
    const Rgb tints[4] = {Hex(0x2c4a80), Hex(0x803040), Hex(0x5a3a80), Hex(0x806a30)};
    const char* names[4] = {"portrait first suit", "portrait first shrine dress", "portrait second suit",
                            "portrait second own clothes"};
    for (int i = 0; i < 4; ++i) {
        BeginPiece(sheet, 120 * i, 404, 120, 108, names[i]);
        DrawPortraitCard(cr, costumes[i], tints[i]);
        EndPiece(sheet);
    }
}

// Character select overlay: the option column on the left, the portrait
// stage on the right, rules between the three rows.
void DrawSelectLines(cairo_t* cr) {
    PixelLine(cr, 490, 70, 490, 590, kCyan, 0.45);
    for (int y = 70; y <= 590; y += 10) PixelLine(cr, 490, y, y % 50 == 0 ? 497 : 494, y, kCyan, 0.45);
    for (int row = 0; row < 3; ++row) {
        double y = 134 + 120 * row;
        PixelLine(cr, 30, y, 480, y, kCyan, 0.3);
        PixelLine(cr, 30, y, 30, y + 100, kCyan, 0.3);
        FillText(cr, std::string("0") + std::to_string(row + 1), 38, y + 4, 10, kCyanHi, 0.7);
    }
    FillText(cr, "作戦要員 選択", 30, 548, 12, kCyanHi, 0.7);
    FillText(cr, "OPERATIVE SELECT", 30, 564, 10, kCyan, 0.7);
    PixelLine(cr, 10, 590, 790, 590, kCyan, 0.5);
    // Corner brackets.
    cairo_set_line_width(cr, 2);
    SetColour(cr, kCyanHi, 0.8);
    const double b = 18;
    double corners[4][2] = {{4, 4}, {796, 4}, {4, 596}, {796, 596}};
    for (auto& c : corners) {
        double sx = c[0] < 400 ? 1 : -1, sy = c[1] < 300 ? 1 : -1;
        cairo_move_to(cr, c[0], c[1] + sy * b);
        cairo_line_to(cr, c[0], c[1]);
        cairo_line_to(cr, c[0] + sx * b, c[1]);
    }
    cairo_stroke(cr);
}

// Loading picture, shown alone on a black screen at the lower right.
void DrawLoading(cairo_t* cr) {
    const double cx = 40, cy = 75;
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6 - M_PI / 2;
        double lit = i < 5 ? 1.0 - i * 0.18 : 0.12;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, 15, -2.5, 12, 5);
        SetColour(cr, Mix(kCyan, kCyanHi, lit), 0.15 + 0.85 * lit);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    RadialGlow(cr, cx, cy, 30, kCyan, 0.15);
    GlowText(cr, "NOW LOADING", 80, 58, 20, kCyanHi, kCyan, 0.5);
    FillText(cr, "読み込み中…", 82, 84, 12, kCyan, 0.9);
    PixelLine(cr, 80, 102, 250, 102, kCyan, 0.5);
    for (int i = 0; i < 5; ++i) {
        SetColour(cr, kCyan, i < 3 ? 0.9 : 0.25);
        cairo_rectangle(cr, 80 + i * 12, 108, 9, 4);
        cairo_fill(cr);
    }
}

// The spare menu backdrop: night blue, the hazy moon's glow and a faint
// crest of the shrine unit.
void DrawMenuBack(cairo_t* cr, cairo_surface_t* surface) {
    VerticalGradient(cr, 0, 0, 800, 600, Hex(0x070b14), Hex(0x101a2c));
    RadialGlow(cr, 620, 140, 420, kMoon, 0.12);
    cairo_set_line_width(cr, 2);
    SetColour(cr, kCyan, 0.07);
    for (int r = 120; r <= 260; r += 70) {
        cairo_arc(cr, 620, 380, r, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    GlowText(cr, "UNIT:A", 620, 350, 56, Mix(kPanel, kCyan, 0.25), kCyan, 0.1, Align::Centre);
    for (int y = 0; y < 600; y += 4) PixelLine(cr, 0, y, 800, y, kBlack, 0.12);
    Rng rng = SeededRng(30);
    Grain(surface, 0, 0, 800, 600, rng, 0.02);
}

}  // namespace

bool DrawMenuScreenSheets(const ArtContext& ctx) {
    bool ok = true;
    Sheet save = MakeSheet(512, 512);
    DrawSaveSheet(save);
    ok = FinishUiSheet(ctx, save, "gsx/start_menu.png") && ok;

    ok = DrawWholePicture(ctx, 800, 600, "select lines", "gsx/char_sele_line.png", DrawSelectLines) && ok;
    ok = DrawWholePicture(ctx, 260, 150, "loading", "gsx/load.png", DrawLoading) && ok;

    Sheet back = MakeSheet(800, 600);
    DrawMenuBack(back.cr, back.surface);
    MarkWhole(back, "menu backdrop");
    ok = FinishUiSheet(ctx, back, "gsx/menu_back.png") && ok;
    return ok;
}

}  // namespace art::ui
