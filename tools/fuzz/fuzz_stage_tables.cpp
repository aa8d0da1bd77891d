// The three stage tables: the first byte picks the table, the rest is its
// file. The tables load, then the first room is played as the briefing would
// start it, with the table just read.
#include "tools/fuzz/fuzz_entry.h"

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tools/fuzz/fuzz_game.h"
#include "world/stage_tables.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const char* const files[3] = {"bin/Door.tbl", "bin/Event.tbl", "bin/Cinema.tbl"};
    const char* file = files[data[0] % 3];
    fuzz::StartGameOnce();
    fuzz::WriteDataFile(file, data + 1, size - 1);
    LoadStageTables();
    fuzz::ResetGame(SceneStageLoading);
    NewCampaign();
    AreaNo = static_cast<uint8_t>(data[0] >> 5);
    fuzz::RunFrames(3, PadRight);
    fuzz::RemoveDataFile(file);
    LoadStageTables();
    return 0;
}
