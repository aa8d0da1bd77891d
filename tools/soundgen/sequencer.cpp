#include "tools/soundgen/sequencer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

#include "tools/soundgen/loudness.h"
#include "tools/soundgen/master_bus.h"

namespace sound {
namespace {

constexpr double TailSeconds = 7.0;   // longest ring-out of a jingle
constexpr double SettleSeconds = 6.0; // the hall and echoes are silent this long after the last note

const int* ScaleSteps(Scale scale) {
    static const int major[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int minor[7] = {0, 2, 3, 5, 7, 8, 10};
    static const int harmonic[7] = {0, 2, 3, 5, 7, 8, 11};
    static const int dorian[7] = {0, 2, 3, 5, 7, 9, 10};
    static const int phrygian[7] = {0, 1, 3, 5, 7, 8, 10};
    switch (scale) {
        case Scale::Major: return major;
        case Scale::Minor: return minor;
        case Scale::HarmonicMinor: return harmonic;
        case Scale::Dorian: return dorian;
        case Scale::Phrygian: return phrygian;
    }
    return minor;
}

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Semitones of scale degree d above the tonic; any integer d.
int DegreeOffset(const int* steps, int d) {
    int octave = FloorDiv(d, 7);
    return 12 * octave + steps[d - 7 * octave];
}

std::vector<std::string> Tokenise(const std::string& pattern) {
    std::vector<std::string> tokens;
    const char* p = pattern.c_str();
    while (*p) {
        while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
        const char* start = p;
        while (*p && !std::isspace(static_cast<unsigned char>(*p))) ++p;
        std::string word(start, p);
        if (word.empty()) continue;
        if (word.find_first_not_of("xXo.~|") == std::string::npos) {
            for (char c : word)
                if (c != '|') tokens.emplace_back(1, c);
        } else {
            tokens.push_back(word);
        }
    }
    return tokens;
}

struct Chord {
    int root = 0;            // semitones above the tonic
    std::vector<int> tones;  // semitones above the root, rising
};

Chord ParseChord(const std::string& token, const int* steps) {
    int degree = std::clamp(token.empty() ? 0 : token[0] - '1', 0, 6);
    auto above = [&](int k) { return DegreeOffset(steps, degree + k) - steps[degree]; };
    int third = above(2), fifth = above(4), seventh = above(6);
    bool addSeventh = false;
    for (size_t i = 1; i < token.size(); ++i) {
        switch (token[i]) {
            case 'M': third = 4; break;
            case 'm': third = 3; break;
            case 's': third = 5; break;
            case 'x': addSeventh = true; break;
            default: break;
        }
    }
    Chord c;
    c.root = steps[degree];
    c.tones = {0, third, fifth};
    if (addSeventh) c.tones.push_back(seventh);
    return c;
}

struct Note {
    int step = 0;
    int length = 1;
    std::vector<double> pitches;  // midi; empty for drums
    double velocity = 0.8;
};

double HitVelocity(char c) {
    return c == 'X' ? 1.0 : c == 'o' ? 0.45 : 0.78;
}

bool IsHit(const std::string& token) {
    return token == "x" || token == "X" || token == "o";
}

struct SongContext {
    const Song& song;
    const int* steps;
    std::vector<Chord> chords;
    int totalSteps;     // one pass of the song
    int renderSteps;    // steps whose notes are rendered: a pass, plus the opening of the next for a loop
    int stepsPerChord;

    int InPass(int step) const { return step % totalSteps; }
    const Chord& ChordAt(int step) const {
        return chords[std::min<size_t>(InPass(step) / stepsPerChord, chords.size() - 1)];
    }
    int TonicMidi(int octave) const { return 12 * (octave + 1) + song.key; }
    int ChordRootMidi(const Chord& c, int octave) const { return 12 * (octave + 1) + (song.key + c.root) % 12; }
};

bool BarActive(const SongContext& ctx, const Part& part, int step) {
    int bar = ctx.InPass(step) / ctx.song.stepsPerBar;
    return part.bars.empty() || part.bars[bar % part.bars.size()] == 'x';
}

// Pitches and loudness of a number token at a step, by the part's role.
Note NumberNote(const SongContext& ctx, const Part& part, const std::string& token, int step) {
    char* end = nullptr;
    int value = static_cast<int>(std::strtol(token.c_str(), &end, 10));
    int accidental = 0;
    Note n;
    n.step = step;
    for (; end && *end; ++end) {
        if (*end == '#') ++accidental;
        if (*end == 'b') --accidental;
        if (*end == '!') n.velocity = 1.0;
        if (*end == '?') n.velocity = 0.5;
    }
    if (part.role == Role::Melody) {
        n.pitches.push_back(ctx.TonicMidi(part.octave) + DegreeOffset(ctx.steps, value) + accidental);
    } else {
        const Chord& c = ctx.ChordAt(step);
        int size = static_cast<int>(c.tones.size());
        int octave = FloorDiv(value, size);
        n.pitches.push_back(ctx.ChordRootMidi(c, part.octave) + c.tones[value - octave * size] + 12 * octave +
                            accidental);
    }
    return n;
}

std::vector<double> ChordPitches(const SongContext& ctx, const Part& part, int step) {
    const Chord& c = ctx.ChordAt(step);
    std::vector<double> pitches;
    int root = ctx.ChordRootMidi(c, part.octave);
    for (int t : c.tones) pitches.push_back(root + t);
    return pitches;
}

// Notes of a pad that simply holds each chord (empty pattern), tied across
// repeated chords.
std::vector<Note> HeldChords(const SongContext& ctx, const Part& part) {
    std::vector<Note> notes;
    std::vector<std::string> tokens = Tokenise(ctx.song.chords);
    for (int step = 0; step < ctx.renderSteps; step += ctx.stepsPerChord) {
        size_t i = static_cast<size_t>(ctx.InPass(step) / ctx.stepsPerChord) % tokens.size();
        if (!BarActive(ctx, part, step)) continue;
        // Never tied over the turn of the loop: the first chord starts afresh
        // every pass, as it did the first time.
        bool tied = i > 0 && tokens[i] == tokens[i - 1] && !notes.empty() &&
                    notes.back().step + notes.back().length == step;
        if (tied) {
            notes.back().length += ctx.stepsPerChord;
            continue;
        }
        Note n;
        n.step = step;
        n.length = ctx.stepsPerChord;
        n.pitches = ChordPitches(ctx, part, step);
        notes.push_back(n);
    }
    return notes;
}

std::vector<Note> PatternNotes(const SongContext& ctx, const Part& part) {
    if (part.role == Role::Chord && Tokenise(part.pattern).empty()) return HeldChords(ctx, part);
    std::vector<std::string> tokens = Tokenise(part.pattern);
    std::vector<Note> notes;
    if (tokens.empty()) return notes;
    bool open = false;
    for (int step = 0; step < ctx.renderSteps; ++step) {
        const std::string& token = tokens[ctx.InPass(step) % tokens.size()];
        if (!BarActive(ctx, part, step)) {
            open = false;
            continue;
        }
        if (token == "~") {
            if (open) ++notes.back().length;
            continue;
        }
        open = false;
        if (token == ".") continue;
        Note n;
        n.step = step;
        if (IsHit(token)) {
            n.velocity = HitVelocity(token[0]);
            if (part.role == Role::Chord) n.pitches = ChordPitches(ctx, part, step);
            else if (part.role != Role::Drum) continue;  // a hit means nothing to a melody
        } else if (part.role != Role::Drum && part.role != Role::Chord) {
            n = NumberNote(ctx, part, token, step);
        } else {
            continue;
        }
        notes.push_back(n);
        open = true;
    }
    return notes;
}

// Freeverb-style hall: eight damped combs and four all-passes per side.
class Hall {
public:
    Hall(double room, int spread) {
        static const int combs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static const int passes[4] = {556, 441, 341, 225};
        feedback_ = static_cast<float>(0.7 + 0.28 * room);
        for (int c : combs) combs_.push_back({Samples(c + spread, 0.0f), 0, 0.0f});
        for (int a : passes) passes_.push_back({Samples(a + spread, 0.0f), 0, 0.0f});
    }
    float Process(float in) {
        const float damp = 0.35f;
        float out = 0.0f;
        for (Line& c : combs_) {
            float y = c.buffer[c.at];
            c.store = y * (1.0f - damp) + c.store * damp;
            c.buffer[c.at] = in + c.store * feedback_;
            if (++c.at == c.buffer.size()) c.at = 0;
            out += y;
        }
        for (Line& a : passes_) {
            float b = a.buffer[a.at];
            a.buffer[a.at] = out + b * 0.5f;
            if (++a.at == a.buffer.size()) a.at = 0;
            out = b - out;
        }
        return out;
    }

private:
    struct Line {
        Samples buffer;
        size_t at;
        float store;
    };
    std::vector<Line> combs_, passes_;
    float feedback_;
};

double StepSamples(const Song& song) {
    return SampleRate * 60.0 / song.bpm / 4.0;
}

// A number that depends only on its inputs, for seeding one note.
uint64_t Mix(uint64_t a, uint64_t b) {
    uint64_t h = (a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2))) * 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 31);
}

