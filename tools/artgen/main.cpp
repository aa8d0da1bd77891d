// artgen --out DIR --font FONT [--contact DIR] [--only characters|world|interface]
#include "tools/artgen/art.h"
#include "tools/artgen/interface/text.h"
#include "tools/artgen/world/text.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    art::ArtContext ctx;
    std::string only;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--out")) ctx.outDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--font")) ctx.fontPath = argv[i + 1];
        else if (!std::strcmp(argv[i], "--contact")) ctx.contactDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--only")) only = argv[i + 1];
    }
    if (ctx.outDir.empty() || ctx.fontPath.empty()) {
        std::fprintf(stderr, "usage: artgen --out DIR --font FONT [--contact DIR] [--only GROUP]\n");
        return 2;
    }
    bool ok = true;
    if (only.empty() || only == "characters") ok = art::DrawCharacterArt(ctx) && ok;
    if (only.empty() || only == "world") ok = art::DrawWorldArt(ctx) && ok;
    if (only.empty() || only == "interface") ok = art::DrawInterfaceArt(ctx) && ok;
    if (only.empty()) ok = art::WriteLayoutFile(ctx) && ok;
    // Fonts and Cairo's caches are released, so a leak checker sees only real
    // leaks. Cairo's caches hold the last reference to a face until they are
    // reset, and the faces read their font files until then.
    art::world::DropWorldFontFace();
    art::ui::DropLabelFontFace();
    cairo_debug_reset_static_data();
    art::world::CloseWorldFontFile();
    art::ui::CloseLabelFontFile();
    return ok ? 0 : 1;
}
