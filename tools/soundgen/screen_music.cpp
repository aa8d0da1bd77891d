// Music for everything around the missions: title, briefing, the alert,
// the game-over and clear jingles, the story's opening, event and ending
// themes and the staff roll.
#include "tools/soundgen/songbook.h"

namespace sound {

namespace {

// The main theme: a koto ostinato and taiko under a lead that states the
// game's melody, answered by the flute before the loop turns.
Rendered Title() {
    // Each Song field here is read by RenderSong. One step lasts a quarter of a beat (StepSamples
    // is SampleRate * 60 / bpm / 4), so at 100 bpm a step is 60 / 100 / 4 = 0.15 s.
    Song s;
    s.bpm = 100;
    s.bars = 16;
    s.key = 2;  // D
    s.scale = Scale::Minor;
    // RenderSong splits the pass evenly among the chord tokens, so these 16 chords over 16 bars
    // give one chord per bar. A leading digit is the scale degree. The suffix M forces a major
    // third of 4 semitones, so in D minor "5M" is A major, not the scale's own A minor.
    s.chords = "1 1 6 5M 1 1 6 5M 4 4 1 1 6 7 5M 5M";
    // RenderSong seeds part i with Mix(seed, i + 1), and each note with its place in the pass.
    // Changing the seed, or reordering the parts, therefore changes every note's timing jitter and
    // loudness spread, but both passes of a loop still match.
    s.seed = 201;
    s.lufs = AlertMusicLufs;  // the title pushes forward like the alert
    // A drum word made only of x, X, o, . and ~ is split into one step per character, and any | is
    // dropped. X plays at velocity 1.0, x at 0.78 and o at 0.45, so the hat's closing o is the
    // softest hit.
    s.parts = {
        DrumPart(Voice::Taiko, "X.....x.X.......", 0.38f, 0.0f, 0.25f),
        DrumPart(Voice::Kick, "x.......x.x.....", 0.34f, 0.0f, 0.05f),
        DrumPart(Voice::Snare, "....x.......x...", 0.32f, 0.1f, 0.2f),
        DrumPart(Voice::HatClosed, "x.x.x.x.x.x.x.xo", 0.18f, -0.3f, 0.1f),
        {Voice::Bass, Role::ChordTone, "0 . . 0 . . 0 . 0 . . 0 . . 2 .", 2, 0.30f},
        {Voice::Koto, Role::ChordTone, "0 . 2 . 3 . 4 . 5 . 4 . 3 . 2 .", 4, 0.16f, -0.25f, 0.3f, 0.2f},
        {Voice::Strings, Role::Chord, "", 3, 0.15f, 0.1f, 0.4f},
        {Voice::Lead, Role::Melody,
         Rest(4) +
             "0 ~ ~ 4 ~ ~ 3 ~ 4 ~ ~ ~ 5 ~ 4 ~ | 3 ~ 2 ~ 0 ~ ~ ~ ~ ~ ~ ~ . . -1 ~ | "
             "0 ~ ~ 4 ~ ~ 3 ~ 4 ~ ~ ~ 7 ~ 6 ~ | 4 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . | "
             "5 ~ ~ 4 ~ ~ 3 ~ 5 ~ ~ ~ 7 ~ 8 ~ | 7 ~ ~ ~ 5 ~ ~ ~ 3 ~ ~ ~ 4 ~ 5 ~ | "
             "4 ~ ~ 3 ~ ~ 2 ~ 3 ~ ~ ~ 1 ~ ~ ~ | 0 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . " +
             Rest(4),
         5, 0.2f, 0.0f, 0.3f, 0.2f},
        {Voice::Flute, Role::Melody,
         Rest(12) +
             "7 . 5 . 4 . 2 . 4 ~ ~ ~ . . . . | 6 . 4 . 2 . 1 . 2 ~ ~ ~ . . . . | "
             "4 ~ ~ ~ 3 ~ ~ ~ 2 ~ ~ ~ 1 ~ ~ ~ | 4 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . .",
         5, 0.24f, 0.2f, 0.4f, 0.15f},
    };
    return MusicFrom(s);
}

// Briefing: calm and clear-headed, an electric piano turning over the
// chords while the heroine studies the map.
Rendered Briefing() {
    Song s;
    s.bpm = 80;
    s.bars = 16;
    s.key = 5;  // F
    s.scale = Scale::Major;
    // Eight chords over 16 bars give two bars per chord, and the list repeats once per pass. The
    // suffix s sets the third to 5 semitones, so "5s" is a suspended fourth on C in F major.
    s.chords = "1 6 4 5 1 3 4 5s";
    s.seed = 202;
    s.parts = {
        {Voice::Pad, Role::Chord, "", 3, 0.18f, 0.0f, 0.45f},
        {Voice::EPiano, Role::ChordTone, "0 . 2 . 3 . 4 . 3 . 2 . 1 . 2 .", 4, 0.17f, -0.2f, 0.3f, 0.2f},
        {Voice::Bass, Role::ChordTone, "0 ~ ~ ~ ~ ~ ~ ~ 2 ~ ~ ~ 0 ~ ~ ~", 2, 0.35f},
        DrumPart(Voice::Shaker, "..o...o...o...o.", 0.15f, 0.3f, 0.2f),
        DrumPart(Voice::Rim, "........o.......", 0.14f, -0.2f, 0.3f),
        {Voice::Bell, Role::Melody,
         Rest(8) +
             "4 ~ ~ ~ 2 ~ ~ ~ 4 ~ 5 ~ 4 ~ 2 ~ | 0 ~ ~ ~ ~ ~ ~ ~ . . . . . . . . | "
             "5 ~ ~ ~ 4 ~ ~ ~ 2 ~ 4 ~ 5 ~ 7 ~ | 5 ~ ~ ~ ~ ~ ~ ~ . . . . . . . . | "
             "3 ~ ~ ~ 5 ~ ~ ~ 7 ~ ~ ~ 8 ~ 7 ~ | 5 ~ ~ ~ ~ ~ ~ ~ . . . . 3 ~ 4 ~ | "
             "4 ~ ~ ~ 6 ~ ~ ~ 8 ~ ~ ~ 7 ~ 6 ~ | 4 ~ ~ ~ ~ ~ ~ ~ . . . . . . . .",
         5, 0.16f, 0.25f, 0.4f, 0.25f},
    };
    return MusicFrom(s);
}

// The alert: fast and urgent, four-on-the-floor under a driving bass, brass
// stabs, then a siren-like lead.
Rendered Warning() {
    Song s;
    s.bpm = 150;
    s.bars = 24;
    s.key = 2;  // D
    s.scale = Scale::Minor;
    // Twenty-four chords over 24 bars give one chord per bar.
    s.chords = "1 1 6 7 1 1 6 5M 1 1 6 7 1 1 6 5M 4 4 6 6 4 4 5M 5M";
    // The hall's comb feedback is 0.7 + 0.28 * room, here 0.84. Wet scales the hall's return by
    // wet * 0.045, here about 0.008.
    s.room = 0.5;
    s.wet = 0.18;
    // The ping-pong delay is echoSteps steps long. At 150 bpm a step is 0.1 s, so each repeat
    // lands 0.2 s after the previous one, alternating between the left and right sides.
    s.echoSteps = 2;
    s.seed = 203;
    s.lufs = AlertMusicLufs;
    // A part's bars mask is indexed by bar % mask length, and a bar plays only where the mask has
    // x. The brass plays bars 0 to 15 and rests in the last 8. The crash plays bars 0, 8 and 16,
    // and the extra taiko plays every fourth bar starting at bar 3. In a melody, "6#" adds a
    // semitone to degree 6 (10 semitones), giving C sharp above D.
    s.parts = {
        {Voice::Bass, Role::ChordTone, "0 0 3 0 0 0 3 0 0 0 3 0 2 . 1 .", 2, 0.29f},
        DrumPart(Voice::Kick, "X...x...X...x...", 0.40f),
        DrumPart(Voice::Snare, "....X.......X..x", 0.36f, 0.1f, 0.15f),
        DrumPart(Voice::HatClosed, "xoxoxoxoxoxoxoxo", 0.18f, -0.3f, 0.05f),
        DrumPart(Voice::Taiko, "X.....X.X.......", 0.32f, 0.0f, 0.2f, "...x"),
        DrumPart(Voice::Crash, "X...............", 0.3f, 0.2f, 0.2f, "x.......x.......x......."),
        {Voice::Brass, Role::Chord, "X ~ . X ~ . X ~ . . X ~ . . . .", 3, 0.16f, -0.1f, 0.2f, 0.0f,
         "xxxxxxxxxxxxxxxx........"},
        {Voice::Strings, Role::Chord, "", 4, 0.1f, 0.15f, 0.3f},
        {Voice::Lead, Role::Melody,
         Rest(8) +
             "7 ~ ~ ~ 6 ~ 7 ~ 8 ~ 7 ~ 6 ~ 4 ~ | 5 ~ ~ ~ 4 ~ 3 ~ 4 ~ ~ ~ ~ ~ ~ ~ | "
             "5 ~ ~ ~ 4 ~ 5 ~ 7 ~ 5 ~ 4 ~ 2 ~ | 6 ~ ~ ~ ~ ~ ~ ~ 4 ~ ~ ~ 2 ~ ~ ~ | "
             "7 ~ ~ ~ 6 ~ 7 ~ 8 ~ 7 ~ 6 ~ 4 ~ | 9 ~ ~ ~ 8 ~ 7 ~ 8 ~ ~ ~ ~ ~ ~ ~ | "
             "5 ~ ~ ~ 4 ~ 5 ~ 7 ~ 8 ~ 9 ~ 10 ~ | 8 ~ ~ ~ 6# ~ ~ ~ 4 ~ ~ ~ ~ ~ ~ ~ | "
             "7 ~ ~ ~ 6 ~ 7 ~ 8 ~ 7 ~ 6 ~ 5 ~ | 3 ~ ~ ~ ~ ~ ~ ~ 5 ~ ~ ~ ~ ~ ~ ~ | "
             "5 ~ ~ ~ 4 ~ 5 ~ 7 ~ 5 ~ 4 ~ 2 ~ | 3 ~ ~ ~ ~ ~ ~ ~ 5 ~ ~ ~ 7 ~ ~ ~ | "
             "5 ~ ~ ~ 4 ~ 3 ~ 5 ~ 4 ~ 3 ~ 1 ~ | 5 ~ ~ ~ ~ ~ ~ ~ 3 ~ ~ ~ ~ ~ ~ ~ | "
             "4 ~ ~ ~ 6# ~ ~ ~ 8 ~ ~ ~ 7 ~ 6# ~ | 4 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . .",
         5, 0.2f, 0.0f, 0.2f, 0.15f},
    };
    return MusicFrom(s);
}

// Game over: a taiko stroke and a falling minor line that fades out. Played
// once; the continue screen waits for it to end.
Rendered GameOver() {
    Song s;
    s.bpm = 80;
    s.bars = 2;
    s.key = 9;  // A
    s.scale = Scale::Minor;
    s.chords = "1 6 4 1";
    // With loops false, RenderSong adds no settle time and renders a 7 s tail. EndJingle then
    // trims the tail where both channels fall 42 dB under the peak, and fades the last 0.8 s.
    s.loops = false;
    // This room gives a comb feedback of 0.91, a long hall that fills the tail before EndJingle
    // trims it.
    s.room = 0.75;
    s.wet = 0.4;
    s.seed = 204;
    s.parts = {
        DrumPart(Voice::Taiko, "X...............|................", 0.6f, 0.0f, 0.4f),
        {Voice::Strings, Role::Chord, "", 3, 0.22f, 0.0f, 0.5f},
        {Voice::Choir, Role::Chord, "", 4, 0.1f, 0.0f, 0.5f},
        {Voice::SubBass, Role::ChordTone, "0 ~ ~ ~ ~ ~ ~ ~ 0 ~ ~ ~ ~ ~ ~ ~", 2, 0.45f},
        {Voice::Bell, Role::Melody,
         "7 ~ ~ ~ 6 ~ ~ ~ 5 ~ ~ ~ 4 ~ ~ ~ | 2 ~ ~ ~ ~ ~ ~ ~ 0 ~ ~ ~ ~ ~ ~ ~", 5, 0.25f, 0.0f, 0.5f, 0.2f},
    };
    return MusicFrom(s);
}

// Stage clear: a short brass fanfare over a snare roll and a crash.
Rendered StageClear() {
    Song s;
    s.bpm = 120;
    s.bars = 2;
    s.key = 0;  // C
    s.scale = Scale::Major;
    // Four chords over 2 bars give half a bar per chord.
    s.chords = "1 5 1 1";
    s.loops = false;
    s.room = 0.7;
    s.wet = 0.3;
    s.seed = 205;
    // A melody number counts scale degrees from the tonic in the part's octave, with TonicMidi
    // being 12 * (octave + 1) + key. At octave 4 in C, 0 is MIDI 60, 7 is 72 and 9 is 76. The
    // chord brass instead plays the current chord's root-position triad on each X.
    s.parts = {
        {Voice::Brass, Role::Melody, "0 . 2 . 4 . 7 ~ ~ . 6 ~ 7 ~ ~ ~ | 9 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . .", 4, 0.3f,
         0.0f, 0.3f},
        {Voice::Brass, Role::Chord, "X ~ . . X ~ . . X ~ ~ ~ X ~ ~ ~ | X ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . .", 3, 0.14f,
         0.1f, 0.3f},
        DrumPart(Voice::Snare, "o.o.o.o.oxoxXXXX|................", 0.3f, 0.1f, 0.2f),
        DrumPart(Voice::Crash, "................|X...............", 0.4f, 0.0f, 0.3f),
        DrumPart(Voice::Taiko, "X...............|X...............", 0.45f, 0.0f, 0.3f),
        {Voice::Bass, Role::ChordTone, "0 ~ . . 0 ~ . . 0 ~ ~ ~ 0 ~ ~ ~ | 0 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . .", 2, 0.35f},
    };
    return MusicFrom(s);
}

// Staff roll: warm and looking back, a full band under the flute.
Rendered StaffRoll() {
    Song s;
    s.bpm = 88;
    s.bars = 24;
    s.key = 10;  // B flat
    s.scale = Scale::Major;
    // Twelve chords over 24 bars give two bars per chord.
    s.chords = "1 5 6 3 4 1 4 5s 6 3 4 5";
    s.seed = 206;
    // The flute states this phrase twice, each time after a rest. Editing it changes both
    // statements.
    const std::string phrase =
        "5 ~ ~ ~ 4 ~ 5 ~ 7 ~ ~ ~ 6 ~ 5 ~ | 4 ~ ~ ~ ~ ~ ~ ~ 2 ~ ~ ~ 4 ~ ~ ~ | "
        "6 ~ ~ ~ 5 ~ 4 ~ 2 ~ ~ ~ 4 ~ ~ ~ | 2 ~ ~ ~ ~ ~ ~ ~ . . . . 2 ~ 3 ~ | "
        "4 ~ ~ ~ 3 ~ 2 ~ 3 ~ ~ ~ 7 ~ ~ ~ | 5 ~ ~ ~ 4 ~ 3 ~ 4 ~ ~ ~ ~ ~ ~ ~ | "
        "2 ~ ~ ~ 3 ~ 4 ~ 7 ~ ~ ~ 6 ~ ~ ~ | 7 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . ";
    s.parts = {
        DrumPart(Voice::Kick, "x.......x.x.....", 0.42f, 0.0f, 0.05f),
        DrumPart(Voice::Snare, "....x.......x...", 0.28f, 0.1f, 0.25f),
        DrumPart(Voice::HatClosed, "x.x.x.x.x.x.x.x.", 0.16f, -0.3f, 0.1f),
        {Voice::Bass, Role::ChordTone, "0 ~ ~ ~ . . 0 . 2 ~ ~ ~ . . 3 .", 2, 0.36f},
        {Voice::EPiano, Role::Chord, "x ~ ~ ~ ~ ~ x ~ ~ ~ ~ ~ x ~ ~ ~", 3, 0.13f, -0.15f, 0.3f},
        {Voice::Strings, Role::Chord, "", 4, 0.1f, 0.2f, 0.4f},
        {Voice::Koto, Role::ChordTone, "0 . 2 . 3 . 2 . 4 . 2 . 3 . 2 .", 4, 0.13f, 0.3f, 0.3f, 0.2f, "xxxx"},
        {Voice::Flute, Role::Melody, Rest(4) + phrase + Rest(4) + phrase, 4, 0.26f, 0.1f, 0.4f, 0.15f},
    };
    return MusicFrom(s);
}

// Ending: slow and tender; electric piano, strings and voices, the flute
// singing the last goodbye.
Rendered Ending() {
    Song s;
    s.bpm = 72;
    s.bars = 16;
    s.key = 3;  // E flat
    s.scale = Scale::Major;
    // Eight chords over 16 bars give two bars per chord. "5s" suspends the B flat chord's third to
    // E flat.
    s.chords = "1 5 6 4 1 3 4 5s";
    // A comb feedback of 0.7 + 0.28 * 0.9 = 0.952 gives the longest hall in this file.
    s.room = 0.9;
    s.wet = 0.35;
    s.seed = 207;
    s.parts = {
        {Voice::EPiano, Role::ChordTone, "0 . 2 . 4 . 2 . 3 . 2 . 4 . 2 .", 3, 0.2f, -0.2f, 0.4f, 0.1f},
        {Voice::Strings, Role::Chord, "", 3, 0.14f, 0.15f, 0.45f},
        {Voice::Choir, Role::Chord, "", 4, 0.08f, 0.0f, 0.5f},
        {Voice::SubBass, Role::ChordTone, "0 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~", 2, 0.35f},
        {Voice::Flute, Role::Melody,
         Rest(4) +
             "4 ~ ~ ~ ~ ~ 5 ~ 4 ~ 2 ~ ~ ~ ~ ~ | 0 ~ ~ ~ 2 ~ ~ ~ 5 ~ ~ ~ 4 ~ ~ ~ | "
             "3 ~ ~ ~ ~ ~ 2 ~ 3 ~ 5 ~ ~ ~ ~ ~ | 7 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . | "
             "6 ~ ~ ~ ~ ~ 7 ~ 6 ~ 4 ~ ~ ~ ~ ~ | 2 ~ ~ ~ 4 ~ ~ ~ 7 ~ ~ ~ 6 ~ ~ ~ | "
             "6 ~ ~ ~ ~ ~ ~ ~ 4 ~ ~ ~ 2 ~ ~ ~ | 4 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . | "
             "5 ~ ~ ~ 3 ~ ~ ~ 0 ~ ~ ~ 3 ~ ~ ~ | 5 ~ ~ ~ ~ ~ 6 ~ 7 ~ ~ ~ ~ ~ ~ ~ | "
             "4 ~ ~ ~ ~ ~ ~ ~ 3 ~ ~ ~ ~ ~ ~ ~ | 4 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . .",
         5, 0.24f, 0.1f, 0.45f, 0.15f},
    };
    return MusicFrom(s);
}

// Story events: something is wrong aboard. A string ostinato, taiko and
// voices, a bell motif circling.
Rendered StoryEvent() {
    Song s;
    s.bpm = 90;
    s.bars = 16;
    s.key = 1;  // C sharp
    s.scale = Scale::HarmonicMinor;
    // In harmonic minor, degree 5's third comes from the raised seventh: 11 - 7 = 4 semitones. So
    // "5" is already G sharp major without the M suffix, while "4" stays minor (F sharp, 8 - 5 =
    // 3).
    s.chords = "1 6 1 6 4 5 1 5";
    s.seed = 208;
    s.parts = {
        {Voice::Strings, Role::ChordTone, "0 . 2 . 0 . 2 . 0 . 2 . 0 . 3 .", 3, 0.17f, -0.15f, 0.35f},
        DrumPart(Voice::Taiko, "X.......x.......", 0.45f, 0.0f, 0.3f),
        DrumPart(Voice::Taiko, "..........o..o..", 0.3f, 0.2f, 0.3f, ".x"),
        {Voice::Choir, Role::Chord, "", 4, 0.09f, 0.0f, 0.5f},
        {Voice::SubBass, Role::ChordTone, "0 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~", 2, 0.4f},
        {Voice::Bell, Role::Melody, "7 . . . 4 . . . 5 . . . 4 . . . | 3 ~ ~ ~ ~ ~ ~ ~ . . . . . . . .", 5, 0.14f,
         0.25f, 0.4f, 0.3f},
        DrumPart(Voice::Rim, "o.o.o.o.o.o.o.o.", 0.12f, -0.3f, 0.2f),
    };
    return MusicFrom(s);
}

// The opening: night over the sea, a drone, a koto and the bamboo flute
// alone before the mission starts.
Rendered Opening() {
    Song s;
    s.bpm = 80;
    s.bars = 16;
    s.key = 9;  // A
    s.scale = Scale::Phrygian;
    // In Phrygian from A, "2" is rooted 1 semitone up. Its third is 5 - 1 = 4 and its fifth is 8 -
    // 1 = 7, giving B flat major. "7" is rooted at 10 with thirds 3 and 7, giving G minor.
    s.chords = "1 1 2 1 7 7 2 2";
    s.room = 0.9;
    s.wet = 0.4;
    s.seed = 209;
    s.parts = {
        {Voice::SubBass, Role::ChordTone, "0 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~", 2, 0.45f},
        {Voice::Pad, Role::Chord, "", 3, 0.2f, 0.0f, 0.6f},
        {Voice::Koto, Role::Melody, "0 . . . . . 4 . 5 . . . 4 . . . | " + Rest(1), 4, 0.2f, -0.3f, 0.4f, 0.35f},
        DrumPart(Voice::Taiko, "X...............", 0.35f, 0.0f, 0.4f, "x...x...x...x..."),
        {Voice::Flute, Role::Melody,
         Rest(4) +
             "4 ~ ~ ~ ~ ~ ~ ~ 5 ~ 4 ~ 3 ~ ~ ~ | 4 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . | "
             "7 ~ ~ ~ ~ ~ ~ ~ 8 ~ 7 ~ 5 ~ ~ ~ | 4 ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ . . . . | "
             "3 ~ ~ ~ 4 ~ ~ ~ 5 ~ ~ ~ 4 ~ 3 ~ | 1 ~ ~ ~ ~ ~ ~ ~ 0 ~ ~ ~ ~ ~ ~ ~ | " +
             Rest(2) +
             "7 ~ ~ ~ 8 ~ ~ ~ 7 ~ ~ ~ 5 ~ 4 ~ | 5 ~ ~ ~ ~ ~ ~ ~ 4 ~ ~ ~ ~ ~ ~ ~ | "
             "3 ~ ~ ~ 1 ~ ~ ~ 0 ~ ~ ~ ~ ~ ~ ~ | " +
             Rest(1),
         4, 0.3f, 0.15f, 0.5f, 0.15f},
    };
    return MusicFrom(s);
}

}  // namespace

// The list is built on the first call and then reused. The returned reference stays valid for the
// life of the program.
const std::vector<Recipe>& ScreenMusic() {
    // Each recipe pairs a data-file path with the function that renders it. The file format
    // follows the extension, Ogg for all of these.
    static const std::vector<Recipe> recipes = {
        {"bzx/title.ogg", Title},         {"bzx/briefing.ogg", Briefing}, {"bzx/warning.ogg", Warning},
        {"bzx/gameover.ogg", GameOver},   {"bzx/cleare.ogg", StageClear}, {"bzx/staff.ogg", StaffRoll},
        {"bzx/end.ogg", Ending},          {"bzx/event.ogg", StoryEvent},  {"evx/openning.ogg", Opening},
    };
    return recipes;
}

}  // namespace sound
