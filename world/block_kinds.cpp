/*
 * Describes every block kind with one table row per range of kinds, giving its name, solidity, hit
 * box, sheet group, handler and how it is placed. BlockKindOf finds a kind's row through an index
 * of kinds 0..255 that is built on first use. Kinds outside that range or in no row get OtherKind.
 * IsPlaceableCellValue uses the same rows to decide which map cell values count as placeable.
 */
#include "world/block_kinds.h"

// One row per kind range. Hit boxes are (left, top, right, bottom) from the
// cell's top-left corner; a 0 x 0 box never touches anything.
const BlockKindInfo BlockKinds[] = {
    // kinds    name                              solid, left, top, right, bottom; sheet; handler; placement
    {1, 9,     "exit door",                      0, 0, 0, 0, 0,     1,     HandlerExitDoor, PlaceAsBlock},
    {10, 10,   "device",                         0, 0, 0, 0, 0,     10,    HandlerDevice, PlaceAsBlock},
    {11, 11,   "module",                         0, 0, 0, 0, 0,     11,    HandlerDevice, PlaceAsBlock},
    {12, 13,   "unused device",                  0, 0, 0, 0, 0,     0,     HandlerNone, PlaceAsBlock},
    {14, 14,   "unused solid",                   1, 0, 0, 0, 0,     0,     HandlerNone, PlaceAsBlock},
    {15, 16,   "event trigger",                  0, 0, 0, 0, 0,     0,     HandlerStoryTrigger, PlaceAsBlock},
    {17, 18,   "cut-scene trigger",              0, 0, 0, 0, 0,     0,     HandlerStoryTrigger, PlaceAsBlock},
    {20, 20,   "target",                         0, 5, 5, 35, 65,   20,    HandlerTarget, PlaceAsBlock},
    {21, 24,   "spikes",                         1, 0, 0, 40, 40,   21,    HandlerSpikes, PlaceAsBlock},
    {25, 29,   "wall block",                     1, 0, 0, 40, 40,   25,    HandlerShapedBlock, PlaceAsBlock},
    {30, 34,   "glowing platform",               1, 0, 0, 40, 20,   30,    HandlerGlowingPlatform, PlaceAsBlock},
    {35, 37,   "2 x 1 block",                    1, 0, 0, 80, 40,   35,    HandlerShapedBlock, PlaceAsBlock},
    {38, 40,   "3 x 1 block",                    1, 0, 0, 120, 40,  38,    HandlerShapedBlock, PlaceAsBlock},
    {41, 43,   "1 x 2 block",                    1, 0, 0, 40, 80,   41,    HandlerShapedBlock, PlaceAsBlock},
    {44, 46,   "1 x 3 block",                    1, 0, 0, 40, 120,  44,    HandlerShapedBlock, PlaceAsBlock},
    {47, 55,   "2 x 2 block",                    1, 0, 0, 80, 80,   47,    HandlerShapedBlock, PlaceAsBlock},
    {56, 57,   "fenced 2 x 1 block",             1, 0, 0, 80, 40,   56,    HandlerShapedBlock, PlaceAsBlock},
    {58, 58,   "shutter",                        1, 0, 0, 40, 80,   58,    HandlerShutter, PlaceAsBlock},
    {59, 59,   "crumbling block, returns",       1, 0, 0, 40, 40,   59,    HandlerCrumbling, PlaceAsBlock},
    {60, 60,   "crumbling block, permanent",     1, 0, 0, 40, 40,   60,    HandlerCrumbling, PlaceAsBlock},
    {61, 61,   "pitfall",                        1, 0, 0, 80, 20,   61,    HandlerPitfall, PlaceAsBlock},
    {62, 62,   "thin block, not drawn",          1, 0, 0, 80, 20,   0,     HandlerNone, PlaceAsBlock},
    {64, 64,   "hiding space",                   0, 0, 0, 0, 0,     64,    HandlerHidingSpace, PlaceAsBlock},
    {65, 65,   "ladder",                         0, 0, 0, 40, 40,   65,    HandlerLadder, PlaceAsBlock},
    {66, 66,   "story shutter",                  1, 0, 0, 40, 80,   66,    HandlerStoryShutter, PlaceAsBlock},
    {67, 68,   "story shutter, tall",            1, 0, 0, 40, 120,  66,    HandlerStoryShutter, PlaceAsBlock},
    {69, 74,   "story shutter",                  1, 0, 0, 40, 80,   66,    HandlerStoryShutter, PlaceAsBlock},
    {75, 76,   "conveyor belt",                  1, 0, 0, 80, 40,   75,    HandlerConveyor, PlaceAsBlock},
    {77, 77,   "electric block",                 1, 0, 0, 40, 40,   77,    HandlerElectric, PlaceAsBlock},
    {78, 78,   "wide block, not drawn",          1, 0, 0, 80, 40,   0,     HandlerNone, PlaceAsBlock},
    {79, 81,   "vanishing block",                1, 0, 0, 40, 40,   79,    HandlerVanishing, PlaceAsBlock},
    {82, 82,   "glass",                          1, 0, 0, 40, 80,   82,    HandlerGlass, PlaceAsBlock},
    {83, 85,   "jump pad",                       1, 0, 0, 80, 40,   83,    HandlerJumpPad, PlaceAsBlock},
    {86, 86,   "pipe end, left",                 0, 30, 20, 40, 25, 86,    HandlerPipe, PlaceAsBlock},
    {87, 87,   "pipe",                           0, 0, 20, 40, 25,  86,    HandlerPipe, PlaceAsBlock},
    {88, 88,   "pipe end, right",                0, 0, 20, 20, 25,  86,    HandlerPipe, PlaceAsBlock},
    {89, 89,   "breakable block",                1, 0, 0, 40, 40,   89,    HandlerBreakable, PlaceAsBlock},
    {90, 90,   "breakable steel block",          1, 0, 0, 40, 80,   90,    HandlerBreakable, PlaceAsBlock},
    {91, 91,   "noisy floor",                    1, 0, 0, 40, 40,   91,    HandlerNoisyFloor, PlaceAsBlock},
    {95, 96,   "heroine start",                  1, 0, 0, 0, 0,     0,     HandlerNone, PlaceHeroineStart},
    {99, 99,   "goal",                           0, 0, 0, 0, 0,     99,    HandlerGoal, PlaceAsBlock},
    {100, 109, "small decoration",               0, 0, 0, 0, 0,     100,   HandlerDecoration, PlaceAsBlock},
    {110, 115, "large decoration",               0, 0, 0, 0, 0,     110,   HandlerDecoration, PlaceAsBlock},
    {116, 120, "unused decoration",              0, 0, 0, 0, 0,     0,     HandlerNone, PlaceAsBlock},
    {130, 131, "story character, never placed",  0, 0, 0, 0, 0,     130,   HandlerStoryCharacter, PlaceNothing},
    {132, 135, "story character",                0, 0, 0, 0, 0,     130,   HandlerStoryCharacter, PlaceByStory},
    {136, 139, "story character, unused",        0, 0, 0, 0, 0,     0,     HandlerNone, PlaceNothing},
    {141, 180, "pickup",                         0, 0, 0, 0, 0,     ItemSheetGroup, HandlerPickup, PlaceAsBlock},
    {181, 188, "story item",                     0, 0, 0, 0, 0,     ItemSheetGroup, HandlerPickup, PlaceByStory},
    {189, 189, "story item",                     0, 0, 0, 0, 0,     ItemSheetGroup, HandlerPickup, PlaceAsBlock},
    {190, 190, "floodlight",                     1, 0, 0, 0, 0,     190,   HandlerNone, PlaceAsLight},
    {191, 200, "lamp",                           1, 0, 0, 0, 0,     0,     HandlerNone, PlaceAsLight},
};
// Derived from the array, so adding a row needs no other change.
const int BlockKindRowCount = sizeof BlockKinds / sizeof BlockKinds[0];

