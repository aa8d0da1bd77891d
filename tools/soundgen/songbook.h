// What the compositions share: the music level, rests, and part shorthands.
#pragma once

#include <string>

#include "tools/soundgen/recipes.h"
#include "tools/soundgen/sequencer.h"

namespace sound {

// Music peaks well below the effects (which sit near -1 dBFS), so shots and
// alerts stay on top at the default volumes.
constexpr double MusicPeakDb = -6.0;

// Bars of rest (sixteen steps each), to place a phrase later in a song.
std::string Rest(int bars);

// A part that plays the same pattern in the bars marked 'x' in bars.
Part DrumPart(Voice voice, const std::string& pattern, float volume, float pan = 0.0f, float reverb = 0.1f,
              const std::string& bars = "");

// Renders a song at the music level.
Rendered MusicFrom(const Song& song);

}  // namespace sound
