// The staff roll: the credit text pages (evx/staff.png: page 0 is 200 rows
// high, later pages 100 rows at y = page x 100) and, for each heroine, the
// eleven pictures of her night on the ship (evx/staff_ayune.png,
// evx/staff_kozue.png: 280 x 200 cells, page p at column p mod 3, row p div 3).
#include "tools/artgen/interface/interface_sheets.h"
#include "tools/artgen/interface/paint.h"
#include "tools/artgen/interface/scenery.h"
#include "tools/artgen/interface/sheet.h"
#include "tools/artgen/interface/silhouettes.h"
#include "tools/artgen/interface/text.h"

#include <cmath>
#include <string>

namespace art::ui {
namespace {

// Size of one staff picture. PictureFrame and every scene draw within 0..kW by 0..kH, and
// DrawStaffPictures writes the same 280 and 200 as literals, so the two must change together.
constexpr double kW = 280, kH = 200;

// One credit page: a role line drawn small in cyan over a larger white name line. Both strings are
// UTF-8 for the label font.
struct Credit {
    const char* role;
    const char* name;
};

// Pages 2-11; page 0 is the title.
const Credit kCredits[10] = {
    {"企画・ゲームデザイン", "影走り 開発チーム"},
    {"プログラム", "シェル・ステージ・敵・演出 各班"},
    {"ステージ・背景グラフィック", "ワールド班"},
    {"キャラクターグラフィック", "キャラクター班"},
    {"インターフェース・演出グラフィック", "インターフェース班"},
    {"サウンド・音楽", "サウンド班"},
    {"シナリオ・イベントスクリプト", "朧月神社 記録係"},
    {"ステージエディット・テストプレイ", "夜更かし検証隊"},
    {"制作", "YATOU WORKS ／ 夜灯工房"},
    {"Thank you for playing!", "影走り UNIT:A"},
};

// Lays out the 400 x 1200 credit sheet. The title is one 200-row piece at y 0, which also covers
// page 1's rows 100..199. Pages 2..11 follow at y = 100 x page, so page 2 starts at 200 and page
// 11 ends at 1200, the bottom of the sheet.
void DrawCreditText(Sheet& sheet) {
    cairo_t* cr = sheet.cr;
    BeginPiece(sheet, 0, 0, 400, 200, "page 0 title");
    GlowText(cr, "影走り", 200, 40, 56, kWhite, kMoon, 0.5, Align::Centre);
    GlowText(cr, "UNIT:A", 200, 104, 26, kCyanHi, kCyan, 0.6, Align::Centre);
    PixelLine(cr, 90, 146, 310, 146, kCyan, 0.6);
    FillText(cr, "STAFF", 200, 154, 16, kMoonHi, 0.9, Align::Centre);
    EndPiece(sheet);
    // kCredits[i] becomes page i + 2. The bound of 10 matches the array's size.
    for (int i = 0; i < 10; ++i) {
        int page = i + 2;
        BeginPiece(sheet, 0, 100 * page, 400, 100, "page " + std::to_string(page));
        UseLabelFont(cr, 15);
        // FitText draws left-aligned, so centring is done by translating. The width is measured at
        // the same size, 15, and capped at FitText's 380 limit. A 200-wide role shifts to x 100; a
        // text squeezed to 380 starts at x 10. The translation is undone by cairo_restore before
        // the next line.
        double rw = std::min(380.0, TextAdvance(cr, kCredits[i].role));
        cairo_save(cr);
        cairo_translate(cr, 200 - rw / 2, 0);
        FitText(cr, kCredits[i].role, 0, 22, 15, 380, kCyanHi);
        cairo_restore(cr);
        // Short divider centred between the role line and the name line.
        PixelLine(cr, 150, 44, 250, 44, kCyan, 0.5);
        UseLabelFont(cr, 20);
        // Same centring for the name at size 20 with a 390 limit, so the narrowest left margin is
        // 5.
        double nw = std::min(390.0, TextAdvance(cr, kCredits[i].name));
        cairo_save(cr);
        cairo_translate(cr, 200 - nw / 2, 0);
        FitText(cr, kCredits[i].name, 0, 54, 20, 390, kWhite);
        cairo_restore(cr);
        EndPiece(sheet);
    }
}

// ---- Pictures ----

void PictureFrame(cairo_t* cr) {
    // Vignette: clear inside radius 60, darkening to 55% black at radius 190. The corners lie
    // about 172 from the centre and reach roughly 0.47 alpha. Cairo keeps its own reference to the
    // pattern while it is the source, so destroying it after the paint is sound.
    cairo_pattern_t* v = cairo_pattern_create_radial(kW / 2, kH / 2, 60, kW / 2, kH / 2, 190);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    cairo_set_line_width(cr, 1);
    // The 0.5 offsets put the one-pixel strokes on pixel centres so the lines stay sharp: a bright
    // outer border, then a fainter one inset by 4.
    cairo_rectangle(cr, 0.5, 0.5, kW - 1, kH - 1);
    SetColour(cr, kMoonHi, 0.8);
    cairo_stroke(cr);
    cairo_rectangle(cr, 4.5, 4.5, kW - 9, kH - 9);
    SetColour(cr, kMoonHi, 0.25);
    cairo_stroke(cr);
}

// Each scene draws its random details from the shared rng, in page order. The treeline is made of
// triangles 18 wide with peaks at 92 plus or minus 8 and bases at 150. It starts at x -10 so the
// left edge is covered, and all the triangles are filled in one cairo_fill. The red bars form the
// gate, and the heroine stands to its right on the ground band, which runs from y 148 down to the
// bottom.
void ShrinePicture(cairo_t* cr, Rng& rng, int heroine) {
    NightSky(cr, 0, 0, kW, kH, Hex(0x070b18), Hex(0x2a3650));
    StarField(cr, 0, 0, kW, 120, rng, 60, 0.8);
    HazyMoon(cr, 200, 54, 22, 3.5);
    SetColour(cr, Hex(0x0c121c));
    for (double x = -10; x < kW; x += 18) {
        cairo_move_to(cr, x, 150);
        cairo_line_to(cr, x + 9, 92 + Range(rng, -8, 8));
        cairo_line_to(cr, x + 18, 150);
    }
    cairo_fill(cr);
    VerticalGradient(cr, 0, 148, kW, 52, Hex(0x283040), Hex(0x10141c));
    SetColour(cr, Hex(0xc8322c));
    cairo_rectangle(cr, 60, 82, 110, 7);
    cairo_rectangle(cr, 68, 96, 94, 5);
    cairo_rectangle(cr, 78, 86, 7, 66);
    cairo_rectangle(cr, 146, 86, 7, 66);
    cairo_fill(cr);
    Silhouette(cr, 196, 168, 46, heroine, Pose::Stand, kMoon);
}

void FlightPicture(cairo_t* cr, Rng& rng, int heroine) {
    NightSky(cr, 0, 0, kW, 130, Hex(0x060914), Hex(0x22304a));
    StarField(cr, 0, 0, kW, 110, rng, 50, 0.8);
    HazyMoon(cr, 60, 46, 18, 3.0);
    MoonlitSea(cr, 0, 130, kW, 70, rng, 60, 40);
    // Set once before the branch so the first fill in either branch is dark.
    SetColour(cr, kOutline);
    if (heroine == 0) {
        // Glider wing and the hanging figure.
        cairo_move_to(cr, 200, 62);
        cairo_line_to(cr, 130, 50);
        cairo_line_to(cr, 100, 86);
        cairo_close_path(cr);
        cairo_fill(cr);
        PixelLine(cr, 160, 64, 166, 90, kOutline, 1, 2);
        cairo_rectangle(cr, 140, 90, 34, 6);
        cairo_fill(cr);
        // Moonlit edge one pixel under the wing's upper side, which runs from (130, 50) to (200,
        // 62).
        PixelLine(cr, 130, 51, 200, 62, kMoonHi, 0.7, 1);
    } else {
        // Helicopter with its rotor disc.
        cairo_move_to(cr, 120, 90);
        cairo_curve_to(cr, 120, 76, 136, 70, 150, 70);
        cairo_line_to(cr, 180, 70);
        cairo_line_to(cr, 230, 78);
        cairo_line_to(cr, 236, 70);
        cairo_line_to(cr, 240, 86);
        cairo_line_to(cr, 180, 92);
        cairo_line_to(cr, 175, 100);
        cairo_line_to(cr, 130, 100);
        cairo_close_path(cr);
        cairo_fill(cr);
        // A flat translucent ellipse stands for the spinning rotor. The red glow at (238, 70) sits
        // on the tail fin's tip.
        EllipseGlow(cr, 100, 62, 110, 10, kSteelHi, 0.4);
        PixelLine(cr, 125, 104, 175, 104, kOutline, 1, 2);
        RadialGlow(cr, 238, 70, 4, kAlert, 0.9);
    }
}

// Takes no heroine, so both sheets share this layout; only the random details differ with the
// seed.
void ShipPicture(cairo_t* cr, Rng& rng) {
    NightSky(cr, 0, 0, kW, 130, Hex(0x05080f), Hex(0x1e2a40));
    StarField(cr, 0, 0, kW, 100, rng, 50, 0.7);
    HazyMoon(cr, 220, 40, 14, 3.0);
    MoonlitSea(cr, 0, 128, kW, 72, rng, 220, 30);
    ShipSilhouette(cr, 30, 134, 220, rng, 1.0);
}

// Three containers 64 wide at x 20, 90 and 160. The middle one is taller (top 70, height 80), the
// outer ones have top 100 and height 50, and all of them end at y 150 on the deck. Ribs run every
// 6 pixels across each face. The heroine crouches by the lamp post at x 240 and takes its colour
// as her rim light.
void DeckPicture(cairo_t* cr, Rng& rng, int heroine) {
    NightSky(cr, 0, 0, kW, 122, Hex(0x060a14), Hex(0x1a2438));
    StarField(cr, 0, 0, kW, 90, rng, 30, 0.7);
    MoonlitSea(cr, 0, 122, kW, 30, rng, 60, 40);
    VerticalGradient(cr, 0, 150, kW, 50, Hex(0x262e3a), Hex(0x12161e));
    const Rgb boxes[3] = {Hex(0x6a2a2a), Hex(0x28466a), Hex(0x4a5a3a)};
    for (int i = 0; i < 3; ++i) {
        double x = 20 + i * 70, y = i == 1 ? 70 : 100, h = i == 1 ? 80 : 50;
        cairo_rectangle(cr, x, y, 64, h);
        SetColour(cr, Mix(boxes[i], kBlack, 0.45));
        cairo_fill(cr);
        for (double rx = x + 4; rx < x + 62; rx += 6) PixelLine(cr, rx, y + 2, rx, y + h - 2, kBlack, 0.35);
        PixelLine(cr, x, y, x + 64, y, kMoon, 0.4);
    }
    PixelLine(cr, 240, 60, 240, 150, kSteel2, 1, 3);
    RadialGlow(cr, 240, 64, 60, kLamp, 0.4);
    RadialGlow(cr, 240, 64, 5, kLampHi, 1.0);
    for (double x = 0; x < kW; x += 10) PixelLine(cr, x, 138, x, 150, kSteel3, 0.6);
    PixelLine(cr, 0, 138, kW, 138, kSteel3, 0.8);
    Silhouette(cr, 226, 150, 40, heroine, Pose::Crouch, kLamp);
}

// The unnamed Rng parameter gives the same signature as the other scenes. This scene makes no
// draws, so it does not shift the random details of later pages. Its four windows sit at x 20, 88,
// 156 and 224, each casting a light patch that slants 30 pixels right as it reaches the floor at y
// 180.
void CorridorPicture(cairo_t* cr, Rng&, int heroine) {
    VerticalGradient(cr, 0, 0, kW, kH, Hex(0x141a24), Hex(0x0a0d12));
    for (int i = 0; i < 4; ++i) {
        double x = 20 + i * 68;
        cairo_rectangle(cr, x, 30, 40, 60);
        SetColour(cr, Hex(0x2a3a58));
        cairo_fill(cr);
        PixelLine(cr, x + 20, 30, x + 20, 90, kOutline, 0.8, 2);
        cairo_move_to(cr, x, 90);
        cairo_line_to(cr, x + 40, 90);
        cairo_line_to(cr, x + 70, 180);
        cairo_line_to(cr, x + 20, 180);
        cairo_close_path(cr);
        SetColour(cr, kMoon, 0.08);
        cairo_fill(cr);
    }
    VerticalGradient(cr, 0, 160, kW, 40, Hex(0x1c2230), Hex(0x0c0f14));
    // A guard's torch beam sweeping the floor.
    cairo_move_to(cr, 230, 110);
    cairo_line_to(cr, 120, 170);
    cairo_line_to(cr, 170, 190);
    cairo_close_path(cr);
    SetColour(cr, kLampHi, 0.18);
    cairo_fill(cr);
    SetColour(cr, kOutline);
    cairo_rectangle(cr, 228, 86, 16, 74);
    cairo_arc(cr, 236, 80, 8, 0, 2 * M_PI);
    cairo_fill(cr);
    Silhouette(cr, 50, 170, 44, heroine, Pose::Crouch, kMoon);
}

// The deck slab is 130..142. Below it a zigzag truss repeats every 28 pixels down to the bottom
// edge. The truss is stroked at width 2 with the dark source still set from the slab fill.
void BridgePicture(cairo_t* cr, Rng& rng, int heroine) {
    NightSky(cr, 0, 0, kW, kH, Hex(0x060a16), Hex(0x2a3652));
    StarField(cr, 0, 0, kW, 150, rng, 60, 0.8);
    HazyMoon(cr, 70, 60, 26, 3.5);
    SetColour(cr, Hex(0x0a0e14));
    cairo_rectangle(cr, 0, 130, kW, 12);
    cairo_fill(cr);
    for (double x = 0; x < kW; x += 28) {
        cairo_move_to(cr, x, 142);
        cairo_line_to(cr, x + 14, 200);
        cairo_move_to(cr, x + 28, 142);
        cairo_line_to(cr, x + 14, 200);
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    PixelLine(cr, 0, 130, kW, 130, kMoon, 0.6);
    PixelLine(cr, 0, 112, kW, 112, kSteel2, 0.8);
    for (double x = 0; x < kW; x += 14) PixelLine(cr, x, 112, x, 130, kSteel2, 0.8);
    Silhouette(cr, 150, 130, 46, heroine, Pose::Run, kMoon);
}

// Top and bottom wall trapezoids converge on a 60 x 80 opening at (110, 60)..(170, 140). The fan
// blades are four wedges 0.6 radians wide, a quarter turn apart and starting at 0.3, all filled
// together.
void VentPicture(cairo_t* cr, Rng&, int heroine) {
    VerticalGradient(cr, 0, 0, kW, kH, Hex(0x1a2028), Hex(0x0c1014));
    // Duct in perspective toward a fan.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 110, 60);
    cairo_line_to(cr, 170, 60);
    cairo_line_to(cr, kW, 0);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x2a323e));
    cairo_fill(cr);
    cairo_move_to(cr, 0, kH);
    cairo_line_to(cr, 110, 140);
    cairo_line_to(cr, 170, 140);
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x222830));
    cairo_fill(cr);
    cairo_rectangle(cr, 110, 60, 60, 80);
    SetColour(cr, Hex(0x0a0d10));
    cairo_fill(cr);
    RadialGlow(cr, 140, 100, 34, kMoon, 0.5);
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2 + 0.3;
        cairo_move_to(cr, 140, 100);
        cairo_arc(cr, 140, 100, 26, a, a + 0.6);
        cairo_close_path(cr);
    }
    SetColour(cr, Hex(0x10141a));
    cairo_fill(cr);
    // The duct rings are for t = 0.2..0.8. Top and height interpolate from the picture edge toward
    // the opening: at t = 0.4 the top is 24.5 and the height 151. All four rectangles are stroked
    // in one call.
    for (int i = 1; i < 5; ++i) {
        double t = i / 5.0;
        cairo_rectangle(cr, 110 * t + 0.5, 60 * t + 0.5, kW - 220 * t + 110 * t * 0.54 - 1, kH - 120 * t - 1);
    }
    SetColour(cr, kSteel3, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Silhouette(cr, 70, 176, 40, heroine, Pose::Crouch, kMoon);
}

