// Room images, as the runner's --room-file and the room files give them: the
// room is read, placed and played for a few frames with the pad moving her.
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
    static const std::string path = "fuzz_room.bin";
    fuzz::WriteHomeFile(path, data, size);
    fuzz::ResetGame(SceneStageLoading);
    NewCampaign();
    // The last byte picks who plays it, so both heroines' rooms are reached.
    Heroine = size > 0 ? data[size - 1] & 1 : 0;
    SetRoomFileOverride(path);
    fuzz::RunFrames(2);
    const uint32_t pads[] = {PadRight, PadRight | PadZ, PadLeft | PadUp, PadDown, PadX, PadC | PadUp};
    for (uint32_t pad : pads) fuzz::RunFrames(4, pad);
    SetRoomFileOverride("");
    return 0;
}
