// The briefing's screen parts around the map: the backdrop (also behind the
// character select, save screen and bonus screen), the frame overlay, the
// text sheet of names, digits and signs, and the panels of bullet making,
// equipment change and the item list.
#include "tools/artgen/interface/interface_sheets.h"
#include "tools/artgen/interface/item_names.h"
#include "tools/artgen/interface/paint.h"
#include "tools/artgen/interface/sheet.h"
#include "tools/artgen/interface/text.h"

#include <cmath>
#include <string>

namespace art::ui {
namespace {

void DrawBackdrop(cairo_t* cr, cairo_surface_t* surface) {
    VerticalGradient(cr, 0, 0, 800, 600, Hex(0x060a12), Hex(0x0c1524));
    RadialGlow(cr, 400, 250, 460, kCyanDeep, 0.28);
    // Blueprint grid: fine every 20 pixels, stronger every 100.
    for (int x = 0; x <= 800; x += 20) PixelLine(cr, x, 0, x, 600, kCyan, x % 100 == 0 ? 0.09 : 0.035);
    for (int y = 0; y <= 600; y += 20) PixelLine(cr, 0, y, 800, y, kCyan, y % 100 == 0 ? 0.09 : 0.035);
    for (int x = 100; x < 800; x += 100)
        for (int y = 100; y < 600; y += 100) {
            PixelLine(cr, x - 3, y, x + 3, y, kCyanHi, 0.25);
            PixelLine(cr, x, y - 3, x, y + 3, kCyanHi, 0.25);
        }
    // Vignette.
    cairo_pattern_t* v = cairo_pattern_create_radial(400, 300, 200, 400, 300, 560);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.65);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    Rng rng = SeededRng(77);
    Grain(surface, 0, 0, 800, 600, rng, 0.025);
}

// Lines over the map: a header rule with readouts, side rails with scale
// ticks, and the console rule above the menus and status panel.
void DrawBriefingLines(cairo_t* cr) {
    PixelLine(cr, 330, 16, 792, 16, kCyan, 0.6);
    for (int x = 340; x <= 790; x += 10) PixelLine(cr, x, 16, x, x % 50 == 0 ? 22 : 19, kCyan, 0.5);
    FillText(cr, "BRIEFING // 作戦会議", 790, 24, 13, kCyanHi, 0.9, Align::Right);
    FillText(cr, "SHIP PLAN  ─  NIGHT OPERATION UNIT:A", 790, 40, 9, kCyan, 0.6, Align::Right);
    // Side rails.
    for (int side = 0; side < 2; ++side) {
        double x = side == 0 ? 8 : 791;
        PixelLine(cr, x, 80, x, 396, kCyan, 0.45);
        for (int y = 80; y <= 396; y += 8)
            PixelLine(cr, x, y, x + (side == 0 ? 1 : -1) * (y % 40 == 0 ? 6 : 3), y, kCyan, 0.45);
    }
    // Console rule with a notch under the map.
    PixelLine(cr, 8, 404, 380, 404, kCyan, 0.55);
    PixelLine(cr, 380, 404, 392, 396, kCyan, 0.55);
    PixelLine(cr, 392, 396, 792, 396, kCyan, 0.55);
    FillText(cr, "MISSION CONSOLE", 12, 408, 9, kCyan, 0.55);
    // Corner brackets of the whole screen.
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

// A name image: light cyan text in a 20-pixel row.
void NameText(cairo_t* cr, const std::string& text) { FillText(cr, text, 1, 3, 14, Hex(0xcfeeff)); }

// A glyph at the left of a row image, white so the game can tint it.
void SignText(cairo_t* cr, const std::string& text, double size, double top) {
    FillText(cr, text, 0, top, size, kWhite);
}

void DrawTextSheet(Sheet& sheet) {
    cairo_t* cr = sheet.cr;
    for (int i = 0; i < 8; ++i) {
        BeginPiece(sheet, 0, 20 * i, 100, 20, std::string("ammo ") + std::to_string(i));
        NameText(cr, kAmmoNames[i]);
        EndPiece(sheet);
    }
    BeginPiece(sheet, 0, 160, 115, 20, "empty slot");
    FillText(cr, "－ － － －", 1, 3, 14, kSteel3);
    EndPiece(sheet);
    MarkRegion(sheet, 0, 160, 100, 20, "empty slot short");
    BeginPiece(sheet, 0, 180, 100, 20, "times sign");
    SignText(cr, "×", 14, 3);
    EndPiece(sheet);
    for (int d = 0; d < 10; ++d) {
        BeginPiece(sheet, 0, 200 + 20 * d, 100, 20, "digit " + std::to_string(d));
        SignText(cr, std::to_string(d), 16, 2);
        EndPiece(sheet);
        BeginPiece(sheet, 126, 201 + 20 * d, 12, 15, "small digit " + std::to_string(d));
        FillText(cr, std::to_string(d), 6, 1, 14, kWhite, 1.0, Align::Centre);
        EndPiece(sheet);
    }
    BeginPiece(sheet, 0, 400, 100, 20, "plus sign");
    SignText(cr, "＋", 14, 3);
    EndPiece(sheet);
    BeginPiece(sheet, 0, 420, 100, 20, "minus sign");
    SignText(cr, "－", 14, 3);
    EndPiece(sheet);
    BeginPiece(sheet, 0, 440, 20, 20, "small times sign");
    FillText(cr, "×", 8, 3, 14, kWhite, 1.0, Align::Centre);
    EndPiece(sheet);
    for (int g = 0; g < 9; ++g) {
        BeginPiece(sheet, 387, 20 * g, 120, 20, std::string("gadget ") + std::to_string(g + 1));
        NameText(cr, kGadgetNames[g + 1]);
        EndPiece(sheet);
    }
    for (int m = 0; m < 4; ++m) {
        BeginPiece(sheet, 122, 20 * m, 115, 20, std::string("material ") + std::to_string(m));
        NameText(cr, kMaterialNames[m]);
        EndPiece(sheet);
    }
    for (int k = 0; k < 8; ++k) {
        BeginPiece(sheet, 387, 280 + 20 * k, 100, 20, std::string("key item ") + std::to_string(k));
        NameText(cr, kKeyItemNames[k]);
        EndPiece(sheet);
    }
}

// A list panel: plate, a header strip with its title, row guides.
void ListPanel(cairo_t* cr, double w, double h, const std::string& title, const std::string& sub,
               double titleX) {
    PlateLook look;
    look.cut = 10;
    look.fillAlpha = 0.94;
    DrawPlate(cr, 0, 0, w, h, look);
    FillText(cr, title, titleX, 3, 11, kCyanHi, 0.95);
    UseLabelFont(cr, 11);
    double tw = TextAdvance(cr, title);
    FillText(cr, sub, titleX + tw + 6, 5, 8, kCyan, 0.6);
}

// Row guides under a list: thin separators every 20 pixels and a faint
// stripe on every other row. Translucent, since the game draws them over
// its cursor bar.
void RowGuides(cairo_t* cr, double w, int rows, double firstTop) {
    for (int r = 0; r < rows; ++r) {
        double y = firstTop + 20 * r;
        if (r % 2 == 0) {
            SetColour(cr, kCyan, 0.05);
            cairo_rectangle(cr, 0, y, w, 20);
            cairo_fill(cr);
        }
        PixelLine(cr, 0, y + 19, w - 1, y + 19, kCyan, 0.18);
    }
}

void DrawBulletMakingSheet(Sheet& sheet) {
    cairo_t* cr = sheet.cr;
    BeginPiece(sheet, 0, 0, 265, 197, "making ammo panel");
    ListPanel(cr, 265, 197, "弾丸作成", "BULLET MAKING", 14);
    FillText(cr, "← →  作成数", 250, 182, 9, kCyan, 0.6, Align::Right);
    EndPiece(sheet);
    BeginPiece(sheet, 0, 197, 265, 122, "making material panel");
    ListPanel(cr, 265, 122, "素材", "MATERIALS", 14);
    EndPiece(sheet);
    BeginPiece(sheet, 277, 21, 150, 162, "ammo rows");
    RowGuides(cr, 150, 8, 0);
    EndPiece(sheet);
    BeginPiece(sheet, 277, 212, 150, 89, "material rows");
    RowGuides(cr, 150, 4, 4);
    EndPiece(sheet);
}

// The shared spine of the equipment panels: sheet columns 236-264 are both
// the right edge of the big panel and the mark column of the ammunition list.
void Spine(cairo_t* cr, double x, double h) {
    SetColour(cr, kPanel, 0.9);
    cairo_rectangle(cr, x, 0, 29, h);
    cairo_fill(cr);
    PixelLine(cr, x, 0, x, h - 1, kCyan, 0.7);
    PixelLine(cr, x + 28, 0, x + 28, h - 1, kCyan, 0.7);
    for (double y = 19; y < h - 10; y += 20) PixelLine(cr, x + 4, y + 10, x + 8, y + 10, kCyan, 0.5);
    HazardStripes(cr, x + 20, 4, 6, 10, 3, 0.7);
}

void DrawEquipmentSheet(Sheet& sheet) {
    cairo_t* cr = sheet.cr;
    // Big panel (equipment base and the item list): box, then the spine.
    BeginPiece(sheet, 0, 0, 265, 197, "item panel");
    PlateLook look;
    look.cut = 10;
    look.fillAlpha = 0.94;
    DrawPlate(cr, 0, 0, 238, 197, look);
    FillText(cr, "アイテムリスト", 14, 3, 11, kCyanHi, 0.95);
    FillText(cr, "KEY ITEMS", 100, 5, 8, kCyan, 0.6);
    RowGuides(cr, 190, 8, 15);
    EndPiece(sheet);
    // Ammunition list: spine, then its own box to the right.
    BeginPiece(sheet, 236, 0, 184, 191, "ammo list panel");
    PlateLook listLook;
    listLook.cut = 8;
    listLook.fillAlpha = 0.94;
    DrawPlate(cr, 27, 0, 157, 191, listLook);
    FillText(cr, "弾薬", 43, 3, 11, kCyanHi, 0.95);
    FillText(cr, "AMMUNITION", 70, 5, 8, kCyan, 0.6);
    RowGuides(cr, 150, 8, 19);
    EndPiece(sheet);
    // The spine, drawn once for both panels (its bottom belongs to the big one).
    cairo_save(cr);
    cairo_rectangle(cr, 236, 0, 29, 197);
    cairo_clip(cr);
    Spine(cr, 236, 191);
    cairo_restore(cr);
    // Gadget list.
    BeginPiece(sheet, 233, 205, 255, 225, "gadget list panel");
    DrawPlate(cr, 0, 0, 255, 225, look);
    FillText(cr, "ガジェット", 48, 6, 11, kCyanHi, 0.95);
    FillText(cr, "GADGETS", 110, 8, 8, kCyan, 0.6);
    cairo_translate(cr, 40, 0);
    RowGuides(cr, 205, 9, 24);
    EndPiece(sheet);
}

}  // namespace

bool DrawBriefingPanelSheets(const ArtContext& ctx) {
    bool ok = true;
    Sheet back = MakeSheet(800, 600);
    DrawBackdrop(back.cr, back.surface);
    MarkWhole(back, "backdrop");
    ok = FinishUiSheet(ctx, back, "gsx/briefing_back.png") && ok;

    Sheet lines = MakeSheet(800, 600);
    DrawBriefingLines(lines.cr);
    MarkWhole(lines, "briefing lines");
    ok = FinishUiSheet(ctx, lines, "gsx/briefing_line.png") && ok;

    Sheet text = MakeSheet(512, 464);
    DrawTextSheet(text);
    ok = FinishUiSheet(ctx, text, "gsx/briefing_str.png") && ok;

    Sheet making = MakeSheet(432, 320);
    DrawBulletMakingSheet(making);
    ok = FinishUiSheet(ctx, making, "gsx/briefing03.png") && ok;

    Sheet equipment = MakeSheet(512, 432);
    DrawEquipmentSheet(equipment);
    ok = FinishUiSheet(ctx, equipment, "gsx/briefing04.png") && ok;
    return ok;
}

}  // namespace art::ui
