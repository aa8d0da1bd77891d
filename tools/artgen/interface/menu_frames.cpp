// gsx/briefing11.png: the menu plates every menu is built from (plain, lit
// and the opening flash), the highlight glow, the screen title frame, the
// briefing's menu labels, status panel, HP gauge frame and objective marker.
//
// Plates are cut into pieces by their callers (a 100-pixel left end with a
// 90- or 100-pixel right end, or 200 + 216), so their decoration sits at the
// two ends and the middle is plain.
#include "tools/artgen/interface/interface_sheets.h"
#include "tools/artgen/interface/paint.h"
#include "tools/artgen/interface/sheet.h"
#include "tools/artgen/interface/text.h"

#include <cmath>
#include <string>

namespace art::ui {
namespace {

// The opening flash: a bright outline of the plate with an inner sheen, shown
// every other frame while a menu opens.
void DrawFlashFrame(cairo_t* cr, double w, double h) {
    EllipseGlow(cr, -20, -6, w + 40, h + 12, kCyan, 0.35);
    cairo_set_line_width(cr, 2);
    ChamferPath(cr, 1, 1, w - 2, h - 2, 8);
    SetColour(cr, kCyanHi, 0.95);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    ChamferPath(cr, 4.5, 4.5, w - 9, h - 9, 6);
    SetColour(cr, kWhite, 0.5);
    cairo_stroke(cr);
}

// The flickering highlight added over a lit plate: light along the border
// and a soft band through the middle, strongest at the left end.
void DrawHighlightGlow(cairo_t* cr, double w, double h) {
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(band, 0, kCyanHi.r, kCyanHi.g, kCyanHi.b, 0.55);
    cairo_pattern_add_color_stop_rgba(band, 0.08, kCyan.r, kCyan.g, kCyan.b, 0.32);
    cairo_pattern_add_color_stop_rgba(band, 0.92, kCyan.r, kCyan.g, kCyan.b, 0.22);
    cairo_pattern_add_color_stop_rgba(band, 1, kCyanHi.r, kCyanHi.g, kCyanHi.b, 0.4);
    cairo_set_source(cr, band);
    cairo_rectangle(cr, 0, 1, w, 2);
    cairo_rectangle(cr, 0, h - 3, w, 2);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(fill, 0, kCyan.r, kCyan.g, kCyan.b, 0.22);
    cairo_pattern_add_color_stop_rgba(fill, 0.5, kCyan.r, kCyan.g, kCyan.b, 0.06);
    cairo_pattern_add_color_stop_rgba(fill, 1, kCyan.r, kCyan.g, kCyan.b, 0.2);
    cairo_set_source(cr, fill);
    cairo_rectangle(cr, 0, 3, w, h - 6);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    EllipseGlow(cr, -30, 0, 120, h, kCyanHi, 0.35);
}

// Frame around a screen title: a long plate with angled wings and bracket
// lines at both ends, leaving the middle free for the title itself.
void DrawTitleFrame(cairo_t* cr, double w, double h) {
    PlateLook look;
    look.cut = 14;
    DrawPlate(cr, 18, 6, w - 36, h - 12, look);
    cairo_set_line_width(cr, 2);
    SetColour(cr, kCyanHi, 0.85);
    // Wings.
    for (int side = 0; side < 2; ++side) {
        double x0 = side == 0 ? 0 : w, dir = side == 0 ? 1 : -1;
        cairo_move_to(cr, x0 + dir * 14, 10);
        cairo_line_to(cr, x0 + dir * 2, h / 2);
        cairo_line_to(cr, x0 + dir * 14, h - 10);
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {
            SetColour(cr, kCyan, 0.9 - i * 0.25);
            cairo_rectangle(cr, side == 0 ? 26 + i * 7 : w - 31 - i * 7, h / 2 - 6, 4, 12);
            cairo_fill(cr);
        }
        SetColour(cr, kCyanHi, 0.85);
    }
    PixelLine(cr, 60, h - 10, w - 60, h - 10, kCyan, 0.35);
}

// A label image: cyan text on nothing, left-aligned in its box.
void DrawLabel(cairo_t* cr, const std::string& text, double size) {
    FillText(cr, text, 2, 1, size, kCyan);
}

// Row header plate of the character select: a light cyan bar that takes a
// black label, with a notch at the left.
void DrawRowHeader(cairo_t* cr, double w, double h) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, kCyanHi.r, kCyanHi.g, kCyanHi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kCyan.r, kCyan.g, kCyan.b);
    cairo_set_source(cr, p);
    ChamferPath(cr, 0.5, 0.5, w - 1, h - 1, 8);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, kPanel, 0.85);
    cairo_rectangle(cr, 12, 6, 4, h - 12);
    cairo_rectangle(cr, 20, 6, 2, h - 12);
    cairo_fill(cr);
    SetColour(cr, kWhite, 0.6);
    cairo_rectangle(cr, 8, 1, w - 9, 1);
    cairo_fill(cr);
}

