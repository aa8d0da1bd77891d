#include "tools/soundgen/loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace sound {
namespace {

// The two K-weighting stages: a high shelf (the head's effect on what
// reaches the ear) and a high-pass (how little the lowest notes count).
void KWeight(const Samples& in, std::vector<double>& squares) {
    double fs = SampleRate;
    Biquad shelf;
    {
        double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
        double k = std::tan(Pi * f0 / fs);
        double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
        double a0 = 1.0 + k / q + k * k;
        shelf.b0 = (vh + vb * k / q + k * k) / a0;
        shelf.b1 = 2.0 * (k * k - vh) / a0;
        shelf.b2 = (vh - vb * k / q + k * k) / a0;
        shelf.a1 = 2.0 * (k * k - 1.0) / a0;
        shelf.a2 = (1.0 - k / q + k * k) / a0;
    }
    Biquad high;
    {
        double f0 = 38.13547087602444, q = 0.5003270373238773;
        double k = std::tan(Pi * f0 / fs);
        double a0 = 1.0 + k / q + k * k;
        high.b0 = 1.0;
        high.b1 = -2.0;
        high.b2 = 1.0;
        high.a1 = 2.0 * (k * k - 1.0) / a0;
        high.a2 = (1.0 - k / q + k * k) / a0;
    }
    squares.resize(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        double y = high.Process(shelf.Process(in[i]));
        squares[i] = y * y;
    }
}

// Mean K-weighted power of every window of the given length, hopping by hop
// samples, summed over the channels.
std::vector<double> WindowPowers(const std::vector<const Samples*>& channels, size_t window, size_t hop) {
    std::vector<double> powers;
    if (channels.empty() || channels[0]->size() < window || window == 0) return powers;
    std::vector<double> sum(channels[0]->size() + 1, 0.0);
    std::vector<double> squares;
    for (const Samples* ch : channels) {
        KWeight(*ch, squares);
        double running = 0.0;
        for (size_t i = 0; i < squares.size(); ++i) {
            running += squares[i];
            sum[i + 1] += running;
        }
    }
    for (size_t start = 0; start + window <= channels[0]->size(); start += hop)
        powers.push_back((sum[start + window] - sum[start]) / window);
    return powers;
}

double PowerToLufs(double power) {
    return power > 1e-20 ? -0.691 + 10.0 * std::log10(power) : -200.0;
}

// Four-times oversampling by windowed sinc: phase p of 4 interpolates the
// point p/4 of the way from sample i to sample i+1.
constexpr int TapsPerPhase = 16;
struct Interpolator {
    double taps[4][TapsPerPhase];
    Interpolator() {
        for (int p = 0; p < 4; ++p) {
            for (int k = 0; k < TapsPerPhase; ++k) {
                double x = (k - (TapsPerPhase / 2 - 1)) - p / 4.0;  // distance from the point, in samples
                double sinc = std::fabs(x) < 1e-9 ? 1.0 : std::sin(Pi * x) / (Pi * x);
                double w = 0.5 + 0.5 * std::cos(Pi * x / (TapsPerPhase / 2 + 0.5));
                taps[p][k] = sinc * w;
            }
        }
    }
};

const Interpolator& Taps() {
    static const Interpolator taps;
    return taps;
}

// Largest reconstructed magnitude between sample i and sample i+1.
double PeakNear(const Samples& s, size_t i) {
    const Interpolator& f = Taps();
    double peak = std::fabs(s[i]);
    const long n = static_cast<long>(s.size());
    for (int p = 1; p < 4; ++p) {
        double v = 0.0;
        for (int k = 0; k < TapsPerPhase; ++k) {
            long j = static_cast<long>(i) + k - (TapsPerPhase / 2 - 1);
            if (j >= 0 && j < n) v += s[j] * f.taps[p][k];
        }
        peak = std::max(peak, std::fabs(v));
    }
    return peak;
}

}  // namespace

double IntegratedLufs(const std::vector<const Samples*>& channels) {
    const size_t block = static_cast<size_t>(0.4 * SampleRate), hop = block / 4;
    std::vector<double> powers = WindowPowers(channels, block, hop);
    if (powers.empty() && !channels.empty() && !channels[0]->empty()) {
        powers = WindowPowers(channels, channels[0]->size(), channels[0]->size());  // shorter than a block
    }
    auto gatedMean = [&](double gateLufs) {
        double sum = 0.0;
        int n = 0;
        for (double p : powers)
            if (PowerToLufs(p) > gateLufs) {
                sum += p;
                ++n;
            }
        return n ? sum / n : 0.0;
    };
    double ungated = gatedMean(-70.0);
    if (ungated <= 0.0) return -200.0;
    return PowerToLufs(gatedMean(PowerToLufs(ungated) - 10.0));
}

double LoudestWindowLufs(const std::vector<const Samples*>& channels, double windowSeconds) {
    size_t window = static_cast<size_t>(windowSeconds * SampleRate);
    std::vector<double> powers = WindowPowers(channels, window, SampleRate / 100);
    if (powers.empty() && !channels.empty() && !channels[0]->empty())
        powers = WindowPowers(channels, channels[0]->size(), channels[0]->size());
    double loudest = 0.0;
    for (double p : powers) loudest = std::max(loudest, p);
    return PowerToLufs(loudest);
}

