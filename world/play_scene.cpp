#include "world/play_scene.h"

#include <cstring>

#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "enemies/shots.h"
#include "flow/briefing.h"
#include "flow/pause_menu.h"
#include "flow/results.h"
#include "flow/save_data.h"
#include "platform/platform.h"
#include "player/heroine.h"
#include "player/heroine_draw.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_objects.h"
#include "shell/scene_table.h"
#include "story/cutscene.h"
#include "world/blocks.h"
#include "world/camera.h"
#include "world/room_loader.h"

const int16_t RoomOpenings[8][10][4] = {
    {{101, 102}, {102, 103}, {103, 104}, {104, 201}, {105, 103}},
    {{201, 202, 203, 204}, {204, 205}, {202, 206}, {205, 206, 207, 208}, {207, 209}, {209, 210},
     {210, 301}, {211}},
    {{301, 302}, {302, 303}, {303, 304}, {305, 306, 307, 304}, {306, 308}, {304, 401}, {307, 309}},
    {{401, 402}, {402, 403}, {401, 404}, {404, 405}, {405, 406}, {403, 501}, {406, 407}, {404, 407},
     {402, 601}, {402, 701}},
    {{501, 503}, {503, 505}, {502, 504}, {504, 505}, {505, 506}, {105, 506}},
    {{601, 602}, {601, 603, 604}, {603, 606}, {604, 605}, {604, 607}, {208, 607}},
    {{701, 702, 703, 704}, {704, 705, 706}, {707}, {801}, {708}},
    {{802}, {803}, {804}, {805}, {806}, {807}, {808}},
};

namespace {

constexpr int ExitFadeStep = 5;
constexpr int ExitFadeEnd = 249;   // past this the hand-over runs

bool GogglesWorn() { return EquippedGadget == GadgetGoggles; }

void FullScreenRect(uint32_t colour, int mode, int param) {
    SetBlendMode(mode, param);
    DrawRect(0, 0, 800, 600, colour, 1);
    SetBlendMode(BlendOpaque, 0);
}

void PlaySceneSetUp() {
    SceneInitDone = 1;
    EndBriefing();
    EndStageEditor();
    LoadSceneImages();
    LoadTileSheets();
    TargetsDestroyed = 0;
    StartCamera();
    if (StartWithCutscene) {
        StartCutscene(new Cutscene(Heroine == 1 ? 12 : 11));
        ScrollX = ScrollY = 0;
        PlayerX = 200;
        PlayerY = 0;
        LiveProgress[498] = SavedProgress[498] = 1;
        LiveProgress[499] = SavedProgress[499] = 0;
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
    std::memcpy(LiveProgress, SavedProgress, ProgressBytes);
    // A missing or damaged room file would build a garbage room: stop at the
    // file error screen instead.
    if (!EditorTestPlay && !ReadRoomFile()) {
        SceneState = SceneFileError;
        SceneInitDone = 0;
        return;
    }
    LoadRoom();
    SceneState = EditorTestPlay ? SceneTestPlay : ScenePlay;
    SceneInitDone = 0;
}

void PlayScene(uint32_t pad) {
    if (SceneInitDone == 0) PlaySceneSetUp();

    DrawBackground();
    UpdateHeroine();
    DoorUnderHeroine = 0;
    HideReach = 0;
    LadderColumn = NoBlock;
    BlockPass();
    UpdateEnemies();
    UpdateDebris();
    InLightCount = 0;
    LightPass();
    if (RoomLit) InLightCount = 1;
    DrawDarkness();
    if (GogglesWorn()) SetDrawBrightness(32, 255, 32);
    DrawHeroine();
    if (GogglesWorn()) SetDrawBrightness(255, 255, 255);
    UpdateShots();
    UpdateEffects();
    DrawGogglesTint();
    DrawStatus();
    RunExitFade();
    if (SceneState != ScenePlay && SceneState != SceneTestPlay) return;  // the exit handed over
    if (PlayerState == HeroineReachedGoal || PlayerState == HeroineResultsShown ||
        PlayerState == HeroineResultsDone)
        StageResults();
    if (Paused) {
        FullScreenRect(MakeColour(0, 0, 0), BlendAlpha, 128);
        PauseHandler(pad);
    }
}

void PlayStageBgm() {
    StopMusic();
    const char* file = nullptr;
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
    if (LiveProgress[best] < TargetsDestroyed) LiveProgress[best] = static_cast<uint8_t>(TargetsDestroyed);

    if (MissionArea < 8 && MissionRoom < 10) {
        for (int code : RoomOpenings[MissionArea][MissionRoom]) {
            if (code == 0 || code == 255) continue;
            int a = code / 100 - 1, r = code % 100 - 1;
            uint8_t& state = LiveProgress[RoomStateOffset(a, r)];
            if (state == 0) state = 1;  // a room marked 3 keeps its mark
        }
        LiveProgress[NodeVisitedOffset(MissionArea, MissionRoom)] = 1;
    }
    CommitProgress();

    StartBriefing(new Briefing());
    SceneState = SceneBriefing;
    ResetStageState();
    SceneInitDone = 0;
    FadeLevel = 0;
}
