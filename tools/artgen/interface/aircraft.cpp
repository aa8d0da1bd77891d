// The two aircraft of the story: the hang glider that carries the first
// heroine to the ship (evx/graider.png: three 200 x 200 frames per costume
// row) and the helicopter of the second heroine and of the endings
// (evx/heri.png: body, main rotor frames and blur, tail rotor frames and
// blur, the door's inside and the figure waving from it).
#include "tools/artgen/interface/interface_sheets.h"
#include "tools/artgen/interface/paint.h"
#include "tools/artgen/interface/sheet.h"

#include <cmath>
#include <string>

namespace art::ui {
namespace {

// Stroking clears the current path, so callers use fill_preserve first to fill and outline one
// path. The round join stays set on the context after the call.
void Outline(cairo_t* cr, double width = 1.5) {
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// ---- Glider ----

// The heroine hanging prone under the bar, head to the right; costume 0 is
// her suit with the red scarf, costume 1 the shrine dress with long hair.
void GliderPilot(cairo_t* cr, int costume, int frame) {
    // Drawn at natural size in 200 × 200 frame pixels, back to front (streamer, legs, torso, arm,
    // head); DrawGliderFrame scales the result.
    const Rgb skin = Hex(0xf0d2c0);
    const Rgb suit = costume == 0 ? Hex(0x2c3850) : Hex(0xeef0f4);
    const Rgb legs = costume == 0 ? Hex(0x2c3850) : Hex(0xc0282e);
    const Rgb hair = Hex(0x1f2234);
    // sin(frame × 2.1) × 3 gives about 0, 2.6 and −2.6 for frames 0, 1 and 2, so each frame moves
    // the streamer and legs differently.
    double flutter = std::sin(frame * 2.1) * 3;
    // Streaming scarf or hair behind her.
    cairo_new_path(cr);
    cairo_move_to(cr, 146, 124);
    // The control points move in opposite directions with flutter, so the streamer ripples, and
    // its tip moves 1.5 times as far.
    cairo_curve_to(cr, 120, 112 + flutter, 90, 118 - flutter, 52, 108 + flutter * 1.5);
    cairo_line_to(cr, 56, 116 + flutter);
    cairo_curve_to(cr, 92, 126 - flutter, 120, 122 + flutter, 146, 130);
    cairo_close_path(cr);
    // Costume 1 reuses the hair colour, so its streamer reads as long hair.
    SetColour(cr, costume == 0 ? Hex(0xd23c3c) : hair);
    cairo_fill_preserve(cr);
    Outline(cr, 1.2);
    // Legs, trailing back and a little down.
    cairo_new_path(cr);
    cairo_move_to(cr, 108, 130);
    cairo_line_to(cr, 64, 140 + flutter * 0.3);
    cairo_line_to(cr, 62, 147);
    cairo_line_to(cr, 108, 141);
    cairo_close_path(cr);
    SetColour(cr, legs);
    cairo_fill_preserve(cr);
    Outline(cr);
    // Torso.
    cairo_new_path(cr);
    cairo_move_to(cr, 104, 128);
    cairo_curve_to(cr, 120, 122, 140, 122, 148, 126);
    cairo_line_to(cr, 148, 138);
    cairo_curve_to(cr, 130, 141, 116, 142, 104, 141);
    cairo_close_path(cr);
    SetColour(cr, suit);
    cairo_fill_preserve(cr);
    Outline(cr);
    if (costume == 1) PixelLine(cr, 120, 124, 132, 139, Hex(0xc0282e), 0.9, 2);
    // Arms up to the bar.
    cairo_set_line_width(cr, 4);
    // The arm is stroked twice along the same segment: 4 wide in the outline colour, then 2.5 wide
    // in the glove or skin colour. The segment is re-issued because stroke clears the path. The
    // round cap set here lasts until DrawGliderFrame's restore.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, kOutline);
    cairo_move_to(cr, 138, 128);
    cairo_line_to(cr, 142, 112);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, costume == 0 ? Hex(0x15191f) : skin);
    cairo_move_to(cr, 138, 128);
    cairo_line_to(cr, 142, 112);
    cairo_stroke(cr);
    // Head with hair.
    cairo_new_path(cr);
    cairo_arc(cr, 154, 126, 7, 0, 2 * M_PI);
    SetColour(cr, skin);
    cairo_fill_preserve(cr);
    Outline(cr, 1.2);
    cairo_new_path(cr);
    // The hair arc runs from 0.75π to 1.9π over the back and top, 2 pixels up and left of the head
    // centre, and close_path cuts it off with a chord.
    cairo_arc(cr, 152, 124, 7.5, M_PI * 0.75, M_PI * 1.9);
    cairo_close_path(cr);
    SetColour(cr, hair);
    cairo_fill(cr);
}

void GliderWing(cairo_t* cr, int frame) {
    // Flexes the sail by about 0, 1.7 and −1.7 over the three frames, in step with the pilot,
    // since both use sin(frame × 2.1).
    double flex = std::sin(frame * 2.1) * 2;
    // Sail: nose, far tip, trailing edge, near tip.
    cairo_new_path(cr);
    cairo_move_to(cr, 172, 64);
    cairo_line_to(cr, 72, 42 + flex * 0.5);
    cairo_curve_to(cr, 70, 60, 66, 70, 58, 78 + flex);
    cairo_curve_to(cr, 44, 90, 34, 100, 22, 114 + flex);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(170, 60, 30, 110);
    cairo_pattern_add_color_stop_rgb(p, 0, kSteel2.r, kSteel2.g, kSteel2.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kSteel0.r, kSteel0.g, kSteel0.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The pattern can be destroyed right after the fill because cairo_set_source holds its own
    // reference.
    cairo_pattern_destroy(p);
    Outline(cr, 1.8);
    // The near half of the sail catches more moonlight.
    cairo_new_path(cr);
    cairo_move_to(cr, 172, 64);
    cairo_line_to(cr, 66, 72 + flex);
    cairo_curve_to(cr, 50, 86, 36, 98, 22, 114 + flex);
    cairo_close_path(cr);
    SetColour(cr, kSteelHi, 0.18);
    cairo_fill(cr);
    // Battens and the moonlit leading edge.
    for (int i = 1; i <= 5; ++i) {
        double t = i / 6.0;
        // Each batten starts on the leading edge, on the line from (172, 64) to (72, 42), and runs
        // back and down. For i = 3, t = 0.5, so it goes from (122, 53) to (104.5, 86.5).
        PixelLine(cr, 172 - 100 * t, 64 - 22 * t, 172 - 150 * t * 0.9, 64 + 50 * t * 0.9, kSteel3, 0.6);
    }
    cairo_set_line_width(cr, 2);
    SetColour(cr, kMoonHi, 0.8);
    cairo_move_to(cr, 172, 64);
    // Retraces the sail's first edge with the same flex × 0.5, so the highlight stays on that edge
    // in every frame.
    cairo_line_to(cr, 72, 42 + flex * 0.5);
    cairo_stroke(cr);
    SetColour(cr, kCyan, 0.9);
    cairo_arc(cr, 170, 64, 1.8, 0, 2 * M_PI);
    cairo_fill(cr);
    // Control frame: two down tubes and the bar.
    cairo_set_line_width(cr, 2);
    SetColour(cr, Hex(0x101418));
    cairo_move_to(cr, 118, 66);
    cairo_line_to(cr, 132, 112);
    cairo_line_to(cr, 152, 110);
    cairo_line_to(cr, 128, 64);
    cairo_move_to(cr, 122, 66);
    cairo_line_to(cr, 128, 124);
    cairo_stroke(cr);
}

void DrawGliderFrame(cairo_t* cr, int costume, int frame) {
    GliderWing(cr, frame);
    // The pilot a size larger than drawn, about her hanging point, so she
    // reads at the scene's distance.
    cairo_save(cr);
    // Translate, scale and translate back scale the pilot by 1.3 about (140, 112), which stays
    // fixed, so the head centre (154, 126) moves to (158.2, 130.2). The restore also drops the
    // pilot's round cap and line widths.
    cairo_translate(cr, 140, 112);
    cairo_scale(cr, 1.3, 1.3);
    cairo_translate(cr, -140, -112);
    GliderPilot(cr, costume, frame);
    cairo_restore(cr);
}

// ---- Helicopter ----

constexpr Rgb kHull = Hex(0x2e3846);
constexpr Rgb kHullDark = Hex(0x161c24);

// Builds the closed outline of cabin, tail boom and fin inside the 442 × 177 body piece, nose at
// the left, and leaves it for the caller to fill.
void HeliBodyPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 96);
    cairo_curve_to(cr, 10, 70, 30, 44, 70, 38);
    cairo_line_to(cr, 96, 22);
    cairo_line_to(cr, 232, 22);
    cairo_line_to(cr, 250, 48);
    cairo_line_to(cr, 400, 66);
    cairo_line_to(cr, 404, 18);
    cairo_line_to(cr, 426, 14);
    cairo_line_to(cr, 436, 96);
    cairo_line_to(cr, 400, 100);
    cairo_line_to(cr, 252, 100);
    cairo_line_to(cr, 236, 148);
    cairo_line_to(cr, 60, 148);
    cairo_curve_to(cr, 36, 146, 18, 124, 14, 96);
    cairo_close_path(cr);
}

void DrawHeliBody(cairo_t* cr) {
    HeliBodyPath(cr);
    // With stops at 0, 0.35 and 1 over y 20 to 150, the middle colour falls at y = 20 + 0.35 × 130
    // = 65.5.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 20, 0, 150);
    cairo_pattern_add_color_stop_rgb(p, 0, kSteel3.r, kSteel3.g, kSteel3.b);
    cairo_pattern_add_color_stop_rgb(p, 0.35, kHull.r, kHull.g, kHull.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kHullDark.r, kHullDark.g, kHullDark.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    // The clip keeps the panel lines inside the body shape; the restore removes it before the
    // outline and the later parts.
    cairo_clip_preserve(cr);
    // Panel lines and rivets.
    for (double x = 100; x < 240; x += 34) PixelLine(cr, x, 24, x, 146, kHullDark, 0.7);
    for (double x = 270; x < 400; x += 30) PixelLine(cr, x, 52, x, 98, kHullDark, 0.6);
    PixelLine(cr, 20, 108, 236, 108, kHullDark, 0.6);
    cairo_restore(cr);
    Outline(cr, 2);
    // Moonlit top edge.
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, kMoonHi, 0.65);
    cairo_move_to(cr, 30, 56);
    cairo_curve_to(cr, 44, 44, 56, 40, 70, 38);
    cairo_line_to(cr, 96, 22);
    cairo_line_to(cr, 232, 22);
    cairo_move_to(cr, 252, 50);
    cairo_line_to(cr, 400, 67);
    cairo_stroke(cr);
    // Engine housing and mast.
    cairo_new_path(cr);
    cairo_rectangle(cr, 110, 8, 90, 16);
    SetColour(cr, kSteel1);
    cairo_fill_preserve(cr);
    Outline(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 131, 0, 10, 10);
    SetColour(cr, kHullDark);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    // Cockpit glass over the nose, above the door.
    cairo_new_path(cr);
    cairo_move_to(cr, 17, 72);
    cairo_curve_to(cr, 20, 52, 40, 38, 72, 36);
    cairo_line_to(cr, 98, 27);
    cairo_line_to(cr, 104, 52);
    cairo_line_to(cr, 24, 56);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(20, 28, 90, 60);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.58, 0.75);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.12, 0.2);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(cr, 1.5);
    cairo_set_line_width(cr, 2);
    SetColour(cr, kWhite, 0.35);
    cairo_move_to(cr, 30, 52);
    cairo_curve_to(cr, 38, 44, 50, 40, 66, 39);
    cairo_stroke(cr);
    PixelLine(cr, 60, 37, 62, 54, kHullDark, 0.9, 2);
    // The open door: cut through the cabin where the inside and the people
    // behind show, with the slid-back door over the rear.
    cairo_save(cr);
    // The CLEAR operator erases everything drawn so far inside 34–150 by 58–132, including the
    // gradient, glass edge and panel lines, so it must follow them. The restore brings back the
    // previous operator for the outline and door drawn next.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 34, 58, 116, 74);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // Offset half a pixel outward so the 2.5-wide outline straddles the edge of the cut.
    cairo_rectangle(cr, 33.5, 57.5, 117, 75);
    Outline(cr, 2.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, 152, 54, 50, 80);
    SetColour(cr, kHull);
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, 160, 62, 34, 24);
    SetColour(cr, Hex(0x28405a));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    PixelLine(cr, 34, 134, 152, 134, kSteelHi, 0.8, 2);
    // Tail: fin marking and the stabiliser.
    cairo_new_path(cr);
    cairo_move_to(cr, 368, 86);
    cairo_line_to(cr, 420, 84);
    cairo_line_to(cr, 424, 92);
    cairo_line_to(cr, 366, 94);
    cairo_close_path(cr);
    SetColour(cr, kHullDark);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    SetColour(cr, kCyan, 0.8);
    cairo_arc(cr, 414, 44, 8, 0, 2 * M_PI);
    cairo_fill(cr);
    SetColour(cr, kHull);
    cairo_arc(cr, 418, 41, 7, 0, 2 * M_PI);
    cairo_fill(cr);
    // Skids.
    cairo_set_line_width(cr, 4);
    SetColour(cr, kHullDark);
    cairo_move_to(cr, 80, 148);
    cairo_line_to(cr, 70, 166);
    cairo_move_to(cr, 200, 148);
    cairo_line_to(cr, 210, 166);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 30, 160);
    cairo_curve_to(cr, 36, 168, 44, 168, 60, 168);
    cairo_line_to(cr, 244, 168);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, kSteelHi, 0.6);
    cairo_move_to(cr, 60, 166.5);
    cairo_line_to(cr, 244, 166.5);
    cairo_stroke(cr);
    // Returns to cairo's default butt cap so later pieces drawn on this shared context do not
    // inherit round caps.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Navigation lights.
    RadialGlow(cr, 430, 16, 8, kAlert, 0.9);
    RadialGlow(cr, 16, 100, 6, Hex(0x60ff80), 0.8);
}

