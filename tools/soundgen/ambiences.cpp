// Looping beds that are not music: the night wind of the glider flight and
// the helicopter. Their slow movements are periodic in the loop length and
// their noise is cross-faded over the join, so neither has a seam.
#include <cmath>

#include "tools/soundgen/layers.h"
#include "tools/soundgen/recipes.h"
#include "tools/soundgen/songbook.h"

namespace sound {
namespace {

// A slow wander in -1..1 that repeats exactly every loop seconds.
double Wander(double t, double loop, double phase) {
    return (std::sin(2 * Pi * t / loop + phase) + 0.6 * std::sin(2 * Pi * 3 * t / loop + 2.1 * phase) +
            0.35 * std::sin(2 * Pi * 7 * t / loop + 0.7 * phase)) /
           1.95;
}

Samples WindChannel(double loop, double fade, uint64_t seed, double phase) {
    double seconds = loop + fade;
    Samples s = Noise(seconds, seed, Filter::Band, [=](double t) { return 520 + 380 * Wander(t, loop, phase); }, 1.1,
                      [=](double t) { return 0.55 + 0.4 * Wander(t, loop, phase + 1.3); });
    // A thin whistle where the wind catches the rigging.
    MixInto(s, Noise(seconds, seed + 1, Filter::Band, [=](double t) { return 1100 + 250 * Wander(t, loop, phase + 2); },
                     12.0, [=](double t) { return 0.25 * std::max(0.0, Wander(t, loop, phase + 0.4)); }),
            0, 1.0f);
    MixInto(s, Noise(seconds, seed + 2, Filter::Low, [](double) { return 160.0; }, 0.7,
                     [=](double t) { return 0.8 + 0.2 * Wander(t, loop, phase + 3); }),
            0, 1.0f);
    CrossfadeLoop(s, static_cast<size_t>(SecondsToSamples(loop)), static_cast<size_t>(SecondsToSamples(fade)));
    return s;
}

// The loop's closing seconds, faded in from silence, put before it: the
// wind rises out of nothing when the scene starts, then loops from there.
Samples FadedLeadIn(const Samples& loop, size_t lead) {
    Samples s(loop.end() - lead, loop.end());
    for (size_t i = 0; i < lead; ++i) {
        double g = std::sin(0.5 * Pi * i / lead);
        s[i] = static_cast<float>(s[i] * g * g);
    }
    s.insert(s.end(), loop.begin(), loop.end());
    return s;
}

// The glider flight: stereo wind, gusting, played as the scene's music.
Rendered NightWind() {
    const double loop = 32.0, fade = 2.0, lead = 2.0;
    Stereo st{WindChannel(loop, fade, 400, 0.0), WindChannel(loop, fade, 500, 1.7)};
    NormalisePeak(st, DbToGain(-3.5));
    Rendered r;
    size_t leadSamples = static_cast<size_t>(SecondsToSamples(lead));
    r.channels.push_back(FadedLeadIn(st.left, leadSamples));
    r.channels.push_back(FadedLeadIn(st.right, leadSamples));
    r.loops = true;
    r.loopStart = leadSamples;
    return r;
}

// The helicopter: rotor blade slaps at a steady rate, the turbine's whine
// and the rush of air. Loaded as a looping sound in the endings and played
// as music in the flight scene.
Rendered Helicopter() {
    const double loop = 6.0, fade = 0.5;
    const int slaps = 66;  // 11 a second: a whole number in the loop
    const size_t loopSamples = static_cast<size_t>(SecondsToSamples(loop));
    Samples s(loopSamples, 0.0f);
    Rng rng(600);
    for (int k = 0; k < slaps; ++k) {
        Samples slap = Noise(0.12, 601 + k, Filter::Low, [](double) { return 380.0; }, 1.2,
                             [](double t) { return Perc(t, 0.002, 0.022); });
        MixInto(slap, Tone(0.12, Oscillator::Wave::Sine, [](double t) { return Glide(t, 95, 62, 0.02); },
                           [](double t) { return Perc(t, 0.002, 0.03); }),
                0, 0.8f);
        float gain = static_cast<float>(0.85 + 0.15 * rng.Uniform());
        MixInto(s, slap, static_cast<size_t>(std::lround(k * loop / slaps * SampleRate)), gain);
    }
    WrapTail(s, loopSamples);
    // Turbine whine: whole numbers of cycles in the loop, so it joins.
    Samples whine = Tone(loop, Oscillator::Wave::Sine,
                         [=](double t) { return 1150 + 6 * std::sin(2 * Pi * t / loop); },
                         [](double) { return 0.06; });
    MixInto(whine, Tone(loop, Oscillator::Wave::Sine, [=](double t) { return 2300 + 12 * std::sin(2 * Pi * t / loop); },
                        [](double) { return 0.025; }),
            0, 1.0f);
    MixInto(s, whine, 0, 1.0f);
    Samples air = Noise(loop + fade, 690, Filter::Low, [](double) { return 1800.0; }, 0.7,
                        [](double) { return 0.18; });
    CrossfadeLoop(air, loopSamples, static_cast<size_t>(SecondsToSamples(fade)));
    MixInto(s, air, 0, 1.0f);
    s.resize(loopSamples);
    // The slaps push one way: take the offset out (a constant, so the loop
    // still joins).
    double mean = 0.0;
    for (float x : s) mean += x;
    mean /= s.size();
    for (float& x : s) x = static_cast<float>(x - mean);
    NormalisePeak(s, DbToGain(-4.0));
    Rendered r;
    r.channels.push_back(std::move(s));
    r.loops = true;
    return r;
}

}  // namespace

const std::vector<Recipe>& Ambiences() {
    static const std::vector<Recipe> recipes = {
        {"bzx/wind.ogg", NightWind},
        {"evx/heli.ogg", Helicopter},
    };
    return recipes;
}

}  // namespace sound
