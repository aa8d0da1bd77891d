// Scratch files of a test: named after the process, so that tests running at
// the same time (ctest -j, two builds at once) never share one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace harness {

inline std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "kage_" + std::to_string(getpid()) + "_" + name;
}

}  // namespace harness