// The briefing's status panel. Its top 50 and bottom 50 rows also serve as
// the two halves of the character select's start dialog, so no divider runs
// across them.
void DrawStatusPanel(cairo_t* cr, double w, double h) {
    PlateLook look;
    look.cut = 12;
    DrawPlate(cr, 0, 0, w, h, look);
    // Grid texture in the middle band, behind the portrait and counters.
    for (double x = 20; x < w - 10; x += 16) PixelLine(cr, x, 54, x, 96, kCyan, 0.05);
    PixelLine(cr, 70, 56, w - 14, 56, kCyan, 0.25);
}

// Frame of the HP gauge: a tick scale around the bar, which the game draws
// first from x 49 to 199 between y 6 and 20, so the window stays clear; the
// left part holds the "ＨＰ" text.
void DrawHpFrame(cairo_t* cr) {
    cairo_set_line_width(cr, 1);
    SetColour(cr, kCyanHi, 0.95);
    cairo_rectangle(cr, 47.5, 4.5, 153, 17);
    cairo_stroke(cr);
    SetColour(cr, kCyan, 0.35);
    cairo_rectangle(cr, 44.5, 1.5, 159, 23);
    cairo_stroke(cr);
    for (int i = 0; i <= 10; ++i) {
        double x = 49 + i * 15;
        PixelLine(cr, x, 25, x, i % 5 == 0 ? 32 : 28, kCyan, 0.8);
    }
    FillText(cr, "0", 49, 26, 8, kCyan, 0.7, Align::Left);
    FillText(cr, "100", 197, 26, 8, kCyan, 0.7, Align::Right);
    PixelLine(cr, 0, 27, 34, 27, kCyan, 0.6);
    PixelLine(cr, 34, 27, 44, 17, kCyan, 0.6);
}

// The objective marker: a leader line from the room's corner to a red tag.
void DrawObjectiveMarker(cairo_t* cr) {
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, kAlert);
    cairo_move_to(cr, 1, 1);
    cairo_line_to(cr, 12, 12);
    cairo_line_to(cr, 20, 12);
    cairo_stroke(cr);
    cairo_arc(cr, 2, 2, 2, 0, 2 * M_PI);
    cairo_fill(cr);
    ChamferPath(cr, 18.5, 6.5, 76, 29, 6);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 6, 0, 36);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.55, 0.12, 0.14, 0.92);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.28, 0.05, 0.07, 0.92);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0xff8a80));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    FillText(cr, "目標地点", 56, 9, 13, kWhite, 1.0, Align::Centre);
    FillText(cr, "OBJECTIVE", 56, 24, 8, Hex(0xffb0a8), 1.0, Align::Centre);
}

// The pulsing ring around the objective room's corner (added several times).
void DrawObjectiveRing(cairo_t* cr) {
    cairo_set_line_width(cr, 2);
    SetColour(cr, Hex(0xff6a5a), 0.9);
    cairo_arc(cr, 13.5, 13.5, 10, 0, 2 * M_PI);
    cairo_stroke(cr);
    RadialGlow(cr, 13.5, 13.5, 13, kAlert, 0.45);
}

}  // namespace

