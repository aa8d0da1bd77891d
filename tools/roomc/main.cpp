// roomc --out DIR --source DIR
// roomc --room SOURCE.room --to IMAGE     (one room, e.g. a test fixture)
// roomc --stage SOURCE.stage --to FILE    (one editor stage file)
//
// Compiles the stage tables (and the rooms) from their text sources into the
// binary files the game reads, under DIR/bin. Every error names its file and
// line; on any error nothing further is written and the exit code is 1.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/roomc/rooms.h"
#include "tools/roomc/source_text.h"
#include "tools/roomc/tables.h"

namespace {

int CompileOneRoom(const std::string& source, const std::string& out, bool stage) {
    roomc::Errors errors;
    std::vector<uint8_t> image;
    if (roomc::CompileRoom(source, &image, &errors, stage)) {
        std::FILE* f = std::fopen(out.c_str(), "wb");
        if (!f || std::fwrite(image.data(), 1, image.size(), f) != image.size()) errors.Add(out, 0, "cannot write");
        if (f) std::fclose(f);
    }
    for (const auto& m : errors.messages) std::fprintf(stderr, "%s\n", m.c_str());
    return errors.Any() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir, sourceDir, oneRoom, oneRoomOut;
    bool oneStage = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--out")) outDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--source")) sourceDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--room")) oneRoom = argv[i + 1];
        else if (!std::strcmp(argv[i], "--stage")) oneRoom = argv[i + 1], oneStage = true;
        else if (!std::strcmp(argv[i], "--to")) oneRoomOut = argv[i + 1];
    }
    if (!oneRoom.empty() && !oneRoomOut.empty()) return CompileOneRoom(oneRoom, oneRoomOut, oneStage);
    if (outDir.empty() || sourceDir.empty()) {
        std::fprintf(stderr, "usage: roomc --out DIR --source DIR\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir + "/bin", ec);

    roomc::Errors errors;
    roomc::CompileTables(sourceDir, outDir, &errors);
    roomc::CompileRooms(sourceDir, outDir, &errors);
    roomc::CompileStages(sourceDir, outDir, &errors);
    for (const auto& m : errors.messages) std::fprintf(stderr, "%s\n", m.c_str());
    return errors.Any() ? 1 : 0;
}
