// Save slots: the slot scan of the save screen over the damaged slot, then the
// slot loaded as "continue" would and the briefing it opens run for a few
// frames, the room it names entered.
#include "tools/fuzz/fuzz_entry.h"

#include <cstddef>
#include <cstdint>

#include "flow/save_data.h"
#include "flow/slot_summary.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tools/fuzz/fuzz_game.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartGameOnce();
    fuzz::WriteHomeFile(SaveSlotPath(1), data, size);
    SlotSummary summaries[SaveSlotCount];
    ScanSaveSlots(summaries);
    fuzz::ResetGame(SceneBriefing);
    ReadSaveData(SaveSlotPath(1));
    SaveSlot = 1;
    SceneState = SceneStageLoading;
    SceneInitDone = 0;
    fuzz::RunFrames(4, PadRight);
    fuzz::RemoveHomeFile(SaveSlotPath(1));
    return 0;
}
