/*
 * Paints square wall and floor blocks for each area, in two families. DrawSolidBlock takes a
 * style's feature list from a per-motif table, uses the Dark and Lighter flags to set the body
 * colour, paints a shaded base, and then paints each feature in list order. Most features work
 * cell by cell on a 40-pixel grid through ForEachCell, which also hands partial cells at the right
 * and bottom edges to the painters. DrawBigBlock paints 80×80 blocks by reusing those cell
 * painters on translated quadrants. GrainHere and ErodeHere work in device pixels at the current
 * origin, so a caller can translate cr to a block's place on a larger sheet before calling them.
 */
#include "tools/artgen/world/blocks.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace art::world {
namespace {

// What can appear on a block's face.
enum class Feature {
    Plates,      // plate seams every 40 pixels
    Rivets,      // a rivet near each plate corner
    Tread,       // raised diamond tread
    Grille,      // a louvred vent in each plate
    Porthole,    // one round window in the middle of the block
    HazardTop,   // warning stripes along the top
    CrossBrace,  // girder frame with diagonal braces
    Screen,      // a small monitor in each plate
    LedRow,      // three indicator lamps per plate
    WoodPanel,   // recessed panelling with grain
    TrimBand,    // a polished band along the top
    Ribs,        // vertical corrugation
    Tiles,       // square wall tiles
    PipeRun,     // a pipe running along the face
    HeatVent,    // slots glowing from the heat behind
    DeckLine,    // painted line along the walking surface
    // Dark and Lighter change only the body colour chosen in DrawSolidBlock; its drawing switch
    // skips them.
    Dark,        // darker body
    Lighter,     // lighter body
};

using Features = std::vector<Feature>;

// Five face styles per motif (see DrawSolidBlock).
const Features& StyleFeatures(Motif m, int style) {
    using F = Feature;
    // The table is built once on first call, so returned references stay valid. Rows are picked by
    // static_cast<int>(m), so their order must match the Motif enum, stern deck first and bow deck
    // last.
    static const Features table[8][BlockStyleCount] = {
        // stern deck
        {{F::Plates, F::Rivets}, {F::Tread, F::Lighter}, {F::Plates, F::Grille, F::Rivets},
         {F::Plates, F::HazardTop, F::Rivets}, {F::Dark, F::CrossBrace}},
        // public halls
        {{F::WoodPanel, F::TrimBand}, {F::Tiles, F::Lighter, F::TrimBand}, {F::WoodPanel, F::Porthole},
         {F::Ribs, F::TrimBand}, {F::Dark, F::WoodPanel}},
        // bridge
        {{F::Plates, F::LedRow}, {F::Plates, F::Screen}, {F::Grille, F::LedRow},
         {F::Plates, F::HazardTop}, {F::Dark, F::CrossBrace}},
        // quarters
        {{F::Plates, F::Rivets}, {F::Grille, F::Lighter}, {F::Plates, F::PipeRun},
         {F::Plates, F::HazardTop}, {F::Dark, F::Ribs}},
        // cargo hold
        {{F::Ribs}, {F::Plates, F::Rivets, F::Lighter}, {F::Tread},
         {F::Plates, F::HazardTop, F::Rivets}, {F::Dark, F::CrossBrace}},
        // laboratory
        {{F::Tiles}, {F::Plates, F::LedRow, F::Lighter}, {F::Tiles, F::Screen},
         {F::Tiles, F::HazardTop}, {F::Dark, F::Grille}},
        // engine room
        {{F::Tread}, {F::Plates, F::Rivets}, {F::Plates, F::HeatVent},
         {F::Plates, F::HazardTop}, {F::Dark, F::PipeRun}},
        // bow deck
        {{F::Plates, F::DeckLine, F::Rivets}, {F::Tread, F::Lighter}, {F::Plates, F::Grille},
         {F::Plates, F::HazardTop, F::Rivets}, {F::Dark, F::CrossBrace}},
    };
    // Style numbers past the count wrap around: with five styles, style 7 selects entry 2.
    return table[static_cast<int>(m)][style % BlockStyleCount];
}

bool Has(const Features& fs, Feature f) {
    for (Feature g : fs)
        if (g == f) return true;
    return false;
}

// Visits the face in 40-pixel cells, row by row, clipping each cell to the face. A 100×60 face
// gives cells 40, 40 and 20 wide, in rows 40 and 20 tall.
template <typename Fn>
void ForEachCell(int w, int h, Fn fn) {
    for (int y = 0; y < h; y += 40)
        for (int x = 0; x < w; x += 40) fn(x, y, std::min(40, w - x), std::min(40, h - y));
}

// The base is a vertical gradient from the body mixed toward light at the top to the body mixed
// toward dark at the bottom, with a per-cell tint laid over it.
void DrawBase(cairo_t* cr, const AreaLook& look, int w, int h, Rgb body) {
    cairo_rectangle(cr, 0, 0, w, h);
    FillVertical(cr, 0, h, Mix(body, look.light, 0.45), Mix(body, look.dark, 0.35));
    // Each plate catches the light a little differently.
    ForEachCell(w, h, [&](int x, int y, int cw, int ch) {
        // The hash of the cell index and look.seed gives t from 0 to 0.99. Cells under 0.5 are
        // darkened and the rest lightened, at alpha 0.06 rising to 0.09 at the extremes.
        double t = (Hash3(x / 40 + 3, y / 40 + 5, look.seed) % 100) / 100.0;
        FillRect(cr, x, y, cw, ch, t < 0.5 ? look.dark : look.light, 0.06 + 0.06 * std::fabs(t - 0.5));
    });
}

void DrawPlates(cairo_t* cr, const AreaLook& look, int w, int h) {
    ForEachCell(w, h, [&](int x, int y, int cw, int ch) {
        // Each plate is bevelled one pixel inside its cell. Seam lines go only on interior edges
        // (x > 0, y > 0), leaving the outer edge to the caller's bevel and outline.
        Bevel(cr, x + 1, y + 1, cw - 2, ch - 2, look.edge, look.dark, 0.35);
        if (x > 0) Line(cr, x + 0.5, y, x + 0.5, y + ch, 1, Hex(OutlineColour), 0.7);
        if (y > 0) Line(cr, x, y + 0.5, x + cw, y + 0.5, 1, Hex(OutlineColour), 0.7);
    });
}

void DrawRivets(cairo_t* cr, const AreaLook& look, int w, int h) {
    ForEachCell(w, h, [&](int x, int y, int cw, int ch) {
        // Cells narrower than 40 or shorter than 20 get no rivets. Bottom rivets need a full
        // 40-pixel height, so a row 20 to 39 tall gets only the top pair.
        if (cw < 40 || ch < 20) return;
        double top = y + 5, bottom = y + ch - 5;
        for (double rx : {x + 5.0, x + cw - 5.0}) {
            Rivet(cr, rx, top, 1.6, look.edge);
            if (ch >= 40) Rivet(cr, rx, bottom, 1.6, look.edge);
        }
    });
}

void DrawTread(cairo_t* cr, const AreaLook& look, int w, int h) {
    // Ridges sit on an 8-pixel grid, and their slant alternates in a checkerboard whenever x/8 +
    // y/8 is odd. Each ridge is a dark stroke offset by (0.6, 0.8) under a lighter stroke. Plate
    // seams are drawn over the whole tread afterwards.
    for (int y = 4; y < h; y += 8)
        for (int x = 4; x < w; x += 8) {
            bool flip = ((x / 8) + (y / 8)) % 2;
            double dx = flip ? 2.2 : -2.2;
            Line(cr, x - dx + 0.6, y + 2.2 + 0.8, x + dx + 0.6, y - 2.2 + 0.8, 1.6, look.dark, 0.9);
            Line(cr, x - dx, y + 2.2, x + dx, y - 2.2, 1.4, Mix(look.light, look.edge, 0.4), 0.9);
        }
    DrawPlates(cr, look, w, h);
}

void DrawGrille(cairo_t* cr, const AreaLook& look, int w, int h) {
    ForEachCell(w, h, [&](int x, int y, int cw, int ch) {
        if (cw < 40 || ch < 30) return;
        // The vent is inset 8 pixels at the sides and 9 at the top and bottom, so a full cell
        // gives a 24×22 opening with slats every 4 pixels.
        double gx = x + 8, gy = y + 9, gw = cw - 16, gh = ch - 18;
        FillRect(cr, gx, gy, gw, gh, Hex(OutlineColour), 0.9);
        for (double sy = gy + 2; sy < gy + gh - 1; sy += 4) {
            FillRect(cr, gx + 1, sy, gw - 2, 2, Mix(look.body, look.light, 0.5));
            FillRect(cr, gx + 1, sy, gw - 2, 0.8, look.edge, 0.7);
        }
        // The bevel colours are reversed from DrawPlates, so the vent looks sunk in rather than
        // raised.
        Bevel(cr, gx - 1, gy - 1, gw + 2, gh + 2, look.dark, look.edge, 0.6);
    });
}

void DrawPorthole(cairo_t* cr, const AreaLook& look, int w, int h) {
    // The radius is 30% of the smaller side, so a 40×40 block gets r 12. Blocks with a smaller
    // side under about 34 pixels give r < 10 and no porthole.
    double r = std::min(w, h) * 0.3;
    if (r < 10) return;
    double cx = w / 2.0, cy = h / 2.0;
    // A shadow disc offset by (1, 1.5) sits under the trim ring, which reaches r + 3. The glass
    // gradient fills only the inner radius r.
    Disc(cr, cx + 1, cy + 1.5, r + 3, Hex(OutlineColour), 0.8);
    Disc(cr, cx, cy, r + 3, look.trim);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillVertical(cr, cy - r, cy + r, Hex(0x0c1424), Hex(0x22344e));
    // Moonlight on the glass.
    SetColour(cr, Hex(0xbcd4ff), 0.5);
    cairo_set_line_width(cr, 1.6);
    // The arc runs from 1.05π to 1.45π, which is the upper-left part of the rim in cairo's y-down
    // angles.
    cairo_arc(cr, cx, cy, r - 3, M_PI * 1.05, M_PI * 1.45);
    cairo_stroke(cr);
    // Six rivets sit 60° apart at r + 1.5, on the trim ring outside the glass.
    for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3 + 0.3;
        Rivet(cr, cx + std::cos(a) * (r + 1.5), cy + std::sin(a) * (r + 1.5), 1.1, look.edge);
    }
}

