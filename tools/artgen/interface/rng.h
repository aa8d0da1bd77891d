// A small fixed-seed generator for textures, stars and scatter, so every
// build draws the same pixels.
#pragma once

#include <cstdint>

namespace art::ui {

struct Rng {
    std::uint64_t state;
};

inline Rng SeededRng(std::uint64_t seed) { return Rng{seed * 0x9e3779b97f4a7c15ull + 0x2545f4914f6cdd1dull}; }

// splitmix64: good enough spread for scatter and grain, trivially reproducible.
inline std::uint64_t NextBits(Rng& rng) {
    std::uint64_t z = (rng.state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Uniform in [0, 1).
inline double Uniform(Rng& rng) { return (NextBits(rng) >> 11) * (1.0 / 9007199254740992.0); }

inline double Range(Rng& rng, double lo, double hi) { return lo + (hi - lo) * Uniform(rng); }

// Uniform integer in 0..n-1.
inline int Below(Rng& rng, int n) { return static_cast<int>(Uniform(rng) * n); }

}  // namespace art::ui
