/*
 * Builds every tile sheet of one area. Each helper starts a sheet, draws its pieces into fixed
 * cells with the area's look, and writes csx/<area>/<group>.png. The drawings come from the
 * included Draw functions; this file fixes the layout, names the regions and picks file names.
 * DrawTileSheets calls every helper and reports whether all succeeded.
 */
#include "tools/artgen/world/tile_sheets.h"

#include "tools/artgen/world/blocks.h"
#include "tools/artgen/world/gimmicks.h"
#include "tools/artgen/world/sheet_builder.h"
#include "tools/artgen/world/story_figures.h"

#include <string>

namespace art::world {
namespace {

using Draw = std::function<void(cairo_t*, int, int)>;

std::string TilePath(int area, const char* group) {
    // Area 3 and group "21" give csx/3/21.png.
    return "csx/" + std::to_string(area) + "/" + group + ".png";
}

// Numbered("block", 38) gives "block 38".
std::string Numbered(const std::string& what, int n) { return what + " " + std::to_string(n); }

// Doors: the two sliding leaves.
bool DoorSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(80, 80);
    // The leaves sit side by side in 40 by 80 cells; the bool picks which leaf is drawn.
    Piece(s, 0, 0, 40, 80, "left leaf", [&](cairo_t* cr, int, int) { DrawDoorLeaf(cr, look, true); });
    Piece(s, 40, 0, 40, 80, "right leaf", [&](cairo_t* cr, int, int) { DrawDoorLeaf(cr, look, false); });
    return EndSheet(ctx, s, TilePath(look.area, "1"));
}

// Device (10) and module (11): the body and its additive light layer.
bool MachineSheet(const ArtContext& ctx, const AreaLook& look, bool module) {
    Sheet s = StartSheet(80, 80);
    // One helper serves both kinds: module picks the drawing functions, the body's name and the
    // file, 11 for modules and 10 for devices. The body goes on the left and its light layer on
    // the right.
    Piece(s, 0, 0, 40, 80, module ? "module" : "device", [&](cairo_t* cr, int, int) {
        module ? DrawModule(cr, look) : DrawDevice(cr, look);
    });
    Piece(s, 40, 0, 40, 80, "lights", [&](cairo_t* cr, int, int) {
        module ? DrawModuleGlow(cr, look) : DrawDeviceGlow(cr, look);
    });
    return EndSheet(ctx, s, TilePath(look.area, module ? "11" : "10"));
}

// Target (20): whole target, the stand left after a hit, six board fragments.
bool TargetSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(120, 90);
    Piece(s, 0, 0, 40, 80, "target", [&](cairo_t* cr, int, int) { DrawTarget(cr, look); });
    // After a hit only the stand is drawn: rows 65..90, the foot and a stub of the post.
    AddRegion(s, 0, 65, 40, 25, "broken stand");
    struct Box {
        int x, y, w, h;
    } frags[6] = {{93, 0, 19, 25}, {92, 23, 25, 30}, {88, 52, 21, 29},
                  {61, 0, 17, 28}, {48, 27, 17, 27}, {58, 52, 21, 29}};
    // Fragments overlap each other's boxes; draw each clipped to the part no
    // earlier fragment took, so every one keeps a piece of its own.
    for (int i = 0; i < 6; ++i) {
        const Box& b = frags[i];
        // Piece calls its draw before returning, so the lambda's references to i and b still hold
        // this iteration's values.
        Piece(s, b.x, b.y, b.w, b.h, Numbered("fragment", i), [&](cairo_t* cr, int w, int h) {
            // Each earlier box narrows the clip further. The outer rectangle plus that box, under
            // the even-odd rule, leave only the area inside this box and outside it. For fragment
            // 1 at (92, 23), fragment 0 becomes local x 1..20, y -23..2, so fragment 1 loses
            // columns 1..19 of its rows 0 and 1.
            for (int j = 0; j < i; ++j) {
                const Box& o = frags[j];
                cairo_rectangle(cr, 0, 0, w, h);
                cairo_rectangle(cr, o.x - b.x + o.w, o.y - b.y, -o.w, o.h);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                cairo_clip(cr);
                // Restoring the winding rule keeps the fragment drawing's own fills unaffected.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            }
            DrawTargetFragment(cr, i, w, h);
        });
    }
    return EndSheet(ctx, s, TilePath(look.area, "20"));
}

// Spikes (21..24).
bool SpikeSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(80, 160);
    // Up and down are tall 40 by 80 cells on the first row, and right and left are 80 by 40 cells
    // stacked below them. The last argument is the direction code.
    Piece(s, 0, 0, 40, 80, "spikes up", [&](cairo_t* cr, int, int) { DrawSpikes(cr, look, 0); });
    Piece(s, 40, 0, 40, 80, "spikes down", [&](cairo_t* cr, int, int) { DrawSpikes(cr, look, 1); });
    Piece(s, 0, 80, 80, 40, "spikes right", [&](cairo_t* cr, int, int) { DrawSpikes(cr, look, 2); });
    Piece(s, 0, 120, 80, 40, "spikes left", [&](cairo_t* cr, int, int) { DrawSpikes(cr, look, 3); });
    return EndSheet(ctx, s, TilePath(look.area, "21"));
}

