/*
 * Storage and starting values for the shared globals, plus the resets that return groups of them
 * to those values. ResetAll runs once at start-up and on a harness restart. NewCampaign starts a
 * new game on top of the heroine choice already made. ResetStageState clears the heroine, camera
 * and every room pool before each room load. None of the resets touches the settings.
 */
#include "shell/game_state.h"

#include <cstring>

#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "enemies/shots.h"
#include "player/heroine.h"
#include "player/heroine_draw.h"
#include "world/blocks.h"

int SceneState = 0;
int SceneInitDone = 0;
uint8_t QuitRequested = 0;
// Identity map: each button performs the action of its own index until the settings file remaps
// it.
int KeyMap[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
uint8_t ActionFlags[9];
uint8_t KeyLatch = 0;

int MenuCursor = 0;
int MenuColumn = 0;
int MenuRow = 0;
int SceneSubState = 0;
int RepeatCounter = 0;
int16_t RepeatSkip = 0;

StageEditor* ActiveStageEditor = nullptr;
Briefing* BriefingScreen = nullptr;
EventScript* ActiveEventScript = nullptr;
Cutscene* ActiveCutscene = nullptr;
CharacterSelect* CharacterSelectScreen = nullptr;
SaveSlots* SaveSlotScreen = nullptr;

int MusicVolume = 100;
int SoundVolume = 100;
uint8_t FullScreen = 0;
uint8_t AutoSave = 1;
uint8_t ReducedEffects = 0;

uint8_t Paused = 0;
uint8_t PauseMode = 0;
int FadeLevel = 0;

uint8_t Heroine = 0;
uint8_t Costume = 0;
uint8_t SaveSlot = 1;
uint8_t DifficultyHard = 0;
uint8_t AreaNo = 0, RoomNo = 0;
uint8_t MissionArea = 0;
uint8_t MissionRoom = 0;
int16_t ArrivalDoor = 0;
int PlayerHP = 100, PlayerMaxHP = 100;
int16_t AmmoType = 0;
int16_t AmmoCounts[AmmoSlots];
int16_t MaterialCounts[MaterialSlots];
int16_t GadgetCounts[GadgetSlots];
uint8_t EquippedGadget = 0;
uint8_t StashedGadget = 0;
uint8_t BoxActive = 0;
uint16_t TimesDetected = 0, TimesIncapacitated = 0, TargetsTotalBest = 0;
uint8_t SavedProgress[ProgressBytes];
uint8_t LiveProgress[ProgressBytes];

uint8_t RoomImage[RoomImageBytes];
int16_t MapGrid[MapColumns][MapRows];
uint8_t StageWidthScreens = 1;
uint8_t StageHeightScreens = 1;
uint8_t RoomLit = 0;
uint8_t DoorExits[DoorExitCount][2];
uint16_t TargetsInRoom = 0, TargetsDestroyed = 0;
uint8_t ShutterKeys = 0;
uint8_t EditorTestPlay = 0;
uint8_t PlayFromStageList = 0;
uint8_t StartWithCutscene = 0;

int ScrollX = 0;
int ScrollY = 0;

int PlayerX = 0, PlayerY = 0;
int PlayerState = 0;
int16_t PlayerStateTimer = 0;
int PlayerFacing = 0;
uint8_t PlayerHidden = 0;
int16_t DamageFlash = 0;
int16_t InLightCount = 0;
int16_t DoorUnderHeroine = 0;

namespace {

// Nothing owned but the wearing-nothing entry and one ration.
void ResetInventories() {
    // -1 marks a slot as not owned. Gadget [0] is the wearing-nothing entry and [1] the single
    // ration.
    for (auto& c : AmmoCounts) c = -1;
    for (auto& c : MaterialCounts) c = -1;
    for (auto& c : GadgetCounts) c = -1;
    GadgetCounts[0] = 1;
    GadgetCounts[1] = 1;
}

}  // namespace

// Applies no loadout, so no ammunition is owned. Both progress arrays, DifficultyHard and AmmoType
// keep their values.
void ResetAll() {
    PlayerMaxHP = PlayerHP = 100;
    SceneInitDone = 0;
    AreaNo = RoomNo = MissionArea = MissionRoom = 0;
    TimesDetected = TimesIncapacitated = TargetsTotalBest = 0;
    StartWithCutscene = 0;
    ShutterKeys = 0;
    SaveSlot = 1;
    EquippedGadget = 0;
    ResetInventories();
    Heroine = 0;
    Costume = 0;
}

// Keeps Heroine, Costume, SaveSlot and DifficultyHard, so the heroine already chosen decides the
// loadout. Progress must be zeroed before SetStartingLoadout, which writes the second heroine's
// key item into SavedProgress; the reverse order would erase it.
void NewCampaign() {
    ScrollX = ScrollY = 0;
    PlayerMaxHP = PlayerHP = 100;
    SceneInitDone = 0;
    AreaNo = RoomNo = MissionArea = MissionRoom = 0;
    TimesDetected = TimesIncapacitated = TargetsTotalBest = 0;
    std::memset(SavedProgress, 0, sizeof SavedProgress);
    std::memset(LiveProgress, 0, sizeof LiveProgress);
    EquippedGadget = 0;
    ShutterKeys = 0;
    ResetInventories();
    SetStartingLoadout();
}

// Sets only the listed counts and leaves every other slot as it was, so ResetInventories must run
// first. For example, the first heroine ends with 8 rounds each of types 0 and 2, with type 0
// selected.
void SetStartingLoadout() {
    PlayerMaxHP = PlayerHP = 100;
    if (Heroine == 0) {
        AmmoType = 0;
        AmmoCounts[0] = 8;
        AmmoCounts[2] = 8;
    } else {
        AmmoType = 2;
        AmmoCounts[1] = 4;
        AmmoCounts[2] = 12;
        AmmoCounts[8] = 8;
        SavedProgress[StoryItemOffset(SecondHeroineKeyItem)] = 1;  // she starts with one key item
    }
}

// Clears ShutterKeys and the door exits so each room starts with none. Inventories, progress and
// counters stay as they are.
void ResetStageState() {
    PlayerX = PlayerY = 0;
    ScrollX = ScrollY = 0;
    PlayerState = 0;
    PlayerStateTimer = 0;
    PlayerFacing = 0;
    DamageFlash = 0;
    PlayerHidden = 0;
    BoxActive = 0;
    Paused = 0;
    FadeLevel = 0;
    ShutterKeys = 0;
    std::memset(DoorExits, 0, sizeof DoorExits);
    ResetHeroineMovement();
    ResetHeroineDrawing();
    ClearBlocksAndLights();
    ClearEnemies();
    ClearShotsAndEffects();
    ResetAlert();
}