bool DrawMenuFrameSheet(const ArtContext& ctx) {
    Sheet sheet = MakeSheet(520, 420);
    cairo_t* cr = sheet.cr;

    // Plain plate (rows 0-37; callers take 38, 42 or 43 rows).
    BeginPiece(sheet, 0, 0, 266, 43, "plate");
    DrawPlate(cr, 0, 0, 266, 38, PlateLook{});
    EndPiece(sheet);
    MarkRegion(sheet, 0, 0, 100, 43, "plate left");
    MarkRegion(sheet, 175, 0, 90, 43, "plate right");
    // Opening flash (its first rows stay empty: they lie under a 43-row plate).
    BeginPiece(sheet, 0, 39, 266, 38, "flash frame");
    cairo_rectangle(cr, 0, 4, 266, 34);
    cairo_clip(cr);
    cairo_translate(cr, 0, 4);
    DrawFlashFrame(cr, 266, 34);
    EndPiece(sheet);
    // Lit plate.
    BeginPiece(sheet, 0, 77, 266, 43, "plate lit");
    PlateLook lit;
    lit.lit = true;
    DrawPlate(cr, 0, 0, 266, 38, lit);
    EndPiece(sheet);
    MarkRegion(sheet, 0, 77, 100, 43, "plate lit left");
    MarkRegion(sheet, 175, 77, 90, 43, "plate lit right");
    // Highlight glow, also taken in 100-, 200- and 216-pixel pieces.
    BeginPiece(sheet, 245, 157, 266, 38, "highlight glow");
    DrawHighlightGlow(cr, 266, 38);
    EndPiece(sheet);

    // Briefing menu labels: top menu (rows 129, 151, 327) and equipment menu.
    const char* topLabels[] = {"ミッション選択", "装備", "タイトルへ戻る"};
    const int topRows[] = {129, 151, 327};
    for (int i = 0; i < 3; ++i) {
        BeginPiece(sheet, 11, topRows[i], 130, 19, std::string("label top ") + std::to_string(i));
        DrawLabel(cr, topLabels[i], 16);
        EndPiece(sheet);
    }
    const char* equipLabels[] = {"装備変更", "弾丸作成", "アイテムリスト", "戻る"};
    for (int i = 0; i < 4; ++i) {
        BeginPiece(sheet, 11, 195 + 22 * i, 130, 19, std::string("label equipment ") + std::to_string(i));
        DrawLabel(cr, equipLabels[i], 16);
        EndPiece(sheet);
    }

    // Objective ring and marker.
    BeginPiece(sheet, 219, 123, 27, 27, "objective ring");
    DrawObjectiveRing(cr);
    EndPiece(sheet);
    BeginPiece(sheet, 412, 381, 96, 37, "objective marker");
    DrawObjectiveMarker(cr);
    EndPiece(sheet);

    // Screen title frame and the character select's title.
    BeginPiece(sheet, 185, 200, 327, 54, "title frame");
    DrawTitleFrame(cr, 327, 54);
    EndPiece(sheet);
    BeginPiece(sheet, 250, 254, 200, 30, "character select title");
    GlowText(cr, "キャラクター選択", 100, 4, 20, kCyanHi, kCyan, 0.6, Align::Centre);
    EndPiece(sheet);
    // Row header (its top rows stay clear of the title above).
    BeginPiece(sheet, 323, 282, 190, 27, "row header");
    cairo_translate(cr, 0, 2);
    DrawRowHeader(cr, 190, 24);
    EndPiece(sheet);

    // Studio line under the title screen (its last row lies on the HP frame's first).
    BeginPiece(sheet, 212, 310, 300, 29, "title credit line");
    PixelLine(cr, 0, 4, 300, 4, kCyan, 0.4);
    FillText(cr, "© YATOU WORKS", 4, 9, 12, kSteelHi);
    FillText(cr, "影走り UNIT:A  ver1.1.1", 296, 9, 12, kCyan, 0.9, Align::Right);
    EndPiece(sheet);

    // Status panel with the start dialog's halves inside it, and the HP frame.
    BeginPiece(sheet, 270, 0, 241, 152, "status panel");
    DrawStatusPanel(cr, 241, 152);
    EndPiece(sheet);
    MarkRegion(sheet, 270, 0, 241, 50, "dialog top");
    MarkRegion(sheet, 270, 100, 241, 50, "dialog bottom");
    BeginPiece(sheet, 309, 338, 204, 36, "hp frame");
    cairo_rectangle(cr, 0, 1, 204, 35);
    cairo_clip(cr);
    DrawHpFrame(cr);
    EndPiece(sheet);
    return FinishUiSheet(ctx, sheet, "gsx/briefing11.png");
}

}  // namespace art::ui