// Each of the nine crates takes four draws: x, y and size (initialised in that order within one
// declaration), then its shade. Later crates may overlap and cover earlier ones.
void CargoPicture(cairo_t* cr, Rng& rng, int heroine) {
    VerticalGradient(cr, 0, 0, kW, kH, Hex(0x12161e), Hex(0x080a0e));
    for (int i = 0; i < 9; ++i) {
        double x = Range(rng, -10, 250), y = Range(rng, 70, 150), s = Range(rng, 30, 50);
        cairo_rectangle(cr, x, y, s, s);
        SetColour(cr, Mix(Hex(0x5a4630), kBlack, Range(rng, 0.3, 0.6)));
        cairo_fill_preserve(cr);
        SetColour(cr, kOutline);
        cairo_stroke(cr);
        PixelLine(cr, x, y, x + s, y + s, Hex(0x3a2c1e), 0.8);
    }
    RadialGlow(cr, 140, 30, 90, kLamp, 0.3);
    PixelLine(cr, 140, 0, 140, 26, kSteel2, 1, 2);
    RadialGlow(cr, 140, 30, 5, kLampHi, 1);
    // Three red beams, each rising from left to right: at the left they sit at y 120, 134 and 148,
    // and at the right at 100, 120 and 140.
    for (int i = 0; i < 3; ++i) PixelLine(cr, 0, 120 + i * 14, kW, 100 + i * 20, kAlert, 0.55);
    VerticalGradient(cr, 0, 170, kW, 30, Hex(0x1a1e26), Hex(0x0a0c10));
    Silhouette(cr, 200, 176, 42, heroine, Pose::Run, kLamp);
}