// Notes that recur note for note (drum hits, plucks, short stabs) are
// rendered once per pitch, length, loudness step and one of a few variants,
// then reused: a long song repeats them hundreds of times.
class NoteCache {
public:
    const Samples& Get(Voice voice, double midi, double gate, double velocity, uint64_t seed) {
        Key key{static_cast<int>(voice), static_cast<int>(std::lround(midi * 8)),
                static_cast<int>(std::lround(gate * 400)), static_cast<int>(std::lround(velocity * 64)),
                static_cast<int>(seed % 4)};
        auto found = notes_.find(key);
        if (found != notes_.end()) return found->second;
        Samples s = RenderVoice(voice, std::get<1>(key) / 8.0, std::get<2>(key) / 400.0, std::get<3>(key) / 64.0,
                                Mix(static_cast<uint64_t>(std::get<0>(key)) * 131 + std::get<4>(key), 77));
        RemoveDc(s);
        return notes_.emplace(key, std::move(s)).first->second;
    }

private:
    using Key = std::tuple<int, int, int, int, int>;
    std::map<Key, Samples> notes_;
};

constexpr double LongestCachedGate = 1.0;  // seconds

void MixPart(const SongContext& ctx, const Part& part, uint64_t partSeed, NoteCache& cache, Stereo& dry,
             Samples& hallSend, Samples& echoSend) {
    const double stepSamples = StepSamples(ctx.song);
    Samples track(dry.left.size(), 0.0f);
    const bool drum = IsDrum(part.voice);
    for (const Note& n : PatternNotes(ctx, part)) {
        // Each note's variations follow from its place in the pass, so the
        // second pass repeats the first exactly.
        Rng rng(Mix(partSeed, static_cast<uint64_t>(ctx.InPass(n.step))));
        double position = n.step + (n.step % 2 == 1 ? ctx.song.swing : 0.0);
        double jitter = rng.Uniform() * (drum ? 0.002 : 0.006) * SampleRate;
        size_t start = static_cast<size_t>(std::lround(position * stepSamples + jitter));
        double gate = std::max(0.03, n.length * stepSamples / SampleRate - 0.012);
        double velocity = n.velocity * (0.92 + 0.08 * rng.Uniform());
        std::vector<double> pitches = drum ? std::vector<double>{0.0} : n.pitches;
        for (double pitch : pitches) {
            uint64_t seed = rng.Next();
            if (gate <= LongestCachedGate) {
                MixInto(track, cache.Get(part.voice, pitch, gate, velocity, seed), start, 1.0f);
            } else {
                Samples note = RenderVoice(part.voice, pitch, gate, velocity, seed);
                RemoveDc(note);
                MixInto(track, note, start, 1.0f);
            }
        }
    }
    track.resize(dry.left.size());
    double angle = (std::clamp(part.pan, -1.0f, 1.0f) + 1.0) * Pi / 4.0;
    float left = static_cast<float>(std::cos(angle) * part.volume);
    float right = static_cast<float>(std::sin(angle) * part.volume);
    for (size_t i = 0; i < track.size(); ++i) {
        dry.left[i] += track[i] * left;
        dry.right[i] += track[i] * right;
        hallSend[i] += track[i] * part.volume * part.reverb;
        echoSend[i] += track[i] * part.volume * part.echo;
    }
}