void DrawHazardTop(cairo_t* cr, const AreaLook& look, int w, int) {
    // The stripe band starts at y 3 and is 7 tall, with a dark line just below it at 10.5.
    HazardStripes(cr, 0, 3, w, 7, 10, look.accent, Hex(0x141414));
    Line(cr, 0, 10.5, w, 10.5, 1, Hex(OutlineColour), 0.8);
    (void)look;
}

void DrawCrossBrace(cairo_t* cr, const AreaLook& look, int w, int h) {
    ForEachCell(w, h, [&](int x, int y, int cw, int ch) {
        // Each cell gets its own brace. The diagonals are clipped to the cell's inset rectangle so
        // the 4-pixel strokes stay inside it. Ink strokes under the lighter beams act as outlines,
        // and a frame and two bolts at opposite corners follow.
        Rgb beam = Mix(look.light, look.edge, 0.35);
        cairo_save(cr);
        cairo_rectangle(cr, x + 4, y + 4, cw - 8, ch - 8);
        cairo_clip(cr);
        Line(cr, x + 4, y + 4, x + cw - 4, y + ch - 4, 4, Hex(OutlineColour), 0.9);
        Line(cr, x + cw - 4, y + 4, x + 4, y + ch - 4, 4, Hex(OutlineColour), 0.9);
        Line(cr, x + 4, y + 4, x + cw - 4, y + ch - 4, 2.4, beam);
        Line(cr, x + cw - 4, y + 4, x + 4, y + ch - 4, 2.4, beam);
        cairo_restore(cr);
        SetColour(cr, beam);
        cairo_set_line_width(cr, 3);
        cairo_rectangle(cr, x + 2.5, y + 2.5, cw - 5, ch - 5);
        cairo_stroke(cr);
        Bevel(cr, x + 1, y + 1, cw - 2, ch - 2, look.edge, Hex(OutlineColour), 0.5);
        Bolt(cr, x + 6, y + 6, 1.5, look.edge);
        Bolt(cr, x + cw - 6, y + ch - 6, 1.5, look.edge);
    });
}

