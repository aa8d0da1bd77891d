// The band that plays the game's music: each voice renders one note (or one
// drum hit) on its own, start to natural end, so the sequencer only has to
// place notes and mix them.
#pragma once

#include <cstdint>

#include "tools/soundgen/dsp.h"

namespace sound {

enum class Voice {
    // pitched
    Koto,     // plucked string (Karplus-Strong), rings on after the note
    Flute,    // breathy bamboo flute with a scoop into each note
    Pad,      // warm detuned saws through a slowly moving low-pass
    Strings,  // bowed section with vibrato
    Choir,    // vowel-filtered voices
    Bass,     // synth bass with a plucky filter
    SubBass,  // near-sine drone bass
    Pluck,    // short filtered synth pluck for ostinatos
    Bell,     // inharmonic FM bell
    EPiano,   // soft FM electric piano
    Lead,     // pulse lead with delayed vibrato
    Brass,    // saw stack with a filter swell
    // unpitched
    Kick,
    Snare,
    HatClosed,
    HatOpen,
    Shaker,
    Taiko,     // big low drum
    Tom,
    Rim,       // dry tick, for clock-like pulses
    Clappers,  // wooden clappers
    Crash,
};

bool IsDrum(Voice v);

// One note: midi pitch (ignored by drums), gate time in seconds (how long the
// key is held), velocity 0..1. The result includes the release tail.
Samples RenderVoice(Voice v, double midi, double gateSeconds, double velocity, uint64_t seed);

}  // namespace sound
