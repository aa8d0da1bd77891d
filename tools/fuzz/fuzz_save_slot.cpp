// Save slots, as a player meets them: the bytes are slot 1, their first half
// slot 2, and slot 3 is missing. From the title the save screen scans the
// three and draws their summaries; slot 1 is chosen and started, which loads
// it into the game (the briefing when it reads as used, a new game when not),
// and the room it names is entered and played for a few frames.
#include "tools/fuzz/fuzz_entry.h"

#include <cstddef>
#include <cstdint>

#include "flow/save_data.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tools/fuzz/fuzz_game.h"

namespace {

// One press: held for a frame, then released for a frame.
void Press(uint32_t pad) {
    fuzz::RunFrames(1, pad);
    fuzz::RunFrames(1);
}

}  // namespace

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartGameOnce();
    fuzz::WriteHomeFile(SaveSlotPath(1), data, size);
    fuzz::WriteHomeFile(SaveSlotPath(2), data, size / 2);
    fuzz::RemoveHomeFile(SaveSlotPath(3));
    fuzz::ResetGame(SceneTitle);
    fuzz::RunFrames(1);
    Press(PadZ);                      // the title's first entry: the save screen
    fuzz::RunFrames(30);              // its fade-in, the slots drawn
    Press(PadZ);                      // slot 1
    Press(PadZ);                      // "start"
    for (int n = 0; n < 40 && SceneState == SceneSaveSlots; ++n) fuzz::RunFrames(1);
    fuzz::RunFrames(6);               // the briefing (or the opening) it started
    if (SceneState == SceneBriefing) {
        SwitchScene(SceneStageLoading);
        fuzz::RunFrames(4, PadRight);
    }
    for (int slot = 1; slot <= 3; ++slot) fuzz::RemoveHomeFile(SaveSlotPath(slot));
    return 0;
}
