#include "shell/frame_loop.h"

#include "flow/game_over.h"
#include "flow/settings_file.h"
#include "flow/write_failure_notice.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/frame_pacing.h"
#include "shell/full_screen_key.h"
#include "shell/replay_record.h"
#include "shell/screenshot_key.h"
#include "shell/game_state.h"
#include "shell/scene_objects.h"
#include "shell/scene_table.h"
#include "story/cutscene.h"
#include "story/event_script.h"
#include "world/stage_tables.h"

namespace {

// The eight buttons in the order of KeyMap's entries 1..8.
constexpr uint32_t KeyMapButtons[9] = {0, PadZ, PadX, PadC, PadA, PadS, PadD, PadQ, PadW};

void SetDefaultSettings() {
    QuitRequested = 0;
    AutoSave = 1;
    FullScreen = 0;
    for (int k = 1; k <= 8; ++k) KeyMap[k] = k;
    MusicVolume = 100;
    SoundVolume = 100;
    ReducedEffects = 0;
}

}  // namespace

void RestartInScene(int scene) {
    int w = 0, h = 0;
    if (GetImageSize(LoadingPicture, &w, &h) != 0) LoadResidentImages();
    SetBlendMode(BlendOpaque, 0);
    SetDrawBrightness(255, 255, 255);
    SeedRandom(1);
    EndAllSceneObjects();
    ResetAll();
    ResetStageState();
    KeyLatch = 0;
    MenuCursor = MenuColumn = MenuRow = SceneSubState = 0;
    QuitRequested = 0;
    SceneState = scene;
    SceneInitDone = 0;
    // A restart straight into any scene but the logo finds the sounds and
    // the resident images start-up left for the logo's frames in place.
    ContinueStartUpLoading();
}

void SampleInput(uint32_t pad) {
    for (int k = 1; k <= 8; ++k) ActionFlags[k] = 0;
    for (int k = 1; k <= 8; ++k) {
        int action = KeyMap[k];
        if ((pad & KeyMapButtons[k]) && action >= 1 && action <= 8) ActionFlags[action] = 1;
    }
}

int StartUp() {
    SetDefaultSettings();
    ReadSettings();
    if (FullScreen == 0) ChangeWindowMode(1);
    SetWindowTitle(WindowCaption);
    SetLogEnabled(0);
    SetScreenMode(800, 600, 32, 60);
    SetWindowIcon(101);
    if (PlatformInit() == -1) return -1;

    UseArchives(1);
    SetArchiveExtension("akn");
    SetArchiveKey(KAGE_ARCHIVE_KEY);
    ShowMouseCursor(0);

    // Only an up-to-date patch archive holds this picture; it is never drawn.
    int patchProbe = LoadImage("patch/patch111.bmp");
    bool tablesLoaded = LoadStageTables();

    SetDrawTarget(DrawTargetBackBuffer);
    ResetAll();
    ResetStageState();
    if (patchProbe == -1) {
        SceneState = SceneVersionError;
    } else {
        // Damaged or missing stage tables would make every room wrong: stop
        // at the file error screen instead.
        SceneState = tablesLoaded ? SceneLoadAssets : SceneFileError;
    }
    SetFontSize(12);
    SetFontThickness(2);
    return 0;
}

bool FrameLoopShouldRun() {
    return ProcessMessage() == 0 && IsKeyDown(KeyEscape) == 0 && QuitRequested == 0;
}

namespace {

// Everything of a frame between the pump and the present.
void RunFrameWork() {
    ClearScreen();
    HandleReplayKey();
    uint32_t pad = ReadPad(PadSourceKeyboardAndJoypad1);
    RecordReplayPad(pad);
    SampleInput(pad);
    ContinueStartUpLoading();
    RunCurrentScene(pad);
    if (ActiveCutscene) ActiveCutscene->Update(pad);
    if (ActiveEventScript) ActiveEventScript->Update(pad);
    if (PlayerState == HeroineDown || PlayerState == HeroineDownOverlay) GameOverOverlay(pad);
    DrawWriteFailureNotice();
    HandleScreenshotKey();
    HandleFullScreenKey();
    DrawReplayNote();
    DeleteEndedSceneObjects();
}

}  // namespace

void RunFrame() {
    NoteFrameStart();
    RunFrameWork();
    PresentIfWithinBudget();
}

bool RunPacedFrame() {
    NoteFrameStart();
    if (!FrameLoopShouldRun()) return false;
    RunFrameWork();
    PresentIfWithinBudget();
    WaitForNextFrame();
    return true;
}

void Teardown() {
    FinishReplayRecording();
    EndAllSceneObjects();
    PlatformEnd();
}

int RunGame() {
    if (StartUp() == -1) return -1;
    StartFramePacing();
    while (RunPacedFrame()) {
    }
    Teardown();
    return 0;
}
