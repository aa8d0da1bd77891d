// 影走り UNIT:A: the game program. It takes no options; everything it reads
// lies beside the executable, whatever the working directory.
#include "platform/platform.h"
#include "shell/frame_loop.h"

int main() {
    ChangeToExecutableDirectory();
    return RunGame();
}