// Main rotor, seen edge-on: four blades turning through three positions.
void DrawMainRotor(cairo_t* cr, int frame) {
    // The 512 × 31 piece puts the hub at x 256, its middle. reach gives the blade length left and
    // right of the hub for each frame: 250/250, 200/150 and 120/230. frame must be 0, 1 or 2.
    const double hubX = 256, y = 15;
    const double reach[3][2] = {{250, 250}, {200, 150}, {120, 230}};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Two passes over one line, 5 wide in the outline colour and then 3 wide in steel, give an
    // outlined blade; frame 2 adds a short angled blade.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_set_line_width(cr, pass == 0 ? 5 : 3);
        SetColour(cr, pass == 0 ? kOutline : kSteel1);
        cairo_move_to(cr, hubX - reach[frame][0], y + 2);
        cairo_line_to(cr, hubX + reach[frame][1], y + 2);
        cairo_stroke(cr);
    }
    if (frame == 2) {
        cairo_set_line_width(cr, 4);
        SetColour(cr, kSteel2);
        cairo_move_to(cr, hubX - 40, y + 6);
        cairo_line_to(cr, hubX + 60, y - 2);
        cairo_stroke(cr);
    }
    PixelLine(cr, hubX - reach[frame][0] + 4, y, hubX + reach[frame][1] - 4, y, kMoonHi, 0.4);
    cairo_new_path(cr);
    cairo_rectangle(cr, hubX - 9, y - 5, 18, 12);
    SetColour(cr, kHullDark);
    cairo_fill_preserve(cr);
    Outline(cr, 1.2);
}

