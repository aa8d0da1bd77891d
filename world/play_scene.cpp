/*
 * Runs a room. The loading scene resets the stage, puts the committed progress over the live copy,
 * reads and builds the room, then switches to play. The play scene does a one-time set-up on entry
 * and then draws and updates everything every frame in a fixed order. Leaving by a door fades the
 * screen over several frames, after which CompleteRoomExit records the targets, opens neighbouring
 * rooms on the ship map, commits progress and hands over to the briefing.
 */
#include "world/play_scene.h"

#include <cstring>
#include <string>

#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "enemies/shots.h"
#include "flow/briefing.h"
#include "flow/pause_menu.h"
#include "flow/results.h"
#include "flow/save_data.h"
#include "flow/ship_map.h"
#include "platform/platform.h"
#include "player/heroine.h"
#include "player/heroine_draw.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "story/cutscene.h"
#include "world/blocks.h"
#include "world/camera.h"
#include "world/room_loader.h"
#include "world/stage_tables.h"

namespace {

constexpr int ExitFadeStep = 5;
// Starting from 0 with a step of 5, the level passes 249 on the 50th frame, at 250, and the
// hand-over runs in that same frame.
constexpr int ExitFadeEnd = 249;   // past this the hand-over runs

// The rooms next to the node she arrives at become known on the ship map; a
// room whose targets are all destroyed keeps that mark.
void OpenRoomsNextTo(int node) {
    if (node < 0) return;
    for (int code : ShipNodes[node].adjacentRooms) {
        // Codes 0 and 255 are skipped; any other code packs area and room one-based, so 203 gives
        // area index 1 and room index 2.
        if (code == 0 || code == 255) continue;
        int state = RoomStateOffset(code / 100 - 1, code % 100 - 1);
        if (RecordByte(LiveProgress, state) == RoomHidden) SetRecordByte(LiveProgress, state, RoomKnown);
    }
}

bool GogglesWorn() { return EquippedGadget == GadgetGoggles; }

void FullScreenRect(uint32_t colour, int mode, int param) {
    SetBlendMode(mode, param);
    DrawRect(0, 0, 800, 600, colour, 1);
    SetBlendMode(BlendOpaque, 0);
}

void PlaySceneSetUp() {
    // Set first so that the rest of the set-up runs once per entry to the scene.
    SceneInitDone = 1;
    EndBriefing();
    EndStageEditor();
    LoadSceneImages();
    LoadTileSheets();
    TargetsDestroyed = 0;
    StartCamera();
    if (StartWithCutscene) {
        StartCutscene(new Cutscene(Heroine == 1 ? 12 : 11));
        // The opening cut-scene starts from a fixed view: camera at the room's corner, heroine at
        // screen position (200, 0).
        ScrollX = ScrollY = 0;
        PlayerX = 200;
        PlayerY = 0;
        // The briefing's first objective: room 2-1.
        LiveProgress[SaveObjectiveArea] = SavedProgress[SaveObjectiveArea] = 1;
        LiveProgress[SaveObjectiveRoom] = SavedProgress[SaveObjectiveRoom] = 0;
    } else {
        PlayStageBgm();
    }
    ResetSky();
}

// The darkness of an unlit room: everything drawn so far is dimmed; the
// heroine, drawn after it, never is.
void DrawDarkness() {
    if (RoomLit) return;
    FullScreenRect(MakeColour(80, 80, 80), BlendSubtract, 128);
}

void DrawGogglesTint() {
    if (!GogglesWorn()) return;
    FullScreenRect(MakeColour(128, 255, 128), BlendAdd, 64);
    // When Random(4) returns 0, a faint second tint is added on top, which makes the green
    // flicker.
    if (Random(4) == 0) FullScreenRect(MakeColour(128, 255, 128), BlendAdd, 8);
}

void DrawStatus() {
    DrawAmmoPanel();
    DrawGadgetPanel();
    DrawHealthGauge();
    if (EquippedGadget == GadgetBioSensor) DrawRadar();
    DrawAlertBar();
}

void RunExitFade() {
    if (PlayerState != HeroineLeavingByDoor) return;
    FullScreenRect(MakeColour(0, 0, 0), BlendAlpha, FadeLevel);
    FadeLevel += ExitFadeStep;
    if (FadeLevel > ExitFadeEnd) CompleteRoomExit();
}

}  // namespace

