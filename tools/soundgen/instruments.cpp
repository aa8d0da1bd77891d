/*
 * Renders each Voice as one self-contained mono buffer, built from oscillators, state-variable
 * filters, envelopes and the noise, tone and ring layers. RenderVoice converts the MIDI pitch to
 * Hz and dispatches to one private renderer per voice: pitched renderers take hz, gate, velocity
 * and seed, drums only velocity and seed. Each buffer's length is fixed up front, from gate plus a
 * release or from a fixed duration, so every note carries its own tail. All randomness comes from
 * an Rng seeded by the caller, so the same arguments reproduce the same samples.
 */
#include "tools/soundgen/instruments.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/layers.h"

namespace sound {
namespace {

using W = Oscillator::Wave;

double Seconds(size_t i) {
    return static_cast<double>(i) / SampleRate;
}

Samples Koto(double hz, double gate, double vel, uint64_t seed) {
    // Plucked string: a noise burst circulating in a tuned delay line whose
    // averaging filter takes the highs away a little on every pass.
    double period = SampleRate / hz;
    // The delay is shortened by about half a sample for the averaging filter and the leftover
    // fraction goes to the all-pass; e.g. a period of 100.3 samples gives length floor(99.7) = 99
    // and frac 100.3 - 0.5 - 99 = 0.8. length is never below 2.
    int length = std::max(2, static_cast<int>(std::floor(period - 0.6)));
    double frac = period - 0.5 - length;
    // frac 0.8 gives c = 0.2 / 1.8, about 0.111.
    double c = (1.0 - frac) / (1.0 + frac);  // all-pass for the fractional part
    // 400 / hz seconds clamped to 1.2..3; e.g. 200 Hz rings 2 s, while 100 Hz is capped at 3 s.
    double ringSeconds = std::min(3.0, std::max(1.2, 400.0 / hz));
    // Gain per pass chosen so the hz * ringSeconds passes in ringSeconds multiply to 0.001, a 60
    // dB drop by the end of the ring.
    double decayPerPass = std::pow(0.001, 1.0 / (hz * ringSeconds));
    Samples line(length);
    Rng rng(seed);
    Svf bright;
    // Higher velocity keeps more highs in the starting burst: from 1500 Hz at vel 0 to 6000 Hz at
    // vel 1.
    double cutoff = 1500 + 4500 * vel;
    for (float& x : line) x = bright.Low(static_cast<float>(rng.Bipolar()), cutoff);
    // The shorter of the ring time and gate + 1.5 s, so a short gate cuts the ring but no gate
    // makes it longer than ringSeconds.
    Samples s(SecondsToSamples(std::min(ringSeconds, gate + 1.5)));
    size_t at = 0;
    double prev = 0.0, apIn = 0.0, apOut = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Each step reads the oldest slot, low-passes it with the previous read, passes it through
        // the all-pass and writes the damped result back into the same slot, so it returns one
        // period later; the output is the value read before the update.
        double out = line[at];
        double avg = 0.5 * (out + prev);
        prev = out;
        double ap = c * avg + apIn - c * apOut;
        apIn = avg;
        apOut = ap;
        line[at] = static_cast<float>(ap * decayPerPass);
        if (++at == line.size()) at = 0;
        s[i] = static_cast<float>(out);
    }
    // The player's nail: a tiny bright tick on the attack.
    for (size_t i = 0; i < std::min<size_t>(s.size(), 200); ++i)
        s[i] += static_cast<float>(0.3 * rng.Bipolar() * std::exp(-Seconds(i) / 0.001));
    size_t fade = std::min<size_t>(s.size(), SecondsToSamples(0.15));
    // Linear fade over the last 0.15 s, or the whole buffer if shorter; i = 0 scales the final
    // sample by 0, so the note ends on silence.
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / fade;
    // Velocity is applied last, so it scales the tick and the fade too.
    for (float& x : s) x *= static_cast<float>(vel);
    return s;
}

Samples Flute(double hz, double gate, double vel, uint64_t seed) {
    const double release = 0.2;
    Samples s(SecondsToSamples(gate + release));
    Oscillator f1(W::Sine), f2(W::Sine, 0.25), f3(W::Sine, 0.1);
    Rng rng(seed);
    Svf breath;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Seconds(i);
        // The 50 ms time constant sets how fast the scoop reaches pitch.
        double scoop = -0.8 * std::exp(-t / 0.05);  // semitones below, blown up to pitch
        // 0.18 semitone of vibrato at 5.2 Hz, faded in linearly between 0.3 s and 0.7 s.
        double vib = 0.18 * std::min(1.0, std::max(0.0, (t - 0.3) / 0.4)) * std::sin(2 * Pi * 5.2 * t);
        double f = hz * std::pow(2.0, (scoop + vib) / 12.0);
        double env = Adsr(t, gate, 0.07, 0.25, 0.8, release);
        double tone = f1.Next(f) + 0.22 * f2.Next(2 * f) + 0.07 * f3.Next(3 * f);
        // The breath noise is band-passed around the second harmonic, so it follows the pitch and
        // its scoop.
        double air = breath.Band(static_cast<float>(rng.Bipolar()), 2 * f, 2.0);
        // With the 40 ms chiff the noise level starts at 1.55 and settles to 0.35.
        double chiff = std::exp(-t / 0.04);
        s[i] = static_cast<float>(env * vel * (0.8 * tone + (0.35 + 1.2 * chiff) * air));
    }
    return s;
}

