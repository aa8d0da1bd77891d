/*
 * Maps each scene number to a per-frame handler that takes the pad state, and runs the handler
 * chosen by SceneState. Screens held in objects go through small wrappers that call a member of
 * the live object only while its pointer is set, so a frame after the object was ended does
 * nothing instead of calling through null. Four scene numbers share the stage editor object, each
 * calling a different member of it. Ending an object clears its pointer at once, so the wrappers'
 * checks see the change on the very next call.
 */
#include "shell/scene_table.h"

#include "editor/stage_editor.h"
#include "flow/briefing.h"
#include "flow/character_select.h"
#include "flow/continue_screen.h"
#include "flow/customise_screen.h"
#include "flow/error_screens.h"
#include "flow/key_config.h"
#include "flow/save_slots.h"
#include "flow/title.h"
#include "flow/trial_bonus.h"
#include "flow/unbuilt_screen.h"
#include "flow/unlocks.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "world/play_scene.h"

namespace {

// Screens that live in objects run only while their object exists.
void CharacterSelectScene(uint32_t pad) {
    if (CharacterSelectScreen) CharacterSelectScreen->Update(pad);
}
void SaveSlotsScene(uint32_t pad) {
    if (SaveSlotScreen) SaveSlotScreen->Update(pad);
}
void BriefingScene(uint32_t pad) {
    if (BriefingScreen) BriefingScreen->Update(pad);
}
void EditorStageListScene(uint32_t pad) {
    if (ActiveStageEditor) ActiveStageEditor->StageList(pad);
}
void EditorScene(uint32_t pad) {
    if (ActiveStageEditor) ActiveStageEditor->EditorScreen(pad);
}
void TestPlayRestartScene(uint32_t pad) {
    if (ActiveStageEditor) ActiveStageEditor->RestartTestPlay(pad);
}
void TestPlayReturnScene(uint32_t pad) {
    if (ActiveStageEditor) ActiveStageEditor->ReturnFromTestPlay(pad);
}
// The options, file error and version error screens take no pad argument: the error screens ignore
// input entirely, and the customise screen gets it passed through.
void OptionsScene(uint32_t pad) { CustomiseScreen(pad); }
void FileErrorScene(uint32_t) { FileErrorScreen(); }
void VersionErrorScene(uint32_t) { VersionErrorScreen(); }

}  // namespace

SceneHandler HandlerForScene(int scene) {
    switch (scene) {
    case SceneLoadAssets: return AssetLoadingScene;
    case SceneLogo: return LogoScreen;
    case SceneTitle: return TitleScreen;
    case SceneCharacterSelect: return CharacterSelectScene;
    case SceneStageLoading: return StageLoadingScene;
    case SceneSaveSlots: return SaveSlotsScene;
    // One handler serves both numbers, so PlayScene is given nothing that tells play and test play
    // apart.
    case ScenePlay:
    case SceneTestPlay: return PlayScene;
    case SceneContinue: return ContinueScreen;
    case SceneBriefing: return BriefingScene;
    case SceneTrialBonus: return TrialBonusScreen;
    // The endings' final fade switches to this number.
    case SceneFirstCutscene: return EpilogueScene;
    case SceneUnlockNotice: return UnlockNotice;
    case SceneOptions: return OptionsScene;
    case SceneKeyConfig: return KeyConfigScreen;
    case SceneEditorStageList: return EditorStageListScene;
    case SceneEditor: return EditorScene;
    case SceneTestPlayRestart: return TestPlayRestartScene;
    case SceneTestPlayReturn: return TestPlayReturnScene;
    case SceneFileError: return FileErrorScene;
    case SceneVersionError: return VersionErrorScene;
    // A null result makes RunCurrentScene skip the scene's work, and SceneState is left as it is,
    // so every later frame skips too until something else switches the scene.
    default: return nullptr;
    }
}

void RunCurrentScene(uint32_t pad) {
    if (SceneHandler handler = HandlerForScene(SceneState)) handler(pad);
}
