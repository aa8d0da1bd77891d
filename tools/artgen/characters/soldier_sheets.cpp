// Laying out the soldiers' sheets: the main sheet (standing, walking,
// smoking, firing the rifle, asleep and knocked out, music, climbing) with
// the smoke puffs and music notes that fly off them, and the second sheet
// (cowering, dozing, sniping, firing each carried weapon).
#include "tools/artgen/characters/groups.h"
#include "tools/artgen/characters/soldier_frames.h"

#include <functional>

namespace art::chars {
namespace {

// Eight 120-px columns make the 960-px sheets; the 108-px rows stack into 864 px (8 rows) on the
// main sheet and 756 px (7 rows) on the second.
constexpr int kCellW = 120, kCellH = 108;

// A 2.2-px dark stroke goes first and a 1.1-px white one over it, leaving about 0.55 px of outline
// on each side. A glowing ember sits at cigTo. save and restore keep the round cap and colours
// from leaking to later drawing.
void DrawCigarette(cairo_t* cr, const PosedFrame& s) {
    if (!s.cigarette) return;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, s.cigFrom.x, s.cigFrom.y);
    cairo_line_to(cr, s.cigTo.x, s.cigTo.y);
    SetColour(cr, pal::kOutline);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, s.cigFrom.x, s.cigFrom.y);
    cairo_line_to(cr, s.cigTo.x, s.cigTo.y);
    SetColour(cr, Hex(0xf2f0ea));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_arc(cr, s.cigTo.x, s.cigTo.y, 1.0, 0, 2 * kPi);
    SetColour(cr, pal::kLamp);
    cairo_fill(cr);
    if (s.lighter) {
        // The flame is a teardrop from 4.5 px above f to 1.2 px below it, with a bright core just
        // above f.
        Vec f = s.cigTo + Vec{0.8, 1.0};
        cairo_move_to(cr, f.x, f.y - 4.5);
        cairo_curve_to(cr, f.x + 2.2, f.y - 1.5, f.x + 1.6, f.y + 1.2, f.x, f.y + 1.2);
        cairo_curve_to(cr, f.x - 1.6, f.y + 1.2, f.x - 2.2, f.y - 1.5, f.x, f.y - 4.5);
        SetColour(cr, pal::kLamp, 0.95);
        cairo_fill(cr);
        cairo_arc(cr, f.x, f.y - 0.4, 0.8, 0, 2 * kPi);
        SetColour(cr, pal::kLampHi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Puffs of smoke, pale on black for additive drawing: 0 and 1 are wisps,
// 2 to 5 the clouds of an exhaled breath.
void DrawSmokePuff(cairo_t* cr, int style) {
    struct Blob3 {
        double x, y, r;
    };
    // Each blob is x, y and radius inside a 32 × 32 cell; style indexes this array directly, so it
    // must be 0 to 5.
    static const std::vector<Blob3> kPuffs[6] = {
        {{16, 18, 5}, {13, 14, 3.5}},
        {{15, 17, 4}, {19, 13, 4}, {16, 10, 2.5}},
        {{10, 18, 7}, {18, 15, 8}, {24, 19, 5}},
        {{9, 16, 6}, {17, 12, 9}, {25, 17, 6}, {16, 21, 6}},
        {{8, 19, 6}, {15, 15, 8}, {23, 13, 7}, {26, 20, 5}},
        {{12, 15, 10}, {22, 18, 8}, {17, 23, 6}},
    };
    for (const auto& b : kPuffs[style]) {
        // The gradient's focus is offset up and left by 0.3 r for a highlight, and the alpha falls
        // to 0 at the rim so overlapping blobs merge. Each pattern is destroyed after its fill.
        cairo_pattern_t* g = cairo_pattern_create_radial(b.x - b.r * 0.3, b.y - b.r * 0.3, 0, b.x, b.y, b.r);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.92, 0.94, 0.96, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 0.8, 0.83, 0.88, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.7, 0.74, 0.8, 0.0);
        cairo_set_source(cr, g);
        cairo_arc(cr, b.x, b.y, b.r, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// A music note in white (the game tints it): 0 quaver, 1 beamed pair,
// 2 crotchet, 3 semiquaver, 4 a beamed pair of semiquavers.
void DrawNote(cairo_t* cr, int look) {
    cairo_save(cr);
    SetColour(cr, pal::kWhite);
    // The head is an ellipse tilted -25 degrees. stem fills from y1 down to y0, so y0 must be the
    // larger value; for example, stem(10.6, 14.5, 3) is 1.4 px wide and 11.5 tall.
    auto head = [&](double x, double y) {
        EllipsePath(cr, {x, y}, 3.2, 2.3, -25);
        cairo_fill(cr);
    };
    auto stem = [&](double x, double y0, double y1) {
        cairo_rectangle(cr, x - 0.7, y1, 1.4, y0 - y1);
        cairo_fill(cr);
    };
    switch (look) {
    case 0:
    case 3:
        head(8, 15);
        stem(10.6, 14.5, 3);
        cairo_move_to(cr, 10.6, 3);
        cairo_curve_to(cr, 13, 6, 16, 7, 14.5, 11.5);
        cairo_curve_to(cr, 14.6, 8.5, 13, 7.6, 10.6, 7);
        cairo_fill(cr);
        // A semiquaver repeats the flag 3.5 px lower.
        if (look == 3) {
            cairo_move_to(cr, 10.6, 6.5);
            cairo_curve_to(cr, 13, 9.5, 16, 10.5, 14.5, 15);
            cairo_curve_to(cr, 14.6, 12, 13, 11.1, 10.6, 10.5);
            cairo_fill(cr);
        }
        break;
    case 1:
    case 4:
        head(5, 16);
        head(14, 14);
        stem(7.6, 15.5, 4.5);
        stem(16.6, 13.5, 2.5);
        // The beam joins the tops of the two stems; look 4 adds a second beam 4 px lower.
        PolygonPath(cr, {{7, 4.5}, {17.3, 2.5}, {17.3, 5}, {7, 7}});
        cairo_fill(cr);
        if (look == 4) {
            PolygonPath(cr, {{7, 8.5}, {17.3, 6.5}, {17.3, 8.6}, {7, 10.6}});
            cairo_fill(cr);
        }
        break;
    // Look 2, and any other value, draws a plain crotchet.
    default:
        head(9, 15);
        stem(11.6, 14.5, 3);
        break;
    }
    cairo_restore(cr);
}

using CellDraw = std::function<void(cairo_t*)>;

// Each cell gets its own context, clipped to the cell so overhanging limbs cannot mark neighbours,
// and translated so draw works in cell-local coordinates. Destroying it afterwards stops state
// carrying over. The region is recorded under the given name.
void DrawCell(cairo_surface_t* sheet, std::vector<Region>& regions, int x, int y, int w, int h,
              const std::string& name, const CellDraw& draw) {
    cairo_t* cr = cairo_create(sheet);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    draw(cr);
    cairo_destroy(cr);
    regions.push_back({x, y, w, h, name});
}

// Frame i goes in column i, named from 1, for example "walk 1" to "walk 8". The frame is built
// before DrawCell and captured by reference, which holds because draw runs before DrawCell
// returns.
void FigureRow(cairo_surface_t* sheet, std::vector<Region>& regions, const Look& look, int y, const char* name,
               int count, const std::function<PosedFrame(int)>& build) {
    for (int i = 0; i < count; ++i) {
        PosedFrame s = build(i);
        DrawCell(sheet, regions, i * kCellW, y, kCellW, kCellH, std::string(name) + " " + std::to_string(i + 1),
                 [&](cairo_t* cr) {
                     DrawFigure(cr, s.j, look, s.ex);
                     DrawCigarette(cr, s);
                 });
    }
}

bool DrawTrooper(const ArtContext& ctx, Trooper t, const char* mainPath, const char* secondPath, bool effects) {
    Look look = SoldierLook(t);
    const Proportions& b = look.body;
    cairo_surface_t* main = NewSheet(960, 864);
    std::vector<Region> mr;
    FigureRow(main, mr, look, 0, "stand", 4, [&](int i) { return SoldierStand(b, i); });
    FigureRow(main, mr, look, 108, "walk", 8, [&](int i) { return SoldierWalk(b, i); });
    FigureRow(main, mr, look, 216, "smoke", 6, [&](int i) { return SoldierSmoke(b, i); });
    FigureRow(main, mr, look, 324, "rifle fire", 5, [&](int i) { return SoldierFire(b, Held::Rifle, i); });
    FigureRow(main, mr, look, 432, "asleep", 4, [&](int i) { return SoldierSleep(b, i); });
    // The asleep row holds only four frames through FigureRow; knocked-out frames 4 to 7 fill
    // columns 4 to 7 of the same row, named from 1 and without DrawCigarette.
    for (int i = 4; i < 8; ++i) {
        PosedFrame s = SoldierSleep(b, i);
        DrawCell(main, mr, i * kCellW, 432, kCellW, kCellH, "knocked out " + std::to_string(i - 3),
                 [&](cairo_t* cr) { DrawFigure(cr, s.j, look, s.ex); });
    }
    FigureRow(main, mr, look, 540, "music", 7, [&](int i) { return SoldierMusic(b, i); });
    FigureRow(main, mr, look, 648, "climb", 8, [&](int i) { return SoldierClimb(b, i); });
    FigureRow(main, mr, look, 756, "hoist", 8, [&](int i) { return SoldierHoist(b, i); });
    // The small effect cells fill the unused right end of their rows. The six 32-px puffs start at
    // x 720, after six smoke frames, and end at 912. The five 20-px notes start at 840, after
    // seven music frames, and end at 940.
    if (effects) {
        for (int a = 0; a < 6; ++a)
            DrawCell(main, mr, 720 + 32 * a, 216, 32, 32, "smoke puff " + std::to_string(a),
                     [&](cairo_t* cr) { DrawSmokePuff(cr, a); });
        for (int a = 0; a < 5; ++a)
            DrawCell(main, mr, 840 + 20 * a, 540, 20, 20, "note " + std::to_string(a),
                     [&](cairo_t* cr) { DrawNote(cr, a); });
    }
    // The result is held so the second sheet is still drawn if this one fails.
    bool ok = FinishSheet(ctx, main, mainPath, mr);

    cairo_surface_t* second = NewSheet(960, 756);
    std::vector<Region> sr;
    FigureRow(second, sr, look, 0, "cower", 7, [&](int i) { return SoldierCower(b, i); });
    FigureRow(second, sr, look, 108, "doze", 4, [&](int i) { return SoldierDoze(b, i); });
    FigureRow(second, sr, look, 216, "snipe", 7, [&](int i) { return SoldierSnipe(b, i); });
    const Held kWeapons[4] = {Held::Rifle, Held::Shotgun, Held::Smg, Held::MachineGun};
    const char* kNames[4] = {"rifle", "shotgun", "submachine gun", "machine gun"};
    // Four weapon rows of five fire frames run at y 324, 432, 540 and 648.
    for (int w = 0; w < 4; ++w)
        FigureRow(second, sr, look, 324 + 108 * w, kNames[w], 5,
                  [&](int i) { return SoldierFire(b, kWeapons[w], i); });
    // FinishSheet is evaluated before && ok, so the second sheet is always finished.
    return FinishSheet(ctx, second, secondPath, sr) && ok;
}

}  // namespace

bool DrawSoldierSheets(const ArtContext& ctx) {
    // the smoke and the notes are drawn from the first soldier sheet only
    bool ok = DrawTrooper(ctx, Trooper::Infantry, "gsx/enemy_01.png", "gsx/enemy_02.png", true);
    // The reinforced sheets are drawn even if the infantry sheets failed; the result is false if
    // any of the four sheets failed.
    return DrawTrooper(ctx, Trooper::Reinforced, "gsx/enemy_03.png", "gsx/enemy_04.png", false) && ok;
}

}  // namespace art::chars
