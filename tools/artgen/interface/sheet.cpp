/*
 * Pairs a Cairo image surface and its context with the list of named regions. MakeSheet opens
 * both. BeginPiece and EndPiece bracket each piece in a save/restore with a clip and a shifted
 * origin, so they must be called in matched pairs. FinishUiSheet then destroys the context,
 * flushes the surface, passes surface and regions to FinishSheet and leaves both pointers null.
 */
#include "tools/artgen/interface/sheet.h"

namespace art::ui {

Sheet MakeSheet(int width, int height) {
    Sheet sheet;
    sheet.surface = NewSheet(width, height);
    sheet.cr = cairo_create(sheet.surface);
    return sheet;
}

void MarkRegion(Sheet& sheet, int x, int y, int w, int h, const std::string& name) {
    sheet.regions.push_back({x, y, w, h, name});
}

void BeginPiece(Sheet& sheet, int x, int y, int w, int h, const std::string& name) {
    MarkRegion(sheet, x, y, w, h, name);
    // The region is recorded before clipping, so it is listed even if nothing is drawn in it.
    cairo_save(sheet.cr);
    cairo_rectangle(sheet.cr, x, y, w, h);
    cairo_clip(sheet.cr);
    cairo_translate(sheet.cr, x, y);
}

void EndPiece(Sheet& sheet) { cairo_restore(sheet.cr); }

void MarkWhole(Sheet& sheet, const std::string& name) {
    MarkRegion(sheet, 0, 0, cairo_image_surface_get_width(sheet.surface),
               cairo_image_surface_get_height(sheet.surface), name);
}

bool FinishUiSheet(const ArtContext& ctx, Sheet& sheet, const std::string& path) {
    cairo_destroy(sheet.cr);
    sheet.cr = nullptr;
    // Flushing pushes pending drawing into the pixels before they are read.
    cairo_surface_flush(sheet.surface);
    bool ok = FinishSheet(ctx, sheet.surface, path, sheet.regions);
    sheet.surface = nullptr;
    return ok;
}

bool DrawWholePicture(const ArtContext& ctx, int width, int height, const std::string& name,
                      const std::string& path, const std::function<void(cairo_t*)>& draw) {
    Sheet sheet = MakeSheet(width, height);
    draw(sheet.cr);
    MarkWhole(sheet, name);
    return FinishUiSheet(ctx, sheet, path);
}

}  // namespace art::ui