Samples Pad(double hz, double gate, double vel, uint64_t seed) {
    const double release = 1.4;
    Samples s(SecondsToSamples(gate + release));
    Rng rng(seed);
    // Each saw starts at a seeded random phase; the three are detuned about 0.46% either side of
    // hz, with a sine one octave down.
    Oscillator a(W::Saw, rng.Uniform()), b(W::Saw, rng.Uniform()), c(W::Saw, rng.Uniform());
    Oscillator sub(W::Sine);
    Svf lp;
    double lfoPhase = rng.Uniform() * 2 * Pi;
    // Filter ceiling is six times the pitch but at most 2600 Hz.
    double top = std::min(2600.0, hz * 6.0);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Seconds(i);
        double x = a.Next(hz * 0.9954) + b.Next(hz) + c.Next(hz * 1.0046) + 0.6 * sub.Next(hz * 0.5);
        // The cutoff sweeps between half and all of top at 0.23 Hz, from a seeded starting phase.
        double cutoff = top * (0.75 + 0.25 * std::sin(2 * Pi * 0.23 * t + lfoPhase));
        double env = Adsr(t, gate, 0.6, 0.8, 0.8, release);
        s[i] = static_cast<float>(lp.Low(static_cast<float>(x * 0.3), cutoff, 0.8) * env * vel);
    }
    return s;
}

Samples Strings(double hz, double gate, double vel, uint64_t seed) {
    const double release = 0.6;
    Samples s(SecondsToSamples(gate + release));
    Rng rng(seed);
    Oscillator a(W::Saw, rng.Uniform()), b(W::Saw, rng.Uniform());
    double phase = rng.Uniform() * 2 * Pi;
    Svf lp, body;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Seconds(i);
        // 0.4% vibrato at 5.6 Hz shared by both saws, which are detuned 0.3% either side.
        double vib = 1.0 + 0.004 * std::sin(2 * Pi * 5.6 * t + phase);
        double x = a.Next(hz * vib * 0.997) + b.Next(hz * vib * 1.003);
        double env = Adsr(t, gate, 0.22, 0.3, 0.85, release);
        // Low-pass at five times the pitch, capped at 5 kHz; the 900 Hz band is then added on top
        // of the signal rather than replacing it.
        float y = lp.Low(static_cast<float>(x * 0.4), std::min(5000.0, hz * 5), 0.7);
        y += 0.3f * body.Band(y, 900, 1.0);
        s[i] = static_cast<float>(y * env * vel);
    }
    return s;
}

Samples Choir(double hz, double gate, double vel, uint64_t seed) {
    const double release = 0.8;
    Samples s(SecondsToSamples(gate + release));
    Rng rng(seed);
    Oscillator a(W::Saw, rng.Uniform()), b(W::Saw, rng.Uniform());
    double phase = rng.Uniform() * 2 * Pi;
    Svf f1, f2, f3;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Seconds(i);
        double vib = 1.0 + 0.005 * std::sin(2 * Pi * 5.0 * t + phase);
        // Two saws detuned 0.4% either side are averaged before the formant filters.
        float x = static_cast<float>(0.5 * (a.Next(hz * vib * 0.996) + b.Next(hz * vib * 1.004)));
        // "ah": formants near 700, 1200 and 2600 Hz
        float y = f1.Band(x, 700, 6) + 0.6f * f2.Band(x, 1200, 7) + 0.25f * f3.Band(x, 2600, 8);
        s[i] = static_cast<float>(y * Adsr(t, gate, 0.35, 0.4, 0.9, release) * vel * 1.4);
    }
    return s;
}