// Three tanks at x 30, 110 and 190. The horizontal gradient makes the glass edges (alpha 0.5 and
// 0.45) brighter than the middle (0.2). The heroine's rim light takes the tank glow colour.
void LabPicture(cairo_t* cr, Rng&, int heroine) {
    VerticalGradient(cr, 0, 0, kW, kH, Hex(0x0a141a), Hex(0x050809));
    const Rgb glass = Hex(0x40e0b0);
    for (int i = 0; i < 3; ++i) {
        double x = 30 + i * 80;
        cairo_rectangle(cr, x, 40, 50, 110);
        cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + 50, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, glass.r, glass.g, glass.b, 0.5);
        cairo_pattern_add_color_stop_rgba(p, 0.5, glass.r, glass.g, glass.b, 0.2);
        cairo_pattern_add_color_stop_rgba(p, 1, glass.r, glass.g, glass.b, 0.45);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        EllipseGlow(cr, x + 10, 70, 30, 50, kOutline, 0.6);
        SetColour(cr, kSteel1);
        cairo_rectangle(cr, x - 4, 30, 58, 12);
        cairo_rectangle(cr, x - 4, 148, 58, 14);
        cairo_fill(cr);
        RadialGlow(cr, x + 25, 100, 60, glass, 0.18);
    }
    VerticalGradient(cr, 0, 162, kW, 38, Hex(0x101c20), Hex(0x06090a));
    Silhouette(cr, 250, 178, 40, heroine, Pose::Stand, glass);
}

