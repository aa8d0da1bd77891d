// The building blocks every sound of the game is made from: a seeded noise
// source, band-limited oscillators, envelopes, filters and a few whole-buffer
// operations (mixing, echo, looping, levels). Everything is plain float audio
// at a fixed rate; nothing reads a clock, so every build makes the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sound {

constexpr int SampleRate = 44100;
constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<float>;

struct Stereo {
    Samples left, right;
};

// Small, fast, reproducible generator (xorshift64*): every sound owns one,
// seeded from a fixed number, so adding a sound never changes another.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
        if (state_ == 0) state_ = 1;
    }
    uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    double Uniform() { return (Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double Bipolar() { return Uniform() * 2.0 - 1.0; }                         // [-1, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

private:
    uint64_t state_;
};

int SecondsToSamples(double seconds);
double MidiToHz(double midi);
double DbToGain(double db);
double GainToDb(double gain);

// Percussive envelope: linear rise over attack seconds, then exponential
// decay with time constant tau.
double Perc(double t, double attack, double tau);

// Attack-decay-sustain-release envelope for a note held gate seconds.
double Adsr(double t, double gate, double attack, double decay, double sustain, double release);

// Phase-accumulating oscillator with polyBLEP edges, so bright waves stay
// clean at high pitches. Frequency may change every sample (sweeps).
class Oscillator {
public:
    enum class Wave { Sine, Triangle, Saw, Square };
    explicit Oscillator(Wave wave, double phase = 0.0, double pulseWidth = 0.5)
        : wave_(wave), phase_(phase), width_(pulseWidth) {}
    float Next(double hz);
    void SetPulseWidth(double width) { width_ = width; }

private:
    Wave wave_;
    double phase_;
    double width_;
};

// Zero-delay state-variable filter (topology-preserving transform): one
// update gives low-, band- and high-pass outputs; cutoff may move per sample.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    Out Process(float x, double cutoffHz, double resonance);
    float Low(float x, double hz, double q = 0.707) { return Process(x, hz, q).low; }
    float Band(float x, double hz, double q = 0.707) { return Process(x, hz, q).band; }
    float High(float x, double hz, double q = 0.707) { return Process(x, hz, q).high; }

private:
    double ic1_ = 0.0, ic2_ = 0.0;
    double cutoff_ = -1.0, resonance_ = -1.0;  // coefficients below are for these
    double k_ = 0.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
};

// Adds src into dst starting at sample offset, growing dst when needed.
void MixInto(Samples& dst, const Samples& src, size_t offset, float gain);
void MixAt(Samples& dst, const Samples& src, double offsetSeconds, float gain);

// Whole-buffer filters (fixed cutoff).
void LowPass(Samples& s, double hz, double q = 0.707);
void HighPass(Samples& s, double hz, double q = 0.707);

// Symmetric soft saturation; drive 1 is gentle, 4 is crunchy.
void Saturate(Samples& s, double drive);

// Feedback echo appended after the sound (the buffer grows by the tail).
void Echo(Samples& s, double delaySeconds, double feedback, double toneHz, int repeats);

// Scales so the largest sample magnitude is exactly the given peak.
void NormalisePeak(Samples& s, double peak);
void NormalisePeak(Stereo& s, double peak);

// A sound that ends on silence: removes DC, ramps the first samples up and
// the last few milliseconds down, trims trailing near-silence, and sets the
// peak to peakDb (dBFS).
void FinishEffect(Samples& s, double peakDb);

// Loops: the buffer was rendered with fadeSamples past loopSamples; the
// overhang is blended into the start (equal-power, for uncorrelated noise
// beds) or simply added there (for decaying tails of notes and reverbs).
// Either way sample loopSamples-1 flows straight into sample 0.
void CrossfadeLoop(Samples& s, size_t loopSamples, size_t fadeSamples);
void WrapTail(Samples& s, size_t loopSamples);

struct Levels {
    double peak = 0.0;  // largest magnitude, linear
    double rms = 0.0;   // linear
};
Levels Measure(const Samples& s);
Levels Measure(const Stereo& s);

}  // namespace sound
