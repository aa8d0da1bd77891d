// The briefing's ship map: the two 800-pixel halves of the blueprint
// (gsx/briefing01.png, gsx/briefing02.png), the node icons and room markers
// (gsx/st_panel.png) and the animated direction arrows (gsx/cursor.png).
//
// The map is 1600 pixels wide in map coordinates; the game places room
// markers and node icons on it by its room and node tables, so the hull,
// decks and superstructures below are laid out to hold every marker: the
// stern deck and bridge tower on the left, the connecting bridge high up, the
// forward tower, the research block between them, cargo and engine rooms
// below the main deck and the bow with its helipad on the right.
#include "tools/artgen/interface/interface_sheets.h"
#include "tools/artgen/interface/paint.h"
#include "tools/artgen/interface/sheet.h"
#include "tools/artgen/interface/text.h"

#include <cmath>
#include <string>

namespace art::ui {
namespace {

constexpr Rgb kHullFill = Hex(0x0d1a2b);
constexpr Rgb kBlockFill = Hex(0x12233a);

struct Box {
    double x, y, w, h;
};

// Above-deck structures in map coordinates.
constexpr Box kTowerAftLow = {226, 220, 234, 94};   // bridge tower, floors 1-2
constexpr Box kTowerAftMid = {338, 170, 104, 50};   // salon deck
constexpr Box kTowerAftTop = {344, 122, 58, 48};    // control room
constexpr Box kGantry = {410, 116, 264, 42};        // connecting bridge
constexpr Box kResearch = {462, 170, 206, 144};     // research block
constexpr Box kTowerFwdTop = {672, 78, 170, 80};    // control deck
constexpr Box kTowerFwdMid = {672, 158, 176, 90};   // living spaces
constexpr Box kTowerFwdLow = {672, 248, 246, 66};   // machine hall and vents
constexpr Box kForecastle = {1080, 250, 52, 42};    // bow deck house
constexpr Box kHelipad = {1128, 268, 86, 8};        // helipad deck
constexpr double kMainDeck = 314;
constexpr double kKeel = 398;
constexpr double kSea = 372;

void BoxPath(cairo_t* cr, const Box& b) { cairo_rectangle(cr, b.x + 0.5, b.y + 0.5, b.w, b.h); }

void HullPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 10, kMainDeck - 6);
    cairo_line_to(cr, 960, kMainDeck);
    cairo_line_to(cr, 1000, 292);
    cairo_line_to(cr, 1180, 290);
    cairo_curve_to(cr, 1215, 288, 1235, 280, 1248, 268);
    cairo_curve_to(cr, 1240, 320, 1230, 352, 1214, 370);
    cairo_curve_to(cr, 1226, 384, 1214, 398, 1190, 396);
    cairo_line_to(cr, 1140, kKeel);
    cairo_line_to(cr, 70, kKeel);
    cairo_curve_to(cr, 40, kKeel, 28, 370, 22, 350);
    cairo_line_to(cr, 4, 336);
    cairo_close_path(cr);
}

// A structure block: panel fill, cyan outline, a faint inner line and a row
// of portholes along its top.
void Block(cairo_t* cr, const Box& b) {
    BoxPath(cr, b);
    SetColour(cr, kBlockFill, 0.92);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    SetColour(cr, kCyan, 0.7);
    cairo_stroke(cr);
    cairo_rectangle(cr, b.x + 3.5, b.y + 3.5, b.w - 6, b.h - 6);
    SetColour(cr, kCyan, 0.12);
    cairo_stroke(cr);
}