void DrawScreen(cairo_t* cr, const AreaLook& look, int w, int h) {
    ForEachCell(w, h, [&](int x, int y, int cw, int ch) {
        if (cw < 40 || ch < 30) return;
        // A full 40×40 cell gives a 26×20 screen at offset (7, 8).
        double sx = x + 7, sy = y + 8, sw = cw - 14, sh = ch - 20;
        FillRect(cr, sx - 1, sy - 1, sw + 2, sh + 2, Hex(OutlineColour));
        cairo_rectangle(cr, sx, sy, sw, sh);
        FillVertical(cr, sy, sy + sh, Shade(look.glow, 0.35), Shade(look.glow, 0.12));
        // The cell's hash supplies four 4-bit fields. Each sets one text line's length from 5 to
        // 20, capped at the screen width minus 4.
        uint32_t hsh = Hash3(x, y, look.seed + 11);
        for (int i = 0; i < 4; ++i) {
            double len = 5 + (hsh >> (i * 4) & 15);
            FillRect(cr, sx + 2, sy + 2 + i * 3.5, std::min(len, sw - 4), 1.4, look.glow, 0.75);
        }
        Glow(cr, sx + sw / 2, sy + sh / 2, sw * 0.7, look.glow, 0.15);
    });
}

void DrawLedRow(cairo_t* cr, const AreaLook& look, int w, int h) {
    ForEachCell(w, h, [&](int x, int y, int cw, int ch) {
        // Three lamps sit 5 pixels apart near each cell's lower right. A lamp is lit when its hash
        // mod 3 is non-zero, roughly two in three. The third lamp is always red, and unlit lamps
        // get the darkened colour and no glow.
        if (ch < 30) return;
        for (int i = 0; i < 3; ++i) {
            bool on = Hash3(x + i, y, look.seed + 3) % 3 != 0;
            Rgb c = i == 2 ? Hex(0xe04848) : look.accent;
            double lx = x + cw - 18 + i * 5, ly = y + ch - 8;
            Disc(cr, lx, ly, 1.6, Hex(OutlineColour));
            Disc(cr, lx, ly, 1.1, on ? c : Shade(c, 0.3));
            if (on) Glow(cr, lx, ly, 4, c, 0.35);
        }
    });
}