// Five pipes every 28 rows from y 20. Each pipe takes one draw for its bolt offset (0..40), with
// bolts every 60 after that. Then the six steam puffs take two draws each. The heroine's rim
// colour matches the warning lamp's core.
void EnginePicture(cairo_t* cr, Rng& rng, int heroine) {
    VerticalGradient(cr, 0, 0, kW, kH, Hex(0x1a1210), Hex(0x0a0808));
    for (int i = 0; i < 5; ++i) {
        double y = 20 + i * 28;
        cairo_rectangle(cr, 0, y, kW, 12);
        SetColour(cr, Mix(kSteel1, Hex(0x3a2a24), 0.4));
        cairo_fill(cr);
        PixelLine(cr, 0, y, kW, y, kLamp, 0.25);
        for (double x = Range(rng, 0, 40); x < kW; x += 60) {
            cairo_rectangle(cr, x, y - 2, 8, 16);
            SetColour(cr, kSteel0);
            cairo_fill(cr);
        }
    }
    RadialGlow(cr, 60, 40, 70, kAlert, 0.35);
    RadialGlow(cr, 60, 40, 5, Hex(0xff8070), 1.0);
    for (int i = 0; i < 6; ++i) EllipseGlow(cr, Range(rng, 120, 260), Range(rng, 60, 150), 60, 30, kSteelHi, 0.15);
    VerticalGradient(cr, 0, 165, kW, 35, Hex(0x201814), Hex(0x0a0808));
    Silhouette(cr, 140, 178, 44, heroine, Pose::Run, Hex(0xff8070));
}

