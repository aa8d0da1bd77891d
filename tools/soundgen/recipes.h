// The catalogue of everything soundgen can make, by data-file path. Each
// recipe renders finished audio (levels set, ends settled); the file format
// follows the path's extension.
#pragma once

#include <vector>

#include "tools/soundgen/dsp.h"

namespace sound {

struct Rendered {
    std::vector<Samples> channels;  // one (mono) or two (left, right)
    bool loops = false;             // music and ambience loops join end to start
};

struct Recipe {
    const char* path;
    Rendered (*make)();
};

// Gunshots, impacts, explosions, the wire.
const std::vector<Recipe>& CombatEffects();
// Footsteps, doors, the alert sting, menus, pickups, gadgets, story sounds.
const std::vector<Recipe>& WorldEffects();
// The stage themes, one per area and one for the second heroine.
const std::vector<Recipe>& StageMusic();
// Title, briefing, alert, jingles, story and staff-roll music.
const std::vector<Recipe>& ScreenMusic();
// Looping beds that are not music: wind, the helicopter.
const std::vector<Recipe>& Ambiences();

// Wraps a finished mono effect.
Rendered MonoEffect(Samples s, double peakDb);

}  // namespace sound
