// soundgen --out DIR [--manifest FILE]... [--only PATH]...
//
// Makes the game's sound effects, music and story sounds. With --manifest it
// makes exactly the sound files the manifest lists and fails when one has no
// recipe; without, every recipe it knows. --only limits the run to the given
// paths (for checks and for quick listening). Prints the length, peak and
// RMS level of every file so levels can be reviewed at a glance. Files are
// made on two threads; each owns its generators, so the bytes do not depend
// on which thread made them.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tools/content_common/manifest.h"
#include "tools/soundgen/encode.h"
#include "tools/soundgen/recipes.h"

namespace {

constexpr float VorbisQuality = 0.3f;

struct Options {
    std::string outDir;
    std::vector<std::string> manifests;
    std::vector<std::string> only;
};

bool EndsWith(const std::string& s, const char* tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

std::map<std::string, sound::Recipe> AllRecipes() {
    std::map<std::string, sound::Recipe> all;
    for (const auto* group : {&sound::CombatEffects(), &sound::WorldEffects(), &sound::StageMusic(), &sound::ScreenMusic(),
                              &sound::Ambiences()})
        for (const sound::Recipe& r : *group) all.emplace(r.path, r);
    return all;
}

bool WriteRendered(const std::string& path, const std::string& file, const sound::Rendered& r) {
    if (r.channels.empty() || r.channels[0].empty()) {
        std::fprintf(stderr, "soundgen: %s rendered empty\n", path.c_str());
        return false;
    }
    if (EndsWith(path, ".ogg")) {
        std::vector<const sound::Samples*> channels;
        for (const sound::Samples& c : r.channels) channels.push_back(&c);
        return sound::WriteOgg(file, channels, VorbisQuality, r.loops, r.loopStart, sound::SerialFor(path));
    }
    if (r.channels.size() != 1) {
        std::fprintf(stderr, "soundgen: %s must be mono\n", path.c_str());
        return false;
    }
    if (EndsWith(path, ".wav")) return sound::WriteWav(file, r.channels[0]);
    if (EndsWith(path, ".mp3")) return sound::WriteMp3(file, r.channels[0]);
    std::fprintf(stderr, "soundgen: no format for %s\n", path.c_str());
    return false;
}

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--out")) o->outDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--manifest")) o->manifests.push_back(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--only")) o->only.push_back(argv[i + 1]);
        else return false;
    }
    return !o->outDir.empty() && argc % 2 == 1;
}

// The paths to make: the manifest's sounds, or every recipe, narrowed by --only.
bool ChoosePaths(const Options& o, const std::map<std::string, sound::Recipe>& recipes,
                 std::vector<std::string>* paths) {
    if (o.manifests.empty()) {
        for (const auto& entry : recipes) paths->push_back(entry.first);
    }
    for (const std::string& m : o.manifests) {
        std::vector<content::ManifestEntry> entries;
        std::string error;
        if (!content::ReadManifest(m, &entries, &error)) {
            std::fprintf(stderr, "soundgen: %s\n", error.c_str());
            return false;
        }
        for (const content::ManifestEntry& e : entries) {
            if (!content::IsSoundPath(e.path)) continue;
            if (!recipes.count(e.path)) {
                std::fprintf(stderr, "soundgen: %s: no recipe for %s\n", e.source.c_str(), e.path.c_str());
                return false;
            }
            paths->push_back(e.path);
        }
    }
    if (!o.only.empty()) {
        for (const std::string& p : o.only) {
            if (!recipes.count(p)) {
                std::fprintf(stderr, "soundgen: no recipe for %s\n", p.c_str());
                return false;
            }
        }
        paths->assign(o.only.begin(), o.only.end());
    }
    return true;
}

// Renders and writes one file; its report line goes to line.
bool MakeOne(const std::map<std::string, sound::Recipe>& recipes, const std::string& path, const std::string& outDir,
             std::string* line) {
    auto t0 = std::chrono::steady_clock::now();
    sound::Rendered r = recipes.at(path).make();
    bool ok = WriteRendered(path, outDir + "/" + path, r);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
    sound::Levels l = r.channels.size() == 2 ? sound::Measure(sound::Stereo{r.channels[0], r.channels[1]})
                                             : sound::Measure(r.channels[0]);
    double seconds = static_cast<double>(r.channels[0].size()) / sound::SampleRate;
    char text[256];
    std::snprintf(text, sizeof text, "%-32s %s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  %5lld ms\n", path.c_str(),
                  r.channels.size() == 2 ? "stereo" : "mono  ", seconds, sound::GainToDb(l.peak),
                  sound::GainToDb(l.rms), static_cast<long long>(ms.count()));
    *line = text;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        std::fprintf(stderr, "usage: soundgen --out DIR [--manifest FILE]... [--only PATH]...\n");
        return 2;
    }
    const auto recipes = AllRecipes();
    std::vector<std::string> paths;
    if (!ChoosePaths(options, recipes, &paths)) return 1;

    auto started = std::chrono::steady_clock::now();
    std::vector<std::string> lines(paths.size());
    std::vector<char> made(paths.size(), 0);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < paths.size(); i = next++) made[i] = MakeOne(recipes, paths[i], options.outDir, &lines[i]);
    };
    std::thread helper(work);
    work();
    helper.join();
    bool ok = true;
    for (size_t i = 0; i < paths.size(); ++i) {
        std::fputs(lines[i].c_str(), stdout);
        ok = made[i] && ok;
    }
    auto total = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::printf("soundgen: %zu files in %.1f s\n", paths.size(), total.count() / 1000.0);
    return ok ? 0 : 1;
}
