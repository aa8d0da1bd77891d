#include "tools/artgen/world/story_figures.h"

#include "tools/artgen/world/area_looks.h"
#include "tools/artgen/world/paint.h"
#include "tools/artgen/world/sheet_builder.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace art::world {
namespace {

const Rgb Ink = Hex(OutlineColour);
const Rgb Skin = Hex(0xe8c4a4);

struct Outfit {
    Rgb coat, trousers, hair, trim;
    bool cap;        // an officer's cap
    bool longCoat;   // a lab coat reaching the knees
};

// Fills and outlines the current path.
void FillOutlined(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1) {
    cairo_path_t* p = cairo_copy_path(cr);
    FillVertical(cr, y0, y1, top, bottom);
    cairo_append_path(cr, p);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_path_destroy(p);
}

void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
    Line(cr, x0, y0, x1, y1, width + 3, Ink);
    Line(cr, x0, y0, x1, y1, width, c);
}

// A person facing right with the feet on (cx, feet), about 78 pixels tall at scale 1.
// pose 0..2 moves the near arm (talking) and breathes the shoulders.
void DrawPerson(cairo_t* cr, double cx, double feet, const Outfit& o, int pose, double scale) {
    cairo_save(cr);
    cairo_translate(cr, cx, feet);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -cx, -feet);
    double breathe = pose == 1 ? -1 : 0;
    double hip = feet - 34, shoulder = feet - 60 + breathe, headY = feet - 69 + breathe;
    // Far arm behind the body.
    Limb(cr, cx - 4, shoulder + 3, cx - 7, hip + 6, 5, Shade(o.coat, 0.6));
    // Legs.
    Limb(cr, cx - 3, hip + 2, cx - 5, feet - 3, 6, Shade(o.trousers, 0.75));
    Limb(cr, cx + 3, hip + 2, cx + 5, feet - 3, 6, o.trousers);
    for (double fx : {cx - 5, cx + 6}) {
        RoundedRect(cr, fx - 3, feet - 4, 9, 4, 1.5);
        FillOutlined(cr, Hex(0x2a2420), Hex(0x141010), feet - 4, feet);
    }
    // Coat.
    double hem = o.longCoat ? feet - 16 : hip + 6;
    cairo_move_to(cr, cx - 8, shoulder);
    cairo_line_to(cr, cx + 8, shoulder);
    cairo_line_to(cr, cx + 10, hem);
    cairo_line_to(cr, cx - 10, hem);
    cairo_close_path(cr);
    FillOutlined(cr, Mix(o.coat, Hex(0xffffff), 0.2), Shade(o.coat, 0.7), shoulder, hem);
    Line(cr, cx + 2, shoulder + 2, cx + 3, hem - 1, 1, Shade(o.coat, 0.5), 0.8);
    FillRect(cr, cx - 9, hip - 1, 18, 2.5, o.trim, 0.9);
    // Near arm: hanging, half raised, raised in a gesture.
    double ax = cx + 5, ay = shoulder + 3;
    double ex[3] = {cx + 7, cx + 11, cx + 12}, ey[3] = {hip - 2, shoulder + 14, shoulder + 12};
    double hx[3] = {cx + 8, cx + 15, cx + 19}, hy[3] = {hip + 8, shoulder + 18, shoulder + 5};
    Limb(cr, ax, ay, ex[pose], ey[pose], 5, o.coat);
    Limb(cr, ex[pose], ey[pose], hx[pose], hy[pose], 4.5, o.coat);
    Disc(cr, hx[pose], hy[pose], 3.2, Ink);
    Disc(cr, hx[pose], hy[pose], 2.2, Skin);
    // Head, hair and cap.
    Disc(cr, cx + 1, headY, 7.8, Ink);
    Disc(cr, cx + 1, headY, 6.5, Skin);
    Disc(cr, cx + 5, headY - 1, 0.9, Ink);
    cairo_move_to(cr, cx - 6, headY + 2);
    cairo_curve_to(cr, cx - 8, headY - 8, cx + 4, headY - 11, cx + 7, headY - 3);
    cairo_line_to(cr, cx + 1, headY - 4);
    cairo_line_to(cr, cx - 2, headY + 4);
    cairo_close_path(cr);
    FillOutlined(cr, Mix(o.hair, Hex(0xffffff), 0.15), o.hair, headY - 9, headY + 4);
    if (o.cap) {
        cairo_move_to(cr, cx - 7, headY - 4);
        cairo_line_to(cr, cx + 6, headY - 6);
        cairo_line_to(cr, cx + 11, headY - 4);
        cairo_line_to(cr, cx + 6, headY - 3);
        cairo_line_to(cr, cx - 7, headY - 2);
        cairo_close_path(cr);
        FillOutlined(cr, Shade(o.coat, 0.8), Shade(o.coat, 0.5), headY - 6, headY - 2);
        cairo_move_to(cr, cx - 6, headY - 4);
        cairo_curve_to(cr, cx - 6, headY - 12, cx + 7, headY - 12, cx + 7, headY - 5);
        cairo_close_path(cr);
        FillOutlined(cr, Mix(o.coat, Hex(0xffffff), 0.25), o.coat, headY - 12, headY - 4);
        Disc(cr, cx + 3, headY - 8, 1.2, o.trim);
    }
    // Moonlight catching the shoulder.
    Line(cr, cx - 6, shoulder + 1, cx + 6, shoulder + 1, 1, Hex(0xbcd4ff), 0.4);
    cairo_restore(cr);
}

}  // namespace

bool StoryFigureSheet(const ArtContext& ctx, int area) {
    Sheet s = StartSheet(360, 316);
    Outfit officer{Hex(0x2a3a5a), Hex(0x1c2430), Hex(0x2a2018), Hex(0xe8c040), true, false};
    Outfit researcher{Hex(0xd8e0e8), Hex(0x3b4a5e), Hex(0x5a3a28), Hex(0x40d8b8), false, true};
    // The officers' frames (132; 133 reads the same drawings 12 rows lower,
    // mirrored): feet on row 201 of the sheet, head from row 122 down.
    for (int f = 0; f < 3; ++f)
        Piece(s, f * 120, 120, 120, 96, "officer " + std::to_string(f), [&](cairo_t* cr, int, int) {
            DrawPerson(cr, 60, 81, officer, f, 1.0);
        });
    s.regions.clear();
    for (int f = 0; f < 3; ++f) {
        AddRegion(s, f * 120, 108, 120, 108, "officer 132 frame " + std::to_string(f));
        AddRegion(s, f * 120, 120, 120, 108, "officer 133 frame " + std::to_string(f));
    }
    // The researcher's frames (134, 135): 50 x 100, feet on row 304, nothing in
    // the top twelve rows (the officers' frames of 133 reach into them).
    for (int f = 0; f < 3; ++f)
        Piece(s, 10 + f * 50, 216, 50, 100, "researcher " + std::to_string(f), [&](cairo_t* cr, int, int) {
            cairo_rectangle(cr, 0, 12, 50, 88);
            cairo_clip(cr);
            DrawPerson(cr, 22, 88, researcher, f, 0.9);
        });
    (void)LookOfArea(area);
    return EndSheet(ctx, s, "csx/" + std::to_string(area) + "/130.png");
}

}  // namespace art::world
