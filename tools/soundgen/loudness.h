// Loudness as a listener hears it (ITU-R BS.1770 K-weighting, in LUFS), the
// true peak between samples, and the master-bus stages that use them: the
// DC and rumble filter, the tone shaping, and a look-ahead limiter.
#pragma once

#include <vector>

#include "tools/soundgen/dsp.h"

namespace sound {

// Integrated loudness over the whole sound (400 ms blocks, absolute gate at
// -70 LUFS, relative gate 10 LU under the mean). Channels are summed with
// equal weight, as for the front left and right speakers.
double IntegratedLufs(const std::vector<const Samples*>& channels);

// Loudness of the loudest window of the given length (10 ms hops): with
// 0.1 s it is how loud a short effect sounds at its strongest moment.
double LoudestWindowLufs(const std::vector<const Samples*>& channels, double windowSeconds);

// Largest magnitude of the signal reconstructed between samples (4x
// oversampling), linear.
double TruePeak(const Samples& s);

// Biquad filter (direct form I), coefficients normalised by a0.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    float Process(float x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return static_cast<float>(y);
    }
    static Biquad HighPass(double hz, double q);
    static Biquad LowShelf(double hz, double gainDb);
    static Biquad Peak(double hz, double q, double gainDb);
    static Biquad HighShelf(double hz, double gainDb);
};

// One-pole DC blocker: removes any offset a voice or a mix drifts to.
void RemoveDc(Samples& s);

// Look-ahead peak limiter: the gain falls ahead of every true peak above
// ceiling (linear) and recovers over releaseSeconds; never above unity.
// Linked across the channels so the stereo image does not move.
void LimitPeaks(std::vector<Samples*> channels, double ceiling, double releaseSeconds);

}  // namespace sound
