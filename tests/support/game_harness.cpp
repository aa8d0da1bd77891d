#include "tests/support/game_harness.h"

#include <filesystem>
#include <system_error>

#include "tests/support/temp_path.h"

#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"

namespace harness {
namespace {

// The scratch home of this test program (removed with the other scratch files).
struct ScratchHome {
    std::string path;
};
ScratchHome Home;

}  // namespace

bool StartGame(int scene) {
    static int started = 0;  // 0 not yet, 1 running, -1 failed
    if (started == 0) {
        std::error_code ec;
        Home.path = TempPath("home");
        std::filesystem::create_directories(Home.path + "/data", ec);
        std::filesystem::create_directories(Home.path + "/stage", ec);
        std::filesystem::current_path(Home.path, ec);
        SetDataRoot(KAGE_GAME_DIR);
        PlatformUseHeadless(1);
        started = StartUp() == 0 ? 1 : -1;
        if (started == 1) AssetLoadingScene(0);
    }
    if (started != 1) return false;
    // An in-process replay may have moved into a home folder of its own.
    std::error_code ec;
    std::filesystem::current_path(Home.path, ec);
    // A test of the image table may have released every image: the restart
    // brings the resident ones back (scenes reload their own when they start).
    RestartInScene(scene);
    return true;
}

void RunFrames(int frames, uint32_t pad) {
    for (int i = 0; i < frames; ++i) {
        SetInjectedInput(pad, 0, 0, 0, 0);
        SetInjectedKey(KeyEscape, (pad & PadEsc) ? 1 : 0);
        RunFrame();
        AdvanceVirtualClock(FrameMilliseconds);
    }
}

void RunMouseFrames(int frames, int x, int y, int buttons, int wheel, uint32_t pad) {
    for (int i = 0; i < frames; ++i) {
        SetInjectedInput(pad, x, y, buttons, i == 0 ? wheel : 0);
        SetInjectedKey(KeyEscape, (pad & PadEsc) ? 1 : 0);
        RunFrame();
        AdvanceVirtualClock(FrameMilliseconds);
    }
}

bool EnterNewCampaignRoom(int heroine, int area, int room) {
    if (!StartGame(SceneStageLoading)) return false;
    Heroine = static_cast<uint8_t>(heroine);
    NewCampaign();
    AreaNo = static_cast<uint8_t>(area);
    RoomNo = static_cast<uint8_t>(room);
    RunFrames(2);
    return true;
}

}  // namespace harness
