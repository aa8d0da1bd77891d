// The stage themes: quiet and tense, made to sit under hours of sneaking.
// Each area has its own key, tempo and texture so the player knows where she
// is by ear; they share a language of low drones, ticking percussion and a
// sparse plucked or breathy melody that comes and goes.
#include "tools/soundgen/songbook.h"

namespace sound {
namespace {

// Area 1: the open deck at night, under the moon. Phrygian drone, koto
// motif with a long echo, bamboo flute answering.
Rendered DeckAtNight() {
    Song s;
    s.bpm = 84;
    s.bars = 16;
    s.key = 2;  // D
    s.scale = Scale::Phrygian;
    s.chords = "1 1 2 1 6 7 2 2";
    s.room = 0.85;
    s.wet = 0.35;
    s.seed = 101;
    s.lufs = StageMusicLufs;
    s.parts = {
        {Voice::SubBass, Role::ChordTone, "0 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~", 2, 0.41f, 0.0f, 0.1f},
        {Voice::Pad, Role::Chord, "", 3, 0.16f, 0.0f, 0.5f, 0.0f, "..xxxxxxxxxxxxxx"},
        DrumPart(Voice::Kick, "o.......o.......", 0.38f),
        DrumPart(Voice::Rim, "o...o...o...x...", 0.18f, 0.3f, 0.2f),
        DrumPart(Voice::Shaker, "..o...o...o..oo.", 0.2f, -0.4f, 0.2f, "....xxxxxxxxxxxx"),
        {Voice::Koto, Role::Melody,
         "7 . 5 . 4 ~ . . 3 . 4 . 1 ~ ~ ~ " + Rest(1) + "7 . 5 . 4 ~ . . 3 . 1 . 0 ~ ~ ~ " + Rest(1), 4, 0.3f, -0.2f,
         0.35f, 0.3f, "xxxx....xxxx...."},
        {Voice::Flute, Role::Melody,
         Rest(4) +
             "4 ~ ~ ~ ~ ~ ~ ~ 5 ~ 4 ~ 3 ~ ~ ~ | 1 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . | "
             "3 ~ ~ ~ 4 ~ ~ ~ 5 ~ ~ ~ 7 ~ ~ ~ | 8 ~ ~ ~ 7 ~ ~ ~ ~ ~ ~ ~ . . . . " +
             Rest(4) +
             "4 ~ ~ ~ ~ ~ 3 ~ 4 ~ 5 ~ 4 ~ ~ ~ | 1 ~ ~ ~ 0 ~ ~ ~ ~ ~ ~ ~ . . . . | "
             "3 ~ ~ ~ 1 ~ ~ ~ 0 ~ ~ ~ -1 ~ ~ ~ | 1 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . .",
         4, 0.3f, 0.2f, 0.45f, 0.1f},
    };
    return MusicFrom(s);
}

// Area 2: corridors below deck. A muted 3-3-2 bass pulse, an arpeggio
// ticking like machinery, a bell motif in the second half.
Rendered Corridors() {
    Song s;
    s.bpm = 96;
    s.bars = 16;
    s.key = 4;  // E
    s.scale = Scale::Minor;
    s.chords = "1 6 4 5 1 6 3 7";
    s.seed = 102;
    s.lufs = StageMusicLufs;
    s.parts = {
        {Voice::Bass, Role::ChordTone, "0 . . 0 . . 0 . 0 . . 0 . . 0 .", 2, 0.30f, 0.0f, 0.05f},
        {Voice::Pluck, Role::ChordTone, "0 2 3 2 4 2 3 2 0 2 3 2 4 3 2 1", 4, 0.13f, 0.25f, 0.2f, 0.25f,
         "....xxxxxxxxxxxx"},
        {Voice::Pad, Role::Chord, "", 3, 0.14f, -0.1f, 0.4f},
        DrumPart(Voice::HatClosed, "x.o.x.o.x.o.xoo.", 0.28f, 0.35f, 0.1f, "..xxxxxxxxxxxxxx"),
        DrumPart(Voice::Kick, "x.........x.....", 0.41f),
        DrumPart(Voice::Rim, "........x.......", 0.22f, -0.2f, 0.25f),
        {Voice::Bell, Role::Melody,
         Rest(8) + "4 . . . 3 . . . 2 ~ ~ ~ . . . . | 7 . . . 6 . . . 4 ~ ~ ~ . . . . | " + Rest(2) +
             "4 . . . 3 . . . 2 ~ ~ ~ . . . . | 7 . . . 9 . . . 8 ~ ~ ~ . . . . | " + Rest(2),
         5, 0.16f, -0.3f, 0.4f, 0.35f},
    };
    return MusicFrom(s);
}

// Areas 3 and 4: the sunrise deck and the holds. A quiet taiko groove in
// dorian, koto arpeggios, the flute carrying a longer line.
Rendered SunriseHolds() {
    Song s;
    s.bpm = 100;
    s.bars = 16;
    s.key = 9;  // A
    s.scale = Scale::Dorian;
    s.chords = "1 4 1 4 6 7 1 4";
    s.seed = 103;
    s.lufs = StageMusicLufs;
    s.parts = {
        DrumPart(Voice::Taiko, "X.......x..x....", 0.38f, 0.0f, 0.25f),
        DrumPart(Voice::Clappers, "............x...", 0.22f, 0.3f, 0.3f),
        DrumPart(Voice::Shaker, "o.o.o.ooo.o.o.oo", 0.16f, -0.35f, 0.15f, "..xxxxxxxxxxxxxx"),
        {Voice::Bass, Role::ChordTone, "0 ~ . 0 . . 2 . 0 ~ . 0 . . 3 .", 2, 0.29f, 0.0f, 0.05f},
        {Voice::Koto, Role::ChordTone, "0 . 1 . 2 . 3 . 4 . 3 . 2 . 1 .", 4, 0.18f, -0.25f, 0.3f, 0.2f},
        {Voice::Pad, Role::Chord, "", 3, 0.12f, 0.1f, 0.4f},
        {Voice::Flute, Role::Melody,
         Rest(4) +
             "4 ~ ~ ~ 3 ~ 4 ~ 6 ~ ~ ~ 5 ~ 4 ~ | 3 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . | "
             "2 ~ ~ ~ 3 ~ 4 ~ 2 ~ ~ ~ 1 ~ 0 ~ | 1 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . " +
             Rest(4) +
             "7 ~ ~ ~ 6 ~ 7 ~ 9 ~ ~ ~ 8 ~ 7 ~ | 6 ~ ~ ~ ~ ~ ~ ~ 4 ~ ~ ~ . . . . | "
             "5 ~ ~ ~ 4 ~ 3 ~ 4 ~ ~ ~ 2 ~ 1 ~ | 0 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . .",
         4, 0.28f, 0.2f, 0.4f, 0.1f},
    };
    return MusicFrom(s);
}

// Area 5: deep in the ship. Slow heartbeat, bowed strings, a bell that
// drips a few notes into the dark.
Rendered DeepHull() {
    Song s;
    s.bpm = 76;
    s.bars = 12;
    s.key = 6;  // F sharp
    s.scale = Scale::HarmonicMinor;
    s.chords = "1 6 4 5 1 5";
    s.room = 0.9;
    s.wet = 0.35;
    s.seed = 105;
    s.lufs = StageMusicLufs;
    s.parts = {
        DrumPart(Voice::Kick, "X..x............", 0.45f),
        {Voice::SubBass, Role::ChordTone, "0 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~", 2, 0.38f, 0.0f, 0.1f},
        {Voice::Strings, Role::Chord, "", 3, 0.2f, 0.0f, 0.5f},
        DrumPart(Voice::Rim, "o...o...o...o...", 0.15f, 0.35f, 0.3f),
        {Voice::Bell, Role::Melody, "7 . . . . . . . 6 . . . 4 . . . | 3 ~ ~ ~ . . . . . . . . . . . .", 5, 0.15f,
         -0.3f, 0.45f, 0.4f, "..xx..xx..xx"},
        {Voice::Flute, Role::Melody,
         Rest(4) +
             "4 ~ ~ ~ ~ ~ ~ ~ 5 ~ ~ ~ 4 ~ ~ ~ | 3 ~ ~ ~ 2 ~ ~ ~ 1 ~ ~ ~ ~ ~ ~ ~ | "
             "0 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . | " +
             Rest(5),
         4, 0.26f, 0.25f, 0.5f, 0.15f},
    };
    return MusicFrom(s);
}

// Area 6 (and the sealed room of area 2): the engine spaces. Clockwork rim
// ticks, a bass on the off-beats, electric piano stabs, a soft lead.
Rendered EngineSpaces() {
    Song s;
    s.bpm = 88;
    s.bars = 16;
    s.key = 0;  // C
    s.scale = Scale::Minor;
    s.chords = "1 1 6 6 4 4 5M 5M";
    s.seed = 106;
    s.lufs = StageMusicLufs;
    s.parts = {
        DrumPart(Voice::Rim, "x.o.o.o.x.o.o.o.", 0.16f, 0.3f, 0.1f),
        DrumPart(Voice::HatClosed, "..x...x...x...x.", 0.2f, -0.3f, 0.1f, "....xxxxxxxxxxxx"),
        DrumPart(Voice::Kick, "x.....x...x.....", 0.38f, 0.0f, 0.05f, "..xxxxxxxxxxxxxx"),
        {Voice::Bass, Role::ChordTone, "0 . . 0 . . 0 . . 0 . . 3 . 2 .", 2, 0.30f},
        {Voice::EPiano, Role::Chord, "x ~ ~ . . . . . . . x ~ . . . .", 4, 0.12f, 0.15f, 0.3f, 0.2f},
        {Voice::Pad, Role::Chord, "", 3, 0.1f, -0.1f, 0.4f},
        {Voice::Lead, Role::Melody,
         Rest(8) +
             "4 ~ ~ ~ 3 ~ 2 ~ 3 ~ ~ ~ ~ ~ . . | 2 ~ ~ ~ 1 ~ 0 ~ -1 ~ ~ ~ ~ ~ . . | "
             "0 ~ ~ ~ 2 ~ 4 ~ 7 ~ ~ ~ 6 ~ 5 ~ | 4 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . | "
             "4 ~ ~ ~ 3 ~ 2 ~ 3 ~ ~ ~ 4 ~ . . | 5 ~ ~ ~ 4 ~ 2 ~ 0 ~ ~ ~ ~ ~ . . | "
             "2 ~ ~ ~ 3 ~ 4 ~ 5 ~ ~ ~ 6# ~ ~ ~ | 4 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . .",
         4, 0.15f, -0.15f, 0.3f, 0.25f},
    };
    return MusicFrom(s);
}

// Area 7: the armoury decks. Driving eighth-note bass, taiko and clappers,
// strings underneath, a low brass swell before the loop turns.
Rendered Armoury() {
    Song s;
    s.bpm = 104;
    s.bars = 16;
    s.key = 7;  // G
    s.scale = Scale::Phrygian;
    s.chords = "1 1 2 2 6 7 2 2";
    s.seed = 107;
    s.lufs = StageMusicLufs;
    s.parts = {
        {Voice::Bass, Role::ChordTone, "0! . 0 . 0 . 0 . 0! . 0 . 0 . 1 .", 2, 0.27f},
        DrumPart(Voice::Taiko, "X.......X.......", 0.34f, 0.0f, 0.2f),
        DrumPart(Voice::Clappers, "....x.......x.x.", 0.22f, 0.25f, 0.25f),
        DrumPart(Voice::HatClosed, "o.o.o.o.o.o.o.o.", 0.18f, -0.3f, 0.1f, "....xxxxxxxxxxxx"),
        {Voice::Strings, Role::Chord, "", 3, 0.15f, 0.0f, 0.4f},
        {Voice::Koto, Role::Melody,
         "0 . 1 . 3 . 4 ~ 5 . 4 . 3 . 1 ~ | 0 ~ ~ ~ . . . . . . . . . . . . | "
         "4 . 5 . 7 . 8 ~ 7 . 5 . 4 . 3 ~ | 4 ~ ~ ~ . . . . . . . . . . . .",
         4, 0.26f, -0.2f, 0.3f, 0.25f, "xxxx....xxxx...."},
        {Voice::Brass, Role::Chord, "x ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . .", 3, 0.1f, 0.1f, 0.4f, 0.0f, "............xxxx"},
    };
    return MusicFrom(s);
}

// Area 8: the last decks. Faster, heavier: taiko and toms, a sixteenth-note
// bass, brass stabs and the flute pushing upward.
Rendered LastDecks() {
    Song s;
    s.bpm = 112;
    s.bars = 16;
    s.key = 11;  // B
    s.scale = Scale::HarmonicMinor;
    s.chords = "1 6 4 5 1 6 4 5";
    s.seed = 108;
    s.lufs = StageMusicLufs;
    s.parts = {
        DrumPart(Voice::Taiko, "X..x..x.X.....x.", 0.34f, 0.0f, 0.2f),
        DrumPart(Voice::Tom, "............x.x.", 0.28f, 0.3f, 0.2f, ".x"),
        DrumPart(Voice::Kick, "x.......x.......", 0.34f),
        DrumPart(Voice::HatClosed, "x.o.x.o.x.o.x.oo", 0.2f, -0.3f, 0.1f),
        {Voice::Bass, Role::ChordTone, "0 . 0 0 . 0 0 . 0 . 0 0 . 0 3 .", 1, 0.30f},
        {Voice::Strings, Role::Chord, "", 3, 0.17f, 0.0f, 0.4f},
        {Voice::Brass, Role::Chord, "X ~ ~ . . . . . . . . . . . . .", 3, 0.12f, 0.15f, 0.3f, 0.0f, "....xxxx....xxxx"},
        {Voice::Flute, Role::Melody,
         Rest(8) +
             "7 ~ ~ ~ 6 ~ 4 ~ 5 ~ ~ ~ 4 ~ 3 ~ | 4 ~ ~ ~ ~ ~ ~ ~ . . . . . . . . | "
             "2 ~ ~ ~ 3 ~ 4 ~ 5 ~ ~ ~ 7 ~ 8 ~ | 7 ~ ~ ~ ~ ~ ~ ~ . . . . . . . . | "
             "7 ~ ~ ~ 6 ~ 4 ~ 5 ~ ~ ~ 4 ~ 3 ~ | 4 ~ ~ ~ ~ ~ ~ ~ . . . . . . . . | "
             "5 ~ ~ ~ 4 ~ 3 ~ 2 ~ ~ ~ 1 ~ ~ ~ | 6 ~ ~ ~ ~ ~ ~ ~ . . . . . . . .",
         4, 0.26f, -0.2f, 0.35f, 0.15f},
    };
    return MusicFrom(s);
}

// The second heroine's missions: her own cooler colour, a swung groove,
// electric piano and a bell melody.
Rendered SecondHeroine() {
    Song s;
    s.bpm = 90;
    s.bars = 16;
    s.key = 5;  // F
    s.scale = Scale::Dorian;
    s.chords = "1x 4x 1x 4x 3x 2x 5x 4x";
    s.swing = 0.18;
    s.seed = 109;
    s.lufs = StageMusicLufs;
    s.parts = {
        DrumPart(Voice::Kick, "x.....x...x.....", 0.34f),
        DrumPart(Voice::Rim, "....x.......x...", 0.25f, 0.2f, 0.2f),
        DrumPart(Voice::HatClosed, "x.ox.ox.x.ox.oxo", 0.2f, -0.3f, 0.1f, "..xxxxxxxxxxxxxx"),
        {Voice::Bass, Role::ChordTone, "0 . . . 2 . . 3 ~ . 2 . 1 . . .", 2, 0.30f},
        {Voice::EPiano, Role::Chord, ". . x ~ . . . . . . x ~ ~ . . .", 3, 0.15f, 0.2f, 0.3f, 0.1f, "..xxxxxxxxxxxxxx"},
        {Voice::Pad, Role::Chord, "", 3, 0.08f, -0.2f, 0.4f},
        {Voice::Bell, Role::Melody,
         Rest(4) +
             "4 . . 3 . . 2 . 0 ~ ~ ~ . . . . | . . 2 . 3 . 4 . 6 ~ ~ ~ 4 ~ ~ ~ | "
             "3 . . 2 . . 0 . -1 ~ ~ ~ . . . . | . . . . . . . . . . . . . . . . " +
             Rest(4) +
             "4 . . 3 . . 2 . 0 ~ ~ ~ . . . . | . . 2 . 3 . 4 . 6 ~ ~ ~ 7 ~ ~ ~ | "
             "9 . . 7 . . 6 . 4 ~ ~ ~ . . . . | 2 ~ ~ ~ . . . . . . . . . . . .",
         5, 0.17f, -0.25f, 0.35f, 0.3f},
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
