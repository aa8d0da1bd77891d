// Scratch files of a test: named after the process, so that tests running at
// the same time (ctest -j, two builds at once) never share one, and removed
// when the test program ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace harness {

struct ScratchPaths {
    std::vector<std::string> paths;
    ~ScratchPaths() {
        std::error_code ec;
        for (const auto& p : paths) std::filesystem::remove_all(p, ec);
    }
};
inline ScratchPaths Scratch;

inline std::string TempPath(const std::string& name) {
    std::string path = ::testing::TempDir() + "kage_" + std::to_string(getpid()) + "_" + name;
    Scratch.paths.push_back(path);
    return path;
}

}  // namespace harness
