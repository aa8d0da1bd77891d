// Runs the headless runner as a separate program, for tests of what it does
// with damaged or hostile input: its exit status, what it said on stderr and
// the state dump it left.
#pragma once

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_path.h"

namespace damaged {

struct RunnerResult {
    int status = -1;        // the runner's exit status; -1 when it did not exit (a crash)
    std::string errors;     // what it wrote on stderr
    std::string dump;       // its --dump, when asked for one
};

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs kagebashiri-headless with the arguments and --dump into a scratch file.
inline RunnerResult RunRunner(const std::string& arguments) {
    static int run = 0;
    const std::string stem = harness::TempPath("runner_" + std::to_string(++run));
    const std::string command = std::string(KAGE_GAME_DIR) + "/kagebashiri-headless " + arguments +
                                " --dump " + stem + ".json 2>" + stem + ".err >/dev/null";
    RunnerResult r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.errors = ReadText(stem + ".err");
    r.dump = ReadText(stem + ".json");
    return r;
}

// A data folder for the runner's --data: every file of the built game folder
// linked in, so a case can put a damaged copy in front of one file (or take
// one away) without touching the game folder.
class DataFolder {
public:
    DataFolder() : path_(harness::TempPath("data_" + std::to_string(++count_))) {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::create_directories(path_, ec);
        for (const auto& entry : fs::directory_iterator(KAGE_GAME_DIR, ec)) {
            const std::string name = entry.path().filename().string();
            if (name == "data" || name == "stage") continue;   // a home's folders, not data
            fs::create_symlink(entry.path(), path_ + "/" + name, ec);
        }
    }
    const std::string& path() const { return path_; }
    // Puts the bytes in place of the file (a loose file in front of a packed one).
    void Put(const std::string& file, const std::vector<uint8_t>& bytes) {
        std::error_code ec;
        std::filesystem::remove(path_ + "/" + file, ec);
        std::filesystem::create_directories(std::filesystem::path(path_ + "/" + file).parent_path(), ec);
        harness::WriteFileBytes(path_ + "/" + file, bytes);
    }
    void Remove(const std::string& file) {
        std::error_code ec;
        std::filesystem::remove(path_ + "/" + file, ec);
    }

private:
    static inline int count_ = 0;
    std::string path_;
};

// The kinds of damage every file is put through.
enum class Damage { Missing, Empty, Truncated, Oversized, RandomBytes };
inline const char* DamageName(Damage d) {
    switch (d) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Truncated: return "truncated";
    case Damage::Oversized: return "oversized";
    case Damage::RandomBytes: return "random bytes";
    }
    return "?";
}

// The good file's bytes after the damage; Missing gives none.
inline std::vector<uint8_t> Damaged(const std::vector<uint8_t>& good, Damage d) {
    std::vector<uint8_t> bytes;
    switch (d) {
    case Damage::Missing:
    case Damage::Empty: break;
    case Damage::Truncated: bytes.assign(good.begin(), good.begin() + good.size() / 2); break;
    case Damage::Oversized:
        bytes = good;
        bytes.resize(good.size() + 65536, 0xA5);
        break;
    case Damage::RandomBytes: {
        uint32_t x = 2463534242u;
        bytes.resize(good.empty() ? 512 : good.size());
        for (uint8_t& b : bytes) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            b = uint8_t(x);
        }
        break;
    }
    }
    return bytes;
}

}  // namespace damaged