// Decks inside a block every 26 pixels, drawn as faint dashed lines.
void DeckLines(cairo_t* cr, const Box& b, double spacing) {
    double dash[] = {4, 3};
    cairo_save(cr);
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1);
    SetColour(cr, kCyan, 0.16);
    for (double y = b.y + spacing; y < b.y + b.h - 4; y += spacing) {
        cairo_move_to(cr, b.x + 4, std::floor(y) + 0.5);
        cairo_line_to(cr, b.x + b.w - 4, std::floor(y) + 0.5);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Portholes(cairo_t* cr, double x0, double x1, double y, double step) {
    for (double x = x0; x <= x1; x += step) {
        cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
        SetColour(cr, kCyan, 0.35);
        cairo_fill(cr);
    }
}

// An area name with a short leader, in small cyan text.
void AreaLabel(cairo_t* cr, double x, double y, const std::string& number, const std::string& name,
               double leaderX, double leaderY) {
    UseLabelFont(cr, 11);
    double rule = TextAdvance(cr, name) + 24;
    PixelLine(cr, x, y + 14, x + rule, y + 14, kCyan, 0.45);
    cairo_set_line_width(cr, 1);
    SetColour(cr, kCyan, 0.45);
    cairo_move_to(cr, x + 0.5, y + 14.5);
    cairo_line_to(cr, leaderX + 0.5, leaderY + 0.5);
    cairo_stroke(cr);
    SetColour(cr, kCyan, 0.8);
    cairo_rectangle(cr, x, y + 1, 14, 12);
    cairo_fill(cr);
    FillText(cr, number, x + 7, y + 1, 11, kPanel, 1.0, Align::Centre);
    FillText(cr, name, x + 18, y + 1, 11, kCyanHi, 0.85);
}

// An area name painted along the hull's waterline band.
void HullMark(cairo_t* cr, double x, const std::string& text) {
    FillText(cr, text, x, 387, 9, kCyanHi, 0.75);
}

void DrawSea(cairo_t* cr, Rng& rng) {
    // Water under the hull line, fading in at the map's left end.
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, kSea, 0, 600);
    cairo_pattern_add_color_stop_rgba(sea, 0, kCyanDeep.r, kCyanDeep.g, kCyanDeep.b, 0.35);
    cairo_pattern_add_color_stop_rgba(sea, 0.3, kCyanDeep.r, kCyanDeep.g, kCyanDeep.b, 0.12);
    cairo_pattern_add_color_stop_rgba(sea, 1, kCyanDeep.r, kCyanDeep.g, kCyanDeep.b, 0);
    cairo_set_source(cr, sea);
    cairo_rectangle(cr, 0, kSea, 1600, 600 - kSea);
    cairo_fill(cr);
    cairo_pattern_destroy(sea);
    cairo_set_line_width(cr, 1);
    for (int row = 0; row < 5; ++row) {
        double y = kSea + row * 9;
        SetColour(cr, kCyan, 0.4 - row * 0.07);
        cairo_move_to(cr, 0, y);
        for (double x = 0; x <= 1600; x += 8)
            cairo_line_to(cr, x, y + std::sin(x * 0.045 + row * 1.7) * 1.5 + Range(rng, -0.4, 0.4));
        cairo_stroke(cr);
    }
    // Fade the water in at the map's two ends, where the backdrop shows.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    for (int side = 0; side < 2; ++side) {
        double x0 = side == 0 ? 0 : 1600;
        cairo_pattern_t* fade = cairo_pattern_create_linear(x0, 0, side == 0 ? 160 : 1440, 0);
        cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
        cairo_set_source(cr, fade);
        cairo_rectangle(cr, side == 0 ? 0 : 1440, kSea - 4, 160, 600);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    }
    cairo_restore(cr);
}

