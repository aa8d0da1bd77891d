// Event scripts: the file of an event, loaded as a room's event trigger
// would load it, then run to its end in the play scene, the pad confirming
// every message, or for at most ten seconds of frames (the game's own
// scripts end within seven).
#include "tools/fuzz/fuzz_entry.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "story/event_script.h"
#include "tools/fuzz/fuzz_game.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int FuzzEvent = 250;   // an event number no story file uses
    fuzz::StartGameOnce();
    char path[32];
    std::snprintf(path, sizeof path, "evx/%d.txt", FuzzEvent);
    fuzz::WriteDataFile(path, data, size);
    fuzz::ResetGame(SceneStageLoading);
    NewCampaign();
    fuzz::RunFrames(2);
    Paused = 1;
    PauseMode = 4;
    StartEventScript(new EventScript(FuzzEvent, ScriptModeStageEvent));
    for (int frame = 0; frame < 600 && ActiveEventScript; ++frame)
        fuzz::RunFrames(1, frame % 2 ? uint32_t{PadZ} : 0u);
    fuzz::RemoveDataFile(path);
    return 0;
}
