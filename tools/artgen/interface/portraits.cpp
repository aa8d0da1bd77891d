/*
 * Draws a head-and-shoulders character bust as outlined vector shapes. LookOf turns a costume into
 * colours and flags, and DrawBust paints the layers back to front: hair behind the head, clothes,
 * neck, collar, scarf, face with eyes, brows and mouth, fringe, then ribbon or hair ties.
 * Coordinates are in local units around the head, moved to (cx, headY) and multiplied by scale.
 * Outlined, ShadeLowerRight and Eye are the building blocks for the layers, and Outlined consumes
 * the path each time.
 */
#include "tools/artgen/interface/portraits.h"

#include "tools/artgen/interface/paint.h"

#include <cmath>

namespace art::ui {
namespace {

// The flags pick which layers DrawBust adds. mikoCollar is tested before hood, and a look with
// neither gets the suit collar.
struct BustLook {
    Rgb hair, eye, main, trim, accent;
    bool scarf, twinTails, longTied, hood, mikoCollar;
};

// Both costumes of a character share the same hair and eye colours. A value outside the switch
// yields a zeroed look, meaning black colours and every flag false.
BustLook LookOf(Costume c) {
    const Rgb ayuneHair = Hex(0x1f2234), kozueHair = Hex(0xb0603a);
    switch (c) {
    case Costume::AyuneSuit:
        return {ayuneHair, Hex(0x8a2a3a), Hex(0x2c3850), Hex(0x6d88aa), kCyan, true, false, false, false, false};
    case Costume::AyuneMiko:
        return {ayuneHair, Hex(0x8a2a3a), Hex(0xeef0f4), Hex(0xc0282e), kWhite, false, false, true, false, true};
    case Costume::KozueSuit:
        return {kozueHair, Hex(0x2c6a52), Hex(0x45305a), Hex(0xb59ad6), Hex(0xf0a040), false, true, false, false, false};
    case Costume::KozueOwn:
        return {kozueHair, Hex(0x2c6a52), Hex(0xd9a640), Hex(0x2e3a5c), Hex(0x4ac0e0), false, true, false, true, false};
    }
    return {};
}

// Strokes the same preserved path it filled, centred on the edge, so half the outline lies outside
// the fill. The stroke consumes the path, so the next shape needs a new one.
void Outlined(cairo_t* cr, Rgb fill, double width) {
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Shades the current path's clip from the lower right, for light from the
// upper left.
void ShadeLowerRight(cairo_t* cr, double x0, double y0, double x1, double y1, double alpha) {
    // Paints the whole current clip. The start point is lightened with white at half alpha, the
    // midpoint is left clear, and the end point gets black at full alpha. Callers must clip first.
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha * 0.5);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, alpha);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// Drawn in units about nine wide around (x, y) and scaled by s. left moves the iris 0.6 toward the
// nose. Each highlight sits 0.9 left of its iris centre (0.6→−0.3 and −0.6→−1.5), matching light
// from the upper left. The lash line reaches 0.4 further on the outer side.
void Eye(cairo_t* cr, double x, double y, double s, Rgb iris, bool left) {
    // White, iris with a highlight, and a heavy upper lash line.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, -4.2, 0);
    cairo_curve_to(cr, -3, -3.2, 3, -3.2, 4.2, -0.6);
    cairo_curve_to(cr, 3, 2.6, -3, 2.6, -4.2, 0);
    SetColour(cr, kWhite);
    cairo_fill(cr);
    cairo_arc(cr, left ? 0.6 : -0.6, 0.2, 2.3, 0, 2 * M_PI);
    SetColour(cr, iris);
    cairo_fill(cr);
    cairo_arc(cr, left ? 0.6 : -0.6, 0.4, 1.1, 0, 2 * M_PI);
    SetColour(cr, kOutline);
    cairo_fill(cr);
    cairo_arc(cr, left ? -0.3 : -1.5, -0.8, 0.7, 0, 2 * M_PI);
    SetColour(cr, kWhite);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.3);
    cairo_move_to(cr, left ? -4.8 : -4.4, 0.4);
    cairo_curve_to(cr, -3, -3.4, 3, -3.4, left ? 4.4 : 4.8, -0.2);
    SetColour(cr, kOutline);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

// The face spans x −15..15, and the shoulders reach x ±40 at y 62. At scale 2 the bust is about
// 160 pixels wide. Round joins soften the outline corners.
void DrawBust(cairo_t* cr, double cx, double headY, double scale, Costume costume) {
    BustLook look = LookOf(costume);
    const Rgb skin = Hex(0xf0d2c0);
    cairo_save(cr);
    cairo_translate(cr, cx, headY);
    cairo_scale(cr, scale, scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    // Hair behind the head: bob, long tied hair, or twin tails.
    cairo_new_path(cr);
    // The twin tails are drawn before the main hair, so its mass covers their roots. Both tails
    // are filled and outlined in one call.
    if (look.twinTails) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, side * 16, -14);
            cairo_curve_to(cr, side * 34, -12, side * 36, 20, side * 30, 46);
            cairo_curve_to(cr, side * 26, 30, side * 20, 10, side * 14, 0);
            cairo_close_path(cr);
        }
        Outlined(cr, look.hair, 1.5);
    }
    cairo_move_to(cr, -19, 0);
    cairo_curve_to(cr, -22, -30, 22, -30, 19, 0);
    // Long tied hair falls to y 56. The bob ends at y 22, just past the jaw at 21.
    if (look.longTied) {
        cairo_curve_to(cr, 20, 20, 22, 40, 18, 56);
        cairo_line_to(cr, -18, 56);
        cairo_curve_to(cr, -22, 40, -20, 20, -19, 0);
    } else {
        cairo_curve_to(cr, 19, 10, 20, 18, 16, 22);
        cairo_line_to(cr, -16, 22);
        cairo_curve_to(cr, -20, 18, -19, 10, -19, 0);
    }
    cairo_close_path(cr);
    Outlined(cr, look.hair, 1.5);