// Solid blocks laid out one per look, in a row (horizontal) or a column.
bool BlockRowSheet(const ArtContext& ctx, const AreaLook& look, const char* group, int w, int h,
                   const int* styles, int count, bool inColumn, int firstKind) {
    // The sheet is one cell wide or tall and count cells long. Group "35" (80 by 40, in a column)
    // makes an 80 by 120 sheet with blocks 35..37 at y 0, 40 and 80. styles must hold at least
    // count entries.
    Sheet s = StartSheet(inColumn ? w : w * count, inColumn ? h * count : h);
    for (int i = 0; i < count; ++i) {
        int x = inColumn ? 0 : i * w, y = inColumn ? i * h : 0;
        Piece(s, x, y, w, h, Numbered("block", firstKind + i),
              [&](cairo_t* cr, int pw, int ph) { DrawSolidBlock(cr, look, pw, ph, styles[i]); });
    }
    return EndSheet(ctx, s, TilePath(look.area, group));
}

// Wall blocks 25..29: the five face styles.
bool WallSheet(const ArtContext& ctx, const AreaLook& look) {
    const int styles[5] = {0, 1, 2, 3, 4};
    // Five 40 by 40 walls in a row make a 200 by 40 sheet of blocks 25..29.
    return BlockRowSheet(ctx, look, "25", 40, 40, styles, 5, false, 25);
}

// 3 x 1 blocks 38..40, with the blinking lamp of 38 beside them.
bool LongBlockSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(144, 120);
    // Block 38 uses style 4, block 39 style 0 and block 40 style 1.
    const int styles[3] = {4, 0, 1};
    for (int i = 0; i < 3; ++i)
        Piece(s, 0, i * 40, 120, 40, Numbered("block", 38 + i), [&](cairo_t* cr, int w, int h) {
            DrawSolidBlock(cr, look, w, h, styles[i]);
            // Only block 38 gets a dark lamp painted in at (15, 16), the same drawing as the "lamp
            // dark" frame beside it.
            if (i == 0) {
                // The housing the blinking lamp is drawn into.
                cairo_save(cr);
                cairo_translate(cr, 15, 16);
                DrawBlockLamp(cr, look, false);
                cairo_restore(cr);
            }
        });
    // The 22 by 16 lamp frames sit in the column right of the blocks, dark above lit.
    Piece(s, 120, 0, 22, 16, "lamp dark", [&](cairo_t* cr, int, int) { DrawBlockLamp(cr, look, false); });
    Piece(s, 120, 16, 22, 16, "lamp lit", [&](cairo_t* cr, int, int) { DrawBlockLamp(cr, look, true); });
    return EndSheet(ctx, s, TilePath(look.area, "38"));
}

// 2 x 2 blocks 47..55 in rows of three.
bool BigBlockSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(240, 240);
    // Index i maps to column i % 3 and row i / 3: i 5 lands at (160, 80) and is block 52.
    for (int i = 0; i < 9; ++i)
        Piece(s, (i % 3) * 80, (i / 3) * 80, 80, 80, Numbered("block", 47 + i),
              [&](cairo_t* cr, int, int) { DrawBigBlock(cr, look, i); });
    return EndSheet(ctx, s, TilePath(look.area, "47"));
}

bool FencedSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(80, 160);
    for (int i = 0; i < 2; ++i)
        Piece(s, 0, i * 80, 80, 80, Numbered("fenced block", 56 + i),
              [&](cairo_t* cr, int, int) { DrawFencedBlock(cr, look, i); });
    return EndSheet(ctx, s, TilePath(look.area, "56"));
}

