// Laying the heroine's frames out on her three sheets and the goggles sheets.
#include "tools/artgen/characters/groups.h"
#include "tools/artgen/characters/heroine_frames.h"
#include "tools/artgen/characters/heroine_looks.h"
#include "tools/artgen/characters/props.h"

#include <array>

namespace art::chars {
namespace {

constexpr int kCellW = 120, kCellH = 108;
// Sheet sizes: sheet 1 also holds the helicopter's rope strip at x 1019,
// sheet 2 the two 160 x 160 shock effects under its last row.
constexpr int kSheetW[3] = {1024, 960, 960};
// Sheet 2's height of 1024 is exactly the bottom of the shock strip, 864 plus 160.
constexpr int kSheetH[3] = {972, 1024, 972};
// The rope is drawn at x 1019 and registered 5 wide, so it reaches the right edge of the 1024-wide
// sheet 1.
constexpr double kRopeX = 1019, kRopeLength = 302;

struct SheetSet {
    std::array<const char*, 3> files;
};

void DrawCellFigure(cairo_t* cr, const PosedFrame& s, const Look& look) {
    if (!s.figureHidden) {
        cairo_save(cr);
        // A box-walk frame sets showBelow; the clip keeps only the strip from there to the cell's
        // bottom, so just her feet show under the box. The save/restore keeps this clip off the
        // sparks and the box drawn afterwards.
        if (s.showBelow >= 0) {
            cairo_rectangle(cr, 0, s.showBelow, 120, 108 - s.showBelow);
            cairo_clip(cr);
        }
        DrawFigure(cr, s.j, look, s.ex);
        cairo_restore(cr);
    }
    if (s.sparks) {
        DrawScrapeSparks(cr, s.j.legN.tip + Vec{1.5, 0}, -1, 1);
        DrawScrapeSparks(cr, s.j.legF.tip + Vec{-1.5, 0}, 1, 2);
    }
    // Drawn last so the box covers the figure.
    if (s.prop == Prop::Box) DrawBox(cr, s.propAt, s.figureHidden);
}

void DrawCellGoggles(cairo_t* cr, const PosedFrame& s, const Look& look) {
    // Same test DrawSet uses to skip cells: no goggles for a hidden figure, one clipped under the
    // box, or one more than half faded.
    if (s.figureHidden || s.showBelow >= 0 || s.ex.fade > 0.5) return;
    if (s.ex.dim > 0) cairo_push_group(cr);
    DrawGoggles(cr, s.j, look, s.ex);
    if (s.ex.dim > 0) {
        // ATOP paints the shadow only where the goggles already have coverage, at alpha dim times
        // 0.8; hide frame 3 has dim 0.85, which gives 0.68.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        SetColour(cr, Hex(0x06080c), s.ex.dim * 0.8);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
}

// Draws one set of three sheets; goggles draws only the goggles of each frame.
bool DrawSet(const ArtContext& ctx, const SheetSet& set, const Look& look, bool goggles) {
    std::array<cairo_surface_t*, 3> sheets;
    std::array<std::vector<Region>, 3> regions;
    for (int k = 0; k < 3; ++k) sheets[k] = NewSheet(kSheetW[k], kSheetH[k]);
    for (const HeroineCell& cell : HeroineCells()) {
        // Built for this look's body, so one cell table serves both heroines; cell.sheet runs
        // 1..3, hence the minus one below.
        PosedFrame s = cell.build(look.body, cell.index);
        if (goggles && (s.figureHidden || s.showBelow >= 0 || s.ex.fade > 0.5)) continue;
        cairo_t* cr = cairo_create(sheets[cell.sheet - 1]);
        cairo_rectangle(cr, cell.x, cell.y, kCellW, kCellH);
        cairo_clip(cr);
        // Clip, then translate: frames are drawn in cell-local coordinates and cannot spill into
        // neighbouring cells.
        cairo_translate(cr, cell.x, cell.y);
        if (goggles)
            DrawCellGoggles(cr, s, look);
        else
            DrawCellFigure(cr, s, look);
        cairo_destroy(cr);
        // Cells skipped in goggles mode get no region, so the goggles sheets list only what they
        // actually draw.
        regions[cell.sheet - 1].push_back({cell.x, cell.y, kCellW, kCellH, cell.name});
    }
    // The rope and the two shock effects are drawn only on the figure sheets.
    if (!goggles) {
        cairo_t* cr = cairo_create(sheets[0]);
        DrawRope(cr, kRopeX, kRopeLength);
        cairo_destroy(cr);
        regions[0].push_back({static_cast<int>(kRopeX), 0, 5, static_cast<int>(kRopeLength), "rope"});
        for (int v = 0; v < 2; ++v) {
            cr = cairo_create(sheets[1]);
            cairo_rectangle(cr, 160 * v, 864, 160, 160);
            cairo_clip(cr);
            cairo_translate(cr, 160 * v, 864);
            DrawShock(cr, v);
            cairo_destroy(cr);
            regions[1].push_back({160 * v, 864, 160, 160, "shock effect " + std::to_string(v + 1)});
        }
    }
    bool ok = true;
    // FinishSheet is called before the && is evaluated, so a failed sheet never stops the
    // remaining sheets from being written.
    for (int k = 0; k < 3; ++k) ok = FinishSheet(ctx, sheets[k], set.files[k], regions[k]) && ok;
    return ok;
}

}  // namespace

bool DrawHeroineSheets(const ArtContext& ctx) {
    bool ok = true;
    // Same ordering as in DrawSet, so every set is drawn even after an earlier one fails; the
    // goggles sets below use the unit looks.
    ok = DrawSet(ctx, {{"gsx/ayune1.png", "gsx/ayune2.png", "gsx/ayune3.png"}}, HeroineLook(Outfit::AyuneUnit), false) && ok;
    ok = DrawSet(ctx, {{"patch/m_ayune1.png", "gsx/m_ayune2.png", "gsx/m_ayune3.png"}}, HeroineLook(Outfit::AyuneMiko),
                 false) && ok;
    ok = DrawSet(ctx, {{"patch/kozue1.png", "gsx/kozue2.png", "gsx/kozue3.png"}}, HeroineLook(Outfit::KozueUnit), false) &&
         ok;
    ok = DrawSet(ctx, {{"patch/o_kozue1.png", "gsx/o_kozue2.png", "gsx/o_kozue3.png"}}, HeroineLook(Outfit::KozueOwn),
                 false) && ok;
    ok = DrawSet(ctx, {{"gsx/g_ayune1.png", "gsx/g_ayune2.png", "gsx/g_ayune3.png"}}, HeroineLook(Outfit::AyuneUnit), true) &&
         ok;
    ok = DrawSet(ctx, {{"gsx/g_kozue1.png", "gsx/g_kozue2.png", "gsx/g_kozue3.png"}}, HeroineLook(Outfit::KozueUnit), true) &&
         ok;
    return ok;
}

}  // namespace art::chars