namespace {

// Any kind in no row: a solid block without a hit box that nothing draws.
const BlockKindInfo OtherKind = {0, 0, "nothing", 1, 0, 0, 0, 0,     0, HandlerNone, PlaceAsBlock};

// Every row's last kind must stay below this, since the index is filled with row[k] for each k in
// a range.
constexpr int KindsIndexed = 256;

// Row number of every kind 0..255 (-1: no row), built once.
struct KindIndex {
    int16_t row[KindsIndexed];
    KindIndex() {
        for (auto& r : row) r = -1;
        // Ranges are written in row order, so if two ranges overlapped the later row would win.
        for (int i = 0; i < BlockKindRowCount; ++i)
            for (int k = BlockKinds[i].first; k <= BlockKinds[i].last; ++k) row[k] = static_cast<int16_t>(i);
    }
};

// A function-local static, built on the first lookup.
const KindIndex& Index() {
    static const KindIndex index;
    return index;
}

}  // namespace

const BlockKindInfo& BlockKindOf(int kind) {
    // Negative or large values fall back to OtherKind and never index the table.
    if (kind < 0 || kind >= KindsIndexed) return OtherKind;
    int row = Index().row[kind];
    return row < 0 ? OtherKind : BlockKinds[row];
}

bool IsPlaceableCellValue(int value) {
    // 0 is an empty cell and always placeable.
    if (value == 0) return true;
    // Values from EnemyCellFirst up are rejected here.
    if (value < 0 || value >= EnemyCellFirst) return false;
    const BlockKindInfo& info = BlockKindOf(value);
    // A kind needs a handler, or is a heroine start or a light. Example: 62 and 14 are rejected;
    // 95 and 190 are accepted; 130 is accepted despite PlaceNothing, because it has a handler.
    return info.handler != HandlerNone || info.placement == PlaceHeroineStart || info.placement == PlaceAsLight;
}