void DrawWoodPanel(cairo_t* cr, const AreaLook& look, int w, int h) {
    // Grain stripes run every 3 pixels at the same offsets in every 40-pixel column. Each offset
    // draws one random strength, so all columns match.
    Rng rng(look.seed + 17);
    for (int x = 1; x < 40; x += 3) {
        double shade = rng.Range(0.0, 0.18);
        for (int cx = 0; cx < w; cx += 40) FillRect(cr, cx + x, 0, 1, h, look.dark, shade);
    }
    ForEachCell(w, h, [&](int x, int y, int cw, int ch) {
        if (cw < 40 || ch < 30) return;
        // The panel is inset 6 pixels at the sides, 12 at the top and 6 at the bottom. The outer
        // bevel is reversed to look recessed, and the inner one is raised.
        double px = x + 6, py = y + 12, pw = cw - 12, ph = ch - 18;
        Bevel(cr, px, py, pw, ph, look.dark, look.edge, 0.6);
        Bevel(cr, px + 2, py + 2, pw - 4, ph - 4, look.edge, look.dark, 0.35);
    });
    // Vertical seams between columns are drawn after the panels so they sit on top.
    ForEachCell(w, h, [&](int x, int y, int cw, int ch) {
        if (x > 0) Line(cr, x + 0.5, y, x + 0.5, y + ch, 1, Hex(OutlineColour), 0.5);
        (void)cw;
    });
}

