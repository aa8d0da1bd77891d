// Choosing and preparing the data folder and the write folder.
#include "shell/game_folders.h"

#include "platform/paths.h"
#include "platform/platform.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The font ships with every copy of the data, so it marks a data folder.
constexpr const char* DataMarker = "font/ipag.ttf";

bool HoldsData(const std::string& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(fs::path(folder) / DataMarker, ec);
}

// share/kagebashiri beside the bin/ folder the program was installed into.
std::string InstalledDataFolder(const std::string& programFolder) {
    return (fs::path(programFolder).parent_path() / "share" / "kagebashiri").string();
}

}  // namespace

GameFolders ChooseGameFolders(const std::string& programFolder, const std::string& userFolder) {
    GameFolders folders;
    if (HoldsData(programFolder)) {
        folders.data = programFolder;
        if (FolderIsWritable(programFolder)) {
            folders.write = programFolder;
            return folders;
        }
    } else {
        folders.data = InstalledDataFolder(programFolder);
    }
    folders.write = userFolder;
    return folders;
}

bool PrepareWriteFolder(const GameFolders& folders) {
    if (folders.write.empty()) return false;
    std::error_code ec;
    const fs::path write(folders.write);
    const bool firstStart = !fs::exists(write, ec);
    fs::create_directories(write / "data", ec);
    if (ec) return false;
    fs::create_directories(write / "stage", ec);
    if (ec) return false;
    if (firstStart && folders.write != folders.data) {
        fs::copy(fs::path(folders.data) / "stage", write / "stage",
                 fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
        // Missing example stages leave empty slots; the game still starts.
    }
    return true;
}

bool EnterGameFolders() {
    const GameFolders folders = ChooseGameFolders(ExecutableFolder(), UserDataFolder());
    if (!PrepareWriteFolder(folders)) return false;
    SetDataRoot(folders.data.c_str());
    std::error_code ec;
    fs::current_path(folders.write, ec);
    return !ec;
}