// The sky runs from dark blue at the top to warm orange at the horizon. The helicopter is a
// smaller copy of FlightPicture's outline, about half its length. Like ShipPicture, this scene
// ignores the heroine.
void DawnPicture(cairo_t* cr, Rng& rng) {
    NightSky(cr, 0, 0, kW, 130, Hex(0x1a2448), Hex(0xf0a070));
    EllipseGlow(cr, 60, 80, 200, 110, kLampHi, 0.7);
    MoonlitSea(cr, 0, 130, kW, 70, rng, 160, 50);
    EllipseGlow(cr, 110, 124, 100, 14, kWhite, 0.8);
    // The helicopter, small, heading into the light.
    SetColour(cr, kOutline);
    cairo_move_to(cr, 70, 70);
    cairo_curve_to(cr, 70, 64, 78, 60, 86, 60);
    cairo_line_to(cr, 100, 60);
    cairo_line_to(cr, 124, 64);
    cairo_line_to(cr, 126, 58);
    cairo_line_to(cr, 128, 68);
    cairo_line_to(cr, 100, 72);
    cairo_line_to(cr, 96, 76);
    cairo_line_to(cr, 76, 76);
    cairo_close_path(cr);
    cairo_fill(cr);
    EllipseGlow(cr, 56, 55, 70, 6, kOutline, 0.5);
    PixelLine(cr, 74, 79, 98, 79, kOutline, 1);
}