Samples Bass(double hz, double gate, double vel, uint64_t seed) {
    const double release = 0.08;
    Samples s(SecondsToSamples(gate + release));
    // Fixed zero phases and no noise, so the seed goes unused and every note with the same
    // arguments starts identically.
    Oscillator saw(W::Saw, 0.0), sub(W::Sine, 0.0);
    Svf lp;
    (void)seed;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Seconds(i);
        // Cutoff starts at 1.5 * hz + 1600 * vel and falls back towards 1.5 * hz with a 90 ms time
        // constant.
        double cutoff = hz * 1.5 + 1600 * vel * std::exp(-t / 0.09);
        double x = 0.5 * saw.Next(hz) + 0.7 * sub.Next(hz);
        double env = Adsr(t, gate, 0.004, 0.25, 0.65, release);
        s[i] = static_cast<float>(lp.Low(static_cast<float>(x), cutoff, 1.3) * env * vel);
    }
    return s;
}

Samples SubBass(double hz, double gate, double vel, uint64_t) {
    const double release = 0.5;
    Samples s(SecondsToSamples(gate + release));
    Oscillator a(W::Sine), b(W::Sine);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Seconds(i);
        double x = a.Next(hz) + 0.18 * b.Next(2 * hz);
        // tanh soft-clips the sine plus its octave; x peaks at up to 1.18, so the drive of 1.3
        // adds mild harmonics.
        s[i] = static_cast<float>(std::tanh(1.3 * x) * Adsr(t, gate, 0.05, 0.4, 0.85, release) * vel);
    }
    return s;
}

Samples Pluck(double hz, double gate, double vel, uint64_t seed) {
    const double release = 0.05;
    // Length is capped at 0.6 s of gate plus the release and 0.2 s more, however long the key is
    // held.
    Samples s(SecondsToSamples(std::min(gate, 0.6) + release + 0.2));
    Rng rng(seed);
    Oscillator a(W::Saw, rng.Uniform()), b(W::Square, rng.Uniform(), 0.3);
    Svf lp;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Seconds(i);
        double cutoff = hz * 1.2 + 3500 * vel * std::exp(-t / 0.06);
        double x = 0.5 * a.Next(hz) + 0.3 * b.Next(hz * 1.003);
        // After the gate the decay is also ramped linearly to zero over 50 ms; the max keeps that
        // factor from going negative.
        double env = Perc(t, 0.002, 0.18) * (t < gate ? 1.0 : std::max(0.0, 1.0 - (t - gate) / release));
        s[i] = static_cast<float>(lp.Low(static_cast<float>(x), cutoff, 1.1) * env * vel);
    }
    return s;
}

Samples Bell(double hz, double gate, double vel, uint64_t) {
    // 1 s plus the gate, never more than 3.5 s.
    Samples s(SecondsToSamples(std::min(3.5, 1.0 + gate)));
    Oscillator carrier(W::Sine), mod(W::Sine);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Seconds(i);
        // The modulation index falls from 2.8 towards 0.3 with a 350 ms time constant.
        double index = 2.5 * std::exp(-t / 0.35) + 0.3;
        double m = mod.Next(hz * 3.5) * index;
        // The 3.5:1 modulator ratio is not an integer, which makes the partials inharmonic; the
        // carrier swings by m * 0.25 / 3.5 of hz.
        double x = carrier.Next(hz * (1.0 + m * 0.25 / 3.5));
        s[i] = static_cast<float>(x * Perc(t, 0.002, 0.9) * vel);
    }
    size_t fade = std::min<size_t>(s.size(), SecondsToSamples(0.2));
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / fade;
    return s;
}

Samples EPiano(double hz, double gate, double vel, uint64_t) {
    const double release = 0.35;
    // Sustain is capped at 3 s of gate.
    Samples s(SecondsToSamples(std::min(gate, 3.0) + release));
    Oscillator carrier(W::Sine), mod(W::Sine), tine(W::Sine);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Seconds(i);
        // At vel 1 the index starts at 2.15, at vel 0 at 0.75; both decay towards 0.15 with a 400
        // ms time constant.
        double index = (0.6 + 1.4 * vel) * std::exp(-t / 0.4) + 0.15;
        double m = mod.Next(hz) * index;
        // A seventh-harmonic tine fading with a 50 ms time constant marks the attack.
        double x = carrier.Next(hz * (1.0 + 0.3 * m)) + 0.15 * tine.Next(hz * 7.0) * std::exp(-t / 0.05);
        double env = Perc(t, 0.003, 1.1) * (t < gate ? 1.0 : std::max(0.0, 1.0 - (t - gate) / release));
        s[i] = static_cast<float>(x * env * vel);
    }
    return s;
}