void AddHall(const Samples& send, double room, double wet, Stereo& out) {
    Hall left(room, 0), right(room, 23);
    float gain = static_cast<float>(wet * 0.045);  // Freeverb's input and wet scaling
    for (size_t i = 0; i < send.size(); ++i) {
        out.left[i] += left.Process(send[i]) * gain;
        out.right[i] += right.Process(send[i]) * gain;
    }
}

void AddPingPong(const Samples& send, size_t delay, double feedback, Stereo& out) {
    Samples l(send.size(), 0.0f), r(send.size(), 0.0f);
    Svf tone;
    float fb = static_cast<float>(feedback);
    for (size_t i = delay; i < send.size(); ++i) {
        l[i] = tone.Low(send[i - delay] + fb * r[i - delay], 3500);
        r[i] = l[i - delay];
    }
    for (size_t i = 0; i < send.size(); ++i) {
        out.left[i] += l[i];
        out.right[i] += r[i];
    }
}

// A jingle the game waits on ends once its tail is faint (-42 dB under the
// peak), faded rather than cut.
void EndJingle(Stereo& mix) {
    Levels l = Measure(mix);
    float floor = static_cast<float>(l.peak * DbToGain(-42.0));
    size_t end = mix.left.size();
    while (end > 1 && std::fabs(mix.left[end - 1]) < floor && std::fabs(mix.right[end - 1]) < floor) --end;
    size_t fade = std::min<size_t>(end, SecondsToSamples(0.8));
    for (size_t i = 0; i < fade; ++i) {
        float g = static_cast<float>(i) / fade;
        mix.left[end - 1 - i] *= g;
        mix.right[end - 1 - i] *= g;
    }
    mix.left.resize(end);
    mix.right.resize(end);
}

