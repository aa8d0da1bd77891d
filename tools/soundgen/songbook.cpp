/*
 * Builds the pattern strings songs are written in: rests, repeats, and sections that Through fills
 * to whole sixteen-step bars, plus a drum-part shorthand and a call into RenderSong.
 */
#include "tools/soundgen/songbook.h"

#include <utility>

namespace sound {

std::string Rest(int bars) {
    std::string s;
    for (int i = 0; i < bars * 16; ++i) s += ". ";
    return s;
}

Part DrumPart(Voice voice, const std::string& pattern, float volume, float pan, float reverb,
              const std::string& bars) {
    return Part{voice, Role::Drum, pattern, 4, volume, pan, reverb, 0.0f, bars};
}

std::string Times(const std::string& pattern, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += pattern + " ";
    return s;
}

std::string Through(const std::vector<Stretch>& stretches) {
    std::string s;
    for (const Stretch& st : stretches) {
        std::vector<std::string> tokens = PatternTokens(st.pattern);
        // An empty pattern becomes one rest, so the modulo below never divides by zero.
        if (tokens.empty()) tokens.push_back(".");
        const size_t steps = static_cast<size_t>(st.bars) * 16;
        // Tokens cycle or are cut: a four-token pattern over 2 bars gives 32 steps, eight rounds
        // of it.
        for (size_t i = 0; i < steps; ++i) s += tokens[i % tokens.size()] + " ";
    }
    return s;
}

Rendered MusicFrom(const Song& song) {
    return RenderSong(song);
}

}  // namespace sound
