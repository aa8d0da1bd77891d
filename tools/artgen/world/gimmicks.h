// The gimmick blocks of the tile sheets, each drawn at the origin in an
// area's look. Sizes and frame meanings follow how the blocks are drawn in
// play (cell 40 x 40; "at -40" pieces reach into the cell above).
#pragma once

#include "tools/artgen/world/area_looks.h"

#include <cairo.h>

namespace art::world {

// --- doors and machines (gimmicks_doors.cpp) ---
// One leaf of the sliding exit door, 40 x 80; leftLeaf picks which edge meets the other.
void DrawDoorLeaf(cairo_t* cr, const AreaLook& look, bool leftLeaf);
// Device and module, 40 x 80 each, and their additive glow layers (flickering lights).
void DrawDevice(cairo_t* cr, const AreaLook& look);
void DrawDeviceGlow(cairo_t* cr, const AreaLook& look);
void DrawModule(cairo_t* cr, const AreaLook& look);
void DrawModuleGlow(cairo_t* cr, const AreaLook& look);
// The key shutter, 40 x 80 of body (the sheet piece is 40 x 120, rising as it opens).
void DrawShutter(cairo_t* cr, const AreaLook& look);
// Story shutter 0..8, 40 x height (80 or 120), marked with its key's colour.
void DrawStoryShutter(cairo_t* cr, const AreaLook& look, int index, int height);
// Hiding space, 40 x 80, fully opaque.
void DrawHidingSpace(cairo_t* cr, const AreaLook& look);
// Goal gate, 80 x 80, and its light column, 80 x 120.
void DrawGoal(cairo_t* cr, const AreaLook& look);
void DrawGoalGlow(cairo_t* cr, const AreaLook& look);
// Ceiling lamp fixture, 40 x 40.
void DrawLampFixture(cairo_t* cr, const AreaLook& look);

// --- traps and moving floors (gimmicks_traps.cpp) ---
// Spikes: direction 0 up, 1 down, 2 right, 3 left; the piece is 40 x 80 (up,
// down) or 80 x 40 (right, left) with the base block and the points.
void DrawSpikes(cairo_t* cr, const AreaLook& look, int direction);
// Glowing platform body and its glow layer, 40 x 20 each.
void DrawGlowPlatform(cairo_t* cr, const AreaLook& look);
void DrawGlowPlatformLight(cairo_t* cr, const AreaLook& look);
// Crumbling block, 40 x 40: frame 0 whole, 1..8 crumbling, 9 gone (dust),
// 10 whole with the warning shimmer; permanent picks the darker kind.
void DrawCrumbling(cairo_t* cr, const AreaLook& look, int frame, bool permanent);
// Pitfall, 80 x 40: opening 0 (shut) .. 4 (wide open).
void DrawPitfall(cairo_t* cr, const AreaLook& look, int opening);
// Conveyor belt, 80 x 40, animation frame 0..4, moving right or left.
void DrawConveyor(cairo_t* cr, const AreaLook& look, int frame, bool movesRight);
// Electric block, 40 x 40; its arc and three spark frames (40 x 40, drawn above the block).
void DrawElectricBlock(cairo_t* cr, const AreaLook& look);
void DrawElectricArc(cairo_t* cr, const AreaLook& look);
void DrawElectricSparks(cairo_t* cr, const AreaLook& look, int frame);
// Vanishing block, 40 x 40, for the fast, middle and slow period.
void DrawVanishingBlock(cairo_t* cr, const AreaLook& look, int speed);
// Jump pad, 80 x 80 frame (the pad's cell is the lower half): power 0..2,
// pose 0 rest, 1 half up, 2 fully up, 3 pressed down.
void DrawJumpPad(cairo_t* cr, const AreaLook& look, int power, int pose);
// Noisy floor, 40 x 40, and its faint warning glow.
void DrawNoisyFloor(cairo_t* cr, const AreaLook& look);
void DrawNoisyFloorGlow(cairo_t* cr, const AreaLook& look);

// --- props (gimmicks_props.cpp) ---
// Target on its stand, 40 x 80; the stand alone after a hit; board fragment 0..5 in a w x h box.
void DrawTarget(cairo_t* cr, const AreaLook& look);
void DrawTargetBase(cairo_t* cr, const AreaLook& look, bool broken);
void DrawTargetFragment(cairo_t* cr, int index, int w, int h);
// Ladder, 40 x 40, repeating upwards.
void DrawLadder(cairo_t* cr, const AreaLook& look);
// Pipe piece 0 (left end), 1 (middle), 2 (right end), 40 x 40.
void DrawPipe(cairo_t* cr, const AreaLook& look, int piece);
// Glass pane, 40 x 80, and shard group 0..4 (40 x 80 each).
void DrawGlass(cairo_t* cr, const AreaLook& look);
void DrawGlassShards(cairo_t* cr, int index);
// Wooden crate 40 x 40 and its fragment 0..4 (40 x 40).
void DrawWoodenCrate(cairo_t* cr, const AreaLook& look);
void DrawCrateFragment(cairo_t* cr, int index);
// Steel box 40 x 80 and its fragment 0..4 (40 x 40).
void DrawSteelBox(cairo_t* cr, const AreaLook& look);
void DrawSteelFragment(cairo_t* cr, const AreaLook& look, int index);
// Fenced 2 x 1 block, 80 x 80 (the fence is the upper half): style 0 rail, 1 mesh.
void DrawFencedBlock(cairo_t* cr, const AreaLook& look, int style);
// The blinking lamp set into the 3 x 1 block, 22 x 16, dark or lit.
void DrawBlockLamp(cairo_t* cr, const AreaLook& look, bool lit);

}  // namespace art::world