    // Shoulders and clothes.
    cairo_new_path(cr);
    cairo_move_to(cr, -40, 62);
    cairo_curve_to(cr, -38, 40, -24, 32, -8, 30);
    cairo_line_to(cr, 8, 30);
    cairo_curve_to(cr, 24, 32, 38, 40, 40, 62);
    cairo_close_path(cr);
    Outlined(cr, look.main, 1.5);
    // The shape is rebuilt for the clip because Outlined's stroke consumed it. save/restore drops
    // the clip afterwards.
    cairo_save(cr);
    cairo_move_to(cr, -40, 62);
    cairo_curve_to(cr, -38, 40, -24, 32, -8, 30);
    cairo_line_to(cr, 8, 30);
    cairo_curve_to(cr, 24, 32, 38, 40, 40, 62);
    cairo_close_path(cr);
    cairo_clip(cr);
    ShadeLowerRight(cr, -30, 30, 30, 62, 0.4);
    cairo_restore(cr);
    // Neck.
    cairo_new_path(cr);
    cairo_rectangle(cr, -5, 14, 10, 18);
    // The neck is drawn over the top of the clothes and uses skin mixed 35% toward a brown to read
    // as shadow under the chin.
    Outlined(cr, Mix(skin, Hex(0xb08878), 0.35), 1.2);
    // Collar by costume.
    if (look.mikoCollar) {
        cairo_new_path(cr);
        // A thick trim-coloured V, with one dark line over it for the crossed front.
        cairo_move_to(cr, -12, 31);
        cairo_line_to(cr, 0, 50);
        cairo_line_to(cr, 12, 31);
        cairo_set_line_width(cr, 4);
        SetColour(cr, look.trim);
        cairo_stroke(cr);
        cairo_move_to(cr, -9, 31);
        cairo_line_to(cr, 2, 48);
        cairo_set_line_width(cr, 1.2);
        SetColour(cr, kOutline);
        cairo_stroke(cr);
    } else if (look.hood) {
        cairo_new_path(cr);
        // The hood is gathered behind the neck in the main colour darkened 20%, with two white
        // drawstrings hanging from it.
        cairo_move_to(cr, -22, 34);
        cairo_curve_to(cr, -20, 44, 20, 44, 22, 34);
        cairo_curve_to(cr, 14, 30, -14, 30, -22, 34);
        Outlined(cr, Mix(look.main, kBlack, 0.2), 1.2);
        SetColour(cr, kWhite, 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, -5, 41);
        cairo_line_to(cr, -6, 54);
        cairo_move_to(cr, 5, 41);
        cairo_line_to(cr, 6, 54);
        cairo_stroke(cr);
    } else {
        // Suit: high collar with trim lines and an accent light.
        cairo_new_path(cr);
        // The suit has a collar block darkened 25%, trim lapel lines on both sides, and an accent
        // light on the left chest.
        cairo_rectangle(cr, -9, 26, 18, 8);
        Outlined(cr, Mix(look.main, kBlack, 0.25), 1.2);
        cairo_set_line_width(cr, 1.2);
        SetColour(cr, look.trim);
        cairo_move_to(cr, -26, 40);
        cairo_line_to(cr, -10, 36);
        cairo_line_to(cr, -6, 62);
        cairo_move_to(cr, 26, 40);
        cairo_line_to(cr, 10, 36);
        cairo_line_to(cr, 6, 62);
        cairo_stroke(cr);
        RadialGlow(cr, -20, 48, 3.5, look.accent, 0.9);
    }
    if (look.scarf) {
        // Red scarf wrapped at the neck, one tail falling over the shoulder.
        cairo_new_path(cr);
        // The scarf's band and hanging tail are two sub-paths that share one fill and outline.
        cairo_move_to(cr, -13, 24);
        cairo_curve_to(cr, -6, 30, 6, 30, 13, 24);
        cairo_line_to(cr, 14, 33);
        cairo_curve_to(cr, 6, 38, -6, 38, -14, 33);
        cairo_close_path(cr);
        cairo_move_to(cr, 8, 34);
        cairo_curve_to(cr, 14, 44, 18, 52, 16, 62);
        cairo_line_to(cr, 8, 62);
        cairo_curve_to(cr, 9, 52, 6, 44, 3, 36);
        cairo_close_path(cr);
        Outlined(cr, Hex(0xd23c3c), 1.3);
    }

