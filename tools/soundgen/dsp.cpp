/*
 * Implements the primitives declared in dsp.h. Conversions and envelopes are pure functions of
 * time, while Oscillator and Svf keep state between calls and are meant to be stepped once per
 * sample. The whole-buffer operations edit a Samples vector in place, and LowPass, HighPass and
 * Echo each build a fresh Svf per call. FinishEffect runs its DC blocker, trim, fades and
 * NormalisePeak in that order, and both loop helpers end by cutting the buffer to loopSamples.
 */
#include "tools/soundgen/dsp.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

// Correction that removes the step of a saw or square edge within one sample
// either side of the discontinuity (polyBLEP).
double PolyBlep(double t, double dt) {
    // Just after the wrap, t/dt is in [0, 1) and the result rises from -1 to 0, so at t=0 the
    // saw's -1 is lifted to 0, halfway up the step.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Just before the wrap, the result rises from 0 toward 1, mirroring the branch above.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// sin(2 pi t) for t in [0, 1): odd polynomial on a quarter wave, error
// below 1e-6 (harmonics far under the 16-bit floor), much cheaper than the
// library call in the inner loops of every voice.
double SineOfCycle(double t) {
    // Folds onto a quarter wave using sine's symmetry, so the Taylor series up to z^11 only sees
    // |z| <= pi/2. For example, t=0.6 gives x=-0.1, and sin(-36 degrees) equals sin(216 degrees).
    double x = t < 0.25 ? t : t < 0.75 ? 0.5 - t : t - 1.0;  // now in [-0.25, 0.25]
    double z = 2.0 * Pi * x;
    double z2 = z * z;
    return z * (1.0 + z2 * (-1.0 / 6 + z2 * (1.0 / 120 + z2 * (-1.0 / 5040 + z2 * (1.0 / 362880 - z2 / 39916800)))));
}

}  // namespace

int SecondsToSamples(double seconds) {
    return static_cast<int>(std::lround(seconds * SampleRate));
}

double MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

double GainToDb(double gain) {
    // Zero or negative gain returns a fixed floor instead of reaching log10.
    return gain > 1e-12 ? 20.0 * std::log10(gain) : -240.0;
}

double Perc(double t, double attack, double tau) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

double Adsr(double t, double gate, double attack, double decay, double sustain, double release) {
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        u -= attack;
        if (u < decay) return 1.0 - (1.0 - sustain) * (u / decay);
        return sustain;
    };
    if (t < 0.0) return 0.0;
    if (t < gate) return held(t);
    double r = t - gate;
    if (r >= release) return 0.0;
    // Release starts from the level reached at the gate, so a note released during its attack
    // fades out from below 1.
    return held(gate) * (1.0 - r / release);
}

float Oscillator::Next(double hz) {
    // A negative frequency freezes the phase, and anything above Nyquist advances at most half a
    // cycle per sample.
    double dt = std::min(std::max(hz / SampleRate, 0.0), 0.5);
    double t = phase_;
    double v = 0.0;
    switch (wave_) {
        case Wave::Sine:
            v = SineOfCycle(t);
            break;
        case Wave::Triangle:
            v = 1.0 - 4.0 * std::fabs(t - 0.5);
            break;
        case Wave::Saw:
            v = 2.0 * t - 1.0 - PolyBlep(t, dt);
            break;
        case Wave::Square: {
            // The rising edge sits at the wrap and the falling edge at width. Shifting by 1-width
            // moves the falling edge onto the wrap point, so width 0.25 and t=0.25 give t2=1.0,
            // which floors to 0.
            v = t < width_ ? 1.0 : -1.0;
            v += PolyBlep(t, dt);
            double t2 = t + 1.0 - width_;
            v -= PolyBlep(t2 - std::floor(t2), dt);
            break;
        }
    }
    phase_ += dt;
    // Using floor rather than subtracting 1 also handles a start phase of 1 or more.
    if (phase_ >= 1.0) phase_ -= std::floor(phase_);
    return static_cast<float>(v);
}

