// The game's shared state: one set of globals that every subsystem reads and
// writes directly, and the four operations that put groups of them back to
// their starting values.
//
// Records that belong to one subsystem (blocks, enemies, shots, the save
// record's layout) are declared in that subsystem's header; this header holds
// what several subsystems share. Everything is statically allocated and lives
// for the whole run.
#pragma once

#include <cstdint>

#include "shell/room_image.h"
#include "shell/save_record.h"

class StageEditor;
class Briefing;
class EventScript;
class Cutscene;
class CharacterSelect;
class SaveSlots;

// --- Scene machine and input -------------------------------------------------

extern int SceneState;              // current scene number
extern int SceneInitDone;           // 0 until the scene has run its one-time set-up
extern uint8_t QuitRequested;       // set by the title's exit entry; the loop ends before the next frame
extern int KeyMap[9];               // [1..8]: logical action of the buttons Z X C A S D Q W
extern uint8_t ActionFlags[9];      // [1..8]: logical action held this frame
extern uint8_t KeyLatch;            // shared edge-detection latch of menu keys

// Menu cursors and sub-states shared by the menu screens.
extern int MenuCursor;              // highlighted entry
extern int MenuColumn;              // column of a two-column menu
extern int MenuRow;                 // row within a column
extern int SceneSubState;           // a screen's own phase or elapsed-time counter
extern int RepeatCounter;           // frames a direction has been held (auto-repeat)
extern int16_t RepeatSkip;          // skip the next auto-repeat step once

// The six screens that keep their state in objects; null while absent.
extern StageEditor* ActiveStageEditor;
extern Briefing* BriefingScreen;
extern EventScript* ActiveEventScript;
extern Cutscene* ActiveCutscene;
extern CharacterSelect* CharacterSelectScreen;
extern SaveSlots* SaveSlotScreen;

// --- Settings -----------------------------------------------------------------

extern int MusicVolume;             // 0..100, default 100
extern int SoundVolume;             // 0..100, default 100
extern uint8_t FullScreen;          // default 0
extern uint8_t AutoSave;            // default 1
extern uint8_t ReducedEffects;      // default 0

// --- Play-scene overlays --------------------------------------------------------

extern uint8_t Paused;              // the in-play menu or a story pause holds play still
extern uint8_t PauseMode;           // 0 menu, 1 ammunition ring, 2 gadget ring, 4 story event
extern int FadeLevel;               // shared fade counter

// --- Campaign (survives between rooms; packed into the save record) ------------

constexpr int AmmoSlots = 20;
constexpr int MaterialSlots = 10;
constexpr int GadgetSlots = 20;

extern uint8_t Heroine;             // 0 first heroine, 1 second heroine
extern uint8_t Costume;             // 0 or 1
extern uint8_t SaveSlot;            // 1..3
extern uint8_t DifficultyHard;      // 1 = every hit on the heroine costs 1.3 times as much
extern uint8_t AreaNo, RoomNo;      // room being played, both 0-based
extern uint8_t MissionArea;         // briefing-map node where the heroine stands: area 0..7
extern uint8_t MissionRoom;         //   and node index within that area
extern int16_t ArrivalDoor;         // door cell value to place her at in the next room; 0 = start cell
extern int PlayerHP, PlayerMaxHP;   // hit points; the maximum is 100
extern int16_t AmmoType;            // selected ammunition type 0..11
extern int16_t AmmoCounts[AmmoSlots];          // rounds per type; -1 = not owned
extern int16_t MaterialCounts[MaterialSlots];  // bullet-making materials; -1 = not owned
extern int16_t GadgetCounts[GadgetSlots];      // units per gadget; [0] = wearing nothing; -1 = not owned
extern uint8_t EquippedGadget;      // gadget worn (0 = none)
extern uint8_t StashedGadget;       // gadget put away by a tap of the gadget key
extern uint8_t BoxActive;           // the cardboard box is worn and deployed
extern uint16_t TimesDetected, TimesIncapacitated, TargetsTotalBest;
extern uint8_t SavedProgress[ProgressBytes];   // committed progress: what a save slot holds
extern uint8_t LiveProgress[ProgressBytes];    // the room attempt in play

// --- Current room (rebuilt by every room load) ----------------------------------

extern uint8_t RoomImage[RoomImageBytes];      // the raw room file or editor stage as loaded
extern int16_t MapGrid[MapColumns][MapRows];   // cell values, column-major: MapGrid[column][row]
extern uint8_t StageWidthScreens;   // 1..3 screens of 800 pixels
extern uint8_t StageHeightScreens;  // 1..3 screens of 600 pixels
extern uint8_t RoomLit;             // 1 = no darkness
extern uint8_t DoorExits[DoorExitCount][2];    // doors 1..10 at [0..9]: (area, node), both 1-based
extern uint16_t TargetsInRoom, TargetsDestroyed;
extern uint8_t ShutterKeys;         // shutter keys picked up in this room
extern uint8_t EditorTestPlay;      // the room comes from the stage editor
extern uint8_t PlayFromStageList;   // that test play was started from the editor's stage list
extern uint8_t StartWithCutscene;   // the play scene starts the heroine's arrival cut-scene

// --- Camera -----------------------------------------------------------------------

// A world point (wx, wy) is drawn at (wx - ScrollX, wy + ScrollY).
extern int ScrollX;                 // 0..(StageWidthScreens - 1) * 800
extern int ScrollY;                 // -(StageHeightScreens - 1) * 600..0

// --- The heroine ----------------------------------------------------------------------

// PlayerState values that several subsystems test or set.
enum HeroineState {
    HeroineFree = 0,
    HeroineOnWire = 7,
    HeroineClimbingLedge = 8,
    HeroineHit = 9,
    HeroineKnockedBack = 10,
    HeroineAiming = 11,
    HeroineEquipmentPose = 13,
    HeroineHidden = 21,
    HeroineOperatingModule = 23,
    HeroineHeldByCutscene = 24,
    HeroineHeldByCutsceneTimed = 25,
    HeroineLeavingByDoor = 40,
    HeroineDown = 51,
    HeroineReachedGoal = 52,
    HeroineResultsShown = 54,
    HeroineResultsDone = 55,
    HeroineDownOverlay = 57,
};

extern int PlayerX, PlayerY;        // screen coordinates: horizontal centre; 38 above her floor
extern int PlayerState;             // action state (HeroineState values and others)
extern int16_t PlayerStateTimer;    // frames spent in the current state
extern int PlayerFacing;            // 0 right, 1 left
extern uint8_t PlayerHidden;        // inside a hiding space
extern int16_t DamageFlash;         // 0 vulnerable; counts 1..100 after a hit
extern int16_t InLightCount;        // lights covering her this frame
extern int16_t DoorUnderHeroine;    // exit door (1..9) she stands at, else 0

// --- Resets -----------------------------------------------------------------------------

// Once at start-up: hit points, room and node, counters, inventories (one
// ration), first heroine in her first costume.
void ResetAll();
// A new game: everything of a fresh campaign, then the starting loadout.
void NewCampaign();
// Full hit points and the heroine's starting ammunition (and the second
// heroine's key item).
void SetStartingLoadout();
// Every room load and the end of the play scene: the heroine, camera, overlays
// and every pool of the room; the campaign is left alone.
void ResetStageState();