// Scaling a unit circle by (254, 11) about (256, 16) makes an ellipse almost as wide as the piece.
// Stroking after the restore keeps the 1-pixel line from being stretched by the uneven scale.
void DrawRotorBlur(cairo_t* cr) {
    EllipseGlow(cr, 0, 4, 512, 24, kSteelHi, 0.45);
    cairo_set_line_width(cr, 1);
    SetColour(cr, kMoonHi, 0.3);
    cairo_save(cr);
    cairo_translate(cr, 256, 16);
    cairo_scale(cr, 254, 11);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_stroke(cr);
}

void DrawTailRotor(cairo_t* cr, int frame) {
    // frame × π/4 gives 0°, 45°, 90° and 135°. A blade drawn through the hub looks the same after
    // 180°, so four frames make a full cycle.
    double a = frame * M_PI / 4;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_set_line_width(cr, pass == 0 ? 6 : 3.5);
        SetColour(cr, pass == 0 ? kOutline : kSteel2);
        cairo_move_to(cr, 45 - std::cos(a) * 40, 45 - std::sin(a) * 40);
        cairo_line_to(cr, 45 + std::cos(a) * 40, 45 + std::sin(a) * 40);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 45, 45, 5, 0, 2 * M_PI);
    SetColour(cr, kHullDark);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
}

