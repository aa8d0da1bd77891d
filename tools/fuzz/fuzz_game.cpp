#include "tools/fuzz/fuzz_game.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"
#include "platform/services.h"
#include "shell/assets.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "shell/scene_objects.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

fs::path ScratchFolder, DataFolder, HomeFolder;

// The scratch folder goes when the process ends, however many inputs it ran.
void RemoveScratchFolder() {
    std::error_code ec;
    fs::remove_all(ScratchFolder, ec);
}

// A scratch folder whose entries link to the built game's data: loose files
// written into it stand in front of the packed ones, and the game folder
// itself is never changed.
void MakeScratchFolders() {
    const char* game = std::getenv("KAGE_FUZZ_GAME_DIR");
    fs::path gameDir = game && *game ? fs::path(game) : fs::path(KAGE_FUZZ_GAME_DIR);
    char pattern[] = "/tmp/kage-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    ScratchFolder = pattern;
    std::atexit(RemoveScratchFolder);
    DataFolder = ScratchFolder / "data";
    HomeFolder = ScratchFolder / "home";
    std::error_code ec;
    fs::create_directories(DataFolder, ec);
    fs::create_directories(HomeFolder / "data", ec);
    fs::create_directories(HomeFolder / "stage", ec);
    for (const auto& entry : fs::directory_iterator(gameDir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name == "data" || name == "stage") continue;   // the home's folders, not data
        fs::create_symlink(entry.path(), DataFolder / name, ec);
    }
}

void WriteFile(const fs::path& path, const uint8_t* data, size_t size) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

}  // namespace

void StartGameOnce() {
    static bool started = false;
    if (started) return;
    started = true;
    MakeScratchFolders();
    std::error_code ec;
    fs::current_path(HomeFolder, ec);
    SetDataRoot(DataFolder.c_str());
    PlatformUseHeadless(1);
    if (StartUp() != 0) {
        std::fprintf(stderr, "fuzz: the game could not start from %s\n", DataFolder.c_str());
        std::abort();
    }
    AssetLoadingScene(0);
    // However the process ends (the fuzzer's time is up, a replay is done),
    // the game shuts down first, so the leak checker sees only real leaks.
    std::atexit(EndGame);
}

void EndGame() {
    if (platform_internal::PlatformIsRunning()) Teardown();
}

void ResetGame(int scene) {
    StartGameOnce();
    // A screen of the last input may have released the resident pictures.
    RestartInScene(scene);
}

void WriteDataFile(const std::string& path, const uint8_t* data, size_t size) {
    std::error_code ec;
    fs::remove(DataFolder / path, ec);
    WriteFile(DataFolder / path, data, size);
}

void WriteHomeFile(const std::string& path, const uint8_t* data, size_t size) {
    WriteFile(HomeFolder / path, data, size);
}

void RemoveDataFile(const std::string& path) {
    std::error_code ec;
    fs::remove(DataFolder / path, ec);
}

void RemoveHomeFile(const std::string& path) {
    std::error_code ec;
    fs::remove(HomeFolder / path, ec);
}

void RunFrames(int frames, uint32_t pad) {
    for (int i = 0; i < frames; ++i) {
        SetInjectedInput(pad, 0, 0, 0, 0);
        SetInjectedKey(KeyEscape, (pad & PadEsc) ? 1 : 0);
        RunFrame();
        AdvanceVirtualClock(FrameMilliseconds);
    }
}

void Click(int x, int y) {
    for (int buttons : {1, 0}) {
        SetInjectedInput(0, x, y, buttons, 0);
        SetInjectedKey(KeyEscape, 0);
        RunFrame();
        AdvanceVirtualClock(FrameMilliseconds);
    }
}

}  // namespace fuzz
