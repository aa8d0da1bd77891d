// What the compositions share: rests, sections, and part shorthands.
#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/master_bus.h"
#include "tools/soundgen/recipes.h"
#include "tools/soundgen/sequencer.h"

namespace sound {

// Bars of rest (sixteen steps each), to place a phrase later in a song.
std::string Rest(int bars);

// A part's pattern through the song's sections: each entry is a pattern of
// one or more bars, repeated (or cut) to fill the given number of bars.
struct Stretch {
    std::string pattern;
    int bars;
};
std::string Through(const std::vector<Stretch>& stretches);

// The same pattern repeated: Times("x...", 4).
std::string Times(const std::string& pattern, int count);

// A part that plays the same pattern in the bars marked 'x' in bars.
Part DrumPart(Voice voice, const std::string& pattern, float volume, float pan = 0.0f, float reverb = 0.1f,
              const std::string& bars = "");

// Renders a song through the master bus.
Rendered MusicFrom(const Song& song);

}  // namespace sound