void DrawTrimBand(cairo_t* cr, const AreaLook& look, int w, int) {
    // The band covers y 2 to 7.5, the row DrawTopLip would paint, which is why DrawSolidBlock
    // skips the lip when this band is present.
    cairo_rectangle(cr, 0, 2, w, 5);
    FillVertical(cr, 2, 7, Mix(look.trim, Hex(0xffffff), 0.35), Shade(look.trim, 0.6));
    Line(cr, 0, 7.5, w, 7.5, 1, Hex(OutlineColour), 0.7);
}

void DrawRibs(cairo_t* cr, const AreaLook& look, int w, int h) {
    // Each 8-pixel rib gets its own horizontal gradient: lighter on the left, nearly clear in the
    // middle, darker on the right. Stiffener bands follow every 40 rows.
    for (int x = 0; x < w; x += 8) {
        cairo_rectangle(cr, x, 0, 8, h);
        cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + 8, 0);
        Rgb a = Mix(look.body, look.edge, 0.25), b = Shade(look.body, 0.7);
        cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, 0.8);
        cairo_pattern_add_color_stop_rgba(p, 0.45, look.body.r, look.body.g, look.body.b, 0.2);
        cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, 0.8);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    for (int y = 0; y < h; y += 40) {
        FillRect(cr, 0, y + 1, w, 3, Mix(look.body, look.edge, 0.3));
        FillRect(cr, 0, y + 4, w, 1, Hex(OutlineColour), 0.6);
    }
}

void DrawTiles(cairo_t* cr, const AreaLook& look, int w, int h) {
    for (int y = 0; y < h; y += 20)
        for (int x = 0; x < w; x += 20) {
            // Tiles are 20 pixels with a hashed tint. Grout is drawn only on each tile's top and
            // left edges, so the neighbouring tile, or the block's outline, supplies the right and
            // bottom seams.
            double t = (Hash3(x / 20, y / 20, look.seed + 29) % 100) / 100.0;
            FillRect(cr, x + 1, y + 1, 18, 18, t > 0.5 ? look.edge : look.dark, 0.05 + 0.05 * t);
            Bevel(cr, x + 1, y + 1, 18, 18, Mix(look.edge, Hex(0xffffff), 0.3), look.dark, 0.45);
            FillRect(cr, x, y, 20, 1, Hex(OutlineColour), 0.35);
            FillRect(cr, x, y, 1, 20, Hex(OutlineColour), 0.35);
        }
}

void DrawPipeRun(cairo_t* cr, const AreaLook& look, int w, int h) {
    // One pipe per 40-pixel row, centred at y + 22 with radius 5 and a one-pixel Ink border.
    // Collars every 40 pixels from x 20 stand 2 pixels proud above and below.
    for (int y = 0; y < h; y += 40) {
        double py = y + 22, r = 5;
        FillRect(cr, 0, py - r - 1, w, 2 * r + 2, Hex(OutlineColour), 0.9);
        cairo_rectangle(cr, 0, py - r, w, 2 * r);
        FillVertical(cr, py - r, py + r, Mix(look.trim, look.edge, 0.6), Shade(look.trim, 0.45));
        for (int x = 20; x < w; x += 40) {
            cairo_rectangle(cr, x - 2, py - r - 2, 4, 2 * r + 4);
            FillVertical(cr, py - r - 2, py + r + 2, Mix(look.trim, look.edge, 0.8), Shade(look.trim, 0.4));
        }
    }
}

