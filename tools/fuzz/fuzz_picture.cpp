// Pictures (PNG, BMP, JPEG) as the game loads its sheets: decoded, drawn on
// the back buffer and released.
#include "tools/fuzz/fuzz_entry.h"

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"
#include "tools/fuzz/fuzz_game.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartGameOnce();
    fuzz::WriteDataFile("gsx/fuzz_picture.png", data, size);
    const int image = LoadImage("gsx/fuzz_picture.png");
    if (image > 0) {
        int width = 0, height = 0;
        if (GetImageSize(image, &width, &height) != 0 || width <= 0 || height <= 0) __builtin_trap();
        DrawImage(10, 10, image, 1);
        DrawImageRotated(400, 300, 0.5, 0.7, image, 1, 1);
        DrawImageStretched(0, 0, 799, 599, image, 1);
        DeleteImage(image);
    }
    fuzz::RemoveDataFile("gsx/fuzz_picture.png");
    return 0;
}