void StageLoadingScene(uint32_t) {
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    DrawImage(520, 420, LoadingPicture, 1);
    ResetStageState();
    // Any live progress not committed by CompleteRoomExit is dropped here, so each room starts
    // from the last committed state.
    std::memcpy(LiveProgress, SavedProgress, ProgressBytes);
    // A room that is not on the ship (a damaged save or a script's numbers),
    // or a missing or damaged room file, would build a garbage room: stop at
    // the file error screen instead.
    if (!EditorTestPlay && !RoomOnShip(AreaNo, RoomNo)) {
        std::string why = "room " + std::to_string(AreaNo + 1) + "-" + std::to_string(RoomNo + 1) + " is not on the ship";
        ReportDataFileProblem(RoomFileName().c_str(), why.c_str());
        SwitchScene(SceneFileError);
        return;
    }
    if (!EditorTestPlay && !ReadRoomFile()) {
        SwitchScene(SceneFileError);
        return;
    }
    LoadRoom();
    // The editor's test play reaches LoadRoom without reading a room file, building from the grid
    // as it already stands.
    SwitchScene(EditorTestPlay ? SceneTestPlay : ScenePlay);
}

void PlayScene(uint32_t pad) {
    if (SceneInitDone == 0) PlaySceneSetUp();

    DrawBackground();
    UpdateHeroine();
    // These are reset after the heroine's update and before the block pass, so whatever the blocks
    // set this frame is what her next update sees.
    DoorUnderHeroine = 0;
    HideReach = 0;
    LadderColumn = NoBlock;
    BlockPass();
    UpdateEnemies();
    UpdateDebris();
    InLightCount = 0;
    LightPass();
    // The lights count her first; in a lit room the count is then forced to 1, whatever they
    // found.
    if (RoomLit) InLightCount = 1;
    DrawDarkness();
    // Only the heroine is tinted green; full brightness is restored at once so that later drawing
    // is unaffected.
    if (GogglesWorn()) SetDrawBrightness(32, 255, 32);
    DrawHeroine();
    if (GogglesWorn()) SetDrawBrightness(255, 255, 255);
    UpdateShots();
    UpdateEffects();
    DrawGogglesTint();
    DrawStatus();
    RunExitFade();
    // CompleteRoomExit switches to the briefing, and returning here keeps the results and pause
    // handling off a finished room.
    if (SceneState != ScenePlay && SceneState != SceneTestPlay) return;  // the exit handed over
    if (PlayerState == HeroineReachedGoal || PlayerState == HeroineResultsShown ||
        PlayerState == HeroineResultsDone)
        StageResults();
    if (Paused) {
        // The pause overlay is drawn last, over everything, including the status panels.
        FullScreenRect(MakeColour(0, 0, 0), BlendAlpha, 128);
        PauseHandler(pad);
    }
}

void PlayStageBgm() {
    StopMusic();
    const char* file = nullptr;
    // When Heroine is 1, one track plays in every room; otherwise an area outside 0..7 leaves the
    // music stopped.
    if (Heroine == 1) {
        file = "bzx/stage_m.ogg";
    } else {
        switch (AreaNo) {
        case 0: file = "bzx/stage_01.ogg"; break;
        case 1: file = RoomNo == 10 ? "bzx/stage_06.ogg" : "bzx/stage_02.ogg"; break;
        case 2:
        case 3: file = "bzx/stage_0304.ogg"; break;
        case 4: file = "bzx/stage_05.ogg"; break;
        case 5: file = "bzx/stage_06.ogg"; break;
        case 6: file = "bzx/stage_07.ogg"; break;
        case 7: file = "bzx/stage_08.ogg"; break;
        default: break;
        }
    }
    if (file) PlayBgm(file, PlayLoop);
}

void CompleteRoomExit() {
    int best = BestTargetsOffset(AreaNo, RoomNo);
    // The record keeps the best count seen and is raised only when this visit destroyed more.
    if (RecordByte(LiveProgress, best) < TargetsDestroyed)
        SetRecordByte(LiveProgress, best, static_cast<uint8_t>(TargetsDestroyed));

    // Mission area values of 8 or more, or room values of 10 or more, skip the ship-map marking.
    if (MissionArea < 8 && MissionRoom < 10) {
        OpenRoomsNextTo(ShipNodeIndex(MissionArea, MissionRoom));
        SetRecordByte(LiveProgress, NodeVisitedOffset(MissionArea, MissionRoom), 1);
    }
    // Committed before the briefing starts, so the next stage load copies this progress back into
    // the live copy.
    CommitProgress();

    StartBriefing(new Briefing());
    ResetStageState();
    SwitchScene(SceneBriefing);
    // Cleared after the switch, so the next door exit fades again from 0.
    FadeLevel = 0;
}