void DrawHeatVent(cairo_t* cr, const AreaLook& look, int w, int h) {
    ForEachCell(w, h, [&](int x, int y, int cw, int ch) {
        if (cw < 40 || ch < 30) return;
        // Three glowing slots 7 pixels apart (at y + 12, 19 and 26) go in each full cell. Each
        // slot shades from dimmed glow to full glow left to right, under a soft halo.
        for (int i = 0; i < 3; ++i) {
            double sy = y + 12 + i * 7;
            FillRect(cr, x + 8, sy, cw - 16, 4, Hex(OutlineColour));
            cairo_rectangle(cr, x + 9, sy + 1, cw - 18, 2.5);
            FillHorizontal(cr, x + 9, x + cw - 9, Shade(look.glow, 0.55), look.glow, 0.9);
        }
        Glow(cr, x + cw / 2.0, y + 20, 18, look.glow, 0.18);
    });
}

void DrawDeckLine(cairo_t* cr, const AreaLook& look, int w, int) {
    // Dashes repeat every 40 pixels: 32 long, starting 4 in, at y 5.
    for (int x = 0; x < w; x += 40) FillRect(cr, x + 4, 5, 32, 2.5, look.accent, 0.75);
}

// The walking surface: a lit lip along the top, catching the area's light.
void DrawTopLip(cairo_t* cr, const AreaLook& look, int w) {
    // The open-deck motifs get a moonlight tint on the lip, while interiors use the area's edge
    // colour.
    Rgb sheen = look.motif == Motif::SternDeck || look.motif == Motif::BowDeck ? Hex(0xbcd4ff) : look.edge;
    FillRect(cr, 0, 1.5, w, 1.5, sheen, 0.55);
}

}  // namespace

// Maps user (0, 0) to device pixels, rounds it, and grains the w×h region starting there. Only the
// origin is transformed, so cr is expected to carry a plain translation.
void GrainHere(cairo_t* cr, int w, int h, double amount, uint32_t seed) {
    double ox = 0, oy = 0;
    cairo_user_to_device(cr, &ox, &oy);
    int x = static_cast<int>(std::lround(ox)), y = static_cast<int>(std::lround(oy));
    Grain(cairo_get_target(cr), x, y, w, h, amount, seed, 40, x, y);
}

// Pixels are edited in place. The flush makes pending drawing land in the data first, and
// mark_dirty at the end tells cairo the data changed. Each pixel is read as 32 bits with alpha in
// the top byte, cairo's ARGB32 layout.
void ErodeHere(cairo_t* cr, int w, int h, double amount, uint32_t seed) {
    double ox = 0, oy = 0;
    cairo_user_to_device(cr, &ox, &oy);
    int x0 = static_cast<int>(std::lround(ox)), y0 = static_cast<int>(std::lround(oy));
    cairo_surface_t* s = cairo_get_target(cr);
    cairo_surface_flush(s);
    int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Smooth noise from a 6-pixel lattice, blended with the distance to the edge.
    auto lattice = [&](int i, int j) { return (Hash3(i, j, seed) & 0xFFFF) / 65535.0; };
    // The four lattice corners are blended bilinearly, then mixed 65/35 with a normalised distance
    // to the nearest edge. That distance is 1 at the centre of a square block and near 0 at its
    // border, so the low values that get cut gather at the edges.
    auto value = [&](int x, int y) {
        double fx = x / 6.0, fy = y / 6.0;
        int i = static_cast<int>(fx), j = static_cast<int>(fy);
        double tx = fx - i, ty = fy - j;
        double n = lattice(i, j) * (1 - tx) * (1 - ty) + lattice(i + 1, j) * tx * (1 - ty) +
                   lattice(i, j + 1) * (1 - tx) * ty + lattice(i + 1, j + 1) * tx * ty;
        double edge = std::min(std::min(x + 0.5, w - x - 0.5), std::min(y + 0.5, h - y - 0.5)) / (std::min(w, h) / 2.0);
        return edge * 0.65 + n * 0.35;
    };
    // Pixels with v below amount × 0.95 become fully transparent, and a band 0.06 above that is
    // darkened. Since v is always above 0, amount 0 cuts nothing and skips the rim, leaving the
    // block untouched.
    double cut = amount * 0.95;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + (y0 + y) * stride);
        for (int x = 0; x < w; ++x) {
            double v = value(x, y);
            uint32_t& p = row[x0 + x];
            if (v < cut) {
                p = 0;
            } else if (v < cut + 0.06 && amount > 0) {
                // The broken rim: darker.
                uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                // Each channel is scaled by 2/5 while alpha is kept, so 200 becomes 80. The
                // premultiplied values stay no greater than alpha.
                p = (a << 24) | ((r * 2 / 5) << 16) | ((g * 2 / 5) << 8) | (b * 2 / 5);
            }
        }
    }
    cairo_surface_mark_dirty(s);
}