void DrawShipMap(cairo_t* cr) {
    Rng rng = SeededRng(1203);
    // Survey grid of the map sheet (the screen's own grid lies on the backdrop).
    for (double x = 0; x < 1600; x += 100) PixelLine(cr, x, 60, x, 430, kCyan, 0.05);
    DrawSea(cr, rng);

    // Hull below the main deck: cargo holds, engine rooms and bow spaces.
    HullPath(cr);
    SetColour(cr, kHullFill, 0.94);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, kCyan, 0.85);
    cairo_stroke(cr);
    cairo_save(cr);
    HullPath(cr);
    cairo_clip(cr);
    // Waterline band and hull plating.
    SetColour(cr, kAlert, 0.18);
    cairo_rectangle(cr, 0, kSea, 1600, kKeel - kSea);
    cairo_fill(cr);
    PixelLine(cr, 0, kSea, 1600, kSea, Hex(0xff8a80), 0.5);
    for (double x = 60; x < 1240; x += 60) PixelLine(cr, x, kMainDeck + 2, x, kKeel, kCyan, 0.08);
    // Lower deck and the bulkheads between the holds.
    PixelLine(cr, 20, 354, 1220, 354, kCyan, 0.2);
    const double bulkheads[] = {212, 414, 672, 964, 1076};
    for (double x : bulkheads) PixelLine(cr, x, kMainDeck + 2, x, kKeel - 2, kCyan, 0.35);
    // Engine: shaft line to the stern.
    SetColour(cr, kSteel3, 0.5);
    cairo_rectangle(cr, 40, 384, 860, 3);
    cairo_fill(cr);
    cairo_restore(cr);
    // Propeller and rudder at the stern.
    SetColour(cr, kCyan, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 28, 372);
    cairo_line_to(cr, 20, 398);
    cairo_line_to(cr, 34, 398);
    cairo_close_path(cr);
    cairo_stroke(cr);
    EllipseGlow(cr, 30, 380, 10, 16, kCyan, 0.5);

    // Railings along the stern deck and the bow.
    for (double x = 12; x < 226; x += 8) PixelLine(cr, x, kMainDeck - 14, x, kMainDeck - 6, kCyan, 0.3);
    PixelLine(cr, 10, kMainDeck - 14, 226, kMainDeck - 14, kCyan, 0.35);
    for (double x = 1000; x < 1232; x += 8) PixelLine(cr, x, 282, x, 290, kCyan, 0.3);
    PixelLine(cr, 1000, 282, 1232, 282, kCyan, 0.35);

    // Superstructures.
    const Box blocks[] = {kTowerAftLow, kTowerAftMid, kTowerAftTop, kResearch,
                          kTowerFwdLow, kTowerFwdMid, kTowerFwdTop, kForecastle};
    for (const Box& b : blocks) Block(cr, b);
    DeckLines(cr, kTowerAftLow, 46);
    DeckLines(cr, kResearch, 48);
    DeckLines(cr, kTowerFwdMid, 45);
    Portholes(cr, kTowerAftLow.x + 10, kTowerAftLow.x + kTowerAftLow.w - 10, kTowerAftLow.y + 8, 12);
    Portholes(cr, kTowerFwdTop.x + 10, kTowerFwdTop.x + kTowerFwdTop.w - 10, kTowerFwdTop.y + 6, 12);
    // Connecting bridge: a gantry with trusses down to the research block.
    Block(cr, kGantry);
    cairo_set_line_width(cr, 1);
    SetColour(cr, kCyan, 0.3);
    for (double x = kGantry.x + 60; x < kGantry.x + kGantry.w - 10; x += 56) {
        cairo_move_to(cr, x, kGantry.y + kGantry.h);
        cairo_line_to(cr, x + 14, kResearch.y);
        cairo_move_to(cr, x + 28, kGantry.y + kGantry.h);
        cairo_line_to(cr, x + 14, kResearch.y);
    }
    cairo_stroke(cr);
    // Funnel-like vent trunk beside the forward tower (the giant vents).
    SetColour(cr, kCyan, 0.22);
    cairo_rectangle(cr, 683.5, 162.5, 29, 144);
    cairo_stroke(cr);
    // Masts with lights.
    PixelLine(cr, 372, 122, 372, 84, kCyan, 0.7);
    PixelLine(cr, 360, 96, 384, 96, kCyan, 0.6);
    PixelLine(cr, 760, 78, 760, 40, kCyan, 0.7);
    PixelLine(cr, 746, 52, 774, 52, kCyan, 0.6);
    RadialGlow(cr, 372, 84, 5, kAlert, 0.9);
    RadialGlow(cr, 760, 40, 5, kAlert, 0.9);
    // Crane on the foredeck.
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, kCyan, 0.6);
    cairo_move_to(cr, 1010, 292);
    cairo_line_to(cr, 1010, 226);
    cairo_line_to(cr, 1068, 250);
    cairo_stroke(cr);
    // Helipad with its H mark.
    BoxPath(cr, kHelipad);
    SetColour(cr, kBlockFill, 0.95);
    cairo_fill_preserve(cr);
    SetColour(cr, kHazard, 0.8);
    cairo_stroke(cr);
    for (double x = kHelipad.x + 6; x < kHelipad.x + kHelipad.w - 4; x += 10)
        PixelLine(cr, x, kHelipad.y + kHelipad.h + 1, x + 4, 288, kCyan, 0.25);
    // The pad's H, seen edge-on as a mark over the deck.
    FillText(cr, "H", kHelipad.x + kHelipad.w + 8, kHelipad.y - 6, 10, kHazard, 0.9, Align::Centre);

    // Area names around the ship.
    AreaLabel(cr, 30, 236, "1", "船尾甲板", 60, 300);
    AreaLabel(cr, 160, 140, "2", "船橋・一般区画", 240, 220);
    AreaLabel(cr, 470, 82, "3", "連絡橋～管制区画", 500, 116);
    AreaLabel(cr, 860, 150, "4", "通気口～制御区画", 848, 190);
    HullMark(cr, 430, "5  貨物区画  CARGO");
    AreaLabel(cr, 468, 175, "6", "研究区画", 468, 189);
    HullMark(cr, 800, "7  動力区画  POWER");
    AreaLabel(cr, 1150, 150, "8", "船首区画", 1170, 218);

    // Title block and compass in the far right of the second half.
    PixelLine(cr, 1300, 120, 1300, 360, kCyan, 0.3);
    FillText(cr, "SHIP PLAN", 1312, 126, 14, kCyanHi, 0.8);
    FillText(cr, "SIDE ELEVATION  1:400", 1312, 146, 10, kCyan, 0.6);
    FillText(cr, "艦内見取図", 1312, 162, 12, kCyan, 0.7);
    cairo_set_line_width(cr, 1);
    SetColour(cr, kCyan, 0.6);
    cairo_arc(cr, 1350, 250, 28, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_move_to(cr, 1350, 214);
    cairo_line_to(cr, 1356, 250);
    cairo_line_to(cr, 1350, 286);
    cairo_line_to(cr, 1344, 250);
    cairo_close_path(cr);
    cairo_stroke(cr);
    FillText(cr, "BOW →", 1384, 244, 11, kCyan, 0.7);
}