    // Face.
    cairo_new_path(cr);
    // The face is drawn after the hair and neck so it covers them. Its path is built again below
    // for the shading clip.
    cairo_move_to(cr, -15, -6);
    cairo_curve_to(cr, -15, 10, -8, 19, 0, 21);
    cairo_curve_to(cr, 8, 19, 15, 10, 15, -6);
    cairo_curve_to(cr, 15, -22, -15, -22, -15, -6);
    cairo_close_path(cr);
    Outlined(cr, skin, 1.5);
    cairo_save(cr);
    cairo_move_to(cr, -15, -6);
    cairo_curve_to(cr, -15, 10, -8, 19, 0, 21);
    cairo_curve_to(cr, 8, 19, 15, 10, 15, -6);
    cairo_curve_to(cr, 15, -22, -15, -22, -15, -6);
    cairo_close_path(cr);
    cairo_clip(cr);
    ShadeLowerRight(cr, -10, -10, 16, 20, 0.22);
    cairo_restore(cr);
    Eye(cr, -6.5, 3, 0.95, look.eye, true);
    Eye(cr, 6.5, 3, 0.95, look.eye, false);
    cairo_set_line_width(cr, 1);
    // The brows are short strokes in the hair colour mixed 30% toward the outline colour.
    SetColour(cr, Mix(look.hair, kOutline, 0.3));
    cairo_move_to(cr, -10, -2.5);
    cairo_line_to(cr, -3.5, -3.2);
    cairo_move_to(cr, 3.5, -3.2);
    cairo_line_to(cr, 10, -2.5);
    cairo_stroke(cr);
    SetColour(cr, Hex(0xb0605a));
    cairo_move_to(cr, -2.2, 13);
    cairo_curve_to(cr, -1, 14, 1, 14, 2.2, 13);
    cairo_stroke(cr);

    // Fringe over the forehead, with a moonlit sheen.
    cairo_new_path(cr);
    // The fringe is drawn last over the face, so its zigzag edge overlaps the forehead and
    // eyebrows.
    cairo_move_to(cr, -17, 2);
    cairo_curve_to(cr, -20, -26, 20, -26, 17, 2);
    cairo_line_to(cr, 13, -6);
    cairo_line_to(cr, 9, -1);
    cairo_line_to(cr, 6, -9);
    cairo_line_to(cr, 1, -3);
    cairo_line_to(cr, -3, -10);
    cairo_line_to(cr, -7, -2);
    cairo_line_to(cr, -11, -8);
    cairo_line_to(cr, -14, -1);
    cairo_close_path(cr);
    Outlined(cr, look.hair, 1.5);
    cairo_set_line_width(cr, 2);
    SetColour(cr, Mix(look.hair, kMoonHi, 0.45), 0.8);
    // In cairo's y-down angles, 1.15π to 1.45π is the upper-left part of the circle, which puts
    // the sheen where the upper-left light falls.
    cairo_arc(cr, -2, -4, 13, M_PI * 1.15, M_PI * 1.45);
    cairo_stroke(cr);
    if (look.longTied) {
        // White ribbon of the tied hair.
        cairo_new_path(cr);
        // The ribbon sits at the right side of the head.
        cairo_rectangle(cr, 12, -14, 6, 8);
        Outlined(cr, kWhite, 1.0);
    }
    if (look.twinTails) {
        // The accent-coloured ties sit at (±16, −13), where the tails begin at (±16, −14).
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            cairo_arc(cr, side * 16, -13, 3, 0, 2 * M_PI);
            Outlined(cr, look.accent, 1.0);
        }
    }
    // Undoes the translate, scale and line join set at the start.
    cairo_restore(cr);
}

}  // namespace art::ui