Samples Lead(double hz, double gate, double vel, uint64_t) {
    const double release = 0.15;
    Samples s(SecondsToSamples(gate + release));
    Oscillator pulse(W::Square, 0.0, 0.35), saw(W::Saw, 0.5);
    Svf lp;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Seconds(i);
        // 0.22 semitone of vibrato at 5.5 Hz, faded in between 0.25 s and 0.55 s.
        double vib = 0.22 * std::min(1.0, std::max(0.0, (t - 0.25) / 0.3)) * std::sin(2 * Pi * 5.5 * t);
        double f = hz * std::pow(2.0, vib / 12.0);
        double x = 0.5 * pulse.Next(f) + 0.4 * saw.Next(f * 1.004);
        double env = Adsr(t, gate, 0.012, 0.2, 0.75, release);
        s[i] = static_cast<float>(lp.Low(static_cast<float>(x), 3200, 0.9) * env * vel);
    }
    return s;
}

Samples Brass(double hz, double gate, double vel, uint64_t seed) {
    const double release = 0.18;
    Samples s(SecondsToSamples(gate + release));
    Rng rng(seed);
    Oscillator a(W::Saw, rng.Uniform()), b(W::Saw, rng.Uniform()), c(W::Saw, rng.Uniform());
    Svf lp;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Seconds(i);
        double x = (a.Next(hz * 0.996) + b.Next(hz) + c.Next(hz * 1.004)) / 3.0;
        // Cutoff is 3 * hz plus 5 * hz * vel shaped by the Perc envelope, capped at 9 kHz below.
        double cutoff = hz * (1.5 + 5.0 * vel * Perc(t, 0.05, 0.3) + 1.5);
        double env = Adsr(t, gate, 0.03, 0.2, 0.8, release);
        s[i] = static_cast<float>(lp.Low(static_cast<float>(x), std::min(cutoff, 9000.0), 1.0) * env * vel);
    }
    return s;
}

Samples Kick(double vel, uint64_t seed) {
    // Pitch glides from 150 Hz towards 46 Hz with a 35 ms time constant; a 20 ms low-passed noise
    // burst mixed at 0.4 adds the click.
    Samples s = Tone(0.45, W::Sine, [](double t) { return Glide(t, 150, 46, 0.035); },
                     [](double t) { return Perc(t, 0.001, 0.16); });
    MixInto(s, Noise(0.02, seed, Filter::Low, [](double) { return 3000.0; }, 0.7,
                     [](double t) { return Perc(t, 0.0002, 0.003); }),
            0, 0.4f);
    // Velocity is applied after the tanh, so it changes level but not the amount of saturation.
    for (float& x : s) x = static_cast<float>(std::tanh(1.5 * x) * vel);
    return s;
}

Samples Snare(double vel, uint64_t seed) {
    Samples s = Tone(0.3, W::Sine, [](double t) { return Glide(t, 240, 180, 0.02); },
                     [](double t) { return Perc(t, 0.001, 0.05); });
    MixInto(s, Noise(0.3, seed, Filter::Band, [](double) { return 3800.0; }, 0.6,
                     [](double t) { return Perc(t, 0.001, 0.09); }),
            0, 1.0f);
    for (float& x : s) x *= static_cast<float>(vel * 0.8);
    return s;
}

Samples Hat(double vel, uint64_t seed, double tau) {
    // tau sets both decay and length: the buffer is five time constants long, e.g. 0.16 gives 0.8
    // s.
    return Noise(tau * 5, seed, Filter::High, [](double) { return 7500.0; }, 0.7,
                 [=](double t) { return Perc(t, 0.0005, tau) * vel * 0.6; });
}

Samples Shaker(double vel, uint64_t seed) {
    return Noise(0.12, seed, Filter::Band, [](double) { return 6500.0; }, 1.5,
                 [=](double t) { return Perc(t, 0.012, 0.03) * vel; });
}

Samples Taiko(double vel, uint64_t seed) {
    Samples s = Tone(1.0, W::Sine, [](double t) { return Glide(t, 110, 62, 0.05); },
                     [](double t) { return Perc(t, 0.002, 0.3); });
    MixInto(s, Noise(0.3, seed, Filter::Low, [](double) { return 500.0; }, 0.8,
                     [](double t) { return Perc(t, 0.001, 0.05); }),
            0, 1.2f);
    // seed + 1 keeps this layer's noise different from the first noise layer.
    MixInto(s, Noise(0.05, seed + 1, Filter::Band, [](double) { return 1200.0; }, 1.0,
                     [](double t) { return Perc(t, 0.0005, 0.006); }),
            0, 0.5f);
    for (float& x : s) x = static_cast<float>(std::tanh(1.2 * x) * vel);
    return s;
}

