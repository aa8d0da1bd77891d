#include "tools/artgen/world/item_sheet.h"

#include "tools/artgen/world/item_icons.h"
#include "tools/artgen/world/paint.h"
#include "tools/artgen/world/sheet_builder.h"
#include "tools/artgen/world/text.h"

#include <cmath>
#include <functional>
#include <string>

namespace art::world {
namespace {

const Rgb Ink = Hex(OutlineColour);
const Rgb White = Hex(0xffffff);

using IconFn = std::function<void(cairo_t*)>;

// What pickup kind 141 + i shows.
IconFn PickupIcon(int kind, cairo_font_face_t* font) {
    if (kind <= 152) return [kind](cairo_t* cr) { DrawAmmoIcon(cr, kind - 141); };
    if (kind >= 155 && kind <= 158) return [kind](cairo_t* cr) { DrawMaterialIcon(cr, kind - 155); };
    if (kind >= 161 && kind <= 169) return [kind](cairo_t* cr) { DrawGadgetIcon(cr, kind - 160); };
    if (kind >= 175 && kind <= 177) return [kind](cairo_t* cr) { DrawToolIcon(cr, kind - 175); };
    if (kind >= 181) return [kind](cairo_t* cr) { DrawKeyItemIcon(cr, kind - 181); };
    return [font](cairo_t* cr) { DrawSupplyIcon(cr, font); };
}

// A 40 x 40 icon shrunk into a w x h box, centred.
void SmallIcon(cairo_t* cr, int w, int h, const IconFn& icon) {
    double scale = std::min(w, h) / 40.0;
    cairo_translate(cr, (w - 40 * scale) / 2, (h - 40 * scale) / 2);
    cairo_scale(cr, scale, scale);
    icon(cr);
}

// Pickup rows: (first kind, last kind, row y). Kinds 173 and 174 have no
// picture: their row is where the briefing's gadget icons sit.
struct PickupRow {
    int first, last, y;
};
const PickupRow PickupRows[] = {{141, 152, 0}, {153, 154, 40}, {155, 160, 80}, {161, 172, 120},
                                {175, 180, 200}, {181, 189, 240}};

void Pickups(Sheet& s, cairo_font_face_t* font) {
    for (const PickupRow& row : PickupRows)
        for (int kind = row.first; kind <= row.last; ++kind) {
            IconFn icon = PickupIcon(kind, font);
            Piece(s, (kind - row.first) * 40, row.y, 40, 40, "pickup " + std::to_string(kind),
                  [&](cairo_t* cr, int, int) { icon(cr); });
        }
}

void MenuIcons(Sheet& s) {
    // Ammunition, 25 x 18 each, for the status panel and the ring.
    for (int k = 0; k < 12; ++k)
        Piece(s, 25 * k, 280, 25, 18, "ammo icon " + std::to_string(k),
              [k](cairo_t* cr, int w, int h) { SmallIcon(cr, w, h, [k](cairo_t* c) { DrawAmmoIcon(c, k); }); });
    // Gadgets 0..9: the ring reads them from row 298, the panel from row 300;
    // the pictures sit in rows 300..316 so both find them whole.
    for (int g = 0; g < 10; ++g) {
        Piece(s, 25 * g, 300, 25, 16, "gadget icon " + std::to_string(g),
              [g](cairo_t* cr, int w, int h) { SmallIcon(cr, w, h, [g](cairo_t* c) { DrawGadgetIcon(c, g); }); });
        s.regions.pop_back();
        AddRegion(s, 25 * g, 298, 25, 18, "gadget ring " + std::to_string(g));
        if (g > 0) AddRegion(s, 25 * g, 300, 25, 18, "gadget panel " + std::to_string(g));
    }
    // Gadgets 1..9 for the briefing's equipment list, starting at x 0.
    for (int g = 1; g <= 9; ++g)
        Piece(s, 25 * (g - 1), 178, 25, 18, "briefing gadget " + std::to_string(g),
              [g](cairo_t* cr, int w, int h) { SmallIcon(cr, w, h, [g](cairo_t* c) { DrawGadgetIcon(c, g); }); });
}

// A speech balloon with a mark, for soldiers who spot or lose the heroine.
void Balloon(cairo_t* cr, double w, double h, Rgb fill, Rgb edge) {
    RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, std::min(w, h) / 2 - 1);
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, edge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void Marks(Sheet& s, cairo_font_face_t* font) {
    Piece(s, 0, 432, 80, 80, "pickup halo", [](cairo_t* cr, int, int) {
        cairo_pattern_t* p = cairo_pattern_create_radial(40, 40, 0, 40, 40, 39);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.9, 0.95, 1.0, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 0.35, 0.6, 0.85, 1.0, 0.45);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.3, 0.6, 1.0, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, 40, 40, 39, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
    Piece(s, 327, 444, 69, 29, "spotted mark", [font](cairo_t* cr, int w, int h) {
        // A jagged burst with "!": the soldier has seen her.
        Rng rng(3001);
        cairo_new_path(cr);
        for (int i = 0; i < 16; ++i) {
            double a = i * M_PI / 8, out = i % 2 ? 0.72 : 1.0;
            double x = w / 2.0 + std::cos(a) * (w / 2.0 - 2) * out, y = h / 2.0 + std::sin(a) * (h / 2.0 - 1.5) * out;
            cairo_line_to(cr, x + rng.Range(-0.8, 0.8), y);
        }
        cairo_close_path(cr);
        cairo_path_t* burst = cairo_copy_path(cr);
        SetColour(cr, Hex(0xe04848));
        cairo_fill(cr);
        cairo_append_path(cr, burst);
        SetColour(cr, Ink);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_path_destroy(burst);
        TextCentred(cr, font, 22, w / 2.0, h / 2.0, "!", White, 2.5);
    });
    for (int v = 0; v < 2; ++v) {
        // "?" while puzzled; the later one paler, as the soldier gives up.
        int y = v ? 473 : 437;
        Piece(s, 407, y, 30, 34, v ? "puzzled mark late" : "puzzled mark", [v, font](cairo_t* cr, int w, int h) {
            Balloon(cr, w, h - 6, v ? Hex(0xc8ccd4) : White, Ink);
            cairo_move_to(cr, 10, h - 8);
            cairo_line_to(cr, 8, h - 1);
            cairo_line_to(cr, 16, h - 8);
            SetColour(cr, v ? Hex(0xc8ccd4) : White);
            cairo_fill(cr);
            TextCentred(cr, font, 20, w / 2.0, (h - 6) / 2.0, "?", v ? Hex(0x56677d) : Hex(0x2a3442), 0);
        });
        s.regions.back() = {407, v ? 471 : 437, 30, 36, v ? "puzzled mark late" : "puzzled mark"};
    }
    Piece(s, 309, 477, 87, 30, "all targets label", [font](cairo_t* cr, int w, int h) {
        // Added over the room while it rises: bright letters, no backing.
        TextCentred(cr, font, 16, w / 2.0, h / 2.0, "標的全破壊", Hex(0x7fd8ff), 0);
        FillRect(cr, 4, h - 4, w - 8, 1.5, Hex(0x09b0fe), 0.9);
        FillRect(cr, 4, 3, w - 8, 1.5, Hex(0x09b0fe), 0.9);
    });
}

}  // namespace

bool DrawItemSheet(const ArtContext& ctx) {
    cairo_font_face_t* font = WorldFont(ctx);
    Sheet s = StartSheet(480, 512);
    Pickups(s, font);
    MenuIcons(s);
    Marks(s, font);
    return EndSheet(ctx, s, "patch/item.png");
}

}  // namespace art::world