void DrawTailBlur(cairo_t* cr) {
    // Centred at (45, 45) in the 90 × 90 piece: a glow of radius 44 and a ring at 41 marking the
    // disc's edge.
    RadialGlow(cr, 45, 45, 44, kSteelHi, 0.5);
    cairo_set_line_width(cr, 1);
    SetColour(cr, kMoonHi, 0.4);
    cairo_arc(cr, 45, 45, 41, 0, 2 * M_PI);
    cairo_stroke(cr);
}

// The inside behind the door: dark cabin wall, a seat, the red night light.
void DrawDoorInside(cairo_t* cr) {
    // Fills the whole 52 × 72 piece, then draws a seat back and cushion, a red lamp glowing at the
    // top right and five short lines on the right edge.
    VerticalGradient(cr, 0, 0, 52, 72, Hex(0x1a2230), Hex(0x0a0e14));
    cairo_new_path(cr);
    cairo_rectangle(cr, 6, 26, 22, 30);
    SetColour(cr, Hex(0x3a3a44));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    cairo_new_path(cr);
    cairo_rectangle(cr, 4, 54, 30, 6);
    SetColour(cr, Hex(0x30303a));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    RadialGlow(cr, 40, 8, 18, kAlert, 0.6);
    SetColour(cr, Hex(0xff8070));
    cairo_rectangle(cr, 37, 5, 6, 3);
    cairo_fill(cr);
    for (double y = 14; y < 70; y += 12) PixelLine(cr, 44, y, 50, y, kSteel2, 0.6);
}

