// A small step sequencer for the game's music.
//
// A song is a key, a scale, a tempo, a chord progression and a few parts.
// Each part is a pattern of tokens, one token per step (a sixteenth note in
// 4/4), repeated over the song:
//   "."            rest
//   "~"            hold the previous note one step longer
//   "x" "X" "o"    a hit (normal, accented, soft): drums, or the whole chord
//   "3" "-2" "4#"  a number: a scale degree from the tonic (melodies) or a
//                  chord-tone index (bass lines, arpeggios), by the part's role;
//                  a trailing "!" accents it, "?" plays it softly
//   "|"            bar line, ignored (for the reader)
// Runs of x/X/o/./~ may be written without spaces ("x..x..x.").
//
// Chords are tokens spread evenly over the loop: a scale degree 1-7, plus
// "M" or "m" to force a major or minor third, "s" for a suspended fourth,
// "x" to add the seventh ("5Mx" is the dominant seventh in a minor key).
//
// A looping song is rendered as one cold first pass (it starts from
// silence, nothing rings into bar 1) followed by the opening seconds of the
// second pass; the file's loop then runs from a point inside the first pass,
// once everything ringing from before bar 1 has died away, to the same point
// of the second pass, so it repeats with no seam and the loop's join falls
// between two identical moments of the music. Every note's small variations
// come from its place in the song, so both passes play alike.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/soundgen/dsp.h"
#include "tools/soundgen/instruments.h"
#include "tools/soundgen/recipes.h"

namespace sound {

enum class Role {
    Drum,       // hits of a drum voice
    Melody,     // scale degrees counted from the tonic
    ChordTone,  // chord-tone indices of the chord in force (0 root, 1 third, 2 fifth, ...)
    Chord,      // the whole chord in force; an empty pattern holds each chord for its length
};

enum class Scale { Major, Minor, HarmonicMinor, Dorian, Phrygian };

struct Part {
    Part(Voice voice, Role role, std::string pattern, int octave = 4, float volume = 0.5f, float pan = 0.0f,
         float reverb = 0.2f, float echo = 0.0f, std::string bars = "")
        : voice(voice), role(role), pattern(std::move(pattern)), octave(octave), volume(volume), pan(pan),
          reverb(reverb), echo(echo), bars(std::move(bars)) {}

    Voice voice;
    Role role;
    std::string pattern;
    int octave;         // octave of the tonic (4: middle C)
    float volume;
    float pan;          // -1 left .. 1 right
    float reverb;       // send to the hall
    float echo;         // send to the ping-pong echo
    std::string bars;   // which bars play, one char a bar ('x' plays), repeated; "" = all
};

struct Song {
    double bpm = 90;
    int bars = 16;
    int stepsPerBar = 16;
    int key = 0;  // pitch class of the tonic, 0 = C
    Scale scale = Scale::Minor;
    std::string chords = "1";
    std::vector<Part> parts;
    double swing = 0.0;        // off-beat steps start this fraction of a step late
    double room = 0.7;         // hall size 0..1
    double wet = 0.25;         // hall level
    double echoSteps = 3;      // echo time in steps
    double echoFeedback = 0.35;
    double lufs = -17;         // loudness the master bus sets (integrated, LUFS)
    bool loops = true;         // false: a one-shot jingle that ends in silence
    uint64_t seed = 1;         // for the small timing and velocity variations
};

// Renders a song as stereo at SampleRate through the master bus. A looping
// song's loop is exactly bars * stepsPerBar steps long and starts at
// loopStart.
Rendered RenderSong(const Song& song);

// The steps of a pattern, one token a step, as the sequencer reads them.
std::vector<std::string> PatternTokens(const std::string& pattern);

// Samples in one loop of the song.
size_t LoopSamples(const Song& song);

}  // namespace sound