// Key shutter (58): 80 rows of shutter, read from row Phase as it rises.
bool ShutterSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(40, 120);
    Piece(s, 0, 0, 40, 80, "shutter", [&](cairo_t* cr, int, int) { DrawShutter(cr, look); });
    // Piece has just pushed the 40 by 80 region, so replacing the last one widens it to 120 rows.
    // Rows 80..119 get no drawing.
    s.regions.back() = {0, 0, 40, 120, "shutter"};
    return EndSheet(ctx, s, TilePath(look.area, "58"));
}

// Crumbling blocks (59 returns, 60 stays gone): the frames the timer picks.
bool CrumblingSheet(const ArtContext& ctx, const AreaLook& look, bool permanent) {
    Sheet s = StartSheet(200, 120);
    // Eleven 40 by 40 frames, five per row: frames 0..4 on row 0, 5..9 on row 40, and frame 10
    // alone at (0, 80).
    struct Frame {
        int x, y, frame;
    } frames[11] = {{0, 0, 0},    {40, 0, 1},   {80, 0, 2},   {120, 0, 3},  {160, 0, 4}, {0, 40, 5},
                    {40, 40, 6},  {80, 40, 7},  {120, 40, 8}, {160, 40, 9}, {0, 80, 10}};
    for (const Frame& f : frames) {
        // Frame 0 is "whole", frame 10 is "whole, shimmer" and the rest are "crumble n".
        std::string name = f.frame == 0 ? "whole" : f.frame == 10 ? "whole, shimmer" : Numbered("crumble", f.frame);
        Piece(s, f.x, f.y, 40, 40, name, [&](cairo_t* cr, int, int) { DrawCrumbling(cr, look, f.frame, permanent); });
    }
    // permanent chooses the file, 60 instead of 59, and is passed to every frame's drawing.
    return EndSheet(ctx, s, TilePath(look.area, permanent ? "60" : "59"));
}

bool PitfallSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(80, 200);
    for (int i = 0; i < 5; ++i)
        Piece(s, 0, i * 40, 80, 40, i == 0 ? "shut" : Numbered("open", i),
              [&](cairo_t* cr, int, int) { DrawPitfall(cr, look, i); });
    return EndSheet(ctx, s, TilePath(look.area, "61"));
}

// Story shutters 66..74, three cells tall: once opening they are drawn
// without transparency, so every row is painted.
bool StoryShutterSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(360, 120);
    for (int i = 0; i < 9; ++i)
        Piece(s, i * 40, 0, 40, 120, Numbered("story shutter", 66 + i),
              [&](cairo_t* cr, int, int) { DrawStoryShutter(cr, look, i, 120); });
    return EndSheet(ctx, s, TilePath(look.area, "66"));
}

bool ConveyorSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(160, 200);
    // dir 0 fills the left column with the "right" frames and passes true; dir 1 fills the right
    // column with the "left" frames. Each column holds five frames 40 rows apart.
    for (int dir = 0; dir < 2; ++dir)
        for (int f = 0; f < 5; ++f)
            Piece(s, dir * 80, f * 40, 80, 40, (dir ? "left frame " : "right frame ") + std::to_string(f),
                  [&](cairo_t* cr, int, int) { DrawConveyor(cr, look, f, dir == 0); });
    return EndSheet(ctx, s, TilePath(look.area, "75"));
}

bool ElectricSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(40, 200);
    // A single 40-pixel column: the block, the arc, then three sparks frames from row 80.
    Piece(s, 0, 0, 40, 40, "electric block", [&](cairo_t* cr, int, int) { DrawElectricBlock(cr, look); });
    Piece(s, 0, 40, 40, 40, "arc", [&](cairo_t* cr, int, int) { DrawElectricArc(cr, look); });
    for (int i = 0; i < 3; ++i)
        Piece(s, 0, 80 + i * 40, 40, 40, Numbered("sparks", i),
              [&](cairo_t* cr, int, int) { DrawElectricSparks(cr, look, i); });
    return EndSheet(ctx, s, TilePath(look.area, "77"));
}

