/*
 * Sets the game's shared state to a starting point for a headless run (a room, a cut-scene, a
 * scene, a stage-list test play or a replay file's header) and then steps it frame by frame from
 * injected input. Every start calls AssetLoadingScene(0) before it sets up its scene.
 * PlayReplayFrame is the one frame step; PlayRecordedFrame strips a recording's extra key bits and
 * passes the rest to it.
 */
#include "tools/headless/replay_start.h"

#include "editor/stage_editor.h"
#include "editor/stage_list.h"
#include "flow/briefing.h"
#include "flow/character_select.h"
#include "flow/save_slots.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "shell/scene_table.h"
#include "story/cutscene.h"

#include <fstream>
#include <sstream>

// Heroine and Costume are set before NewCampaign and LoadHeroineSheets run. A negative area or
// room becomes 0, and the uint8_t cast keeps only the low byte, so area 300 is stored as 44.
void StartInRoom(int area, int room, int heroine) {
    Heroine = static_cast<uint8_t>(heroine);
    Costume = 0;
    NewCampaign();
    AssetLoadingScene(0);
    LoadHeroineSheets();
    AreaNo = static_cast<uint8_t>(area < 0 ? 0 : area);
    RoomNo = static_cast<uint8_t>(room < 0 ? 0 : room);
    MissionArea = AreaNo;
    ArrivalDoor = 0;
    SceneState = SceneStageLoading;
    SceneInitDone = 0;
}

void StartInCutscene(int kind, int heroine) {
    Heroine = static_cast<uint8_t>(heroine);
    Costume = 0;
    NewCampaign();
    AssetLoadingScene(0);
    LoadHeroineSheets();
    SceneState = SceneStory;
    SceneInitDone = 0;
    StartCutscene(new Cutscene(kind));
}

// The screens that live in objects need theirs from the first frame.
void StartScreenObject(int scene) {
    if (scene == SceneSaveSlots) StartSaveSlots(new SaveSlots());
    if (scene == SceneCharacterSelect) StartCharacterSelect(new CharacterSelect());
    if (scene == SceneBriefing) StartBriefing(new Briefing());
    // The editor's scenes run in the editor object the title would have made.
    if (scene == SceneEditorStageList || scene == SceneEditor) StartStageEditor(new StageEditor());
}

void StartInScene(int scene) {
    AssetLoadingScene(0);
    SceneState = scene;
    SceneInitDone = 0;
    StartScreenObject(scene);
}

bool StartStageTestPlay(int slot) {
    // StartInScene with SceneEditorStageList creates the editor through StartScreenObject.
    // ActiveStageEditor is dereferenced next, so this relies on that call having set it.
    StartInScene(SceneEditorStageList);
    ActiveStageEditor->stageNumber = slot;
    return PlayStageFromList(*ActiveStageEditor);
}

bool PlayReplayFrame(const FrameInput& input) {
    SetInjectedInput(input.pad, input.mouseX, input.mouseY, input.mouseButtons, input.wheel);
    SetInjectedKey(KeyEscape, (input.pad & PadEsc) ? 1 : 0);
    // The input is injected even when the frame then does not run; the clock advances only after a
    // frame has run.
    if (!FrameLoopShouldRun()) return false;
    RunFrame();
    AdvanceVirtualClock(FrameMilliseconds);
    return true;
}

bool ReadReplayFile(const std::string& path, ReplayStart* start, std::vector<InputRun>* runs, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + ": cannot read the replay";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string inputText;
    return ParseReplayText(text.str(), path, start, &inputText, error) &&
           ParseInputScript(inputText, path, runs, error);
}

void StartReplay(const ReplayStart& start) {
    AssetLoadingScene(0);
    ApplyReplayStart(start);
    SeedRandom(start.seed);
}

bool PlayRecordedFrame(const FrameInput& input) {
    // The PageDown and Delete keys come from their own bits. The pad is masked on a copy, which
    // leaves the caller's input unchanged.
    SetInjectedKey(KeyPageDown, (input.pad & ReplayPageDownBit) ? 1 : 0);
    SetInjectedKey(KeyDelete, (input.pad & ReplayDeleteBit) ? 1 : 0);
    FrameInput pad = input;
    pad.pad &= ReplayPadBits;
    return PlayReplayFrame(pad);
}
