// The settings file "pre.dat": read at start-up, then the title and its menus
// run with the key map and volumes it gave.
#include "tools/fuzz/fuzz_entry.h"

#include <cstddef>
#include <cstdint>

#include "flow/settings_file.h"
#include "platform/platform.h"
#include "shell/scene_numbers.h"
#include "tools/fuzz/fuzz_game.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartGameOnce();
    fuzz::WriteHomeFile(SettingsFilePath, data, size);
    fuzz::ResetGame(SceneTitle);
    ReadSettings();
    const uint32_t pads[] = {PadDown, PadZ, PadX, PadUp, PadZ, PadC};
    for (uint32_t pad : pads) fuzz::RunFrames(3, pad);
    fuzz::RemoveHomeFile(SettingsFilePath);
    return 0;
}
