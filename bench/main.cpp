// Runs every workload four times: through our compositor with the fastest
// row blenders this CPU runs ("ours": AVX2 where the CPU has it), with the
// SSE2 ones ("sse2", what a CPU without AVX2 draws with), with the scalar
// reference blenders ("scalar"), and through SDL2's software blitter ("sdl");
// then prints, per workload, how many times faster than SDL2 each is. Standard Google Benchmark flags apply (--benchmark_filter,
// --benchmark_min_time, ...).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/workloads.h"
#include "platform/compositor.h"

namespace {

using bench::WorkloadFn;

struct Workload {
    const char* name;
    WorkloadFn ours;
    WorkloadFn sdl;
};

#define KAGE_WORKLOAD(name) {#name, bench::ours::name, bench::sdl::name}
const Workload kWorkloads[] = {
    KAGE_WORKLOAD(VeilOpaque),       KAGE_WORKLOAD(VeilAlpha),          KAGE_WORKLOAD(VeilAdd),
    KAGE_WORKLOAD(VeilSubtract),     KAGE_WORKLOAD(LayerOpaque),        KAGE_WORKLOAD(LayerAlpha),
    KAGE_WORKLOAD(Tiles),            KAGE_WORKLOAD(TilesBright),        KAGE_WORKLOAD(Sprites),
    KAGE_WORKLOAD(SpritesMirrored),  KAGE_WORKLOAD(SpritesBright),      KAGE_WORKLOAD(SpritesTranslucent),
    KAGE_WORKLOAD(EffectsAdd),       KAGE_WORKLOAD(StretchedBackground), KAGE_WORKLOAD(StretchedLightsAdd),
    KAGE_WORKLOAD(RotatedEffectsAdd),
};
#undef KAGE_WORKLOAD

// The console report as usual, plus the CPU time per frame of each benchmark,
// the best of its repetitions. CPU time rather than wall time, and the best
// rather than the mean: the machine the team builds on is shared, and waiting
// for a core is not the blitter's cost.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                const std::string name = run.run_name.function_name;
                const double time = run.GetAdjustedCPUTime();
                const auto known = microseconds_.find(name);
                if (known == microseconds_.end() || time < known->second) microseconds_[name] = time;
            }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        std::printf("\nours = %s blenders\n", platform_internal::RowPathName(platform_internal::DefaultRowPath()));
        std::printf("%-22s %9s %9s %9s %9s %10s %10s %11s\n", "CPU per frame", "ours us", "sse2 us", "scalar us",
                    "SDL2 us", "ours/SDL2", "sse2/SDL2", "scalar/SDL2");
        for (const Workload& w : kWorkloads) {
            const double ours = Time("ours/", w.name), sse2 = Time("sse2/", w.name);
            const double scalar = Time("scalar/", w.name), sdl = Time("sdl/", w.name);
            if (ours <= 0 || sdl <= 0) continue;
            std::printf("%-22s %9.1f %9.1f %9.1f %9.1f %9.2fx %9.2fx %10.2fx\n", w.name, ours, sse2, scalar, sdl,
                        sdl / ours, sse2 > 0 ? sdl / sse2 : 0.0, scalar > 0 ? sdl / scalar : 0.0);
        }
        std::printf("(ratios are speed-ups: SDL2's time divided by ours; above 1 is faster than SDL2)\n");
        const double layer = Time("ours/", "LayerOpaque"), copy = Time("memcpy/", "LayerOpaque");
        if (layer > 0 && copy > 0)
            std::printf("\nLayerOpaque against a plain memcpy of the same rows: %.1f us / %.1f us = %.2fx "
                        "(goal: at most 1.25x) %s\n",
                        layer, copy, layer / copy, layer / copy <= 1.25 ? "met" : "NOT met");
        const double rotated = Time("ours/", "RotatedEffectsAdd"), rotatedSdl = Time("sdl/", "RotatedEffectsAdd");
        if (rotated > 0 && rotatedSdl > 0)
            std::printf("RotatedEffectsAdd against SDL2: %.2fx (goal: at least 5x) %s\n", rotatedSdl / rotated,
                        rotatedSdl / rotated >= 5.0 ? "met" : "NOT met");
    }

private:
    double Time(const char* side, const char* name) const {
        const auto found = microseconds_.find(std::string(side) + name);
        return found == microseconds_.end() ? 0.0 : found->second;
    }
    std::map<std::string, double> microseconds_;
};

// The physical floor of an opaque layer: the same 800 x 600 picture's rows
// copied into the back buffer with memcpy.
void MemcpyLayer(benchmark::State& state) {
    const bench::Picture& picture = bench::BackgroundPicture();
    uint32_t* screen = platform_internal::BackBuffer();
    for (auto _ : state) {
        for (int y = 0; y < picture.height; ++y)
            std::memcpy(screen + y * 800, picture.pixels.data() + size_t(y) * picture.width, 800 * 4);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 800 * 600);
}

void WithRowPath(benchmark::State& state, platform_internal::RowPath path, WorkloadFn ours) {
    platform_internal::UseRowPath(path);
    ours(state);
    platform_internal::UseReferenceBlitters(false);
}

}  // namespace

int main(int argc, char** argv) {
    for (const Workload& w : kWorkloads) {
        benchmark::RegisterBenchmark((std::string("ours/") + w.name).c_str(), w.ours)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("sse2/") + w.name).c_str(), WithRowPath,
                                     platform_internal::RowPath::Sse2, w.ours)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("scalar/") + w.name).c_str(), WithRowPath,
                                     platform_internal::RowPath::Reference, w.ours)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("sdl/") + w.name).c_str(), w.sdl)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("memcpy/LayerOpaque", MemcpyLayer)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