bool VanishingSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(120, 40);
    for (int i = 0; i < 3; ++i)
        Piece(s, i * 40, 0, 40, 40, Numbered("vanishing block", 79 + i),
              [&](cairo_t* cr, int, int) { DrawVanishingBlock(cr, look, i); });
    return EndSheet(ctx, s, TilePath(look.area, "79"));
}

bool GlassSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(200, 160);
    Piece(s, 0, 0, 40, 80, "glass", [&](cairo_t* cr, int, int) { DrawGlass(cr, look); });
    // The five shard frames fill the row below the intact glass and are drawn without the area
    // look.
    for (int i = 0; i < 5; ++i)
        Piece(s, i * 40, 80, 40, 80, Numbered("shards", i), [&](cairo_t* cr, int, int) { DrawGlassShards(cr, i); });
    return EndSheet(ctx, s, TilePath(look.area, "82"));
}

bool JumpPadSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(480, 160);
    const char* poses[4] = {"rest", "half up", "up", "pressed"};
    // Each power gets its own 160 by 160 block of four poses in a 2 by 2 grid: rest and half up on
    // top, up and pressed below. Power 2 pressed lands at (400, 80) as "pad 85 pressed".
    const int px[4] = {0, 80, 0, 80}, py[4] = {0, 0, 80, 80};
    for (int power = 0; power < 3; ++power)
        for (int pose = 0; pose < 4; ++pose)
            Piece(s, power * 160 + px[pose], py[pose], 80, 80,
                  "pad " + std::to_string(83 + power) + " " + poses[pose],
                  [&](cairo_t* cr, int, int) { DrawJumpPad(cr, look, power, pose); });
    return EndSheet(ctx, s, TilePath(look.area, "83"));
}

bool PipeSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(120, 40);
    const char* names[3] = {"pipe end left", "pipe", "pipe end right"};
    // Index 0 is the left end, 1 the middle and 2 the right end.
    for (int i = 0; i < 3; ++i)
        Piece(s, i * 40, 0, 40, 40, names[i], [&](cairo_t* cr, int, int) { DrawPipe(cr, look, i); });
    return EndSheet(ctx, s, TilePath(look.area, "86"));
}

// Wooden crate (89) with its five fragments.
bool CrateSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(120, 120);
    Piece(s, 0, 0, 40, 40, "crate", [&](cairo_t* cr, int, int) { DrawWoodenCrate(cr, look); });
    // The crate takes (0, 0), and fragment i goes to (fx[i], fy[i]): fragment 2 sits at (0, 80).
    const int fx[5] = {40, 80, 0, 40, 80}, fy[5] = {40, 40, 80, 80, 80};
    for (int i = 0; i < 5; ++i)
        Piece(s, fx[i], fy[i], 40, 40, Numbered("fragment", i), [&](cairo_t* cr, int, int) { DrawCrateFragment(cr, i); });
    return EndSheet(ctx, s, TilePath(look.area, "89"));
}

// Steel box (90) with its five fragments.
bool SteelBoxSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(120, 120);
    Piece(s, 0, 0, 40, 80, "steel box", [&](cairo_t* cr, int, int) { DrawSteelBox(cr, look); });
    // The box fills column 0, rows 0..79, and the five fragments take the other five cells of the
    // 3 by 3 grid.
    const int fx[5] = {40, 80, 40, 80, 0}, fy[5] = {0, 0, 40, 40, 80};
    for (int i = 0; i < 5; ++i)
        Piece(s, fx[i], fy[i], 40, 40, Numbered("fragment", i),
              [&](cairo_t* cr, int, int) { DrawSteelFragment(cr, look, i); });
    return EndSheet(ctx, s, TilePath(look.area, "90"));
}

bool NoisyFloorSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(120, 40);
    // Both pieces are inset 10 pixels, with a 20-pixel gap between them.
    Piece(s, 10, 0, 40, 40, "noisy floor", [&](cairo_t* cr, int, int) { DrawNoisyFloor(cr, look); });
    Piece(s, 70, 0, 40, 40, "glow", [&](cairo_t* cr, int, int) { DrawNoisyFloorGlow(cr, look); });
    return EndSheet(ctx, s, TilePath(look.area, "91"));
}

bool GoalSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(80, 220);
    Piece(s, 0, 0, 80, 80, "goal", [&](cairo_t* cr, int, int) { DrawGoal(cr, look); });
    // The glow starts at row 100, leaving rows 80..99 empty between it and the goal.
    Piece(s, 0, 100, 80, 120, "glow", [&](cairo_t* cr, int, int) { DrawGoalGlow(cr, look); });
    return EndSheet(ctx, s, TilePath(look.area, "99"));
}