double TruePeak(const Samples& s) {
    double peak = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (std::fabs(s[i]) < peak * 0.5) continue;  // cannot reach the peak between these samples
        peak = std::max(peak, PeakNear(s, i));
    }
    return peak;
}

Biquad Biquad::HighPass(double hz, double q) {
    double w = 2 * Pi * hz / SampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    double a0 = 1 + alpha;
    Biquad f;
    f.b0 = (1 + c) / 2 / a0;
    f.b1 = -(1 + c) / a0;
    f.b2 = (1 + c) / 2 / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::LowShelf(double hz, double gainDb) {
    double a = std::pow(10.0, gainDb / 40.0), w = 2 * Pi * hz / SampleRate, c = std::cos(w);
    double alpha = std::sin(w) / 2 * std::sqrt(2.0), sa = 2 * std::sqrt(a) * alpha;
    double a0 = (a + 1) + (a - 1) * c + sa;
    Biquad f;
    f.b0 = a * ((a + 1) - (a - 1) * c + sa) / a0;
    f.b1 = 2 * a * ((a - 1) - (a + 1) * c) / a0;
    f.b2 = a * ((a + 1) - (a - 1) * c - sa) / a0;
    f.a1 = -2 * ((a - 1) + (a + 1) * c) / a0;
    f.a2 = ((a + 1) + (a - 1) * c - sa) / a0;
    return f;
}

Biquad Biquad::HighShelf(double hz, double gainDb) {
    double a = std::pow(10.0, gainDb / 40.0), w = 2 * Pi * hz / SampleRate, c = std::cos(w);
    double alpha = std::sin(w) / 2 * std::sqrt(2.0), sa = 2 * std::sqrt(a) * alpha;
    double a0 = (a + 1) - (a - 1) * c + sa;
    Biquad f;
    f.b0 = a * ((a + 1) + (a - 1) * c + sa) / a0;
    f.b1 = -2 * a * ((a - 1) + (a + 1) * c) / a0;
    f.b2 = a * ((a + 1) + (a - 1) * c - sa) / a0;
    f.a1 = 2 * ((a - 1) - (a + 1) * c) / a0;
    f.a2 = ((a + 1) - (a - 1) * c - sa) / a0;
    return f;
}

Biquad Biquad::Peak(double hz, double q, double gainDb) {
    double a = std::pow(10.0, gainDb / 40.0), w = 2 * Pi * hz / SampleRate, alpha = std::sin(w) / (2 * q);
    double c = std::cos(w), a0 = 1 + alpha / a;
    Biquad f;
    f.b0 = (1 + alpha * a) / a0;
    f.b1 = -2 * c / a0;
    f.b2 = (1 - alpha * a) / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha / a) / a0;
    return f;
}

void RemoveDc(Samples& s) {
    double prevIn = 0.0, prevOut = 0.0;
    const double r = 1.0 - 2 * Pi * 10.0 / SampleRate;  // corner near 10 Hz
    for (float& x : s) {
        double y = x - prevIn + r * prevOut;
        prevIn = x;
        prevOut = y;
        x = static_cast<float>(y);
    }
}

void LimitPeaks(std::vector<Samples*> channels, double ceiling, double releaseSeconds) {
    if (channels.empty() || channels[0]->empty()) return;
    const size_t n = channels[0]->size();
    const size_t ahead = static_cast<size_t>(0.002 * SampleRate);
    // The gain each sample needs on its own.
    std::vector<float> need(n, 1.0f);
    for (const Samples* ch : channels) {
        for (size_t i = 0; i < n; ++i) {
            if (std::fabs((*ch)[i]) * 1.6 < ceiling) continue;  // far from the ceiling even between samples
            double p = PeakNear(*ch, i);
            if (p > ceiling) need[i] = std::min(need[i], static_cast<float>(ceiling / p));
        }
    }
    // Held ahead of each peak (sliding minimum), released slowly after it.
    std::vector<float> held(n);
    std::deque<size_t> window;  // indices of rising need values
    const double release = std::exp(-1.0 / (releaseSeconds * SampleRate));
    double gain = 1.0;
    for (size_t i = 0; i < n + ahead; ++i) {
        if (i < n) {
            while (!window.empty() && need[window.back()] >= need[i]) window.pop_back();
            window.push_back(i);
        }
        if (i < ahead) continue;
        size_t at = i - ahead;
        while (window.front() < at) window.pop_front();
        gain = std::min<double>(need[window.front()], 1.0 - (1.0 - gain) * release);
        held[at] = static_cast<float>(gain);
    }
    // Smoothed over the look-ahead so the gain glides into each peak; before
    // the first sample the gain is taken as already where it starts, so a
    // sound that opens on its peak (a gunshot) is held from its first sample.
    double sum = held[0] * static_cast<double>(ahead);
    std::vector<float> smooth(n);
    for (size_t i = 0; i < n; ++i) {
        sum += held[i];
        smooth[i] = static_cast<float>(sum / (ahead + 1));
        sum -= i >= ahead ? held[i - ahead] : held[0];
    }
    for (Samples* ch : channels)
        for (size_t i = 0; i < n; ++i) (*ch)[i] *= smooth[i];
}

}  // namespace sound
