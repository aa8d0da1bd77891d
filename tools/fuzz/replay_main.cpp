// fuzz-replay TARGET PATH...
//
// Runs every input file (or every file of each folder) once through the named
// fuzz target, as the fuzzer would, in an ordinary build: the suite replays
// the inputs that once found a fault and the seeds this way, so a fault that
// comes back fails a test. Exits 1 on a usage error or an unreadable input; a
// fault that comes back crashes, or is reported by a sanitizer build.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "tools/fuzz/fuzz_targets.h"

namespace {

namespace fs = std::filesystem;

using TargetEntry = int (*)(const uint8_t*, size_t);

struct Target {
    const char* name;
    TargetEntry entry;
};

const Target Targets[] = {
    {"archive", FuzzArchiveInput},         {"event_script", FuzzEventScriptInput},
    {"input_script", FuzzInputScriptInput}, {"picture", FuzzPictureInput},
    {"replay_file", FuzzReplayFileInput},   {"room", FuzzRoomInput},               {"save_slot", FuzzSaveSlotInput},
    {"settings", FuzzSettingsInput},       {"stage_file", FuzzStageFileInput},
    {"stage_tables", FuzzStageTablesInput},
};

TargetEntry FindTarget(const char* name) {
    for (const Target& t : Targets)
        if (std::strcmp(t.name, name) == 0) return t.entry;
    return nullptr;
}

// The files a path names, in name order (a folder's files, or the file itself).
bool InputFiles(const fs::path& path, std::vector<fs::path>* files) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(path, ec))
            if (entry.is_regular_file(ec)) found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        files->insert(files->end(), found.begin(), found.end());
        return !ec;
    }
    if (!fs::is_regular_file(path, ec)) return false;
    files->push_back(path);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    TargetEntry entry = argc >= 3 ? FindTarget(argv[1]) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "usage: fuzz-replay TARGET PATH...   (TARGET:");
        for (const Target& t : Targets) std::fprintf(stderr, " %s", t.name);
        std::fprintf(stderr, ")\n");
        return 1;
    }
    // Absolute paths: the game targets move into a scratch home folder
    // when they start, so a relative path would name nothing after the first.
    std::vector<fs::path> files;
    for (int i = 2; i < argc; ++i) {
        std::error_code ec;
        if (!InputFiles(fs::absolute(argv[i], ec), &files)) {
            std::fprintf(stderr, "fuzz-replay: %s is neither a file nor a folder of inputs\n", argv[i]);
            return 1;
        }
    }
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in.is_open() || in.bad()) {
            std::fprintf(stderr, "fuzz-replay: %s could not be read\n", file.c_str());
            return 1;
        }
        const size_t size = bytes.size();
        bytes.push_back(0);   // an empty input still has a buffer, as the fuzzer gives it
        std::fprintf(stderr, "fuzz-replay %s: %s\n", argv[1], file.c_str());
        entry(reinterpret_cast<const uint8_t*>(bytes.data()), size);
    }
    std::printf("fuzz-replay %s: %zu inputs ran\n", argv[1], files.size());
    return 0;
}
