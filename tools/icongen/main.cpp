// icongen: the game's desktop icons, cut from one of its own pictures.
//
//   icongen --from PICTURE.png --crop X Y SIDE --name NAME --out FOLDER
//
// Takes the square SIDE x SIDE at X, Y of the picture, lays it on a rounded
// night-blue tile and writes FOLDER/hicolor/<N>x<N>/apps/NAME.png at 48, 128
// and 256 pixels, the sizes desktop menus and software centres ask for.
#include "tools/content_common/image_io.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int IconSizes[] = {48, 128, 256};

struct Options {
    std::string from, name, out;
    int x = 0, y = 0, side = 0;
};

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto more = [&](int n) { return i + n < argc; };
        if (a == "--from" && more(1)) o->from = argv[++i];
        else if (a == "--name" && more(1)) o->name = argv[++i];
        else if (a == "--out" && more(1)) o->out = argv[++i];
        else if (a == "--crop" && more(3)) {
            o->x = std::atoi(argv[++i]);
            o->y = std::atoi(argv[++i]);
            o->side = std::atoi(argv[++i]);
        } else return false;
    }
    return !o->from.empty() && !o->name.empty() && !o->out.empty() && o->side > 0;
}

void RoundedSquare(cairo_t* cr, double size, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, size - radius, radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, size - radius, size - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, radius, size - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, radius, radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// One icon: the tile, then the cut-out scaled into it and clipped to its corners.
cairo_surface_t* DrawIcon(cairo_surface_t* picture, const Options& o, int size) {
    cairo_surface_t* icon = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(icon);
    const double margin = size / 24.0;
    cairo_translate(cr, margin, margin);
    const double inner = size - 2 * margin;
    RoundedSquare(cr, inner, inner / 6);
    cairo_pattern_t* night = cairo_pattern_create_linear(0, 0, 0, inner);
    cairo_pattern_add_color_stop_rgb(night, 0, 0.42, 0.52, 0.72);
    cairo_pattern_add_color_stop_rgb(night, 1, 0.16, 0.22, 0.40);
    cairo_set_source(cr, night);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(night);
    cairo_clip(cr);
    const double scale = inner / o.side;
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, -o.x, -o.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_destroy(cr);
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, &o)) {
        std::fprintf(stderr, "usage: icongen --from PICTURE.png --crop X Y SIDE --name NAME --out FOLDER\n");
        return 2;
    }
    cairo_surface_t* picture = cairo_image_surface_create_from_png(o.from.c_str());
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "icongen: cannot read %s\n", o.from.c_str());
        return 1;
    }
    const int width = cairo_image_surface_get_width(picture);
    const int height = cairo_image_surface_get_height(picture);
    if (o.x < 0 || o.y < 0 || o.x + o.side > width || o.y + o.side > height) {
        std::fprintf(stderr, "icongen: the square %d,%d side %d lies outside the %dx%d picture\n", o.x, o.y,
                     o.side, width, height);
        cairo_surface_destroy(picture);
        return 1;
    }
    int status = 0;
    for (int size : IconSizes) {
        const std::string path = o.out + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                                 "/apps/" + o.name + ".png";
        cairo_surface_t* icon = DrawIcon(picture, o, size);
        if (!content::MakeParentFolders(path) || !content::SaveImage(icon, path)) status = 1;
        cairo_surface_destroy(icon);
    }
    cairo_surface_destroy(picture);
    return status;
}