// Builds the 840 x 800 sheet as a 3 x 4 grid. Page 7, for example, lands at column 1, row 2, which
// is (280, 400), and page 11 fills (560, 600)..(840, 800). Page 1 is skipped, so its cell at (280,
// 0) stays empty and eleven pictures are drawn. The default case handles only page 11.
void DrawStaffPictures(Sheet& sheet, int heroine) {
    // A different seed per heroine gives different random details. One rng runs through every
    // picture in page order and then the grain, so adding or removing a draw in any scene changes
    // all later pages.
    Rng rng = SeededRng(heroine == 0 ? 7001 : 7002);
    for (int page = 0; page < 12; ++page) {
        if (page == 1) continue;
        int x = (page % 3) * 280, y = (page / 3) * 200;
        BeginPiece(sheet, x, y, 280, 200, "picture " + std::to_string(page));
        cairo_t* cr = sheet.cr;
        switch (page) {
        case 0: ShrinePicture(cr, rng, heroine); break;
        case 2: FlightPicture(cr, rng, heroine); break;
        case 3: ShipPicture(cr, rng); break;
        case 4: DeckPicture(cr, rng, heroine); break;
        case 5: CorridorPicture(cr, rng, heroine); break;
        case 6: BridgePicture(cr, rng, heroine); break;
        case 7: VentPicture(cr, rng, heroine); break;
        case 8: CargoPicture(cr, rng, heroine); break;
        case 9: LabPicture(cr, rng, heroine); break;
        case 10: EnginePicture(cr, rng, heroine); break;
        default: DawnPicture(cr, rng); break;
        }
        // Each heroine's memories have their own tint: cool for the first,
        // warm violet for the second.
        SetColour(cr, heroine == 0 ? Hex(0x2040a0) : Hex(0x802060), 0.12);
        // Painted before PictureFrame, so the frame lines are not tinted.
        cairo_paint(cr);
        PictureFrame(cr);
        EndPiece(sheet);
    }
    // Grain covers the whole sheet, including the empty cell, and uses the rng state left after
    // the last picture.
    Grain(sheet.surface, 0, 0, 840, 800, rng, 0.025);
}

}  // namespace

// Each FinishUiSheet call comes before "&& ok", so every sheet is still finished after an earlier
// failure. The result is false if any of the three fails. The 400 x 1200 size matches the last
// credit page's bottom at 1200.
bool DrawStaffRollSheets(const ArtContext& ctx) {
    bool ok = true;
    Sheet text = MakeSheet(400, 1200);
    DrawCreditText(text);
    ok = FinishUiSheet(ctx, text, "evx/staff.png") && ok;
    for (int heroine = 0; heroine < 2; ++heroine) {
        Sheet pictures = MakeSheet(840, 800);
        DrawStaffPictures(pictures, heroine);
        ok = FinishUiSheet(ctx, pictures, heroine == 0 ? "evx/staff_ayune.png" : "evx/staff_kozue.png") && ok;
    }
    return ok;
}

}  // namespace art::ui