bool SinglePieceSheet(const ArtContext& ctx, const AreaLook& look, const char* group, int w, int h,
                      const char* name, const std::function<void(cairo_t*)>& draw) {
    Sheet s = StartSheet(w, h);
    // Adapts a draw that needs only the context to Piece's signature, with one region covering the
    // whole sheet.
    Piece(s, 0, 0, w, h, name, [&](cairo_t* cr, int, int) { draw(cr); });
    return EndSheet(ctx, s, TilePath(look.area, group));
}

bool GlowPlatformSheet(const ArtContext& ctx, const AreaLook& look) {
    Sheet s = StartSheet(40, 40);
    // The platform takes the top half and its light the bottom half.
    Piece(s, 0, 0, 40, 20, "platform", [&](cairo_t* cr, int, int) { DrawGlowPlatform(cr, look); });
    Piece(s, 0, 20, 40, 20, "glow", [&](cairo_t* cr, int, int) { DrawGlowPlatformLight(cr, look); });
    return EndSheet(ctx, s, TilePath(look.area, "30"));
}

}  // namespace

bool DrawTileSheets(const ArtContext& ctx, int area) {
    const AreaLook& look = LookOfArea(area);
    // Face styles for the 2 x 1, 1 x 2 and 1 x 3 block sheets, one per kind in order.
    const int styles2x1[3] = {0, 1, 3};
    const int styles1x2[3] = {0, 2, 4};
    const int styles1x3[3] = {4, 0, 2};
    bool ok = true;
    // Each helper runs before ok is read, so every sheet is still written after an earlier one
    // fails, and ok ends true only if all succeed.
    ok = DoorSheet(ctx, look) && ok;
    ok = MachineSheet(ctx, look, false) && ok;
    ok = MachineSheet(ctx, look, true) && ok;
    ok = TargetSheet(ctx, look) && ok;
    ok = SpikeSheet(ctx, look) && ok;
    ok = WallSheet(ctx, look) && ok;
    ok = GlowPlatformSheet(ctx, look) && ok;
    ok = BlockRowSheet(ctx, look, "35", 80, 40, styles2x1, 3, true, 35) && ok;
    ok = LongBlockSheet(ctx, look) && ok;
    ok = BlockRowSheet(ctx, look, "41", 40, 80, styles1x2, 3, false, 41) && ok;
    ok = BlockRowSheet(ctx, look, "44", 40, 120, styles1x3, 3, false, 44) && ok;
    ok = BigBlockSheet(ctx, look) && ok;
    ok = FencedSheet(ctx, look) && ok;
    ok = ShutterSheet(ctx, look) && ok;
    ok = CrumblingSheet(ctx, look, false) && ok;
    ok = CrumblingSheet(ctx, look, true) && ok;
    ok = PitfallSheet(ctx, look) && ok;
    ok = SinglePieceSheet(ctx, look, "64", 40, 80, "hiding space", [&](cairo_t* cr) { DrawHidingSpace(cr, look); }) && ok;
    ok = SinglePieceSheet(ctx, look, "65", 40, 40, "ladder", [&](cairo_t* cr) { DrawLadder(cr, look); }) && ok;
    ok = StoryShutterSheet(ctx, look) && ok;
    ok = ConveyorSheet(ctx, look) && ok;
    ok = ElectricSheet(ctx, look) && ok;
    ok = VanishingSheet(ctx, look) && ok;
    ok = GlassSheet(ctx, look) && ok;
    ok = JumpPadSheet(ctx, look) && ok;
    ok = PipeSheet(ctx, look) && ok;
    ok = CrateSheet(ctx, look) && ok;
    ok = SteelBoxSheet(ctx, look) && ok;
    ok = NoisyFloorSheet(ctx, look) && ok;
    ok = GoalSheet(ctx, look) && ok;
    // The story figure sheet takes the area number rather than the look.
    ok = StoryFigureSheet(ctx, look.area) && ok;
    ok = SinglePieceSheet(ctx, look, "190", 40, 40, "lamp", [&](cairo_t* cr) { DrawLampFixture(cr, look); }) && ok;
    return ok;
}

}  // namespace art::world