// The order matters: base first, then features in list order (Plates before Rivets puts rivets
// over the seams), then the lip and grain. The bevel and outline come last so they sit on top.
void DrawSolidBlock(cairo_t* cr, const AreaLook& look, int w, int h, int style) {
    const Features& fs = StyleFeatures(look.motif, style);
    Rgb body = look.body;
    // Lighter is applied second, so it would win if both were listed; no table entry lists both.
    if (Has(fs, Feature::Dark)) body = Mix(look.dark, look.body, 0.3);
    if (Has(fs, Feature::Lighter)) body = Mix(look.body, look.light, 0.45);
    DrawBase(cr, look, w, h, body);
    // Features get a copy carrying the adjusted body, so body-based colours such as slats and ribs
    // follow Dark and Lighter.
    AreaLook tinted = look;
    tinted.body = body;
    for (Feature f : fs) {
        switch (f) {
        case Feature::Plates: DrawPlates(cr, tinted, w, h); break;
        case Feature::Rivets: DrawRivets(cr, tinted, w, h); break;
        case Feature::Tread: DrawTread(cr, tinted, w, h); break;
        case Feature::Grille: DrawGrille(cr, tinted, w, h); break;
        case Feature::Porthole: DrawPorthole(cr, tinted, w, h); break;
        case Feature::HazardTop: DrawHazardTop(cr, tinted, w, h); break;
        case Feature::CrossBrace: DrawCrossBrace(cr, tinted, w, h); break;
        case Feature::Screen: DrawScreen(cr, tinted, w, h); break;
        case Feature::LedRow: DrawLedRow(cr, tinted, w, h); break;
        case Feature::WoodPanel: DrawWoodPanel(cr, tinted, w, h); break;
        case Feature::TrimBand: DrawTrimBand(cr, tinted, w, h); break;
        case Feature::Ribs: DrawRibs(cr, tinted, w, h); break;
        case Feature::Tiles: DrawTiles(cr, tinted, w, h); break;
        case Feature::PipeRun: DrawPipeRun(cr, tinted, w, h); break;
        case Feature::HeatVent: DrawHeatVent(cr, tinted, w, h); break;
        case Feature::DeckLine: DrawDeckLine(cr, tinted, w, h); break;
        case Feature::Dark:
        case Feature::Lighter: break;
        }
    }
    if (!Has(fs, Feature::HazardTop) && !Has(fs, Feature::TrimBand)) DrawTopLip(cr, look, w);
    // The seed varies by style, so one motif's styles don't share a grain pattern.
    GrainHere(cr, w, h, 0.22, look.seed + style);
    // A one-pixel edge: two neighbours make a two-pixel seam, like plating.
    Bevel(cr, 1, 1, w - 2, h - 2, look.edge, look.dark, 0.55);
    OutlineRect(cr, 0, 0, w, h, 1);
}

