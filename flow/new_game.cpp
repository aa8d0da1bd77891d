/*
 * Clears the arrival door, switches to the story scene, then starts the opening's cut-scene.
 */
#include "flow/new_game.h"

#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "story/cutscene.h"

void StartOpeningCutscene(int opening) {
    ArrivalDoor = 0;
    SwitchScene(SceneStory);
    StartCutscene(new Cutscene(opening));
}