Samples Tom(double vel, uint64_t seed) {
    Samples s = Tone(0.6, W::Sine, [](double t) { return Glide(t, 190, 118, 0.06); },
                     [](double t) { return Perc(t, 0.001, 0.18); });
    MixInto(s, Noise(0.1, seed, Filter::Low, [](double) { return 1500.0; }, 0.8,
                     [](double t) { return Perc(t, 0.0005, 0.015); }),
            0, 0.5f);
    for (float& x : s) x *= static_cast<float>(vel);
    return s;
}

Samples Rim(double vel, uint64_t seed) {
    Samples s = Noise(0.06, seed, Filter::Band, [](double) { return 1700.0; }, 6.0,
                      [](double t) { return Perc(t, 0.0002, 0.01); });
    MixInto(s, Tone(0.05, W::Sine, [](double) { return 820.0; }, [](double t) { return Perc(t, 0.0005, 0.008); }),
            0, 0.4f);
    for (float& x : s) x *= static_cast<float>(vel * 2.0);
    return s;
}

Samples Clappers(double vel, uint64_t seed) {
    // Three partials that decay within tens of milliseconds, with a 0.3 ms attack.
    Samples s = Ring(0.2, {{1290, 0.35, 0.025}, {2450, 0.5, 0.02}, {3680, 0.3, 0.012}}, 0.0003);
    MixInto(s, Noise(0.02, seed, Filter::Band, [](double) { return 2500.0; }, 1.5,
                     [](double t) { return Perc(t, 0.0002, 0.002); }),
            0, 0.8f);
    for (float& x : s) x *= static_cast<float>(vel);
    return s;
}

Samples Crash(double vel, uint64_t seed) {
    Samples s = Noise(3.5, seed, Filter::High, [](double) { return 3500.0; }, 0.6,
                      [](double t) { return Perc(t, 0.002, 0.7); });
    // The 2 s metallic ring sits inside the 3.5 s noise wash.
    MixInto(s, Ring(2.0, {{3150, 0.1, 0.5}, {4870, 0.08, 0.4}, {6230, 0.06, 0.3}}), 0, 1.0f);
    for (float& x : s) x *= static_cast<float>(vel * 0.5);
    return s;
}

}  // namespace

bool IsDrum(Voice v) {
    // Depends on enum order: every voice from Kick on is a drum, so a pitched voice added after
    // Kick would count as a drum.
    return v >= Voice::Kick;
}

Samples RenderVoice(Voice v, double midi, double gate, double vel, uint64_t seed) {
    // Converted even for drums, which ignore it.
    double hz = MidiToHz(midi);
    switch (v) {
        case Voice::Koto: return Koto(hz, gate, vel, seed);
        case Voice::Flute: return Flute(hz, gate, vel, seed);
        case Voice::Pad: return Pad(hz, gate, vel, seed);
        case Voice::Strings: return Strings(hz, gate, vel, seed);
        case Voice::Choir: return Choir(hz, gate, vel, seed);
        case Voice::Bass: return Bass(hz, gate, vel, seed);
        case Voice::SubBass: return SubBass(hz, gate, vel, seed);
        case Voice::Pluck: return Pluck(hz, gate, vel, seed);
        case Voice::Bell: return Bell(hz, gate, vel, seed);
        case Voice::EPiano: return EPiano(hz, gate, vel, seed);
        case Voice::Lead: return Lead(hz, gate, vel, seed);
        case Voice::Brass: return Brass(hz, gate, vel, seed);
        case Voice::Kick: return Kick(vel, seed);
        case Voice::Snare: return Snare(vel, seed);
        // The two hats differ only in decay time.
        case Voice::HatClosed: return Hat(vel, seed, 0.022);
        case Voice::HatOpen: return Hat(vel, seed, 0.16);
        case Voice::Shaker: return Shaker(vel, seed);
        case Voice::Taiko: return Taiko(vel, seed);
        case Voice::Tom: return Tom(vel, seed);
        case Voice::Rim: return Rim(vel, seed);
        case Voice::Clappers: return Clappers(vel, seed);
        case Voice::Crash: return Crash(vel, seed);
    }
    // Reached only for a value outside the enumerators, giving an empty buffer.
    return {};
}

}  // namespace sound
