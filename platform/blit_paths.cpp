// Which row blenders draw: the fastest set the CPU runs, chosen once at start.
// KAGE_BLITTERS=reference|sse2|avx2 asks for another set (to compare them in
// the benchmarks, or to see a slower CPU's path on a fast one); a set the CPU
// cannot run is never chosen.
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "platform/blit_rows.h"

namespace platform_internal {

bool RowPathAvailable(RowPath path) {
    if (path != RowPath::Avx2) return true;
    static const bool avx2 = [] {
        __builtin_cpu_init();   // may be asked before the CPU model is read at start
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
}

const RowBlenders& RowBlendersOf(RowPath path) {
    switch (path) {
        case RowPath::Reference:
            return ReferenceRowBlenders;
        case RowPath::Sse2:
            return Sse2RowBlenders;
        case RowPath::Avx2:
            break;
    }
    return RowPathAvailable(RowPath::Avx2) ? Avx2RowBlenders : Sse2RowBlenders;
}

const char* RowPathName(RowPath path) {
    switch (path) {
        case RowPath::Reference:
            return "reference";
        case RowPath::Sse2:
            return "sse2";
        case RowPath::Avx2:
            break;
    }
    return "avx2";
}

RowPath DefaultRowPath() {
    const RowPath best = RowPathAvailable(RowPath::Avx2) ? RowPath::Avx2 : RowPath::Sse2;
    const char* asked = std::getenv("KAGE_BLITTERS");
    if (asked == nullptr) return best;
    for (RowPath path : {RowPath::Reference, RowPath::Sse2, RowPath::Avx2})
        if (std::strcmp(asked, RowPathName(path)) == 0 && RowPathAvailable(path)) return path;
    return best;
}

}  // namespace platform_internal
