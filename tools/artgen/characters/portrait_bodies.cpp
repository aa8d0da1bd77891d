/*
 * Draws the five bust portraits back to front. DesignOf supplies each character's head settings.
 * DrawPortraitPicture picks a head position and size, then calls the back hair, neck, body,
 * accessory and face routines in a fixed order, so later calls cover earlier ones. Body pieces are
 * smooth closed shapes collected into Layers: pieces in one layer share one outline, and a later
 * layer's outline separates it from what lies behind. Seams, badges and other details are filled
 * or stroked straight onto the canvas afterwards. Coordinates mostly mix multiples of the head
 * size w with fixed pixel offsets.
 */
#include "tools/artgen/characters/portrait_bodies.h"

#include "tools/artgen/characters/rng.h"

namespace art::chars {
namespace {

// Passed as outlineWidth to Layer::Draw, which strokes twice this width and lets the fills cover
// the inner half.
constexpr double kOutline = 2.2;

// Takes the points by value and copies them into the path callable, which Layer::Draw runs later;
// the part is added as outlined.
void Shape(Layer& layer, std::vector<Vec> pts, PaintFn paint) {
    layer.Add([pts](cairo_t* c) { SmoothClosedPath(c, pts); }, std::move(paint));
}

// Strokes at once instead of going through a layer; save and restore keep the cap, join, width and
// source from leaking into later drawing.
void Line(cairo_t* cr, std::vector<Vec> pts, Rgb c, double w, double alpha = 1.0) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    SmoothOpenPath(cr, pts);
    cairo_set_line_width(cr, w);
    SetColour(cr, c, alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

PaintFn Vertical(Vec top, Vec bottom, Rgb c) {
    return [=](cairo_t* cr) {
        // The gradient axis runs from 60 px left of top to 60 px right of bottom, so the shading
        // falls diagonally: lit at the upper left and shaded at the lower right.
        cairo_pattern_t* g = cairo_pattern_create_linear(top.x - 60, top.y, bottom.x + 60, bottom.y);
        Rgb l = Lit(c, 0.22), s = Shade(c, 0.35);
        cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
        cairo_pattern_add_color_stop_rgb(g, 0.4, c.r, c.g, c.b);
        cairo_pattern_add_color_stop_rgb(g, 1, s.r, s.g, s.b);
        cairo_set_source(cr, g);
        cairo_pattern_destroy(g);
    };
}

// The neck spans 0.6w to 2.0w below the head centre. Each body drawn after it starts higher, at
// about 1.7w, so the body covers the neck's lower end.
void DrawNeck(cairo_t* cr, const HeadPlace& p, Rgb skin) {
    double w = p.w;
    Vec c = p.c;
    Layer neck;
    Shape(neck, {{c.x - 0.3 * w, c.y + 0.6 * w}, {c.x + 0.3 * w, c.y + 0.6 * w}, {c.x + 0.36 * w, c.y + 1.9 * w},
                 {c.x, c.y + 2.0 * w}, {c.x - 0.36 * w, c.y + 1.9 * w}},
          Blob({c.x - 10, c.y + 1.2 * w}, w, skin, 0.1, 0.3));
    neck.Draw(cr, kOutline);
    // the chin's shadow on the neck
    EllipsePath(cr, {c.x, c.y + 1.12 * w}, 0.32 * w, 0.14 * w);
    // Fills the ellipse just appended in a translucent darker skin tone, with no outline.
    SetColour(cr, Shade(skin, 0.35), 0.35);
    cairo_fill(cr);
}

// Shoulders, arms and chest of a jacket, from the neck's base down to bottom.
std::vector<Vec> Bust(Vec neck, double w, double bottom, double width = 1.0) {
    // Six points run down the left side. The width factor k widens all of them but the first,
    // which stays at 0.45w beside the neck. For neck.x 145 and w 64, that first point sits at x
    // 116.2 and its mirror at 173.8.
    double s = neck.y;
    double k = width;
    std::vector<Vec> left = {{neck.x - 0.45 * w, s - 8},       {neck.x - 1.15 * w * k, s + 6},
                             {neck.x - 1.6 * w * k, s + 36},    {neck.x - 1.8 * w * k, s + 110},
                             {neck.x - 1.74 * w * k, s + 320},  {neck.x - 1.64 * w * k, bottom}};
    std::vector<Vec> out = left;
    // Mirrors the left points about neck.x in reverse order, so the outline runs down the left
    // side and back up the right.
    for (size_t i = left.size(); i-- > 0;) out.push_back({2 * neck.x - left[i].x, left[i].y});
    return out;
}

// The folds where the arms meet the chest.
void ArmLines(cairo_t* cr, Vec neck, double w, double bottom, double width = 1.0) {
    // sd is -1 for the left side and +1 for the right, so each fold is drawn mirrored. The chest
    // curves use w only and ignore width.
    for (double sd : {-1.0, 1.0}) {
        Line(cr, {{neck.x + sd * 1.32 * w * width, neck.y + 50}, {neck.x + sd * 1.2 * w * width, neck.y + 200},
                  {neck.x + sd * 1.14 * w * width, bottom}},
             pal::kOutline, 2.0, 0.85);
        // the chest's curve
        Line(cr, {{neck.x + sd * 0.2 * w, neck.y + 150}, {neck.x + sd * 0.62 * w, neck.y + 168},
                  {neck.x + sd * 1.0 * w, neck.y + 140}},
             pal::kOutline, 1.5, 0.35);
    }
}

// --- the first heroine: sneaking suit, long red scarf -----------------------

void AyuneBody(cairo_t* cr, const HeadPlace& p) {
    // 800 is the lower edge for the bust, its arm folds and the centre seam alike; changing one
    // means changing all three.
    Vec neck = {p.c.x, p.c.y + 1.72 * p.w};
    Rgb suit = Hex(0x2f3c56), seam = Hex(0x7f9cc2);
    Layer body;
    Shape(body, Bust(neck, p.w, 800), Vertical({neck.x, neck.y}, {neck.x, 800}, suit));
    body.Draw(cr, kOutline);
    ArmLines(cr, neck, p.w, 800);
    // panels and seams
    Line(cr, {{neck.x, neck.y + 10}, {neck.x + 3, neck.y + 200}, {neck.x, 800}}, seam, 1.6, 0.8);
    for (double sd : {-1.0, 1.0}) {
        Line(cr, {{neck.x + sd * 0.5 * p.w, neck.y + 4}, {neck.x + sd * 1.0 * p.w, neck.y + 40},
                  {neck.x + sd * 1.05 * p.w, neck.y + 260}},
             seam, 1.3, 0.6);
        Line(cr, {{neck.x + sd * 1.3 * p.w, neck.y + 30}, {neck.x + sd * 1.5 * p.w, neck.y + 45}}, seam, 2.0, 0.7);
    }
    // the unit's emblem on the shoulder
    Vec badge = {neck.x - 1.35 * p.w, neck.y + 70};
    // A diamond 16 px wide and 18 px tall. fill_preserve keeps the path so the same outline can be
    // stroked afterwards.
    PolygonPath(cr, {badge + Vec{0, -9}, badge + Vec{8, 0}, badge + Vec{0, 9}, badge + Vec{-8, 0}});
    SetColour(cr, pal::kCyan, 0.85);
    cairo_fill_preserve(cr);
    SetColour(cr, pal::kOutline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void AyuneScarf(cairo_t* cr, const HeadPlace& p) {
    Vec neck = {p.c.x, p.c.y + 1.72 * p.w};
    double w = p.w;
    Rgb red = Hex(0xd23c3c);
    // The tails are drawn as their own layer before the wrap, so the wrap's outline cuts across
    // the tails where they meet the knot.
    Layer tails, wrap;
    // two tails hang from the knot over her right shoulder
    Shape(tails, {{neck.x + 0.35 * w, neck.y - 6}, {neck.x + 0.9 * w, neck.y + 40}, {neck.x + 0.95 * w, neck.y + 150},
                  {neck.x + 1.15 * w, neck.y + 240}, {neck.x + 0.7 * w, neck.y + 232}, {neck.x + 0.55 * w, neck.y + 140},
                  {neck.x + 0.3 * w, neck.y + 40}},
          Vertical({neck.x, neck.y}, {neck.x, neck.y + 240}, Shade(red, 0.15)));
    // The second tail is added after the darker first one, so it fills over it within the same
    // layer and their touching edges share one outline.
    Shape(tails, {{neck.x + 0.2 * w, neck.y - 2}, {neck.x + 0.55 * w, neck.y + 60}, {neck.x + 0.45 * w, neck.y + 170},
                  {neck.x + 0.6 * w, neck.y + 205}, {neck.x + 0.15 * w, neck.y + 195}, {neck.x + 0.1 * w, neck.y + 90},
                  {neck.x, neck.y + 20}},
          Vertical({neck.x, neck.y}, {neck.x, neck.y + 200}, red));
    tails.Draw(cr, kOutline);
    Shape(wrap, {{neck.x - 0.78 * w, neck.y - 28}, {neck.x - 0.3 * w, neck.y - 58}, {neck.x + 0.35 * w, neck.y - 60},
                 {neck.x + 0.8 * w, neck.y - 30}, {neck.x + 0.7 * w, neck.y + 6}, {neck.x, neck.y + 12},
                 {neck.x - 0.7 * w, neck.y + 4}},
          Vertical({neck.x, neck.y - 60}, {neck.x, neck.y + 12}, red));
    Shape(wrap, {{neck.x + 0.18 * w, neck.y - 14}, {neck.x + 0.5 * w, neck.y - 20}, {neck.x + 0.58 * w, neck.y + 8},
                 {neck.x + 0.25 * w, neck.y + 14}},
          Solid(Shade(red, 0.1)));
    wrap.Draw(cr, kOutline);
    // Three fold lines across the wrap, each offset by t times w from the neck centre and curving
    // down and to the right.
    for (double t : {-0.45, 0.0, 0.4}) {
        Line(cr, {{neck.x + t * w - 10, neck.y - 40}, {neck.x + t * w, neck.y - 20}, {neck.x + t * w + 6, neck.y}},
             Shade(red, 0.45), 1.4, 0.7);
    }
    Line(cr, {{neck.x + 0.7 * w, neck.y + 60}, {neck.x + 0.8 * w, neck.y + 180}}, Shade(red, 0.5), 1.4, 0.6);
}

// --- the second heroine: plum suit, auburn twin tails ------------------------

void KozueTailsImpl(cairo_t* cr, const HeadPlace& p, Rgb hair) {
    // Both tails go into one layer, so a single Draw outlines them together. sd mirrors each of
    // the nine points about the head's centre line. The root r sits 1.08w to the side and 0.95w
    // above centre.
    double w = p.w;
    Layer tails;
    for (double sd : {-1.0, 1.0}) {
        Vec r = {p.c.x + sd * 1.08 * w, p.c.y - 0.95 * w};
        Shape(tails, {r + Vec{-sd * 0.1 * w, -0.1 * w}, r + Vec{sd * 0.45 * w, 0.2 * w}, r + Vec{sd * 0.6 * w, 1.6 * w},
                      r + Vec{sd * 0.52 * w, 3.6 * w}, r + Vec{sd * 0.35 * w, 5.4 * w}, r + Vec{sd * 0.22 * w, 4.8 * w},
                      r + Vec{sd * 0.05 * w, 6.0 * w}, r + Vec{-sd * 0.05 * w, 3.4 * w}, r + Vec{-sd * 0.02 * w, 1.4 * w}},
              Blob(r + Vec{sd * 0.2 * w, 1.5 * w}, 2.5 * w, hair, 0.3, 0.4));
    }
    tails.Draw(cr, kOutline);
    for (double sd : {-1.0, 1.0}) {
        // The root is recomputed because the strands are stroked only after the whole layer is
        // drawn: three short strands per tail, starting 1.2w, 2.6w and 4.0w below the root.
        Vec r = {p.c.x + sd * 1.08 * w, p.c.y - 0.95 * w};
        for (double y : {1.2, 2.6, 4.0})
            Line(cr, {r + Vec{sd * 0.3 * w, y * w}, r + Vec{sd * 0.34 * w, (y + 0.8) * w}}, Shade(hair, 0.45), 1.5, 0.7);
    }
}

void KozueRibbonsImpl(cairo_t* cr, const HeadPlace& p) {
    double w = p.w;
    Rgb ribbon = Hex(0xf0a040);
    Layer bows;
    for (double sd : {-1.0, 1.0}) {
        Vec r = {p.c.x + sd * 1.1 * w, p.c.y - 0.95 * w};
        // Each loop is a three-point shape; SmoothClosedPath accepts three points and rounds the
        // triangle into a petal.
        Shape(bows, {r, r + Vec{sd * 0.35 * w, -0.35 * w}, r + Vec{sd * 0.5 * w, 0.02 * w}}, Solid(ribbon));
        Shape(bows, {r, r + Vec{-sd * 0.3 * w, -0.4 * w}, r + Vec{-sd * 0.42 * w, -0.05 * w}}, Solid(ribbon));
        // r and w are captured by value because the callable runs later, in Draw, after this loop
        // has moved on.
        bows.Add([r, w](cairo_t* c) { EllipsePath(c, r, 0.1 * w, 0.1 * w); }, Solid(Shade(ribbon, 0.2)));
    }
    bows.Draw(cr, kOutline);
}

void KozueBody(cairo_t* cr, const HeadPlace& p) {
    Vec neck = {p.c.x, p.c.y + 1.7 * p.w};
    Rgb suit = Hex(0x4a335f), seam = Hex(0xc0a4e0), accent = Hex(0xf0a040);
    Layer body;
    // A width factor of 0.95 narrows the bust. ArmLines below must get the same value so the folds
    // stay on the arms.
    Shape(body, Bust(neck, p.w, 800, 0.95), Vertical({neck.x, neck.y}, {neck.x, 800}, suit));
    body.Draw(cr, kOutline);
    ArmLines(cr, neck, p.w, 800, 0.95);
    // collar, zip and seams
    Layer collar;
    // The collar is its own layer, drawn after the arm folds, so its outline lies over the jacket.
    Shape(collar, {{neck.x - 0.55 * p.w, neck.y - 30}, {neck.x + 0.55 * p.w, neck.y - 30}, {neck.x + 0.62 * p.w, neck.y + 8},
                   {neck.x, neck.y + 22}, {neck.x - 0.62 * p.w, neck.y + 8}},
          Vertical({neck.x, neck.y - 30}, {neck.x, neck.y + 20}, Shade(suit, 0.15)));
    collar.Draw(cr, kOutline);
    // The zip runs from the collar's lowest point at neck.y + 20 down to the bottom edge.
    Line(cr, {{neck.x, neck.y + 20}, {neck.x, 800}}, accent, 2.2, 0.9);
    for (double sd : {-1.0, 1.0}) {
        Line(cr, {{neck.x + sd * 0.62 * p.w, neck.y + 8}, {neck.x + sd * 1.2 * p.w, neck.y + 30}}, seam, 1.6, 0.7);
        Line(cr, {{neck.x + sd * 0.5 * p.w, neck.y + 90}, {neck.x + sd * 0.9 * p.w, neck.y + 120},
                  {neck.x + sd * 0.95 * p.w, 800}},
             seam, 1.3, 0.6);
    }
    // a badge on the chest
    EllipsePath(cr, {neck.x - 0.6 * p.w, neck.y + 80}, 7, 7);
    // Fills the badge circle appended above, then keeps the path for its outline stroke.
    SetColour(cr, accent);
    cairo_fill_preserve(cr);
    SetColour(cr, pal::kOutline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// --- the operator: glasses and a headset, navy blazer -------------------------

void MioBody(cairo_t* cr, const HeadPlace& p) {
    Vec neck = {p.c.x, p.c.y + 1.72 * p.w};
    double w = p.w;
    Rgb blazer = Hex(0x2a3852), shirt = Hex(0xe8ecf4);
    Layer body;
    // This bust stops at 600 instead of 800, and ArmLines must receive the same value.
    Shape(body, Bust(neck, w, 600), Vertical({neck.x, neck.y}, {neck.x, 600}, blazer));
    body.Draw(cr, kOutline);
    ArmLines(cr, neck, w, 600);
    Layer front;
    // Shirt, tie and both lapels share one layer. Later shapes fill over earlier ones where they
    // overlap, and their outlines merge where they touch.
    Shape(front, {{neck.x - 0.45 * w, neck.y - 10}, {neck.x + 0.45 * w, neck.y - 10}, {neck.x + 0.1 * w, neck.y + 150},
                  {neck.x - 0.1 * w, neck.y + 150}},
          Solid(shirt));
    Shape(front, {{neck.x - 0.07 * w, neck.y + 5}, {neck.x + 0.07 * w, neck.y + 5}, {neck.x + 0.1 * w, neck.y + 110},
                  {neck.x, neck.y + 128}, {neck.x - 0.1 * w, neck.y + 110}},
          Vertical({neck.x, neck.y}, {neck.x, neck.y + 130}, Hex(0x1a6a9a)));
    for (double sd : {-1.0, 1.0})
        Shape(front, {{neck.x + sd * 0.45 * w, neck.y - 10}, {neck.x + sd * 0.75 * w, neck.y + 20},
                      {neck.x + sd * 0.4 * w, neck.y + 90}, {neck.x + sd * 0.1 * w, neck.y + 160}},
              Solid(Shade(blazer, 0.15)));
    front.Draw(cr, kOutline);
    // an ID card on a clip
    Layer card;
    Shape(card, {{neck.x + 0.7 * w, neck.y + 100}, {neck.x + 1.15 * w, neck.y + 96}, {neck.x + 1.18 * w, neck.y + 150},
                 {neck.x + 0.73 * w, neck.y + 154}},
          Solid(Hex(0xdfe6f0)));
    card.Draw(cr, kOutline);
    // A cyan stripe on the card, filled with no outline after the card's layer is drawn.
    cairo_rectangle(cr, neck.x + 0.78 * w, neck.y + 106, 0.3 * w, 8);
    SetColour(cr, pal::kCyan);
    cairo_fill(cr);
}

void MioHeadset(cairo_t* cr, const HeadPlace& p) {
    double w = p.w;
    Vec c = p.c;
    // The band is stroked twice along the same points: 9 px in the outline colour, then 5 px in
    // grey. This leaves a 2 px dark edge on each side.
    Line(cr, {{c.x - 1.2 * w, c.y - 0.2 * w}, {c.x - 1.05 * w, c.y - 1.55 * w}, {c.x, c.y - 2.0 * w},
              {c.x + 1.05 * w, c.y - 1.55 * w}, {c.x + 1.2 * w, c.y - 0.2 * w}},
         pal::kOutline, 9);
    Line(cr, {{c.x - 1.2 * w, c.y - 0.2 * w}, {c.x - 1.05 * w, c.y - 1.55 * w}, {c.x, c.y - 2.0 * w},
              {c.x + 1.05 * w, c.y - 1.55 * w}, {c.x + 1.2 * w, c.y - 0.2 * w}},
         Hex(0x3a4150), 5);
    Layer cups;
    for (double sd : {-1.0, 1.0}) {
        Vec e = {c.x + sd * 1.18 * w, c.y + 0.08 * w};
        // The cups are ellipses narrower than they are tall, each shaded as a blob of radius
        // 0.34w.
        cups.Add([e, w](cairo_t* cr2) { EllipsePath(cr2, e, 0.22 * w, 0.34 * w); }, Blob(e, 0.34 * w, Hex(0x2e3440)));
    }
    cups.Draw(cr, kOutline);
    // the microphone boom to her mouth
    Line(cr, {{c.x + 1.15 * w, c.y + 0.3 * w}, {c.x + 0.9 * w, c.y + 0.85 * w}, {c.x + 0.35 * w, c.y + 0.82 * w}},
         pal::kOutline, 5);
    // The boom repeats the band's double stroke, at 5 and 2.5 px.
    Line(cr, {{c.x + 1.15 * w, c.y + 0.3 * w}, {c.x + 0.9 * w, c.y + 0.85 * w}, {c.x + 0.35 * w, c.y + 0.82 * w}},
         Hex(0x3a4150), 2.5);
    EllipsePath(cr, {c.x + 0.32 * w, c.y + 0.82 * w}, 0.08 * w, 0.07 * w);
    SetColour(cr, pal::kOutline);
    cairo_fill(cr);
    // A cyan light at the centre of the right cup, drawn over it.
    EllipsePath(cr, {c.x + 1.18 * w, c.y + 0.08 * w}, 0.07 * w, 0.07 * w);
    SetColour(cr, pal::kCyan);
    cairo_fill(cr);
}

void Glasses(cairo_t* cr, const HeadPlace& p) {
    double w = p.w;
    for (double sd : {-1.0, 1.0}) {
        Vec e = {p.c.x + sd * 0.44 * w, p.c.y + 0.16 * w};
        // The scale applies only while the arc is built. Restoring before the stroke keeps the 2.4
        // px rim even instead of stretched with the lens, and the path itself survives the
        // restore.
        cairo_save(cr);
        cairo_translate(cr, e.x, e.y);
        cairo_scale(cr, 0.3 * w, 0.24 * w);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        // The lens is filled with a faint tint at 0.12 alpha before its rim is stroked.
        SetColour(cr, pal::kMoonHi, 0.12);
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x2a2f3a));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        Line(cr, {e + Vec{-0.12 * w, -0.1 * w}, e + Vec{0.02 * w, -0.16 * w}}, pal::kWhite, 2.0, 0.7);
    }
    // The bridge joins the inner rims, which sit 0.14w either side of centre (0.44w minus the 0.3w
    // lens radius).
    Line(cr, {{p.c.x - 0.14 * w, p.c.y + 0.12 * w}, {p.c.x, p.c.y + 0.08 * w}, {p.c.x + 0.14 * w, p.c.y + 0.12 * w}},
         Hex(0x2a2f3a), 2.2);
}

// --- the officer: greatcoat and peaked cap ------------------------------------

void HotaruBody(cairo_t* cr, const HeadPlace& p) {
    Vec neck = {p.c.x, p.c.y + 1.72 * p.w};
    double w = p.w;
    Rgb coat = Hex(0x22242e), lining = Hex(0x8a2030), gold = Hex(0xd8b050);
    Layer body;
    // A width factor of 1.05 makes the coat wider than the other busts; ArmLines gets the same
    // value.
    Shape(body, Bust(neck, w, 600, 1.05), Vertical({neck.x, neck.y}, {neck.x, 600}, coat));
    body.Draw(cr, kOutline);
    ArmLines(cr, neck, w, 600, 1.05);
    Layer collar;
    for (double sd : {-1.0, 1.0}) {
        // Per side, a lining panel by the neck and a gold piece out on the shoulder, all outlined
        // as one layer over the coat.
        Shape(collar, {{neck.x + sd * 0.2 * w, neck.y - 45}, {neck.x + sd * 0.75 * w, neck.y - 50},
                       {neck.x + sd * 0.85 * w, neck.y + 20}, {neck.x + sd * 0.1 * w, neck.y + 60}},
              Solid(lining));
        Shape(collar, {{neck.x + sd * 1.15 * w, neck.y + 2}, {neck.x + sd * 1.7 * w, neck.y + 26},
                       {neck.x + sd * 1.6 * w, neck.y + 44}, {neck.x + sd * 1.1 * w, neck.y + 24}},
              Blob({neck.x + sd * 1.4 * w, neck.y + 20}, 30, gold));
    }
    collar.Draw(cr, kOutline);
    // Four rows 55 px apart, starting at neck.y + 90, each with a button 0.38w either side of
    // centre: eight buttons in all.
    for (int k = 0; k < 4; ++k)
        for (double sd : {-1.0, 1.0}) {
            Vec b = {neck.x + sd * 0.38 * w, neck.y + 90 + k * 55};
            EllipsePath(cr, b, 5, 5);
            SetColour(cr, gold);
            cairo_fill_preserve(cr);
            SetColour(cr, pal::kOutline);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
}

void HotaruCap(cairo_t* cr, const HeadPlace& p) {
    double w = p.w;
    Vec c = p.c;
    Layer cap;
    // Crown, red band and dark visor are added in that order to one layer, so the band fills over
    // the crown and the visor over the band.
    Shape(cap, {{c.x - 1.3 * w, c.y - 1.25 * w}, {c.x - 1.05 * w, c.y - 2.15 * w}, {c.x, c.y - 2.45 * w},
                {c.x + 1.1 * w, c.y - 2.2 * w}, {c.x + 1.35 * w, c.y - 1.3 * w}, {c.x, c.y - 1.15 * w}},
          Blob({c.x - 20, c.y - 2.0 * w}, 1.5 * w, Hex(0x24262e)));
    Shape(cap, {{c.x - 1.15 * w, c.y - 1.45 * w}, {c.x + 1.15 * w, c.y - 1.45 * w}, {c.x + 1.12 * w, c.y - 1.15 * w},
                {c.x - 1.12 * w, c.y - 1.15 * w}},
          Solid(Hex(0x8a2030)));
    Shape(cap, {{c.x - 1.0 * w, c.y - 1.18 * w}, {c.x + 1.0 * w, c.y - 1.18 * w}, {c.x + 0.7 * w, c.y - 0.82 * w},
                {c.x, c.y - 0.74 * w}, {c.x - 0.7 * w, c.y - 0.82 * w}},
          Blob({c.x, c.y - w}, w, Hex(0x121318), 0.4, 0.3));
    cap.Draw(cr, kOutline);
    // The badge is its own layer, drawn after the cap, so its outline shows on top of the crown.
    Layer badge;
    Shape(badge, {{c.x, c.y - 1.95 * w}, {c.x + 0.2 * w, c.y - 1.7 * w}, {c.x, c.y - 1.45 * w}, {c.x - 0.2 * w, c.y - 1.7 * w}},
          Blob({c.x, c.y - 1.7 * w}, 0.3 * w, Hex(0xd8b050)));
    badge.Draw(cr, kOutline);
}

// --- the fox spirit: tails, ears, kimono ---------------------------------------

void SayoTailsImpl(cairo_t* cr, Vec base, double sway, double scale) {
    Rgb fur = Hex(0xf2f0f8), tip = Hex(0xf0b050);
    // Five tails fan out at these angles. With y growing downward, negative sines point up, so -90
    // is straight up, and -168 and -12 lean far to the left and right.
    const double kAngles[5] = {-168, -128, -90, -52, -12};
    for (int k = 0; k < 5; ++k) {
        // sway turns even-numbered tails one way and odd-numbered tails the other, by 4 degrees
        // per unit. For k 1 and sway 1, the angle is -128 + 4 = -124.
        double a = Rad(kAngles[k] + sway * (k % 2 ? 4 : -4));
        Vec d = {std::cos(a), std::sin(a)};
        Vec n = Perp(d);
        // The middle, upright tail is 300 long against 330 for the rest, both multiplied by scale.
        double len = (k == 2 ? 300 : 330) * scale;
        Vec tipPt = base + d * len;
        double f = scale;
        std::vector<Vec> pts = {base + n * (20 * f), base + d * (len * 0.35) + n * (58 * f),
                                base + d * (len * 0.75) + n * (52 * f), tipPt + n * (10 * f), tipPt + d * (10 * f),
                                tipPt - n * (14 * f), base + d * (len * 0.75) - n * (50 * f),
                                base + d * (len * 0.35) - n * (55 * f), base - n * (20 * f)};
        Layer tail;
        Shape(tail, pts, Blob(base + d * (len * 0.5) + Vec{-20, -20} * f, len * 0.6, fur, 0.2, 0.35));
        // Each tail is its own layer, so later tails draw their outlines over earlier ones. The
        // outline width follows scale but never drops below half, so scale 0.3 still gets 1.1.
        tail.Draw(cr, kOutline * std::max(0.5, f));
        cairo_save(cr);
        cairo_new_path(cr);
        SmoothClosedPath(cr, pts);
        // Clipping to the tail's outline keeps the tip colour and the fur strokes inside it; the
        // restore at the end of the loop drops the clip.
        cairo_clip(cr);
        // The tip colour fades in from fully clear at 0.6 of the length to opaque at the tip.
        cairo_pattern_t* g = cairo_pattern_create_linear(base.x + d.x * len * 0.6, base.y + d.y * len * 0.6, tipPt.x,
                                                         tipPt.y);
        cairo_pattern_add_color_stop_rgba(g, 0, tip.r, tip.g, tip.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.7, tip.r, tip.g, tip.b, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, tip.r, tip.g, tip.b, 1);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        for (double t : {0.3, 0.55}) {
            Line(cr, {base + d * (len * t) + n * (30 * f), base + d * (len * (t + 0.12)) + n * (18 * f)}, Shade(fur, 0.3),
                 2 * f, 0.6);
            Line(cr, {base + d * (len * t) - n * (30 * f), base + d * (len * (t + 0.12)) - n * (16 * f)}, Shade(fur, 0.3),
                 2 * f, 0.6);
        }
        cairo_restore(cr);
    }
}

void SayoBody(cairo_t* cr, const HeadPlace& p, double bottom) {
    Vec neck = {p.c.x, p.c.y + 1.72 * p.w};
    double w = p.w;
    Rgb kimono = Hex(0x2e2c68), collar = Hex(0xf4f2f8), under = Hex(0xc0283a), obi = Hex(0xd8a040);
    Layer body;
    // wide sleeves fall from the shoulders
    for (double sd : {-1.0, 1.0})
        Shape(body, {{neck.x + sd * 1.2 * w, neck.y + 10}, {neck.x + sd * 1.9 * w, neck.y + 90},
                     {neck.x + sd * 2.25 * w, neck.y + 420}, {neck.x + sd * 2.1 * w, neck.y + 560},
                     {neck.x + sd * 1.3 * w, neck.y + 540}, {neck.x + sd * 1.0 * w, neck.y + 200}},
              Vertical({neck.x, neck.y}, {neck.x, neck.y + 560}, Shade(kimono, 0.08)));
    // The robe is added after both sleeves, so within the shared layer it fills over their inner
    // edges. It runs down to bottom, which the caller passes in.
    Shape(body, {{neck.x - 0.45 * w, neck.y - 8}, {neck.x - 1.4 * w, neck.y + 20}, {neck.x - 1.5 * w, bottom},
                 {neck.x + 1.5 * w, bottom}, {neck.x + 1.4 * w, neck.y + 20}, {neck.x + 0.45 * w, neck.y - 8}},
          Vertical({neck.x, neck.y}, {neck.x, bottom}, kimono));
    body.Draw(cr, kOutline);
    // gold waves on the sleeves
    Rgb gold = Hex(0xe0b860);
    // Three wave marks per sleeve, 70 px apart starting at neck.y + 280, each a five-point curve
    // 44 px wide.
    for (double sd : {-1.0, 1.0})
        for (int k = 0; k < 3; ++k) {
            Vec c = {neck.x + sd * 1.75 * w, neck.y + 280 + k * 70.0};
            Line(cr, {c + Vec{-22, 0}, c + Vec{-11, -10}, c, c + Vec{11, -10}, c + Vec{22, 0}}, gold, 2.5, 0.8);
        }
    // scattered five-petal crests
    const Vec kCrests[6] = {{-1.05, 120}, {0.95, 170}, {-0.7, 470}, {0.8, 520}, {-2.0, 150}, {2.0, 200}};
    // Crest x offsets are in units of w and y offsets in pixels; the entries at plus and minus
    // 2.0w land on the sleeves.
    for (const Vec& k : kCrests) {
        Vec c = {neck.x + k.x * w, neck.y + k.y};
        for (int petal = 0; petal < 5; ++petal) {
            // Petals sit 72 degrees apart, starting straight up at -90 degrees. Each lies 6 px
            // from the centre and is turned along its own direction by converting a to degrees for
            // EllipsePath.
            double a = petal * 2 * kPi / 5 - kPi / 2;
            EllipsePath(cr, c + Vec{std::cos(a), std::sin(a)} * 6.0, 4.2, 3.0, a * 180 / kPi);
            SetColour(cr, Hex(0xe0b860), 0.85);
            cairo_fill(cr);
        }
        EllipsePath(cr, c, 2.2, 2.2);
        SetColour(cr, Hex(0xc0283a));
        cairo_fill(cr);
    }
    Layer front;
    // Both collar bands, the red under-collar and the obi share one layer; later shapes fill over
    // earlier ones where they overlap.
    Shape(front, {{neck.x - 0.5 * w, neck.y - 12}, {neck.x + 0.1 * w, neck.y + 200}, {neck.x - 0.15 * w, neck.y + 205},
                  {neck.x - 0.62 * w, neck.y + 10}},
          Solid(collar));
    Shape(front, {{neck.x + 0.5 * w, neck.y - 12}, {neck.x + 0.62 * w, neck.y + 10}, {neck.x + 0.02 * w, neck.y + 210},
                  {neck.x - 0.12 * w, neck.y + 190}},
          Solid(collar));
    Shape(front, {{neck.x - 0.38 * w, neck.y - 4}, {neck.x + 0.38 * w, neck.y - 4}, {neck.x, neck.y + 150}}, Solid(under));
    Shape(front, {{neck.x - 1.45 * w, neck.y + 300}, {neck.x + 1.45 * w, neck.y + 300}, {neck.x + 1.47 * w, neck.y + 390},
                  {neck.x - 1.47 * w, neck.y + 390}},
          Vertical({neck.x, neck.y + 300}, {neck.x, neck.y + 390}, obi));
    front.Draw(cr, kOutline);
    // The cord sits at neck.y + 345, halfway between the obi's top at 300 and its bottom at 390.
    Line(cr, {{neck.x - 1.45 * w, neck.y + 345}, {neck.x + 1.45 * w, neck.y + 345}}, Hex(0xc0283a), 5, 0.9);
}

}  // namespace

HeadDesign DesignOf(PortraitId who) {
    // Each case fills HeadDesign by position, so the values must follow the order of its fields.
    // Sayo alone passes true and a final colour; the others leave that colour empty.
    switch (who) {
    case PortraitId::Ayune:
        return {Hex(0xf3d8c8), Hex(0x262a40), Hex(0x8a2a3c), Hex(0x1e2030), Fringe::Swept, BackHair::Bob, 0.3, 1.1, false, {}};
    case PortraitId::Kozue:
        return {Hex(0xf6dccc), Hex(0xb8663c), Hex(0x2f8a62), Hex(0x6a3418), Fringe::Straight, BackHair::Bob, 0.75, 1.18,
                false, {}};
    case PortraitId::Sayo:
        return {Hex(0xf8e4dc), Hex(0xecebf6), Hex(0xc02c44), Hex(0x8a8aa6), Fringe::Parted, BackHair::Long, 0.2, 1.0, true,
                Hex(0xf0a8b8)};
    case PortraitId::Mio:
        return {Hex(0xf0d4c4), Hex(0x1e3c48), Hex(0x3a7ac0), Hex(0x162a32), Fringe::Straight, BackHair::Bob, 0.45, 1.0,
                false, {}};
    case PortraitId::Hotaru:
        return {Hex(0xf4e0d8), Hex(0xc8ccdc), Hex(0xd08a20), Hex(0x70788c), Fringe::Parted, BackHair::Long, 0.15, 0.95,
                false, {}};
    }
    // Reached only for a value outside the listed cases, and returns a default-built design.
    return {};
}

// The public entry points below only forward to the internal routines.
void DrawKozueTails(cairo_t* cr, const HeadPlace& p, Rgb hair) { KozueTailsImpl(cr, p, hair); }

void DrawKozueRibbons(cairo_t* cr, const HeadPlace& p) { KozueRibbonsImpl(cr, p); }

void DrawFoxTails(cairo_t* cr, Vec base, double sway, double scale) { SayoTailsImpl(cr, base, sway, scale); }

// Each case sets a head position and size, then draws back to front. The order matters because
// every call paints over what is already there.
void DrawPortraitPicture(cairo_t* cr, PortraitId who, Expression e, Lids lids) {
    HeadDesign d = DesignOf(who);
    switch (who) {
    case PortraitId::Ayune: {
        HeadPlace p{{145, 150}, 64};
        DrawHairBack(cr, d, p);
        DrawNeck(cr, p, d.skin);
        AyuneBody(cr, p);
        AyuneScarf(cr, p);
        DrawFaceAndFringe(cr, d, p, e, lids);
        break;
    }
    case PortraitId::Kozue: {
        HeadPlace p{{145, 152}, 62};
        DrawHairBack(cr, d, p);
        DrawNeck(cr, p, d.skin);
        KozueBody(cr, p);
        // The twin tails come after the body but before the face, and the ribbons come after the
        // face so they cover whatever the face routine drew.
        DrawKozueTails(cr, p, d.hair);
        DrawFaceAndFringe(cr, d, p, e, lids);
        DrawKozueRibbons(cr, p);
        break;
    }
    case PortraitId::Sayo: {
        HeadPlace p{{344, 205}, 66};
        // Sayo's tails are drawn first, behind everything, with no sway and at full scale. Her
        // body runs down to 1024. She, like Hotaru, always gets Lids::Half whatever lids says.
        DrawFoxTails(cr, {344, 500}, 0, 1.0);
        DrawHairBack(cr, d, p);
        DrawNeck(cr, p, d.skin);
        SayoBody(cr, p, 1024);
        DrawFaceAndFringe(cr, d, p, e, Lids::Half);
        break;
    }
    case PortraitId::Mio: {
        HeadPlace p{{158, 150}, 62};
        DrawHairBack(cr, d, p);
        DrawNeck(cr, p, d.skin);
        MioBody(cr, p);
        DrawFaceAndFringe(cr, d, p, e, lids);
        // Glasses and headset come after the face so they lie over it.
        Glasses(cr, p);
        MioHeadset(cr, p);
        break;
    }
    case PortraitId::Hotaru: {
        HeadPlace p{{158, 160}, 60};
        DrawHairBack(cr, d, p);
        DrawNeck(cr, p, d.skin);
        HotaruBody(cr, p);
        DrawFaceAndFringe(cr, d, p, e, Lids::Half);
        // The cap is drawn after the face so it covers the top of the head.
        HotaruCap(cr, p);
        break;
    }
    }
}

}  // namespace art::chars
