// The story characters' portraits. The two heroines' sheets hold five
// head-and-shoulders variants (normal, smile, surprised, worried, angry)
// beside one body; the others hold one picture each.
#include "tools/artgen/characters/groups.h"
#include "tools/artgen/characters/portrait_bodies.h"

#include <functional>

namespace art::chars {
namespace {

// A portrait drawn into its own canvas, then cut into the sheet.
cairo_surface_t* RenderCanvas(int w, int h, const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    cairo_destroy(cr);
    return s;
}

// Copies the canvas rectangle (sx, sy, w, h) onto the sheet at (dx, dy).
void Blit(cairo_surface_t* sheet, cairo_surface_t* canvas, int sx, int sy, int w, int h, int dx, int dy) {
    cairo_t* cr = cairo_create(sheet);
    cairo_rectangle(cr, dx, dy, w, h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, canvas, dx - sx, dy - sy);
    cairo_paint(cr);
    cairo_destroy(cr);
}

// Heroine portraits: face cells (drawn at the portrait's x, or x + 10 for the
// fourth), each holding the head of one expression, and the body below row
// 255. Head content stays inside columns 20..269 so that neighbouring cells,
// which overlap, never pick up each other's pixels; the body keeps left of
// column 280 where the fourth face cell reaches down.
bool DrawHeroinePortrait(const ArtContext& ctx, const char* path, PortraitId who) {
    const Expression kFaces[5] = {Expression::Normal, Expression::Smile, Expression::Surprised, Expression::Worried,
                                  Expression::Angry};
    // cell of each face: where it lies on the sheet and how far right it is drawn
    const int kCell[5][3] = {{0, 0, 0}, {270, 0, 0}, {540, 0, 0}, {280, 270, 10}, {540, 270, 0}};
    cairo_surface_t* sheet = NewSheet(810, 800);
    std::vector<Region> regions;
    for (int f = 0; f < 5; ++f) {
        cairo_surface_t* canvas =
            RenderCanvas(288, 800, [&](cairo_t* cr) { DrawPortraitPicture(cr, who, kFaces[f], Lids::Open); });
        int shift = kCell[f][2];
        // screen column s of the head comes from sheet column cellX + s - shift
        Blit(sheet, canvas, 20, 0, 250, 255, kCell[f][0] + 20 - shift, kCell[f][1]);
        if (f == 0) Blit(sheet, canvas, 0, 255, 280, 545, 0, 255);
        cairo_surface_destroy(canvas);
    }
    regions.push_back({0, 0, 288, 255, "face normal"});
    regions.push_back({270, 0, 270, 255, "face smile"});
    regions.push_back({540, 0, 270, 255, "face surprised"});
    regions.push_back({280, 270, 270, 255, "face worried"});
    regions.push_back({540, 270, 270, 255, "face angry"});
    regions.push_back({0, 255, 288, 545, "body"});
    regions.push_back({0, 0, 290, 600, "character select"});
    return FinishSheet(ctx, sheet, path, regions);
}

// The fox spirit's portrait is drawn in two pieces: the top of her head
// (288 x 183, shown 50 right of the portrait's x) and everything below it
// (640 wide, shown 150 left of it). Her canvas spans the body's width with
// the head piece at columns 200..487.
bool DrawSayoPortrait(const ArtContext& ctx) {
    cairo_surface_t* canvas =
        RenderCanvas(640, 1024, [](cairo_t* cr) { DrawPortraitPicture(cr, PortraitId::Sayo, Expression::Normal, Lids::Open); });
    cairo_surface_t* sheet = NewSheet(1071, 1024);
    Blit(sheet, canvas, 200, 0, 288, 183, 783, 0);
    Blit(sheet, canvas, 0, 183, 640, 841, 0, 183);
    cairo_surface_destroy(canvas);
    return FinishSheet(ctx, sheet, "evx/sayo.png", {{783, 0, 288, 183, "head"}, {0, 183, 640, 841, "body"}});
}

bool DrawSmallPortrait(const ArtContext& ctx, const char* path, PortraitId who) {
    cairo_surface_t* sheet = NewSheet(316, 600);
    cairo_t* cr = cairo_create(sheet);
    DrawPortraitPicture(cr, who, Expression::Normal, Lids::Open);
    cairo_destroy(cr);
    return FinishSheet(ctx, sheet, path, {{0, 0, 316, 600, "portrait"}});
}

}  // namespace

bool DrawPortraits(const ArtContext& ctx) {
    bool ok = DrawHeroinePortrait(ctx, "evx/ayune.png", PortraitId::Ayune);
    ok = DrawHeroinePortrait(ctx, "evx/kozue.png", PortraitId::Kozue) && ok;
    ok = DrawSayoPortrait(ctx) && ok;
    ok = DrawSmallPortrait(ctx, "evx/mio.png", PortraitId::Mio) && ok;
    ok = DrawSmallPortrait(ctx, "evx/hotaru.png", PortraitId::Hotaru) && ok;
    return ok;
}

}  // namespace art::chars
