// Input replay files (.kgr): what the F10 key records in the game and the
// headless runner plays back. Plain text, so a replay can be read, trimmed
// and attached to a bug report:
//
//   kagebashiri-replay 1            format version
//   seed 123456789                  the random seed the recording started with
//   scene 8                         the scene it starts in (a room being loaded)
//   heroine 0 ... key-map ...       the campaign and the settings that change play
//   saved-progress 00ff...          the committed 512-byte progress record, in hex
//   input                           the end of the header
//   COUNT PADMASK                   one line per run of frames the pad word held
//
// '#' starts a comment. The pad word is the one the frame loop read; bits
// 0x10000 and up carry the briefing map's scroll keys. A file cut short (the
// game ended while recording) still plays up to its last complete line.
#pragma once

#include <cstdint>
#include <string>

#include "flow/settings_file.h"
#include "shell/game_state.h"

constexpr int ReplayFormatVersion = 1;
constexpr const char* ReplayMagic = "kagebashiri-replay";

// Keys the game reads beside the pad, carried above the pad's bits.
constexpr uint32_t ReplayPageDownBit = 0x10000;
constexpr uint32_t ReplayDeleteBit = 0x20000;
constexpr uint32_t ReplayPadBits = 0xFFFF;

// Everything a recording needs to begin where the game began it: the random
// seed, the scene, the campaign and the settings that change play.
struct ReplayStart {
    uint32_t seed = 0;
    int scene = 0;
    int heroine = 0, costume = 0, difficultyHard = 0, saveSlot = 1;
    int area = 0, room = 0, missionArea = 0, missionRoom = 0, arrivalDoor = 0;
    int startWithCutscene = 0;
    int hp = 0, maxHp = 0;
    int ammoType = 0;
    int ammo[AmmoSlots] = {};
    int materials[MaterialSlots] = {};
    int gadgets[GadgetSlots] = {};
    int equippedGadget = 0, stashedGadget = 0, boxActive = 0;
    int timesDetected = 0, timesIncapacitated = 0, targetsTotalBest = 0;
    int keyMap[8] = {};
    int autoSave = 1, reducedEffects = 0;
    int keyLatch = 0;
    int musicVolume = 100, soundVolume = 100, fullScreen = 0;
    int keyMapEdit[8] = {};
    int menuCursor = 0, menuColumn = 0, menuRow = 0, sceneSubState = 0, repeatCounter = 0, repeatSkip = 0;
    int fadeLevel = 0;
    uint8_t settingsRecord[SettingsRecordBytes] = {};
    uint8_t savedProgress[ProgressBytes] = {};
};

// The header's text, up to and including the "input" line.
std::string ReplayHeaderText(const ReplayStart& start);

// Reads a whole replay file's text: the header into start, and the input
// lines (with the header's lines left blank, so line numbers stay those of
// the file) into inputText. False with "name:line: message" in error when
// the header is not a replay header of this version or a value is missing
// or out of range.
bool ParseReplayText(const std::string& text, const std::string& name, ReplayStart* start,
                     std::string* inputText, std::string* error);

// The game's state now, as a recording starting this frame sees it (the seed
// is left to the caller).
ReplayStart CaptureReplayStart();

// Puts the campaign and settings of a replay's start back into the game and
// enters its scene; the caller seeds the random generator last.
void ApplyReplayStart(const ReplayStart& start);
