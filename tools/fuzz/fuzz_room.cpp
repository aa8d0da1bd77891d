// Room images, as the runner's --room-file gives them or as the room's own
// file among the data: the room is read, placed and played for a few frames
// with the pad moving her.
#include "tools/fuzz/fuzz_entry.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tools/fuzz/fuzz_game.h"
#include "world/room_loader.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartGameOnce();
    fuzz::ResetGame(SceneStageLoading);
    NewCampaign();
    // The last byte picks who plays it, so both heroines' rooms are reached,
    // and whether it comes as a stand-in file or as the first room's data file.
    const uint8_t pick = size > 0 ? data[size - 1] : 0;
    Heroine = pick & 1;
    const bool standIn = (pick & 2) == 0;
    const std::string path = standIn ? std::string("fuzz_room.bin") : RoomFileName();
    if (standIn) {
        fuzz::WriteHomeFile(path, data, size);
        SetRoomFileOverride(path);
    } else {
        fuzz::WriteDataFile(path, data, size);
    }
    fuzz::RunFrames(2);
    const uint32_t pads[] = {PadRight, PadRight | PadZ, PadLeft | PadUp, PadDown, PadX, PadC | PadUp};
    for (uint32_t pad : pads) fuzz::RunFrames(2, pad);
    SetRoomFileOverride("");
    if (standIn) fuzz::RemoveHomeFile(path);
    else fuzz::RemoveDataFile(path);
    return 0;
}
