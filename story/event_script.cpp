#include "story/event_script.h"

#include "shell/game_state.h"
#include "shell/scene_objects.h"

// Stand-in until the script interpreter exists: an event started by a trigger
// block shows nothing and hands play straight back.
void EventScript::Update(uint32_t) {
    ++framesRun;
    if (Paused && PauseMode == 4) {
        Paused = 0;
        PauseMode = 0;
        EndEventScript();
    }
}
