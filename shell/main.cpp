// 影走り UNIT:A: the game program. It takes no options. It reads its data
// from beside itself (or, installed, from share/kagebashiri) and writes its
// files where shell/game_folders.h chooses, whatever the working directory.
#include "platform/platform.h"
#include "shell/frame_loop.h"
#include "shell/game_folders.h"

#include <cstdio>

int main() {
    if (!EnterGameFolders()) {
        std::fprintf(stderr, "kagebashiri: no folder to keep settings and saves in (set HOME or XDG_DATA_HOME)\n");
        return 1;
    }
    return RunGame();
}