// Variant 0 to 8 splits into kind = variant / 3 (container, cabinet, heavy block) and colouring =
// variant % 3. For example, variant 5 is a cabinet in colouring 2. Any kind other than 0 or 1
// takes the heavy-block branch.
void DrawBigBlock(cairo_t* cr, const AreaLook& look, int variant) {
    const int w = 80, h = 80;
    int kind = variant / 3, colouring = variant % 3;
    // The three paints come from the area's trim, accent and body. The cargo hold replaces them
    // with fixed container colours.
    Rgb paints[3] = {look.trim, Mix(look.accent, look.dark, 0.55), Mix(look.body, look.light, 0.5)};
    if (look.motif == Motif::CargoHold) {
        paints[0] = Hex(0x7a3428);  // container red
        paints[1] = Hex(0x2e4a6a);  // container blue
        paints[2] = Hex(0x3e5a3a);  // container green
    }
    Rgb paint = paints[colouring];
    // A copy of look gets body, light and dark derived from the paint, so the shared cell painters
    // render in the block's colour.
    AreaLook l = look;
    l.body = paint;
    l.light = Mix(paint, look.edge, 0.35);
    l.dark = Shade(paint, 0.5);
    cairo_rectangle(cr, 0, 0, w, h);
    FillVertical(cr, 0, h, l.light, l.dark);
    if (kind == 0) {
        // A freight container seen end-on: ribbed doors, locking bars, a number plate.
        DrawRibs(cr, l, w, h);
        // The split between the two doors runs from x 39 to 41.
        FillRect(cr, 39, 4, 2, h - 8, Hex(OutlineColour), 0.8);
        // Four locking bars, two per door. Each has a dark stroke, a highlight 0.6 pixels left of
        // it, and a handle at y 36.
        for (double bx : {16.0, 30.0, 50.0, 64.0}) {
            Line(cr, bx, 6, bx, h - 6, 2.2, Hex(OutlineColour), 0.7);
            Line(cr, bx - 0.6, 6, bx - 0.6, h - 6, 1.2, Mix(l.edge, Hex(0xffffff), 0.2), 0.8);
            FillRect(cr, bx - 2.5, 36, 5, 7, Shade(l.edge, 0.8));
        }
        FillRect(cr, 6, 10, 18, 8, Hex(0xd8d8d0), 0.8);
        for (int i = 0; i < 4; ++i) FillRect(cr, 8 + i * 4, 12, 2.5, 4, Hex(0x202020), 0.9);
    } else if (kind == 1) {
        // A machine cabinet: vent louvres, a status screen and lamps.
        DrawPlates(cr, l, w, h);
        // Each quadrant is painted by translating 40 pixels and calling a cell painter at 40×40:
        // screen top left, lamps top right, grilles along the bottom.
        AreaLook screen = l;
        screen.glow = look.glow;
        cairo_save(cr);
        cairo_translate(cr, 0, 0);
        DrawScreen(cr, screen, 40, 40);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 40, 40);
        DrawGrille(cr, l, 40, 40);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, 40);
        DrawGrille(cr, l, 40, 40);
        cairo_restore(cr);
        AreaLook lamps = l;
        lamps.accent = look.accent;
        cairo_save(cr);
        cairo_translate(cr, 40, 0);
        DrawLedRow(cr, lamps, 40, 40);
        cairo_restore(cr);
        DrawRivets(cr, l, w, h);
    } else {
        // A heavy block: tread plate with warning corners.
        DrawTread(cr, l, w, h);
        // Triangles 22 pixels on a side at the top-left and top-right corners clip the hazard
        // stripes.
        for (int i = 0; i < 2; ++i) {
            cairo_save(cr);
            cairo_move_to(cr, i ? w : 0, 0);
            cairo_line_to(cr, i ? w - 22 : 22, 0);
            cairo_line_to(cr, i ? w : 0, 22);
            cairo_close_path(cr);
            cairo_clip(cr);
            HazardStripes(cr, i ? w - 22 : 0, 0, 22, 22, 8, look.accent, Hex(0x141414));
            cairo_restore(cr);
        }
        Bolt(cr, 40, 40, 4, l.edge);
    }
    // Offsetting the seed by 100 + variant keeps it apart from the solid blocks' look.seed + style
    // for styles below 100.
    GrainHere(cr, w, h, 0.25, look.seed + 100 + variant);
    Bevel(cr, 1.5, 1.5, w - 3, h - 3, l.edge, Hex(OutlineColour), 0.6);
    OutlineRect(cr, 0, 0, w, h, 1.5);
}

}  // namespace art::world
