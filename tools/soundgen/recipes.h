// The catalogue of everything soundgen can make, by data-file path. Each
// recipe renders finished audio (levels set, ends settled); the file format
// follows the path's extension.
#pragma once

#include <vector>

#include "tools/soundgen/dsp.h"

namespace sound {

struct Rendered {
    std::vector<Samples> channels;  // one (mono) or two (left, right)
    bool loops = false;             // music and ambience loops join end to loopStart
    size_t loopStart = 0;           // first sample of the loop; what comes before plays once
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

// How loud an effect sounds at its loudest 100 ms (LUFS), by family, and
// the true peak it may not pass (dBTP). Within a family the sounds match;
// between families the order is what a player expects: a menu tick under a
// confirm, footsteps under shots, being hit under an explosion.
struct EffectLevel {
    double lufs;
    double ceilingDb = -1.0;
};
constexpr EffectLevel InterfaceMove{-17.0};     // cursor moves: heard a hundred times a minute
constexpr EffectLevel InterfaceConfirm{-14.0};  // confirm and cancel, alike
constexpr EffectLevel InterfaceSoft{-16.0};     // the editor's menu pop
constexpr EffectLevel FootstepLevel{-14.0};
constexpr EffectLevel Firearm{-11.5};
constexpr EffectLevel QuietWeapon{-14.5};       // suppressed and dart: meant to be discreet
constexpr EffectLevel EnergyWeapon{-11.5};      // spark, laser, pulse
constexpr EffectLevel ImpactLevel{-12.0};       // being hit, ricochets, things breaking
constexpr EffectLevel SmallImpact{-16.0};       // a casing on the floor
constexpr EffectLevel ExplosionLevel{-7.0};
constexpr EffectLevel CueLevel{-12.5};          // doors, pickups, gadgets, reloads, the wire
constexpr EffectLevel AlarmLevel{-9.0};         // the "spotted" sting
// MP3 overshoots sharp edges when decoded: these keep more headroom.
constexpr EffectLevel Mp3Cue{-12.5, -3.0};
constexpr EffectLevel Mp3Footstep{-14.0, -3.0};

// Finishes a mono effect (DC removed, ends settled) at its family's level.
Rendered MonoEffect(Samples s, EffectLevel level);

}  // namespace sound
