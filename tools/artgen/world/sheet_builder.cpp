/*
 * Wraps one output image. StartSheet makes the surface and context, each Piece or AddRegion adds a
 * named region, and EndSheet hands surface and regions to FinishSheet, so calls must come in that
 * order.
 */
#include "tools/artgen/world/sheet_builder.h"

namespace art::world {

Sheet StartSheet(int width, int height) {
    Sheet s;
    s.surface = NewSheet(width, height);
    s.cr = cairo_create(s.surface);
    return s;
}

void Piece(Sheet& sheet, int x, int y, int w, int h, const std::string& name,
           const std::function<void(cairo_t*, int, int)>& draw) {
    cairo_t* cr = sheet.cr;
    // Save and restore undo the clip and translation, so the next piece starts from the sheet's
    // own coordinates.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    draw(cr, w, h);
    cairo_restore(cr);
    AddRegion(sheet, x, y, w, h, name);
}

void AddRegion(Sheet& sheet, int x, int y, int w, int h, const std::string& name) {
    sheet.regions.push_back({x, y, w, h, name});
}

bool EndSheet(const ArtContext& ctx, Sheet& sheet, const std::string& path) {
    cairo_destroy(sheet.cr);
    sheet.cr = nullptr;
    bool ok = FinishSheet(ctx, sheet.surface, path, sheet.regions);
    // Both pointers are cleared whatever FinishSheet returns.
    sheet.surface = nullptr;
    return ok;
}

bool WritePicture(const ArtContext& ctx, const std::string& path, int width, int height,
                  const std::function<void(cairo_t*, cairo_surface_t*)>& draw) {
    Sheet s = StartSheet(width, height);
    draw(s.cr, s.surface);
    AddRegion(s, 0, 0, width, height, "picture");
    return EndSheet(ctx, s, path);
}

}  // namespace art::world
