// The executable's folder, the user's data folder and write access.
#include "platform/paths.h"

#include <unistd.h>

#include <cstdlib>

std::string ExecutableFolder() {
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "";
    std::string folder(path, size_t(n));
    size_t slash = folder.rfind('/');
    if (slash == std::string::npos) return "";
    folder.resize(slash == 0 ? 1 : slash);
    return folder;
}

std::string UserDataFolder() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/kagebashiri";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/kagebashiri";
    return "";
}

bool FolderIsWritable(const std::string& folder) {
    return !folder.empty() && access(folder.c_str(), W_OK | X_OK) == 0;
}