// Room markers: a translucent cyan room box with a bright rim; the highlighted
// variant (128 pixels right) is lit and framed with corner ticks. Light
// colours, so the red tint of a cleared room shows.
void DrawRoomMarker(cairo_t* cr, double w, double h, bool lit) {
    cairo_rectangle(cr, 1.5, 1.5, w - 3, h - 3);
    Rgb fill = lit ? Hex(0xc8f0ff) : Hex(0x8fd0ff);
    SetColour(cr, fill, lit ? 0.65 : 0.35);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 1.5, 1.5, w - 3, h - 3);
    SetColour(cr, lit ? kWhite : Hex(0xd8f4ff), lit ? 1.0 : 0.85);
    cairo_stroke(cr);
    ScanLines(cr, 2, 3, w - 4, h - 5, 3, kWhite, lit ? 0.18 : 0.08);
    if (lit) {
        cairo_set_line_width(cr, 2);
        SetColour(cr, kWhite);
        double t = 5;
        double cs[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
        for (auto& c : cs) {
            double sx = c[0] == 0 ? 1 : -1, sy = c[1] == 0 ? 1 : -1;
            cairo_move_to(cr, c[0] + sx, c[1] + sy * (t + 1));
            cairo_line_to(cr, c[0] + sx, c[1] + sy);
            cairo_line_to(cr, c[0] + sx * (t + 1), c[1] + sy);
        }
        cairo_stroke(cr);
    }
}

// Node icons, drawn additively over the map: doors as amber points, ladders,
// shafts and passages as amber bars, the junction and the secret passage as
// amber routes.
void NodeBar(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    SetColour(cr, kLamp, 0.55);
    cairo_fill(cr);
    cairo_rectangle(cr, 1.5, 1.5, w - 3, h - 3);
    cairo_set_line_width(cr, 1);
    SetColour(cr, kLampHi, 0.95);
    cairo_stroke(cr);
}

void NodeRoute(cairo_t* cr, const double (*points)[2], int count) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_set_line_width(cr, pass == 0 ? 5 : 2);
        SetColour(cr, pass == 0 ? kLamp : kLampHi, pass == 0 ? 0.35 : 0.95);
        cairo_move_to(cr, points[0][0], points[0][1]);
        for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i][0], points[i][1]);
        cairo_stroke(cr);
    }
}

