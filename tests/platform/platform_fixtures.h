// Small helpers shared by the platform service tests: a scratch folder to work
// in, a headless platform session that leaves an already running one alone,
// and byte helpers for writing fixture files.
#pragma once

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/services.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace platform_test {

using Bytes = std::vector<uint8_t>;

inline Bytes BytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    if (!bytes.empty()) {
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    }
    std::fclose(f);
}

inline Bytes ReadBytes(const std::string& path) {
    Bytes out;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    int c;
    while ((c = std::fgetc(f)) != EOF) out.push_back(uint8_t(c));
    std::fclose(f);
    return out;
}

// Makes a fresh folder, works inside it and puts the working folder and the
// archive settings back afterwards (other tests read the game's data from the
// folder they started in).
class ScratchFolder {
public:
    ScratchFolder() : saved_(platform_internal::CurrentArchiveSettings()) {
        char cwd[4096];
        previous_ = getcwd(cwd, sizeof cwd) ? cwd : ".";
        char pattern[] = "/tmp/kage-platform-XXXXXX";
        path_ = mkdtemp(pattern) ? pattern : "";
        if (!path_.empty() && chdir(path_.c_str()) != 0) path_.clear();
        SetDataRoot("");   // data files from the scratch folder itself
    }
    ~ScratchFolder() {
        if (chdir(previous_.c_str()) != 0) std::perror("chdir");
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
        platform_internal::CloseAllDataFiles();
        UseArchives(saved_.enabled ? 1 : 0);
        SetArchiveExtension(saved_.extension.c_str());
        SetArchiveKey(saved_.key.c_str());
        SetDataRoot(saved_.dataRoot.c_str());
    }
    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

private:
    std::string previous_, path_;
    platform_internal::ArchiveSettings saved_;
};

// A headless platform for the test; when one is already running (another
// test's game session) it is used as it is and left running.
class HeadlessSession {
public:
    HeadlessSession() {
        if (platform_internal::PlatformIsRunning()) {
            ok_ = PlatformIsHeadless() != 0;
            return;
        }
        PlatformUseHeadless(1);
        ok_ = PlatformInit() == 0;
        owned_ = ok_;
    }
    ~HeadlessSession() {
        platform_internal::ResetInput();   // no key or latch may reach the next test
        SetFontSize(12);
        SetFontThickness(2);
        SetBlendMode(BlendOpaque, 255);
        SetDrawBrightness(255, 255, 255);
        if (owned_) PlatformEnd();
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
    bool owned_ = false;
};

// A mono 16-bit PCM WAV stream of `samples` samples at 22050 Hz.
inline Bytes MakeWav(uint32_t samples) {
    Bytes out;
    auto put = [&out](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    put(36 + samples * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(22050, 4);
    put(44100, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) put(uint32_t(int16_t((i % 50) * 400 - 10000)) & 0xFFFF, 2);
    return out;
}

}  // namespace platform_test
