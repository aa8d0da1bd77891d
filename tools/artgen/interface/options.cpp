// The customise and key configuration screens: the backdrop (gsx/option.png),
// the customise sheet (gsx/option02.png: title, menu panel, volume segment,
// arrows, the two-choice labels and the restart note) and the key sheet
// (gsx/option03.png: action list and key names).
//
// Both menu panels are drawn by the game at half alpha, and the row under the
// cursor again, opaque, from the same pixels; so each row's label lies
// wholly inside its own band.
#include "tools/artgen/interface/interface_sheets.h"
#include "tools/artgen/interface/paint.h"
#include "tools/artgen/interface/sheet.h"
#include "tools/artgen/interface/text.h"

#include <cmath>
#include <string>

namespace art::ui {
namespace {

void DrawOptionBackdrop(cairo_t* cr, cairo_surface_t* surface) {
    VerticalGradient(cr, 0, 0, 800, 600, Hex(0x060910), Hex(0x0e1726));
    // Slanted light shafts from the upper left.
    for (int i = 0; i < 4; ++i) {
        double x = 60 + i * 150;
        cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + 300, 600);
        cairo_pattern_add_color_stop_rgba(p, 0, kMoon.r, kMoon.g, kMoon.b, 0.06);
        cairo_pattern_add_color_stop_rgba(p, 1, kMoon.r, kMoon.g, kMoon.b, 0);
        cairo_set_source(cr, p);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 50 + i * 8, 0);
        cairo_line_to(cr, x + 380, 600);
        cairo_line_to(cr, x + 250, 600);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    for (int x = 0; x <= 800; x += 40) PixelLine(cr, x, 0, x, 600, kCyan, 0.03);
    for (int y = 0; y <= 600; y += 40) PixelLine(cr, 0, y, 800, y, kCyan, 0.03);
    // The value area beside the menu: a faint panel with rules.
    cairo_rectangle(cr, 390.5, 190.5, 290, 280);
    SetColour(cr, kPanel, 0.45);
    cairo_fill_preserve(cr);
    SetColour(cr, kCyan, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int y : {245, 290, 335, 380, 420}) PixelLine(cr, 396, y, 674, y, kCyan, 0.12);
    // Header and footer rules.
    PixelLine(cr, 20, 90, 780, 90, kCyan, 0.5);
    for (int x = 20; x <= 780; x += 20) PixelLine(cr, x, 90, x, x % 100 == 0 ? 96 : 93, kCyan, 0.4);
    PixelLine(cr, 20, 560, 780, 560, kCyan, 0.5);
    FillText(cr, "SYSTEM SETTINGS // UNIT:A", 780, 566, 10, kCyan, 0.6, Align::Right);
    GlowText(cr, "CONFIG", 780, 480, 64, Mix(kPanel, kCyan, 0.22), kCyan, 0.08, Align::Right);
    Rng rng = SeededRng(31);
    Grain(surface, 0, 0, 800, 600, rng, 0.02);
}

// A menu panel whose rows are separate bands: plate behind, a label per band.
struct Band {
    int top, height;
    const char* label;
    const char* sub;
};

void BandPanel(cairo_t* cr, double w, double top, double h, const Band* bands, int count, double labelSize) {
    PlateLook look;
    look.cut = 12;
    look.fillAlpha = 0.92;
    DrawPlate(cr, 0, top, w, h, look);
    for (int i = 0; i < count; ++i) {
        const Band& b = bands[i];
        double y = b.top + 2, bh = b.height - 4;
        // Label plate inside the band: a light rim and a marker on the left.
        cairo_rectangle(cr, 10.5, y + 0.5, w - 21, bh - 1);
        SetColour(cr, kCyan, 0.1);
        cairo_fill_preserve(cr);
        SetColour(cr, kCyan, 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        SetColour(cr, kCyanHi, 0.9);
        cairo_rectangle(cr, 14, y + 5, 3, bh - 10);
        cairo_fill(cr);
        double textTop = y + (bh - labelSize) / 2 - (b.sub ? 3 : 0);
        FillText(cr, b.label, 26, textTop, labelSize, Hex(0xdff6ff));
        if (b.sub) FillText(cr, b.sub, 27, textTop + labelSize + 1, 8, kCyan, 0.8);
    }
}

void DrawCustomiseSheet(Sheet& sheet) {
    cairo_t* cr = sheet.cr;
    BeginPiece(sheet, 0, 27, 127, 47, "title");
    GlowText(cr, "カスタマイズ", 63, 6, 20, kCyanHi, kCyan, 0.6, Align::Centre);
    FillText(cr, "CUSTOMIZE", 63, 30, 10, kCyan, 0.8, Align::Centre);
    EndPiece(sheet);
    // The menu: six bands; band 4's label doubles as the key screen's title.
    const Band bands[6] = {{93, 41, "BGM音量", "MUSIC"}, {138, 41, "効果音量", "SOUND"},
                           {183, 38, "エフェクト", "EFFECTS"}, {228, 32, "画面モード", "SCREEN"},
                           {271, 29, "キーコンフィグ", "KEY CONFIG"}, {313, 33, "戻る", "BACK"}};
    BeginPiece(sheet, 0, 83, 220, 270, "menu panel");
    cairo_translate(cr, 0, -83);
    BandPanel(cr, 220, 83, 265, bands, 6, 15);  // ends above the first choice label
    EndPiece(sheet);
    const int rows[6][2] = {{91, 45}, {136, 45}, {181, 40}, {226, 40}, {271, 40}, {311, 40}};
    for (int i = 0; i < 6; ++i) MarkRegion(sheet, 0, rows[i][0], 220, rows[i][1], "menu row " + std::to_string(i));
    MarkRegion(sheet, 0, 260, 220, 40, "key screen title");
    // Light mode and window mode choices (only the left part shows: they
    // stand 140 and 110 pixels apart on screen).
    const char* choices[4] = {"標準", "軽量", "フルスクリーン", "ウィンドウ"};
    const int choiceRows[4] = {348, 391, 516, 561};
    const double choiceWidth[4] = {120, 120, 104, 104};
    for (int i = 0; i < 4; ++i) {
        BeginPiece(sheet, 0, choiceRows[i], 220, 43, std::string("choice ") + choices[i]);
        double w = choiceWidth[i];
        cairo_rectangle(cr, 0, 6, w, 34);
        cairo_clip(cr);
        PlateLook look;
        look.cut = 6;
        look.ticks = false;
        DrawPlate(cr, 0, 6, w, 34, look);
        FitText(cr, choices[i], 10, 15, 15, w - 18, Hex(0xdff6ff));
        EndPiece(sheet);
    }
    BeginPiece(sheet, 12, 434, 25, 40, "volume segment");
    cairo_rectangle(cr, 3, 2, 16, 36);
    cairo_pattern_t* seg = cairo_pattern_create_linear(0, 2, 0, 38);
    cairo_pattern_add_color_stop_rgb(seg, 0, kCyanHi.r, kCyanHi.g, kCyanHi.b);
    cairo_pattern_add_color_stop_rgb(seg, 1, kCyanDeep.r, kCyanDeep.g, kCyanDeep.b);
    cairo_set_source(cr, seg);
    cairo_fill(cr);
    cairo_pattern_destroy(seg);
    cairo_rectangle(cr, 3.5, 2.5, 15, 35);
    SetColour(cr, kWhite, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    EndPiece(sheet);
    for (int side = 0; side < 2; ++side) {
        BeginPiece(sheet, side == 0 ? 9 : 67, 478, 23, 33, side == 0 ? "arrow left" : "arrow right");
        double dir = side == 0 ? -1 : 1;
        cairo_move_to(cr, 11.5 - dir * 7, 6);
        cairo_line_to(cr, 11.5 + dir * 8, 16.5);
        cairo_line_to(cr, 11.5 - dir * 7, 27);
        cairo_close_path(cr);
        SetColour(cr, kCyanHi);
        cairo_fill_preserve(cr);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        EndPiece(sheet);
    }
    BeginPiece(sheet, 3, 603, 128, 29, "restart note");
    cairo_rectangle(cr, 0, 1, 128, 28);
    cairo_clip(cr);
    FillText(cr, "※次回起動時に反映", 2, 8, 13, Hex(0xffb0a8));
    EndPiece(sheet);
}

void DrawKeySheet(Sheet& sheet) {
    cairo_t* cr = sheet.cr;
    const Band bands[9] = {{1, 29, "決定・射撃", nullptr},    {31, 29, "ジャンプ・キャンセル", nullptr},
                           {61, 29, "掴まる・武器収納", nullptr}, {91, 29, "忍び足", nullptr},
                           {121, 29, "ポーズ", nullptr},          {151, 29, "弾薬選択", nullptr},
                           {181, 29, "ガジェット選択", nullptr},  {241, 29, "設定を保存", nullptr},
                           {271, 29, "キャンセル", nullptr}};
    BeginPiece(sheet, 0, 0, 215, 310, "key panel");
    BandPanel(cr, 215, 0, 310, bands, 9, 14);
    PixelLine(cr, 12, 225, 203, 225, kCyan, 0.4);
    EndPiece(sheet);
    for (int e = 0; e < 9; ++e) {
        int y = e < 7 ? 30 * e : (e == 7 ? 240 : 270);
        MarkRegion(sheet, 0, y, 215, 31, "key row " + std::to_string(e));
    }
    const char* keys[7] = {"Z", "X", "C", "A", "S", "D", "Q"};
    for (int b = 0; b < 7; ++b) {
        BeginPiece(sheet, 286, 30 * b, 180, 31, std::string("key ") + keys[b]);
        // A key cap with its letter, then the word.
        cairo_rectangle(cr, 4.5, 3.5, 24, 24);
        cairo_pattern_t* cap = cairo_pattern_create_linear(0, 3, 0, 28);
        cairo_pattern_add_color_stop_rgb(cap, 0, kSteel3.r, kSteel3.g, kSteel3.b);
        cairo_pattern_add_color_stop_rgb(cap, 1, kSteel1.r, kSteel1.g, kSteel1.b);
        cairo_set_source(cr, cap);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(cap);
        SetColour(cr, kCyanHi);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        FillText(cr, keys[b], 16.5, 7, 16, kWhite, 1.0, Align::Centre);
        FillText(cr, std::string(keys[b]) + " キー", 38, 8, 15, Hex(0xdff6ff));
        EndPiece(sheet);
    }
}

}  // namespace

bool DrawOptionSheets(const ArtContext& ctx) {
    bool ok = true;
    Sheet back = MakeSheet(800, 600);
    DrawOptionBackdrop(back.cr, back.surface);
    MarkWhole(back, "options backdrop");
    ok = FinishUiSheet(ctx, back, "gsx/option.png") && ok;

    Sheet customise = MakeSheet(256, 640);
    DrawCustomiseSheet(customise);
    ok = FinishUiSheet(ctx, customise, "gsx/option02.png") && ok;

    Sheet keys = MakeSheet(480, 320);
    DrawKeySheet(keys);
    ok = FinishUiSheet(ctx, keys, "gsx/option03.png") && ok;
    return ok;
}

}  // namespace art::ui
