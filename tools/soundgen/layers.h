// Layers that sound effects are stacked from: filtered noise, swept tones and
// rings of decaying partials. Cutoffs, pitches and loudness are functions of
// time in seconds (usually lambdas), so a recipe reads like a description of
// the sound: "noise through a band-pass falling from 3 kHz, gone in 80 ms".
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "tools/soundgen/dsp.h"

namespace sound {

enum class Filter { None, Low, Band, High };

// Every layer ends on silence whatever its envelope has left: a short ramp
// over the last few milliseconds, so cutting a layer to length never clicks.
inline void SettleEnd(Samples& s) {
    size_t ramp = std::min<size_t>(s.size() / 4, SampleRate / 200);
    for (size_t i = 0; i < ramp; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / ramp;
}

template <class Cutoff, class Amp>
Samples Noise(double seconds, uint64_t seed, Filter filter, Cutoff cutoff, double q, Amp amp) {
    Samples s(SecondsToSamples(seconds));
    Rng rng(seed);
    Svf svf;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / SampleRate;
        float x = static_cast<float>(rng.Bipolar());
        if (filter != Filter::None) {
            Svf::Out o = svf.Process(x, cutoff(t), q);
            x = filter == Filter::Low ? o.low : filter == Filter::Band ? o.band : o.high;
        }
        s[i] = static_cast<float>(x * amp(t));
    }
    SettleEnd(s);
    return s;
}

template <class Freq, class Amp>
Samples Tone(double seconds, Oscillator::Wave wave, Freq freq, Amp amp, double pulseWidth = 0.5) {
    Samples s(SecondsToSamples(seconds));
    Oscillator osc(wave, 0.0, pulseWidth);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / SampleRate;
        s[i] = static_cast<float>(osc.Next(freq(t)) * amp(t));
    }
    SettleEnd(s);
    return s;
}

// A struck object: sine partials, each with its own loudness and decay.
struct Partial {
    double hz;
    double gain;
    double tau;  // seconds to fall to 1/e
};

inline Samples Ring(double seconds, std::initializer_list<Partial> partials, double attack = 0.0005) {
    Samples s(SecondsToSamples(seconds), 0.0f);
    for (const Partial& p : partials) {
        Oscillator osc(Oscillator::Wave::Sine);
        for (size_t i = 0; i < s.size(); ++i) {
            double t = static_cast<double>(i) / SampleRate;
            s[i] += static_cast<float>(osc.Next(p.hz) * p.gain * Perc(t, attack, p.tau));
        }
    }
    SettleEnd(s);
    return s;
}

// A pitch or cutoff gliding exponentially from one value towards another.
inline double Glide(double t, double from, double to, double tau) {
    return to + (from - to) * std::exp(-t / tau);
}

}  // namespace sound