// The first 20 ms of the cold start rise from silence, so a note on the
// very first step does not start the file with a jump (which the encoder
// would smear into a click). The loop begins long after.
void FadeInStart(Stereo& mix) {
    size_t fade = std::min<size_t>(mix.left.size(), SecondsToSamples(0.02));
    for (size_t i = 0; i < fade; ++i) {
        float g = static_cast<float>(i) / fade;
        mix.left[i] *= g;
        mix.right[i] *= g;
    }
}

}  // namespace

std::vector<std::string> PatternTokens(const std::string& pattern) {
    return Tokenise(pattern);
}

size_t LoopSamples(const Song& song) {
    return static_cast<size_t>(std::lround(song.bars * song.stepsPerBar * StepSamples(song)));
}

Rendered RenderSong(const Song& song) {
    SongContext ctx{song, ScaleSteps(song.scale), {}, song.bars * song.stepsPerBar, 0, 1};
    for (const std::string& t : Tokenise(song.chords)) ctx.chords.push_back(ParseChord(t, ctx.steps));
    if (ctx.chords.empty()) ctx.chords.push_back(ParseChord("1", ctx.steps));
    ctx.stepsPerChord = std::max<int>(1, ctx.totalSteps / static_cast<int>(ctx.chords.size()));

    const size_t loop = LoopSamples(song);
    const size_t settle = song.loops ? static_cast<size_t>(SecondsToSamples(SettleSeconds)) : 0;
    ctx.renderSteps = ctx.totalSteps + static_cast<int>(std::ceil(settle / StepSamples(song))) + 1;
    if (!song.loops) ctx.renderSteps = ctx.totalSteps;
    const size_t total = loop + settle + static_cast<size_t>(SecondsToSamples(song.loops ? 1.0 : TailSeconds));
    Stereo mix{Samples(total, 0.0f), Samples(total, 0.0f)};
    Samples hallSend(total, 0.0f), echoSend(total, 0.0f);
    NoteCache cache;
    for (size_t i = 0; i < song.parts.size(); ++i)
        MixPart(ctx, song.parts[i], Mix(song.seed, i + 1), cache, mix, hallSend, echoSend);
    AddHall(hallSend, song.room, song.wet, mix);
    size_t echoDelay = static_cast<size_t>(std::lround(song.echoSteps * StepSamples(song)));
    AddPingPong(echoSend, std::max<size_t>(1, echoDelay), song.echoFeedback, mix);

    Rendered r;
    r.loops = song.loops;
    if (song.loops) {
        // The loop runs from `settle` into the first pass to the same point of
        // the second; the master bus sees a little more so its filters and
        // limiter are in the same state at both ends.
        r.loopStart = settle;
        MasterMusic(mix, song.lufs, settle);
        FadeInStart(mix);
        mix.left.resize(loop + settle);
        mix.right.resize(loop + settle);
    } else {
        EndJingle(mix);
        MasterMusic(mix, song.lufs, 0);
        EndJingle(mix);
    }
    r.channels.push_back(std::move(mix.left));
    r.channels.push_back(std::move(mix.right));
    return r;
}

}  // namespace sound
