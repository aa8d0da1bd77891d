/*
 * Writes the shared game state as one JSON object, section by section, through a single function,
 * WriteGameState, that both the text dump and the hash use. DumpGameState runs it into a text
 * JsonWriter and StateHash into one built with HashOnly, so a field added to any section lands in
 * both at once. Sections open and close with paired Begin and End calls on the writer. Scene,
 * settings, campaign, room and heroine are written here; the other sections come from the shared
 * Dump functions.
 */
#include "tools/headless/state_dump.h"

#include "flow/key_config.h"
#include "flow/settings_file.h"
#include "flow/write_failure_notice.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "tools/headless/dump_sections.h"
#include "tools/headless/json_writer.h"

namespace {

void DumpScene(JsonWriter& j, long framesRun) {
    // framesRun is written as "frames", so the same state reached on different frames dumps and
    // hashes differently.
    j.Number("frames", framesRun);
    j.Number("SceneState", SceneState);
    j.Number("SceneInitDone", SceneInitDone);
    j.Number("QuitRequested", QuitRequested);
    // KeyMap + 1 with a count of 8 writes entries 1 through 8, and entry 0 is not in the dump.
    // ActionFlags here and KeyMapEdit in the settings are written the same way.
    j.Numbers("KeyMap", KeyMap + 1, 8);
    j.Numbers("ActionFlags", ActionFlags + 1, 8);
    j.Number("KeyLatch", KeyLatch);
    j.Number("MenuCursor", MenuCursor);
    j.Number("MenuColumn", MenuColumn);
    j.Number("MenuRow", MenuRow);
    j.Number("SceneSubState", SceneSubState);
    j.Number("RepeatCounter", RepeatCounter);
    j.Number("RepeatSkip", RepeatSkip);
    // Only presence is written here: 1 for a set pointer, 0 for null.
    j.Number("ActiveStageEditor", ActiveStageEditor != nullptr);
    j.Number("BriefingScreen", BriefingScreen != nullptr);
    j.Number("ActiveEventScript", ActiveEventScript != nullptr);
    j.Number("ActiveCutscene", ActiveCutscene != nullptr);
    j.Number("CharacterSelectScreen", CharacterSelectScreen != nullptr);
    j.Number("SaveSlotScreen", SaveSlotScreen != nullptr);
    j.String("music", CurrentMusicPath());
}

void DumpSettings(JsonWriter& j) {
    j.BeginObject("settings");
    j.Number("MusicVolume", MusicVolume);
    j.Number("SoundVolume", SoundVolume);
    j.Number("FullScreen", FullScreen);
    j.Number("AutoSave", AutoSave);
    j.Number("ReducedEffects", ReducedEffects);
    j.Numbers("SettingsRecord", SettingsRecord, SettingsRecordBytes);
    j.Numbers("KeyMapEdit", KeyMapEdit + 1, 8);
    // The write-failure message is passed through SjisToUtf8 into this 320-byte buffer, with
    // sizeof notice as the conversion's limit, before it becomes a JSON string.
    char notice[320];
    SjisToUtf8(WriteFailureMessage(), notice, sizeof notice);
    j.String("WriteFailureNotice", notice);
    j.EndObject();
}

void DumpCampaign(JsonWriter& j) {
    j.BeginObject("campaign");
    j.Number("Heroine", Heroine);
    j.Number("Costume", Costume);
    j.Number("SaveSlot", SaveSlot);
    j.Number("DifficultyHard", DifficultyHard);
    j.Number("AreaNo", AreaNo);
    j.Number("RoomNo", RoomNo);
    j.Number("MissionArea", MissionArea);
    j.Number("MissionRoom", MissionRoom);
    j.Number("ArrivalDoor", ArrivalDoor);
    j.Number("PlayerHP", PlayerHP);
    j.Number("PlayerMaxHP", PlayerMaxHP);
    j.Number("AmmoType", AmmoType);
    j.Numbers("AmmoCounts", AmmoCounts, AmmoSlots);
    j.Numbers("MaterialCounts", MaterialCounts, MaterialSlots);
    j.Numbers("GadgetCounts", GadgetCounts, GadgetSlots);
    j.Number("EquippedGadget", EquippedGadget);
    j.Number("StashedGadget", StashedGadget);
    j.Number("BoxActive", BoxActive);
    j.Number("TimesDetected", TimesDetected);
    j.Number("TimesIncapacitated", TimesIncapacitated);
    j.Number("TargetsTotalBest", TargetsTotalBest);
    j.Numbers("SavedProgress", SavedProgress, ProgressBytes);
    j.Numbers("LiveProgress", LiveProgress, ProgressBytes);
    j.EndObject();
}

void DumpRoom(JsonWriter& j) {
    j.BeginObject("room");
    j.Number("StageWidthScreens", StageWidthScreens);
    j.Number("StageHeightScreens", StageHeightScreens);
    j.Number("RoomLit", RoomLit);
    j.BeginArray("DoorExits");
    // Each element of DoorExits becomes an unnamed two-number array, so the dump holds one pair
    // per exit.
    for (const auto& exit : DoorExits) j.Numbers(nullptr, exit, 2);
    j.EndArray();
    j.Number("TargetsInRoom", TargetsInRoom);
    j.Number("TargetsDestroyed", TargetsDestroyed);
    j.Number("ShutterKeys", ShutterKeys);
    j.Number("EditorTestPlay", EditorTestPlay);
    j.Number("PlayFromStageList", PlayFromStageList);
    j.Number("StartWithCutscene", StartWithCutscene);
    j.Number("Paused", Paused);
    j.Number("PauseMode", PauseMode);
    j.Number("FadeLevel", FadeLevel);
    j.Number("ScrollX", ScrollX);
    j.Number("ScrollY", ScrollY);
    j.EndObject();
}

void DumpHeroine(JsonWriter& j) {
    j.BeginObject("heroine");
    j.Number("PlayerX", PlayerX);
    j.Number("PlayerY", PlayerY);
    j.Number("PlayerState", PlayerState);
    j.Number("PlayerStateTimer", PlayerStateTimer);
    j.Number("PlayerFacing", PlayerFacing);
    j.Number("PlayerHidden", PlayerHidden);
    j.Number("DamageFlash", DamageFlash);
    j.Number("InLightCount", InLightCount);
    j.Number("DoorUnderHeroine", DoorUnderHeroine);
    DumpHeroineMovement(j);
    j.EndObject();
}

// The whole state, in dump order.
void WriteGameState(JsonWriter& j, long framesRun) {
    // Each Begin must meet its End in this order; a section moved inside or outside "pools"
    // changes the nesting that readers of the keys expect.
    j.BeginObject();
    DumpScene(j, framesRun);
    DumpSettings(j);
    DumpCampaign(j);
    DumpRoom(j);
    DumpPause(j);
    DumpHeroine(j);
    DumpAlert(j);
    DumpSaveScreens(j);
    DumpBriefing(j);
    DumpEventScript(j);
    DumpCutscene(j);
    DumpEditor(j);
    j.BeginObject("pools");
    DumpBlocks(j);
    DumpEnemies(j);
    DumpShots(j);
    j.EndObject();
    j.EndObject();
}

}  // namespace

std::string DumpGameState(long framesRun) {
    JsonWriter j;
    WriteGameState(j, framesRun);
    return j.Text();
}

uint64_t StateHash(long framesRun) {
    JsonWriter j(JsonWriter::HashOnly);
    WriteGameState(j, framesRun);
    return j.Hash();
}
