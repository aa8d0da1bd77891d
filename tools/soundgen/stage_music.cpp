// The stage themes: made to sit under long stretches of sneaking. Each runs
// two to three minutes before it repeats, in sections (A, then B with its
// own chords and groove, then both again varied, with fills where a section
// turns), and each area has its own key, tempo, groove and one instrument
// that is its signature, so the player knows where she is by ear. Every
// part that plays at a song's end also plays in its first bar, so the
// repeat never drops out.
#include "tools/soundgen/songbook.h"

namespace sound {
namespace {

// Chords one to a bar, each section's progression repeated count times.
std::string ChordBars(const std::string& progression, int count) {
    return Times(progression, count);
}

// Area 1: the open deck at night, under the moon. The koto is the
// signature: a slow, echoing motif over a drone; the bamboo flute answers
// in the B section. Half-time kick, rim and shaker, nothing hurried.
Rendered DeckAtNight() {
    Song s;
    s.bpm = 84;
    s.bars = 56;  // A16 B16 A'16 B'8
    s.key = 2;  // D
    s.scale = Scale::Phrygian;
    s.chords = ChordBars("1 1 2 1 6 7 2 2", 2) + ChordBars("6 6 7 7 1 1 2 2", 2) + ChordBars("1 1 2 1 6 7 2 2", 2) +
               ChordBars("6 7 2 1", 2);
    s.room = 0.85;
    s.wet = 0.3;
    s.seed = 101;
    s.lufs = StageMusicLufs;
    const std::string kotoA = "7 . 5 . 4 ~ . . 3 . 4 . 1 ~ ~ ~ | . . . . . . 8 . 7 . . . 5 ~ ~ ~ | "
                              "7 . 5 . 4 ~ . . 3 . 1 . 0 ~ ~ ~ | . . . . 1 . 3 . 4 ~ ~ ~ . . . .";
    const std::string kotoB = "0 . 4 . 7 . 4 . 8 . 4 . 7 . 4 . | 0 . 4 . 7 . 4 . 9 ~ ~ ~ 8 ~ ~ ~";
    const std::string flute =
        "4 ~ ~ ~ ~ ~ ~ ~ 5 ~ 4 ~ 3 ~ ~ ~ | 1 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . | "
        "3 ~ ~ ~ 4 ~ ~ ~ 5 ~ ~ ~ 7 ~ ~ ~ | 8 ~ ~ ~ 7 ~ ~ ~ ~ ~ ~ ~ . . . . | "
        "8 ~ ~ ~ ~ ~ 7 ~ 8 ~ 9 ~ 8 ~ ~ ~ | 7 ~ ~ ~ 5 ~ ~ ~ ~ ~ ~ ~ . . . . | "
        "4 ~ ~ ~ 3 ~ ~ ~ 1 ~ ~ ~ 0 ~ ~ ~ | 1 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . .";
    s.parts = {
        {Voice::Bass, Role::ChordTone, Through({{"0 ~ ~ ~ ~ ~ ~ ~ . . 0 . 2 ~ ~ ~", 16}, {"0 ~ ~ ~ . . 0 ~ 2 ~ ~ ~ 1 ~ . .", 16},
                                              {"0 ~ ~ ~ ~ ~ ~ ~ . . 0 . 2 ~ ~ ~", 16}, {"0 ~ ~ ~ . . 0 ~ 2 ~ ~ ~ 1 ~ . .", 8}}),
         2, 0.22f, 0.0f, 0.1f},
        {Voice::Pad, Role::Chord, "", 3, 0.14f, 0.0f, 0.5f},
        DrumPart(Voice::Kick, Through({{"o.......o.......", 15}, {"o.......o...o.o.", 1}, {"o.....o.o.......", 16},
                                       {"o.......o.......", 15}, {"o.......o...o.o.", 1}, {"o.....o.o.......", 8}}),
                 0.3f),
        DrumPart(Voice::Rim, "o...o...o...x...", 0.2f, 0.45f, 0.2f),
        DrumPart(Voice::Shaker, Through({{"..o...o...o..oo.", 16}, {"o.o.o.o.o.o.o.oo", 16}, {"..o...o...o..oo.", 16},
                                         {"o.o.o.o.o.o.o.oo", 8}}),
                 0.22f, -0.55f, 0.2f),
        {Voice::Koto, Role::Melody, Through({{kotoA, 16}, {kotoB, 16}, {kotoA, 16}, {kotoB, 8}}), 4, 0.34f, -0.3f, 0.35f,
         0.3f},
        {Voice::Flute, Role::Melody, Rest(16) + flute + Rest(8) + "8 ~ ~ ~ 7 ~ 5 ~ 4 ~ ~ ~ 3 ~ 1 ~ | " + flute,
         5, 0.26f, 0.3f, 0.45f, 0.1f},
    };
    return MusicFrom(s);
}

// Area 2: corridors below deck. The signature is machinery: a plucked
// synth arpeggio ticking in sixteenths over a muted 3-3-2 bass and closed
// hats; a glassy bell motif walks the corridors in the B section.
Rendered Corridors() {
    Song s;
    s.bpm = 96;
    s.bars = 64;  // A16 B16 A'16 B'16
    s.key = 4;  // E
    s.scale = Scale::Minor;
    s.chords = ChordBars("1 1 6 6 4 4 5 5", 2) + ChordBars("4 5 3 6 4 5 7 7", 2) + ChordBars("1 1 6 6 4 4 5 5", 2) +
               ChordBars("4 5 3 6 4 5 7 7", 2);
    s.seed = 102;
    s.lufs = StageMusicLufs;
    const std::string arpA = "0 2 3 2 4 2 3 2 0 2 3 2 4 3 2 1";
    const std::string arpB = "0 1 2 3 4 3 2 1 0 1 2 4 5 4 2 1";
    const std::string bell = "4 . . . 3 . . . 2 ~ ~ ~ . . . . | 7 . . . 6 . . . 4 ~ ~ ~ . . . . | " + Rest(2) +
                             "4 . . . 3 . . . 2 ~ ~ ~ . . . . | 7 . . . 9 . . . 8 ~ ~ ~ . . . . | " + Rest(2);
    s.parts = {
        {Voice::Bass, Role::ChordTone, Through({{"0 . . 0 . . 0 . 0 . . 0 . . 0 .", 32}, {"0 . . 0 . . 0 . 0 . . 0 . 2 1 .", 32}}),
         2, 0.26f, 0.0f, 0.05f},
        {Voice::Pluck, Role::ChordTone, Through({{arpA, 16}, {arpB, 16}, {arpA, 16}, {arpB, 16}}), 4, 0.2f, 0.5f, 0.2f,
         0.3f},
        {Voice::Pad, Role::Chord, "", 3, 0.1f, -0.3f, 0.4f},
        DrumPart(Voice::HatClosed, Through({{"x.o.x.o.x.o.xoo.", 15}, {"x.o.x.o.xoxoxxxx", 1}, {"xoooxoooxoooxooo", 16},
                                            {"x.o.x.o.x.o.xoo.", 15}, {"x.o.x.o.xoxoxxxx", 1}, {"xoooxoooxoooxooo", 16}}),
                 0.26f, 0.4f, 0.1f),
        DrumPart(Voice::Kick, Through({{"x.........x.....", 16}, {"x.....x...x.....", 16}}), 0.34f),
        DrumPart(Voice::Rim, Through({{"........x.......", 7}, {"........x...x.x.", 1}}), 0.24f, -0.35f, 0.25f),
        {Voice::Bell, Role::Melody, Rest(16) + bell + Rest(16) + bell, 5, 0.2f, -0.4f, 0.4f, 0.35f},
    };
    return MusicFrom(s);
}

// Areas 3 and 4: the sunrise deck and the holds. A festival groove of
// taiko and wooden clappers; the signature is the choir singing the tune
// over koto arpeggios, in a bright dorian.
Rendered SunriseHolds() {
    Song s;
    s.bpm = 100;
    s.bars = 64;
    s.key = 9;  // A
    s.scale = Scale::Dorian;
    s.chords = ChordBars("1 4 1 4 6 7 1 4", 2) + ChordBars("4 4 5 5 6 6 4 5", 2) + ChordBars("1 4 1 4 6 7 1 4", 2) +
               ChordBars("4 4 5 5 6 6 4 5", 2);
    s.seed = 103;
    s.lufs = StageMusicLufs;
    const std::string tune =
        "4 ~ ~ ~ 3 ~ 4 ~ 6 ~ ~ ~ 5 ~ 4 ~ | 3 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . | "
        "2 ~ ~ ~ 3 ~ 4 ~ 2 ~ ~ ~ 1 ~ 0 ~ | 1 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . | " + Rest(4) +
        "7 ~ ~ ~ 6 ~ 7 ~ 9 ~ ~ ~ 8 ~ 7 ~ | 6 ~ ~ ~ ~ ~ ~ ~ 4 ~ ~ ~ . . . . | "
        "5 ~ ~ ~ 4 ~ 3 ~ 4 ~ ~ ~ 2 ~ 1 ~ | 0 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . | " + Rest(4);
    s.parts = {
        DrumPart(Voice::Taiko, Through({{"X.......x..x....", 7}, {"X.......x.x.x.X.", 1}, {"X..x..x.X..x....", 7},
                                        {"X.x.x.x.X.X.XXXX", 1}}),
                 0.34f, 0.0f, 0.25f),
        DrumPart(Voice::Clappers, Through({{"............x...", 16}, {"....x.......x.x.", 16}}), 0.26f, 0.5f, 0.3f),
        DrumPart(Voice::Shaker, "o.o.o.ooo.o.o.oo", 0.2f, -0.5f, 0.15f),
        {Voice::Bass, Role::ChordTone, Through({{"0 ~ . 0 . . 2 . 0 ~ . 0 . . 3 .", 16}, {"0 . 0 . 2 . 0 . 3 . 2 . 0 . 1 .", 16}}), 2,
         0.24f, 0.0f, 0.05f},
        {Voice::Koto, Role::ChordTone, Through({{"0 . 1 . 2 . 3 . 4 . 3 . 2 . 1 .", 16}, {"0 1 2 . 3 . 2 . 4 . 3 . 2 1 0 .", 16}}), 4,
         0.2f, -0.45f, 0.3f, 0.2f},
        {Voice::Choir, Role::Melody, tune + tune, 4, 0.13f, 0.2f, 0.4f, 0.1f},
        {Voice::Pad, Role::Chord, "", 3, 0.08f, 0.3f, 0.4f},
    };
    return MusicFrom(s);
}

// Area 5: deep in the ship. A slow heartbeat, the signature bowed strings
// swelling and sinking, a bell that drips a few notes into the dark, and
// the flute lost far away in the B section.
Rendered DeepHull() {
    Song s;
    s.bpm = 72;
    s.bars = 48;  // A16 B16 A'16
    s.key = 6;  // F sharp
    s.scale = Scale::HarmonicMinor;
    s.chords = ChordBars("1 1 6 6 4 4 5 5", 2) + ChordBars("6 6 4 4 2 2 5 5", 2) + ChordBars("1 1 6 6 4 5 1 5", 2);
    s.room = 0.9;
    s.wet = 0.35;
    s.seed = 105;
    s.lufs = StageMusicLufs;
    s.parts = {
        DrumPart(Voice::Kick, Through({{"X..x............", 15}, {"X..x........o.o.", 1}}), 0.36f),
        {Voice::Bass, Role::ChordTone, "0 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . 0 .", 2, 0.2f, 0.0f, 0.1f},
        {Voice::Strings, Role::ChordTone, Through({{"0 ~ ~ ~ ~ ~ ~ ~ 2 ~ ~ ~ ~ ~ ~ ~ | 1 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ 2 ~ ~ ~", 16},
                                                {"2 ~ ~ ~ 1 ~ ~ ~ 0 ~ ~ ~ 1 ~ ~ ~", 16},
                                                {"0 ~ ~ ~ ~ ~ ~ ~ 2 ~ ~ ~ ~ ~ ~ ~ | 1 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ 2 ~ ~ ~", 16}}),
         4, 0.3f, -0.4f, 0.5f},
        {Voice::Strings, Role::Chord, "", 3, 0.16f, 0.35f, 0.5f},
        DrumPart(Voice::Rim, "o...o...o...o...", 0.18f, 0.55f, 0.3f),
        DrumPart(Voice::HatClosed, Through({{"................", 16}, {"..o...o...o...o.", 16}, {"................", 16}}), 0.16f,
                 -0.5f, 0.2f),
        {Voice::Bell, Role::Melody, "7 . . . . . . . 6 . . . 4 . . . | 3 ~ ~ ~ . . . . . . . . . . . . | " + Rest(2), 5, 0.22f,
         -0.3f, 0.45f, 0.4f},
        {Voice::Flute, Role::Melody,
         Rest(18) +
             "4 ~ ~ ~ ~ ~ ~ ~ 5 ~ ~ ~ 4 ~ ~ ~ | 3 ~ ~ ~ 2 ~ ~ ~ 1 ~ ~ ~ ~ ~ ~ ~ | "
             "0 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . | " + Rest(5) +
             "4 ~ ~ ~ 5 ~ ~ ~ 7 ~ ~ ~ 6 ~ ~ ~ | 4 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . | " + Rest(2) + Rest(16),
         5, 0.22f, 0.3f, 0.5f, 0.15f},
    };
    return MusicFrom(s);
}

// Area 6 (and the sealed room of area 2): the engine spaces. Clockwork rim
// ticks and a lightly swung groove; the signature is the electric piano,
// stabbing in A and turning over arpeggios in B, with a soft lead on top.
Rendered EngineSpaces() {
    Song s;
    s.bpm = 88;
    s.bars = 48;  // A16 B16 A'16
    s.key = 0;  // C
    s.scale = Scale::Minor;
    s.chords = ChordBars("1 1 6 6 4 4 5M 5M", 2) + ChordBars("4 4 3 3 6 6 5M 5M", 2) + ChordBars("1 1 6 6 4 4 5M 5M", 2);
    s.swing = 0.1;
    s.seed = 106;
    s.lufs = StageMusicLufs;
    const std::string lead =
        "4 ~ ~ ~ 3 ~ 2 ~ 3 ~ ~ ~ ~ ~ . . | 2 ~ ~ ~ 1 ~ 0 ~ -1 ~ ~ ~ ~ ~ . . | "
        "0 ~ ~ ~ 2 ~ 4 ~ 7 ~ ~ ~ 6 ~ 5 ~ | 4 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . | "
        "4 ~ ~ ~ 3 ~ 2 ~ 3 ~ ~ ~ 4 ~ . . | 5 ~ ~ ~ 4 ~ 2 ~ 0 ~ ~ ~ ~ ~ . . | "
        "2 ~ ~ ~ 3 ~ 4 ~ 5 ~ ~ ~ 6# ~ ~ ~ | 4 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . ";
    s.parts = {
        DrumPart(Voice::Rim, Through({{"x.o.o.o.x.o.o.o.", 16}, {"x.oox.o.x.oox.o.", 16}}), 0.2f, 0.5f, 0.1f),
        DrumPart(Voice::HatClosed, Through({{"..x...x...x...x.", 16}, {"..x.x.x...x.x.xx", 16}}), 0.22f, -0.5f, 0.1f),
        DrumPart(Voice::Kick, Through({{"x.....x...x.....", 7}, {"x.....x...x.x.x.", 1}}), 0.32f, 0.0f, 0.05f),
        DrumPart(Voice::Snare, Through({{"................", 16}, {"....o.......o...", 16}}), 0.18f, 0.2f, 0.25f),
        {Voice::Bass, Role::ChordTone, Through({{"0 . . 0 . . 0 . . 0 . . 3 . 2 .", 16}, {"0 . 2 . 3 . 2 . 0 . 2 . 4 . 3 .", 16}}), 2,
         0.25f},
        {Voice::EPiano, Role::Chord, Through({{"x ~ ~ . . . . . . . x ~ . . . .", 16}, {"x ~ . x ~ . x ~ . . x ~ . . . .", 16}}), 4,
         0.2f, 0.3f, 0.3f, 0.2f},
        {Voice::EPiano, Role::ChordTone, Through({{"................", 16}, {"0 . 1 . 2 . 3 . 4 . 3 . 2 . 1 .", 16}}), 5, 0.14f,
         -0.4f, 0.3f, 0.25f},
        {Voice::Pad, Role::Chord, "", 3, 0.07f, -0.2f, 0.4f},
        {Voice::Lead, Role::Melody, lead + Rest(8) + Rest(16) + lead + Rest(8), 4,
         0.17f, -0.15f, 0.3f, 0.25f},
    };
    return MusicFrom(s);
}

// Area 7: the armoury decks. Driving eighth-note bass, taiko and clappers
// and the signature brass: low swells in A, a marching riff in B, while the
// koto keeps its figure running underneath; the brass sings the tune again
// over the returning A groove.
Rendered Armoury() {
    Song s;
    s.bpm = 104;
    s.bars = 56;  // A16 B16 A'16 A''8
    s.key = 7;  // G
    s.scale = Scale::Phrygian;
    s.chords = ChordBars("1 1 2 2 6 7 2 2", 2) + ChordBars("6 6 7 7 1 1 2 7", 2) + ChordBars("1 1 2 2 6 7 2 2", 3);
    s.seed = 107;
    s.lufs = StageMusicLufs;
    s.parts = {
        {Voice::Bass, Role::ChordTone, Through({{"0! . 0 . 0 . 0 . 0! . 0 . 0 . 1 .", 16}, {"0! 0 . 0 0! 0 . 0 0! 0 . 0 2 . 1 .", 16}}),
         2, 0.24f},
        DrumPart(Voice::Taiko, Through({{"X.......X.......", 7}, {"X.......X...X.XX", 1}}), 0.3f, 0.0f, 0.2f),
        DrumPart(Voice::Clappers, Through({{"....x.......x.x.", 16}, {"..x...x...x...x.", 16}}), 0.24f, 0.5f, 0.25f),
        DrumPart(Voice::HatClosed, "o.o.o.o.o.o.o.o.", 0.2f, -0.5f, 0.1f),
        {Voice::Strings, Role::Chord, "", 3, 0.1f, -0.2f, 0.4f},
        {Voice::Koto, Role::ChordTone, "0 . 1 . 2 . 1 . 0 . 1 . 2 . 3 .", 4, 0.16f, -0.45f, 0.3f, 0.2f},
        {Voice::Brass, Role::Chord, Through({{"x ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . | " + Rest(1), 16},
                                            {"X ~ . X ~ . X ~ ~ ~ . . X ~ ~ .", 16}}),
         3, 0.16f, 0.35f, 0.35f},
        {Voice::Brass, Role::Melody, Rest(16) +
             Through({{"0 . 1 . 3 . 4 ~ 5 . 4 . 3 . 1 ~ | 0 ~ ~ ~ . . . . . . . . . . . . | "
                       "4 . 5 . 7 . 8 ~ 7 . 5 . 4 . 3 ~ | 4 ~ ~ ~ . . . . . . . . . . . .", 16}}) +
             Through({{"7 . 8 . 7 . 5 ~ 4 . 5 . 7 . 8 ~ | 7 ~ ~ ~ . . . . . . . . . . . . | "
                       "4 . 5 . 7 . 8 ~ 7 . 5 . 4 . 3 ~ | 1 ~ ~ ~ . . . . . . . . . . . .", 16}}) +
             Rest(8),
         4, 0.2f, -0.1f, 0.3f, 0.1f},
    };
    return MusicFrom(s);
}

// Area 8: the last decks. Faster and heavier: taiko and toms trading
// fills, a sixteenth-note bass, and the signature pulse lead pushing the
// melody upward over driving strings.
Rendered LastDecks() {
    Song s;
    s.bpm = 116;
    s.bars = 72;  // A16 B16 A'16 B'16 C8
    s.key = 11;  // B
    s.scale = Scale::HarmonicMinor;
    s.chords = ChordBars("1 6 4 5 1 6 4 5", 2) + ChordBars("6 6 4 4 2 2 5 5", 2) + ChordBars("1 6 4 5 1 6 4 5", 2) +
               ChordBars("6 6 4 4 2 2 5 5", 2) + ChordBars("1 1 6 6 4 4 5 5", 1);
    s.seed = 108;
    s.lufs = StageMusicLufs;
    const std::string lead =
        "7 ~ ~ ~ 6 ~ 4 ~ 5 ~ ~ ~ 4 ~ 3 ~ | 4 ~ ~ ~ ~ ~ ~ ~ . . . . . . . . | "
        "2 ~ ~ ~ 3 ~ 4 ~ 5 ~ ~ ~ 7 ~ 8 ~ | 7 ~ ~ ~ ~ ~ ~ ~ . . . . . . . . | "
        "7 ~ ~ ~ 6 ~ 4 ~ 5 ~ ~ ~ 4 ~ 3 ~ | 4 ~ ~ ~ ~ ~ ~ ~ . . . . . . . . | "
        "5 ~ ~ ~ 4 ~ 3 ~ 2 ~ ~ ~ 1 ~ ~ ~ | 6 ~ ~ ~ ~ ~ ~ ~ . . . . . . . . ";
    s.parts = {
        DrumPart(Voice::Taiko, Through({{"X..x..x.X.....x.", 7}, {"X..x..x.X.X.X.X.", 1}}), 0.3f, 0.0f, 0.2f),
        DrumPart(Voice::Tom, Through({{"................", 3}, {"............x.x.", 1}, {"................", 3},
                                      {"....x.x.x.x.xxxx", 1}}),
                 0.3f, 0.45f, 0.2f),
        DrumPart(Voice::Kick, "x.......x.......", 0.3f),
        DrumPart(Voice::Snare, Through({{"....x.......x...", 16}, {"....x.......x..o", 16}}), 0.22f, 0.15f, 0.2f),
        DrumPart(Voice::HatClosed, "x.o.x.o.x.o.x.oo", 0.2f, -0.5f, 0.1f),
        {Voice::Bass, Role::ChordTone, Through({{"0 . 0 0 . 0 0 . 0 . 0 0 . 0 3 .", 16}, {"0 0 0 0 2 2 0 0 0 0 0 0 3 3 2 2", 16}}), 2,
         0.22f},
        {Voice::Strings, Role::ChordTone, "0 2 4 2 0 2 4 2 0 2 4 2 0 2 4 5", 4, 0.12f, -0.35f, 0.3f},
        {Voice::Brass, Role::Chord, "X ~ ~ . . . . . . . . . . . . .", 3, 0.12f, 0.3f, 0.3f, 0.0f, "....xxxx....xxxx"},
        {Voice::Lead, Role::Melody, lead + lead + Rest(8) + lead + lead + Rest(8), 5, 0.18f, 0.1f, 0.3f, 0.2f},
    };
    return MusicFrom(s);
}

// The second heroine's missions: her own cooler colour. A swung groove with
// a walking bass; the signature is the bell-like vibes melody over the
// electric piano's seventh chords.
Rendered SecondHeroine() {
    Song s;
    s.bpm = 92;
    s.bars = 56;  // A16 B16 A'16 B'8
    s.key = 5;  // F
    s.scale = Scale::Dorian;
    s.chords = ChordBars("1x 1x 4x 4x 3x 2x 5x 4x", 2) + ChordBars("4x 4x 5x 5x 3x 6x 2x 5x", 2) +
               ChordBars("1x 1x 4x 4x 3x 2x 5x 4x", 2) + ChordBars("4x 5x 3x 5x", 2);
    s.swing = 0.2;
    s.seed = 109;
    s.lufs = StageMusicLufs;
    const std::string vibes =
        "4 . . 3 . . 2 . 0 ~ ~ ~ . . . . | . . 2 . 3 . 4 . 6 ~ ~ ~ 4 ~ ~ ~ | "
        "3 . . 2 . . 0 . -1 ~ ~ ~ . . . . | . . . . . . . . . . . . . . . . | "
        "4 . . 3 . . 2 . 0 ~ ~ ~ . . . . | . . 2 . 3 . 4 . 6 ~ ~ ~ 7 ~ ~ ~ | "
        "9 . . 7 . . 6 . 4 ~ ~ ~ . . . . | 2 ~ ~ ~ . . . . . . . . . . . . ";
    s.parts = {
        DrumPart(Voice::Kick, Through({{"x.....x...x.....", 16}, {"x.....x.x.x.....", 16}}), 0.3f),
        DrumPart(Voice::Rim, Through({{"....x.......x...", 7}, {"....x.......x.xx", 1}}), 0.26f, 0.4f, 0.2f),
        DrumPart(Voice::HatClosed, "x.ox.ox.x.ox.oxo", 0.22f, -0.5f, 0.1f),
        DrumPart(Voice::HatOpen, Through({{"................", 16}, {"..........x.....", 16}}), 0.12f, -0.4f, 0.2f),
        {Voice::Bass, Role::ChordTone, Through({{"0 . . . 2 . . 3 ~ . 2 . 1 . . .", 16}, {"0 . 1 . 2 . 3 . 4 . 3 . 2 . 1 .", 16}}), 2,
         0.26f},
        {Voice::EPiano, Role::Chord, ". . x ~ . . . . . . x ~ ~ . . .", 3, 0.18f, 0.4f, 0.3f, 0.1f},
        {Voice::Pad, Role::Chord, "", 3, 0.06f, -0.3f, 0.4f},
        {Voice::Bell, Role::Melody, vibes + vibes + Rest(16) + vibes, 5, 0.22f, -0.35f, 0.35f, 0.3f},
    };
    return MusicFrom(s);
}

}  // namespace

const std::vector<Recipe>& StageMusic() {
    static const std::vector<Recipe> recipes = {
        {"bzx/stage_01.ogg", DeckAtNight},    {"bzx/stage_02.ogg", Corridors},
        {"bzx/stage_0304.ogg", SunriseHolds}, {"bzx/stage_05.ogg", DeepHull},
        {"bzx/stage_06.ogg", EngineSpaces},   {"bzx/stage_07.ogg", Armoury},
        {"bzx/stage_08.ogg", LastDecks},      {"bzx/stage_m.ogg", SecondHeroine},
    };
    return recipes;
}

}  // namespace sound
