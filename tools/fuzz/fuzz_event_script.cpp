// Event scripts: the file of an event, loaded as a room's event trigger
// would load it, then run to its end in the play scene, the pad confirming
// every message, or for at most four seconds of frames. A whole story scene
// of the game's own takes up to seven, but the seeds are shortened scenes
// that end within two: a longer script is one the fuzzer grew, and its first
// four seconds already run every command it holds up to there.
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
    constexpr int FuzzEvent = 250;     // an event number no story file uses
    constexpr int FrameLimit = 240;    // four seconds of frames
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
    for (int frame = 0; frame < FrameLimit && ActiveEventScript; ++frame)
        fuzz::RunFrames(1, frame % 2 ? uint32_t{PadZ} : 0u);
    fuzz::RemoveDataFile(path);
    return 0;
}
