// Block kinds: what each cell value of a room becomes. One row per kind
// range gives its name, the solid flag and hit box a freshly placed block
// gets, the tile sheet it is drawn from, the handler that runs it every
// frame and how the room loader places it. The loader, the block pass, the
// heroine, the shots, the room compiler and the stage editor's palettes all
// read this one table.
#pragma once

#include <cstdint>

// --- Kinds other parts of the game test by number ----------------------------------

constexpr int ExitDoorFirst = 1;             // exit doors 1..9; the value is the door's number
constexpr int ExitDoorLast = 9;
constexpr int BlockKindDevice = 10;
constexpr int BlockKindModule = 11;          // reaching it lets her switch the cameras off
constexpr int BlockKindEventTrigger1 = 15;   // starts the room's first story event
constexpr int BlockKindEventTrigger2 = 16;
constexpr int BlockKindCutsceneTrigger1 = 17; // starts the room's first cut-scene
constexpr int BlockKindCutsceneTrigger2 = 18;
constexpr int BlockKindTarget = 20;
constexpr int BlockKindSpikesUp = 21;        // 22 down, 23 right, 24 left
constexpr int BlockKindSpikesDown = 22;
constexpr int BlockKindSpikesRight = 23;
constexpr int BlockKindLampBlock = 38;       // the 3 x 1 block with a blinking lamp
constexpr int BlockKindShutter = 58;
constexpr int BlockKindCrumblingReturns = 59;
constexpr int BlockKindCrumblingPermanent = 60;
constexpr int BlockKindPitfall = 61;
constexpr int BlockKindThinUndrawn = 62;     // pitfall-sized and solid, but never drawn
constexpr int BlockKindHidingSpace = 64;
constexpr int BlockKindLadder = 65;
constexpr int StoryShutterFirst = 66;        // 66..74 open with story items 181..189
constexpr int BlockKindConveyorRight = 75;
constexpr int BlockKindConveyorLeft = 76;
constexpr int BlockKindElectric = 77;
constexpr int BlockKindVanishingShort = 79;  // 79, 80, 81: periods of 150, 250, 350 frames
constexpr int BlockKindVanishingMedium = 80;
constexpr int BlockKindGlass = 82;
constexpr int BlockKindJumpPadLow = 83;      // launch power 20; 84: 25; 85: 30
constexpr int BlockKindJumpPadMiddle = 84;
constexpr int BlockKindJumpPadHigh = 85;
constexpr int BlockKindPipeFirst = 86;       // pipes 86..88 carry a hanging heroine
constexpr int BlockKindPipeLast = 88;
constexpr int BlockKindBreakable = 89;
constexpr int BlockKindSteel = 90;
constexpr int BlockKindNoisyFloor = 91;
constexpr int StartCellFirstHeroine = 95;    // in an editor stage also chooses the heroine
constexpr int StartCellSecondHeroine = 96;
constexpr int BlockKindGoal = 99;
constexpr int SmallDecorationFirst = 100;
constexpr int LargeDecorationFirst = 110;
constexpr int StoryCharacterFirst = 130;     // 130..139, placed only as the story allows
constexpr int StoryCharacterLast = 139;
constexpr int PickupFirst = 141;             // 141..189: items she picks up
constexpr int StoryPickupFirst = 181;        // 181..189: story items
constexpr int PickupSecondHeroineSkips = 187; // the second heroine never collects this one
constexpr int PickupLast = 189;
constexpr int LightKindFirst = 190;          // 190..200 are lights, a pool of their own
constexpr int LightKindFloodlight = 190;     // the light with a fixture and a wide cone
constexpr int LightKindLast = 200;
constexpr int EnemyCellFirst = 201;          // 201..220 place enemy set-up record value - 201

// --- The table ----------------------------------------------------------------------

// What runs a block every frame (UpdateBlock switches over this).
enum BlockHandler {
    HandlerNone,             // neither drawn nor run
    HandlerExitDoor,
    HandlerDevice,           // devices and modules
    HandlerStoryTrigger,     // event and cut-scene triggers
    HandlerTarget,
    HandlerSpikes,
    HandlerShapedBlock,      // plain walls and platforms of every size
    HandlerGlowingPlatform,
    HandlerShutter,
    HandlerCrumbling,
    HandlerPitfall,
    HandlerHidingSpace,
    HandlerLadder,
    HandlerStoryShutter,
    HandlerConveyor,
    HandlerElectric,
    HandlerVanishing,
    HandlerGlass,
    HandlerJumpPad,
    HandlerPipe,
    HandlerBreakable,
    HandlerNoisyFloor,
    HandlerGoal,
    HandlerDecoration,
    HandlerStoryCharacter,
    HandlerPickup,
};

// What the room loader makes of the cell value.
enum CellPlacement {
    PlaceAsBlock,            // a block of the kind
    PlaceByStory,            // a block only while the story allows it (the loader's rules)
    PlaceNothing,            // never becomes an object
    PlaceHeroineStart,       // the heroine's start cell
    PlaceAsLight,            // a light of the kind
};

constexpr int ItemSheetGroup = -1;   // the sheet column of pickups: the item sheet

struct BlockKindInfo {
    int first, last;                 // the kinds of the row
    const char* name;
    uint8_t solid;                   // solid when placed
    int left, top, right, bottom;    // hit box relative to the cell's top-left corner
    int sheet;                       // tile sheet group (named after its first kind); 0 none
    BlockHandler handler;
    CellPlacement placement;
};

// Every row, in kind order; kinds in no row are "any other kind".
extern const BlockKindInfo BlockKinds[];
extern const int BlockKindRowCount;

// The row of a kind; kinds in no row get a row that is solid, has no hit box,
// no sheet and no handler, and is placed as a block.
const BlockKindInfo& BlockKindOf(int kind);

// Cell values 0..200 that make something in the game (empty cells count):
// what a room's source may use.
bool IsPlaceableCellValue(int value);