Svf::Out Svf::Process(float x, double cutoffHz, double resonance) {
    // Coefficients are recomputed only on a change, and the -1 defaults force this on the first
    // call. Resonance is floored at 0.05 so k_ stays finite.
    if (cutoffHz != cutoff_ || resonance != resonance_) {
        cutoff_ = cutoffHz;
        resonance_ = resonance;
        double fc = std::min(std::max(cutoffHz, 10.0), SampleRate * 0.45);
        double g = std::tan(Pi * fc / SampleRate);
        k_ = 1.0 / std::max(resonance, 0.05);
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    const double k = k_;
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    Out o;
    o.low = static_cast<float>(v2);
    o.band = static_cast<float>(v1);
    o.high = static_cast<float>(x - k * v1 - v2);
    return o;
}

void MixInto(Samples& dst, const Samples& src, size_t offset, float gain) {
    // Mixing past the end extends dst with zeros first.
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void MixAt(Samples& dst, const Samples& src, double offsetSeconds, float gain) {
    MixInto(dst, src, static_cast<size_t>(SecondsToSamples(offsetSeconds)), gain);
}

void LowPass(Samples& s, double hz, double q) {
    Svf f;
    for (float& x : s) x = f.Low(x, hz, q);
}

void HighPass(Samples& s, double hz, double q) {
    Svf f;
    for (float& x : s) x = f.High(x, hz, q);
}

void Saturate(Samples& s, double drive) {
    // Dividing by tanh(drive) keeps an input of 1 at exactly 1.
    double norm = std::tanh(drive);
    for (float& x : s) x = static_cast<float>(std::tanh(x * drive) / norm);
}

void Echo(Samples& s, double delaySeconds, double feedback, double toneHz, int repeats) {
    size_t d = static_cast<size_t>(std::max(1, SecondsToSamples(delaySeconds)));
    size_t dry = s.size();
    // Each sample from d onward adds a filtered copy of the sample d earlier, which already holds
    // the earlier echoes. Each pass is scaled by feedback again, and the buffer grows by d*repeats
    // samples.
    s.resize(dry + d * static_cast<size_t>(repeats), 0.0f);
    Svf tone;
    for (size_t i = d; i < s.size(); ++i) s[i] += static_cast<float>(feedback) * tone.Low(s[i - d], toneHz);
}

void NormalisePeak(Samples& s, double peak) {
    Levels l = Measure(s);
    if (l.peak <= 0.0) return;
    float g = static_cast<float>(peak / l.peak);
    for (float& x : s) x *= g;
}

void NormalisePeak(Stereo& s, double peak) {
    Levels l = Measure(s);
    if (l.peak <= 0.0) return;
    float g = static_cast<float>(peak / l.peak);
    for (float& x : s.left) x *= g;
    for (float& x : s.right) x *= g;
}

void FinishEffect(Samples& s, double peakDb) {
    if (s.empty()) return;
    // DC blocker: effects built from asymmetric shapes drift off centre.
    double prevIn = 0.0, prevOut = 0.0;
    // This is a one-pole high-pass with its pole at 0.9985.
    const double r = 0.9985;
    for (float& x : s) {
        double y = x - prevIn + r * prevOut;
        prevIn = x;
        prevOut = y;
        x = static_cast<float>(y);
    }
    Levels l = Measure(s);
    if (l.peak <= 0.0) return;
    // Trim the inaudible end so short effects stay short.
    size_t end = s.size();
    // Trailing samples below peak -66 dB are dropped, but at least one sample is kept.
    float floor = static_cast<float>(l.peak * DbToGain(-66.0));
    while (end > 1 && std::fabs(s[end - 1]) < floor) --end;
    s.resize(end);
    size_t fadeIn = std::min<size_t>(24, s.size() / 4);
    for (size_t i = 0; i < fadeIn; ++i) s[i] *= static_cast<float>(i) / fadeIn;
    // 12 ms is 529 samples at 44100 Hz, capped at a quarter of the length, like the 24-sample
    // fade-in.
    size_t fadeOut = std::min<size_t>(SecondsToSamples(0.012), s.size() / 4);
    for (size_t i = 0; i < fadeOut; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / fadeOut;
    NormalisePeak(s, DbToGain(peakDb));
}

void CrossfadeLoop(Samples& s, size_t loopSamples, size_t fadeSamples) {
    // The fade is limited to the overhang past loopSamples. A buffer shorter than the loop gets no
    // fade, and the resize then pads it with zeros.
    fadeSamples = std::min(fadeSamples, s.size() - std::min(s.size(), loopSamples));
    for (size_t i = 0; i < fadeSamples; ++i) {
        double a = (i + 0.5) / fadeSamples * (Pi / 2.0);
        // At i=0 the weight is mostly on the overhang, which continues from sample loopSamples-1,
        // and it shifts to the head by the end of the fade.
        s[i] = static_cast<float>(s[i] * std::sin(a) + s[loopSamples + i] * std::cos(a));
    }
    s.resize(loopSamples);
}

void WrapTail(Samples& s, size_t loopSamples) {
    // A tail longer than one loop wraps around more than once.
    for (size_t i = loopSamples; i < s.size(); ++i) s[i % loopSamples] += s[i];
    s.resize(loopSamples);
}

Levels Measure(const Samples& s) {
    Levels l;
    double sum = 0.0;
    for (float x : s) {
        l.peak = std::max(l.peak, static_cast<double>(std::fabs(x)));
        sum += static_cast<double>(x) * x;
    }
    if (!s.empty()) l.rms = std::sqrt(sum / s.size());
    return l;
}

Levels Measure(const Stereo& s) {
    Levels a = Measure(s.left), b = Measure(s.right);
    Levels l;
    l.peak = std::max(a.peak, b.peak);
    // The stereo RMS is the root of the mean of both channels' squared RMS.
    l.rms = std::sqrt((a.rms * a.rms + b.rms * b.rms) / 2.0);
    return l;
}

}  // namespace sound
