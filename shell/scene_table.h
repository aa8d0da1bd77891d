// The scene machine: one handler per scene number. Switching scenes is an
// assignment to SceneState; the new scene's handler runs from the next frame.
#pragma once

#include <cstdint>

// Scene numbers.
enum Scene {
    SceneLoadAssets = 0,
    SceneLogo = 3,
    SceneTitle = 5,
    SceneCharacterSelect = 7,
    SceneStageLoading = 8,
    SceneSaveSlots = 9,
    ScenePlay = 10,
    SceneContinue = 11,
    SceneBriefing = 12,
    SceneTrialBonus = 15,
    SceneStory = 20,
    SceneOptions = 30,
    SceneKeyConfig = 31,
    SceneEditorStageList = 49,
    SceneEditor = 50,
    SceneTestPlay = 51,
    SceneTestPlayRestart = 52,
    SceneTestPlayReturn = 54,
    SceneFirstCutscene = 60,
    SceneUnlockNotice = 61,
    SceneFileError = 98,
    SceneVersionError = 99,
};

using SceneHandler = void (*)(uint32_t pad);

// The handler of a scene number, or null when the scene has none (the story
// scene 20, and numbers no screen uses).
SceneHandler HandlerForScene(int scene);

// Runs the handler of the current scene, if it has one.
void RunCurrentScene(uint32_t pad);