// A crew member leaning from the door and waving, three arm positions.
void DrawDoorFigure(cairo_t* cr, int frame) {
    const Rgb suit = Hex(0x3a4a40), helmet = Hex(0x4a5058);
    // Body leaning out, one hand on the door frame.
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 34);
    cairo_curve_to(cr, 26, 30, 36, 30, 40, 34);
    cairo_line_to(cr, 44, 76);
    cairo_line_to(cr, 16, 76);
    cairo_close_path(cr);
    SetColour(cr, suit);
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
    PixelLine(cr, 24, 40, 26, 74, Hex(0x2a342e), 0.8);
    // Waving arm.
    const double hand[3][2] = {{8, 4}, {2, 14}, {6, 24}};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_set_line_width(cr, pass == 0 ? 7 : 4.5);
        SetColour(cr, pass == 0 ? kOutline : suit);
        cairo_move_to(cr, 20, 38);
        cairo_line_to(cr, 12, 28);
        // The hand moves down from y 4 to 24 over the frames. The arm runs from the shoulder (20,
        // 38) through the elbow (12, 28) and ends 4 below the stored hand y; the glove circle sits
        // 3 below it.
        cairo_line_to(cr, hand[frame][0], hand[frame][1] + 4);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, hand[frame][0], hand[frame][1] + 3, 3.5, 0, 2 * M_PI);
    SetColour(cr, Hex(0x1a1e22));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    // Head in a flight helmet with a visor.
    cairo_new_path(cr);
    // The helmet is drawn after the arm, so the head sits in front where the two meet.
    cairo_arc(cr, 30, 22, 10, 0, 2 * M_PI);
    SetColour(cr, helmet);
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 22);
    cairo_line_to(cr, 38, 22);
    cairo_line_to(cr, 36, 29);
    cairo_line_to(cr, 24, 29);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x203a50));
    cairo_fill(cr);
    PixelLine(cr, 24, 23, 34, 23, kMoonHi, 0.6);
    SetColour(cr, kSteelHi, 0.7);
    cairo_arc(cr, 27, 17, 3, M_PI, M_PI * 1.6);
    cairo_stroke(cr);
}

}  // namespace

