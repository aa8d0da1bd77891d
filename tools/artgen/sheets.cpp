/*
 * Saves finished sheets, optionally writes a labelled contact image beside each, and records each
 * sheet's size and regions so a layout file can list them afterwards. FinishSheet is the one path
 * a sheet takes: it saves, records and destroys the surface, so the layout file lists sheets in
 * the order they were finished. WriteLayoutFile reads that record and covers only sheets finished
 * before it runs; main calls it last, and only when no --only group is given.
 */
#include "tools/artgen/art.h"
#include "tools/content_common/image_io.h"

#include <cstdio>
#include <fstream>

namespace art {
namespace {

struct RecordedSheet {
    std::string path;
    int width, height;
    std::vector<Region> regions;
};

// A function-local static, so the record exists on first use and gathers sheets from every drawing
// group in one run.
std::vector<RecordedSheet>& Recorded() {
    static std::vector<RecordedSheet> sheets;
    return sheets;
}

// The sheet on a dark checker, each region outlined and labelled.
void WriteContactImage(const ArtContext& ctx, cairo_surface_t* sheet, const std::string& path,
                       const std::vector<Region>& regions) {
    // The copy is 16 pixels taller: the strip at the top holds the title, and the sheet and its
    // region boxes are drawn 16 pixels lower.
    int w = cairo_image_surface_get_width(sheet);
    int h = cairo_image_surface_get_height(sheet);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h + 16);
    cairo_t* cr = cairo_create(out);
    for (int y = 0; y < h + 16; y += 8)
        for (int x = 0; x < w; x += 8) {
            // Cells of 8 pixels alternate by the parity of (x + y) / 8: the cell at (0, 0) gives 0
            // and the lighter 0.22, the one at (8, 0) gives 1 and 0.16.
            double shade = ((x + y) / 8) % 2 ? 0.16 : 0.22;
            cairo_set_source_rgb(cr, shade, shade, shade + 0.04);
            cairo_rectangle(cr, x, y, 8, 8);
            cairo_fill(cr);
        }
    cairo_set_source_surface(cr, sheet, 0, 16);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 9);
    cairo_set_line_width(cr, 1);
    for (const auto& r : regions) {
        cairo_set_source_rgba(cr, 1, 0.3, 0.8, 0.8);
        // The half-pixel offset puts the 1-pixel stroke on pixel centres, and shrinking by one
        // keeps it inside the region.
        cairo_rectangle(cr, r.x + 0.5, r.y + 16.5, r.w - 1, r.h - 1);
        cairo_stroke(cr);
        cairo_set_source_rgba(cr, 1, 1, 0.6, 0.9);
        cairo_move_to(cr, r.x + 2, r.y + 16 + 9);
        std::string label = r.name + " (" + std::to_string(r.x) + "," + std::to_string(r.y) + ")";
        cairo_show_text(cr, label.c_str());
    }
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_font_size(cr, 11);
    cairo_move_to(cr, 2, 12);
    std::string title = path + "  " + std::to_string(w) + " x " + std::to_string(h);
    cairo_show_text(cr, title.c_str());
    cairo_destroy(cr);
    std::string file = ctx.contactDir + "/" + path;
    // The extension is swapped, so path gsx/a.png becomes contactDir/gsx/a.contact.png.
    file = file.substr(0, file.rfind('.')) + ".contact.png";
    content::SaveImage(out, file);
    cairo_surface_destroy(out);
}

}  // namespace

cairo_surface_t* NewSheet(int width, int height) {
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

bool FinishSheet(const ArtContext& ctx, cairo_surface_t* sheet, const std::string& path,
                 const std::vector<Region>& regions) {
    // The contact image follows only a successful save, but the sheet is recorded and destroyed
    // either way; the caller hands over the surface and must not use it afterwards.
    bool ok = content::SaveImage(sheet, ctx.outDir + "/" + path);
    if (ok && !ctx.contactDir.empty()) WriteContactImage(ctx, sheet, path, regions);
    Recorded().push_back({path, cairo_image_surface_get_width(sheet),
                          cairo_image_surface_get_height(sheet), regions});
    cairo_surface_destroy(sheet);
    return ok;
}

bool WriteLayoutFile(const ArtContext& ctx) {
    // Written one level above outDir, beside the output folder rather than inside it.
    std::ofstream out(ctx.outDir + "/../artgen-layout.txt");
    if (!out) return false;
    out << "# sheet PATH WIDTH HEIGHT, then region X Y W H NAME lines\n";
    for (const auto& s : Recorded()) {
        out << "sheet " << s.path << ' ' << s.width << ' ' << s.height << '\n';
        for (const auto& r : s.regions)
            out << "region " << r.x << ' ' << r.y << ' ' << r.w << ' ' << r.h << ' ' << r.name << '\n';
    }
    // The stream is checked after all writes, so any failed write makes the result false.
    return static_cast<bool>(out);
}

}  // namespace art
