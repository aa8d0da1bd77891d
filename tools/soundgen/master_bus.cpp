#include "tools/soundgen/master_bus.h"

#include <cmath>
#include <vector>

#include "tools/soundgen/loudness.h"

namespace sound {
namespace {

// Nothing under 30 Hz (no speaker plays it, it only eats headroom), less
// boom under 120 Hz, more presence at 2-5 kHz where small speakers and ears
// are at their best, a little air on top.
void ShapeTone(Samples& s) {
    RemoveDc(s);
    Biquad rumble1 = Biquad::HighPass(30, 0.54), rumble2 = Biquad::HighPass(30, 1.31);
    Biquad low = Biquad::LowShelf(120, -3.0);
    Biquad presence = Biquad::Peak(3200, 0.8, 3.0);
    Biquad air = Biquad::HighShelf(9000, 1.5);
    for (float& x : s) x = air.Process(presence.Process(low.Process(rumble2.Process(rumble1.Process(x)))));
}

// Spreads the sides: parts panned apart and the reverb's decorrelated tails
// open up, the centre (bass, kick, lead) stays put.
void Widen(Stereo& mix, double sideGain) {
    for (size_t i = 0; i < mix.left.size(); ++i) {
        double mid = 0.5 * (mix.left[i] + mix.right[i]), side = 0.5 * (mix.left[i] - mix.right[i]) * sideGain;
        mix.left[i] = static_cast<float>(mid + side);
        mix.right[i] = static_cast<float>(mid - side);
    }
}

double LoudnessFrom(const Stereo& mix, size_t from) {
    if (from == 0) return IntegratedLufs({&mix.left, &mix.right});
    Samples l(mix.left.begin() + from, mix.left.end()), r(mix.right.begin() + from, mix.right.end());
    return IntegratedLufs({&l, &r});
}

void Scale(Samples& s, double gain) {
    for (float& x : s) x = static_cast<float>(x * gain);
}

}  // namespace

void MasterMusic(Stereo& mix, double targetLufs, size_t measureFrom) {
    ShapeTone(mix.left);
    ShapeTone(mix.right);
    Widen(mix, 1.35);
    if (measureFrom >= mix.left.size()) measureFrom = 0;
    const double ceiling = DbToGain(MusicCeilingDb) * 0.985;  // a hair under, for the encoder
    // The limiter takes a little loudness off the loudest mixes: measure
    // again and make it up once.
    Stereo dry = mix;
    double gain = DbToGain(targetLufs - LoudnessFrom(dry, measureFrom));
    for (int pass = 0; pass < 2; ++pass) {
        mix = dry;
        Scale(mix.left, gain);
        Scale(mix.right, gain);
        LimitPeaks({&mix.left, &mix.right}, ceiling, 0.12);
        gain *= DbToGain(targetLufs - LoudnessFrom(mix, measureFrom));
    }
}

void LevelEffect(Samples& s, double targetLufs, double ceilingDb) {
    const double ceiling = DbToGain(ceilingDb);
    Samples dry = s;
    double gain = DbToGain(targetLufs - LoudestWindowLufs({&dry}, 0.1));
    for (int pass = 0; pass < 3; ++pass) {
        s = dry;
        Scale(s, gain);
        LimitPeaks({&s}, ceiling, 0.05);
        gain *= DbToGain(targetLufs - LoudestWindowLufs({&s}, 0.1));
    }
}

}  // namespace sound