// Both sheets are attempted even if the first fails, since each call sits on the left of && when
// its result is folded into ok.
bool DrawAircraftSheets(const ArtContext& ctx) {
    bool ok = true;
    Sheet glider = MakeSheet(600, 400);
    // Rows are costumes and columns are frames: two rows of three 200 × 200 pieces on the 600 ×
    // 400 sheet, named like "glider suit 0".
    for (int costume = 0; costume < 2; ++costume)
        for (int f = 0; f < 3; ++f) {
            BeginPiece(glider, 200 * f, 200 * costume, 200, 200,
                       std::string(costume == 0 ? "glider suit " : "glider shrine dress ") + std::to_string(f));
            DrawGliderFrame(glider.cr, costume, f);
            EndPiece(glider);
        }
    ok = FinishUiSheet(ctx, glider, "evx/graider.png") && ok;

    Sheet heli = MakeSheet(512, 520);
    // Every helicopter piece draws through this one context between BeginPiece and EndPiece. Each
    // draw function's coordinates start at (0, 0) and fit its piece's size.
    cairo_t* cr = heli.cr;
    BeginPiece(heli, 0, 0, 442, 177, "body");
    DrawHeliBody(cr);
    EndPiece(heli);
    // The three 31-high rotor rows are 4 pixels apart (184–215, 219–250, 254–285), and the blur
    // row follows at 289.
    const int rotorRows[3] = {184, 219, 254};
    for (int f = 0; f < 3; ++f) {
        BeginPiece(heli, 0, rotorRows[f], 512, 31, "main rotor " + std::to_string(f));
        DrawMainRotor(cr, f);
        EndPiece(heli);
    }
    BeginPiece(heli, 0, 289, 512, 31, "main rotor blur");
    DrawRotorBlur(cr);
    EndPiece(heli);
    BeginPiece(heli, 0, 424, 90, 90, "tail rotor blur");
    DrawTailBlur(cr);
    EndPiece(heli);
    // Tail rotor frames sit at x 100, 200, 300 and 400 beside the blur at 0; the last ends at 490,
    // inside the 512 width.
    for (int f = 0; f < 4; ++f) {
        BeginPiece(heli, 100 + 100 * f, 424, 90, 90, "tail rotor " + std::to_string(f));
        DrawTailRotor(cr, f);
        EndPiece(heli);
    }
    BeginPiece(heli, 130, 336, 52, 72, "door inside");
    DrawDoorInside(cr);
    EndPiece(heli);
    // The waving figures sit at 207, 277 and 347, 62 wide with 8-pixel gaps, to the right of the
    // door inside at 130–182.
    const int figureX[3] = {207, 277, 347};
    for (int f = 0; f < 3; ++f) {
        BeginPiece(heli, figureX[f], 336, 62, 78, "door figure " + std::to_string(f));
        DrawDoorFigure(cr, f);
        EndPiece(heli);
    }
    ok = FinishUiSheet(ctx, heli, "evx/heri.png") && ok;
    return ok;
}

}  // namespace art::ui
