// Scene numbers, and the switch from one scene to another. Screens include
// this header to name the scene they hand over to; the dispatcher that maps
// each number to its handler is shell/scene_table.h.
#pragma once

#include "shell/game_state.h"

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

// Hands over to another scene: its handler runs from the next frame and
// starts with its one-time set-up.
inline void SwitchScene(int scene) {
    SceneState = scene;
    SceneInitDone = 0;
}
