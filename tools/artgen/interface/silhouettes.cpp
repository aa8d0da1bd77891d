/*
 * Draws a small figure facing right, laid out in a frame 60 units tall that is scaled to h, with
 * the feet at the origin and height going up as negative y. An accent shape comes first: a scarf
 * for heroine 0, twin tails for any other value. Over it go the head circle and a body outline
 * chosen by the pose, filled together with a diagonal gradient from a rim-tinted colour to the
 * outline colour and then stroked.
 */
#include "tools/artgen/interface/silhouettes.h"

#include "tools/artgen/interface/paint.h"

#include <cmath>

namespace art::ui {

// A heroine's silhouette, feet at (x, footY), facing right: the first with
// her bob and scarf, the second with twin tails.
void Silhouette(cairo_t* cr, double x, double footY, double h, int heroine, Pose pose, Rgb rim) {
    // With h = 30, s = 0.5, and the line width 1.2 / s comes back to 1.2 px after scaling.
    double s = h / 60.0;
    cairo_save(cr);
    cairo_translate(cr, x, footY);
    cairo_scale(cr, s, s);
    // Only the head and accent are lowered by crouch. The crouching body's top is at -30, so the
    // head, centred at -36 with radius 6, rests on it.
    double crouch = pose == Pose::Crouch ? 16 : 0;
    const Rgb body = heroine == 0 ? Hex(0x1c2636) : Hex(0x2e2040);
    const Rgb accent = heroine == 0 ? Hex(0xd23c3c) : Hex(0xb0603a);
    cairo_set_line_width(cr, 1.2 / s);
    // Scarf tail or twin tails, in their own colour.
    cairo_new_path(cr);
    if (heroine == 0) {
        cairo_move_to(cr, -2, -48 + crouch);
        cairo_curve_to(cr, -12, -46 + crouch, -20, -50 + crouch, -28, -44 + crouch);
        cairo_line_to(cr, -26, -41 + crouch);
        cairo_curve_to(cr, -18, -45 + crouch, -10, -42 + crouch, -1, -43 + crouch);
        cairo_close_path(cr);
    } else {
        // side is -1 then +1, mirroring the tails about x = 2. The constant offsets push both
        // tails left, behind the head.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 2 + side * 5, -55 + crouch);
            cairo_curve_to(cr, 2 + side * 11 - 4, -52 + crouch, 2 + side * 10 - 6, -42 + crouch, 2 + side * 8 - 8, -36 + crouch);
            cairo_line_to(cr, 2 + side * 5 - 6, -40 + crouch);
            cairo_close_path(cr);
        }
    }
    SetColour(cr, Mix(accent, kBlack, 0.25));
    cairo_fill_preserve(cr);
    SetColour(cr, kOutline);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 2, -52 + crouch, 6, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    // Two sub-paths: the body with its parted legs, and a forward arm.
    if (pose == Pose::Run) {
        cairo_move_to(cr, -4, -45);
        cairo_line_to(cr, 8, -45);
        cairo_line_to(cr, 10, -26);
        cairo_line_to(cr, 22, -12);
        cairo_line_to(cr, 18, 0);
        cairo_line_to(cr, 14, 0);
        cairo_line_to(cr, 15, -10);
        cairo_line_to(cr, 2, -22);
        cairo_line_to(cr, -10, -8);
        cairo_line_to(cr, -18, -10);
        cairo_line_to(cr, -16, -14);
        cairo_line_to(cr, -10, -14);
        cairo_line_to(cr, -3, -26);
        cairo_close_path(cr);
        cairo_move_to(cr, 6, -42);
        cairo_line_to(cr, 18, -34);
        cairo_line_to(cr, 16, -31);
        cairo_line_to(cr, 5, -37);
        cairo_close_path(cr);
    } else if (pose == Pose::Crouch) {
        cairo_move_to(cr, -6, -30);
        cairo_line_to(cr, 8, -30);
        cairo_line_to(cr, 12, -14);
        cairo_line_to(cr, 12, 0);
        cairo_line_to(cr, -12, 0);
        cairo_line_to(cr, -10, -12);
        cairo_close_path(cr);
    } else {
        cairo_move_to(cr, -5, -45);
        cairo_line_to(cr, 9, -45);
        cairo_line_to(cr, 9, -24);
        cairo_line_to(cr, 7, 0);
        cairo_line_to(cr, 3, 0);
        cairo_line_to(cr, 2, -20);
        cairo_line_to(cr, 0, 0);
        cairo_line_to(cr, -4, 0);
        cairo_line_to(cr, -5, -24);
        cairo_close_path(cr);
    }
    // Winding fill keeps overlapping head, body and arm solid instead of cutting holes where they
    // cross.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The gradient runs from the upper left to the feet, in scaled units: rim-tinted at the top,
    // the body colour midway, the outline colour at the bottom.
    cairo_pattern_t* shade = cairo_pattern_create_linear(-10, -60, 14, 0);
    Rgb lit = Mix(body, rim, 0.35);
    cairo_pattern_add_color_stop_rgb(shade, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(shade, 0.5, body.r, body.g, body.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, kOutline.r, kOutline.g, kOutline.b);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    SetColour(cr, kOutline);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace art::ui