void DrawStationPanel(Sheet& sheet) {
    cairo_t* cr = sheet.cr;
    const Box markers[] = {{0, 0, 40, 25}, {40, 0, 60, 25}, {0, 25, 80, 25}, {0, 50, 40, 50},
                           {40, 50, 43, 35}, {83, 25, 25, 60}, {40, 85, 60, 43}, {0, 100, 30, 20}};
    for (int k = 0; k < 8; ++k) {
        const Box& m = markers[k];
        for (int lit = 0; lit < 2; ++lit) {
            BeginPiece(sheet, static_cast<int>(m.x) + lit * 128, static_cast<int>(m.y), static_cast<int>(m.w),
                       static_cast<int>(m.h), std::string(lit ? "room lit " : "room ") + std::to_string(k));
            DrawRoomMarker(cr, m.w, m.h, lit == 1);
            EndPiece(sheet);
        }
    }
    // Node icons.
    BeginPiece(sheet, 0, 128, 7, 7, "node 0 door");
    cairo_rectangle(cr, 0.5, 0.5, 6, 6);
    SetColour(cr, kLamp, 0.6);
    cairo_fill(cr);
    SetColour(cr, kLampHi);
    cairo_rectangle(cr, 2, 2, 3, 3);
    cairo_fill(cr);
    EndPiece(sheet);
    const Box bars[] = {{0, 137, 7, 59}, {9, 137, 7, 89}, {18, 137, 20, 7}, {18, 146, 7, 20}, {78, 137, 7, 44}};
    const int barKinds[] = {1, 2, 3, 4, 7};
    for (int i = 0; i < 5; ++i) {
        const Box& b = bars[i];
        BeginPiece(sheet, static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.w), static_cast<int>(b.h),
                   "node " + std::to_string(barKinds[i]));
        NodeBar(cr, b.w, b.h);
        // Rungs on the vertical ones: they are ladders and shafts.
        if (b.h > b.w)
            for (double y = 4; y < b.h - 2; y += 5) PixelLine(cr, 1, y, b.w - 1, y, kLampHi, 0.8);
        EndPiece(sheet);
    }
    // Junction (node 5.1): a T of corridors.
    BeginPiece(sheet, 18, 168, 58, 29, "node 5 junction");
    const double tee[][2] = {{3, 3}, {55, 3}};
    NodeRoute(cr, tee, 2);
    const double stem[][2] = {{29, 3}, {29, 26}};
    NodeRoute(cr, stem, 2);
    EndPiece(sheet);
    // Secret passage (node 4.5): a dashed route from the stern hold down to
    // the cargo passage.
    BeginPiece(sheet, 18, 199, 234, 44, "node 6 passage");
    const double route[][2] = {{3, 3}, {40, 3}, {70, 24}, {200, 24}, {231, 41}};
    cairo_save(cr);
    double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    NodeRoute(cr, route, 5);
    cairo_restore(cr);
    EndPiece(sheet);
}

// Direction arrows: one 20 x 20 image per frame of an 18-frame loop. Rows by
// direction: up at y 0, down 40, left 80, right 120; frames 0-11 run along
// the first row of a direction, frames 12-17 along the row 20 below. The
// arrow slides outwards and fades, then a new one starts at the node.
void DrawArrowFrame(cairo_t* cr, int direction, int frame) {
    double t = frame / 18.0;
    double push = 5 * t;
    double alpha = frame < 14 ? 1.0 : 1.0 - (frame - 13) / 5.0;
    cairo_save(cr);
    cairo_translate(cr, 10, 10);
    const double angles[] = {-M_PI / 2, M_PI / 2, M_PI, 0};
    cairo_rotate(cr, angles[direction]);
    cairo_translate(cr, push - 3, 0);
    // Chevron with a dark outline.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, -4, -7);
        cairo_line_to(cr, 4, 0);
        cairo_line_to(cr, -4, 7);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_set_line_width(cr, pass == 0 ? 5.5 : 3);
        if (pass == 0) SetColour(cr, kOutline, 0.8 * alpha);
        else SetColour(cr, Mix(kLampHi, kWhite, 0.5 * (1 - t)), alpha);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void DrawArrowSheet(Sheet& sheet) {
    const char* names[] = {"up", "down", "left", "right"};
    for (int d = 0; d < 4; ++d)
        for (int f = 0; f < 18; ++f) {
            int x = f < 12 ? 20 * f : 20 * (f - 12);
            int y = 40 * d + (f < 12 ? 0 : 20);
            BeginPiece(sheet, x, y, 20, 20, std::string("arrow ") + names[d] + " " + std::to_string(f));
            DrawArrowFrame(sheet.cr, d, f);
            EndPiece(sheet);
        }
}

}  // namespace

bool DrawBriefingMapSheets(const ArtContext& ctx) {
    bool ok = true;
    cairo_surface_t* map = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1600, 600);
    cairo_t* mc = cairo_create(map);
    DrawShipMap(mc);
    cairo_destroy(mc);
    for (int half = 0; half < 2; ++half) {
        Sheet sheet = MakeSheet(800, 600);
        cairo_set_source_surface(sheet.cr, map, -800.0 * half, 0);
        cairo_paint(sheet.cr);
        MarkWhole(sheet, half == 0 ? "map stern half" : "map bow half");
        ok = FinishUiSheet(ctx, sheet, half == 0 ? "gsx/briefing01.png" : "gsx/briefing02.png") && ok;
    }
    cairo_surface_destroy(map);

    Sheet panel = MakeSheet(256, 256);
    DrawStationPanel(panel);
    ok = FinishUiSheet(ctx, panel, "gsx/st_panel.png") && ok;

    Sheet arrows = MakeSheet(240, 160);
    DrawArrowSheet(arrows);
    ok = FinishUiSheet(ctx, arrows, "gsx/cursor.png") && ok;
    return ok;
}

}  // namespace art::ui
