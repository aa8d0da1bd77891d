// soundmeter FILE... [--compare FILE...] [--weapons FILE...]
//
// Measures finished sound files the way a listener would judge them, for
// reviewing a mix by numbers: per file its integrated and loudest-100-ms
// loudness (LUFS), true peak, DC offset, first sample, the loop's join and
// the change of loudness where the music turns back to its first bar, how
// much of the energy lies below 150 Hz, the 4 kHz octave against the 63 Hz
// octave, the loss on small speakers and the left/right correlation.
// --compare prints the loudness-matched spectral distance between every pair
// of the files that follow (how alike two tracks sound); --weapons prints
// the correlation of their spectrograms and their share of energy under
// 250 Hz (how alike two shots sound).
#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/soundgen/loudness.h"

namespace {

using sound::Samples;

struct Audio {
    std::vector<Samples> channels;
    long loopStart = -1, loopLength = -1;
    bool ok = false;
};

// Walks the RIFF chunks from byte 12, past the RIFF header and its WAVE tag. Each chunk has an
// 8-byte header: a 4-byte id, then a little-endian size. The channel count comes from offset 10 of
// the fmt chunk, so a data chunk met before any fmt chunk is read as mono. Samples are taken as
// interleaved signed 16-bit and scaled by 1/32768. ok is set only when a data chunk is found, so a
// missing or empty file gives ok false.
Audio ReadWav(const std::string& file) {
    Audio a;
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Assembles n bytes starting at offset at, least significant first: the bytes 0x10 0x00 give
    // 16.
    auto le = [&](size_t at, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v |= uint32_t(b[at + i]) << (8 * i);
        return v;
    };
    int channels = 1;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = le(at + 4, 4);
        // The bound is written as a subtraction so that at + 8 + size cannot wrap. The loop
        // condition already guarantees at + 8 <= b.size(). A chunk claiming more bytes than remain
        // ends the walk.
        if (size > b.size() - at - 8) break;
        if (!std::memcmp(&b[at], "fmt ", 4)) channels = int(le(at + 10, 2));
        if (!std::memcmp(&b[at], "data", 4)) {
            a.channels.assign(size_t(channels), {});
            // Whole frames only: 10 data bytes in stereo give 10 / 4 = 2 frames, and the 2
            // trailing bytes are dropped.
            for (size_t f = 0; f < size / (2 * size_t(channels)); ++f)
                for (int c = 0; c < channels; ++c)
                    a.channels[c].push_back(int16_t(le(at + 8 + 2 * (f * channels + c), 2)) / 32768.0f);
            a.ok = true;
        }
        // Chunk bodies are padded to an even length, so an odd size skips one extra byte.
        at += 8 + size + (size & 1);
    }
    return a;
}

// Any stream that opens gets ok true, even if decoding later stops on an error. Loop points are
// read from the LOOPSTART and LOOPLENGTH comments. Without those comments they stay -1, which
// Report treats as a sound with no loop.
Audio ReadOgg(const std::string& file) {
    Audio a;
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return a;
    a.channels.assign(size_t(ov_info(&vf, -1)->channels), {});
    vorbis_comment* vc = ov_comment(&vf, -1);
    for (int i = 0; vc && i < vc->comments; ++i) {
        std::string c(vc->user_comments[i], size_t(vc->comment_lengths[i]));
        // rfind with position 0 is a prefix test. The offsets 10 and 11 are the lengths of the two
        // prefixes.
        if (c.rfind("LOOPSTART=", 0) == 0) a.loopStart = std::atol(c.c_str() + 10);
        if (c.rfind("LOOPLENGTH=", 0) == 0) a.loopLength = std::atol(c.c_str() + 11);
    }
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns the number of samples per channel, at most 4096. pcm[c] points at channel c's
        // samples. A return of 0 means the end of the stream, and a negative value means an error;
        // both end the loop.
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n <= 0) break;
        for (size_t c = 0; c < a.channels.size(); ++c) a.channels[c].insert(a.channels[c].end(), pcm[c], pcm[c] + n);
    }
    ov_clear(&vf);
    a.ok = true;
    return a;
}

// All output formats are cleared, then only mono 32-bit float is allowed. That lets the byte
// buffer be read straight back as floats, bytes / 4 samples per read.
Audio ReadMp3(const std::string& file) {
    Audio a;
    mpg123_handle* mh = mpg123_new(nullptr, nullptr);
    mpg123_format_none(mh);
    mpg123_format(mh, 44100, MPG123_MONO, MPG123_ENC_FLOAT_32);
    long rate;
    int channels, enc;
    if (mpg123_open(mh, file.c_str()) == MPG123_OK && mpg123_getformat(mh, &rate, &channels, &enc) == MPG123_OK) {
        a.channels.assign(1, {});
        std::vector<float> buf(8192);
        for (;;) {
            size_t bytes = 0;
            int r = mpg123_read(mh, reinterpret_cast<unsigned char*>(buf.data()), buf.size() * 4, &bytes);
            // Samples are appended before the return code is checked, because the call that
            // reports the end may still have delivered a last partial buffer.
            a.channels[0].insert(a.channels[0].end(), buf.begin(), buf.begin() + bytes / 4);
            if (r != MPG123_OK) break;
        }
        a.ok = true;
    }
    mpg123_close(mh);
    mpg123_delete(mh);
    return a;
}

// The decoder is chosen by extension. Anything that is not .ogg or .mp3, including a bare ".ogg",
// is parsed as WAV.
Audio Read(const std::string& file) {
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".ogg") == 0) return ReadOgg(file);
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".mp3") == 0) return ReadMp3(file);
    return ReadWav(file);
}

// Keeps the last two path components: "a/b/c.ogg" gives "b/c.ogg". A path with one slash, or with
// a slash only at the front, is kept whole.
std::string Name(const std::string& file) {
    size_t slash = file.rfind('/');
    size_t slash2 = slash == std::string::npos || slash == 0 ? std::string::npos : file.rfind('/', slash - 1);
    return slash2 == std::string::npos ? file : file.substr(slash2 + 1);
}

// Linear amplitude to dB, with values at or below 1e-12 pinned to -240 so that silence never
// reaches log10(0).
double Db(double x) { return x > 1e-12 ? 20 * std::log10(x) : -240; }

std::vector<const Samples*> Views(const Audio& a) {
    std::vector<const Samples*> v;
    for (const Samples& c : a.channels) v.push_back(&c);
    return v;
}

// In-place iterative radix-2 forward transform, so the size must be a power of two (every caller
// uses 4096 or 1024). The first loop does the bit-reversal permutation, advancing the reversed
// index j by a carry from the top bit. Each later stage merges blocks of len with twiddle w =
// e^(-2πi/len).
void Fft(std::vector<std::complex<double>>& a) {
    size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> w(std::cos(-2 * sound::Pi / len), std::sin(-2 * sound::Pi / len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> u(1, 0);
            for (size_t k = 0; k < len / 2; ++k) {
                auto x = a[i + k], y = a[i + k + len / 2] * u;
                a[i + k] = x + y;
                a[i + k + len / 2] = x - y;
                u *= w;
            }
        }
    }
}

// Power per third-octave band (25 Hz .. 16 kHz) of the frames from..to
// (mono mix), summed over frames of 4096 samples.
constexpr int Bands = 29;
double BandCentre(int b) { return 25.0 * std::pow(2.0, b / 3.0); }

// Each frame is Hann-windowed and transformed. Bin k sits at k × SampleRate / frame Hz and is
// rounded to the nearest band: a bin at 107.7 Hz gives 3 × log2(4.31) ≈ 6.3, so band 6 (100 Hz).
// The DC bin and the Nyquist bin are skipped. Bands start at 1e-12 so later logs stay finite. Only
// frames that fit whole are taken, so input shorter than one frame gives no frames.
std::vector<std::vector<double>> BandFrames(const Samples& mono, size_t frame, size_t hop) {
    std::vector<std::vector<double>> frames;
    std::vector<std::complex<double>> buf(frame);
    for (size_t at = 0; at + frame <= mono.size(); at += hop) {
        for (size_t i = 0; i < frame; ++i)
            buf[i] = mono[at + i] * (0.5 - 0.5 * std::cos(2 * sound::Pi * i / frame));
        Fft(buf);
        std::vector<double> bands(Bands, 1e-12);
        for (size_t k = 1; k < frame / 2; ++k) {
            double hz = double(k) * sound::SampleRate / frame;
            int b = int(std::floor(3.0 * std::log2(hz / 25.0) + 0.5));
            if (b >= 0 && b < Bands) bands[b] += std::norm(buf[k]);
        }
        frames.push_back(bands);
    }
    return frames;
}

// An equal-weight average of every channel, as long as channel 0.
Samples Mono(const Audio& a) {
    Samples m(a.channels[0].size(), 0.0f);
    for (const Samples& c : a.channels)
        for (size_t i = 0; i < m.size(); ++i) m[i] += c[i] / a.channels.size();
    return m;
}

// Uses non-overlapping 4096-sample frames. A sound too short for one frame reports every band at
// 10 × log10(1e-12) = -120 dB.
std::vector<double> LongTermSpectrumDb(const Audio& a) {
    auto frames = BandFrames(Mono(a), 4096, 4096);
    std::vector<double> total(Bands, 1e-12);
    for (auto& f : frames)
        for (int b = 0; b < Bands; ++b) total[b] += f[b];
    for (double& t : total) t = 10 * std::log10(t);
    return total;
}

// A band counts as below hz when its upper edge, centre × 2^(1/6), is at or under hz. For 150 Hz
// that takes bands 0 to 7: band 7's edge is 141 Hz, band 8's is 178 Hz. Frames overlap by half. A
// sound too short for a 4096 frame is retried with 1024 frames. If no frame fits at all, the
// result is 0.
double EnergyBelow(const Audio& a, double hz) {
    auto frames = BandFrames(Mono(a), 4096, 2048);
    if (frames.empty()) frames = BandFrames(Mono(a), 1024, 512);
    double below = 0, all = 0;
    for (auto& f : frames)
        for (int b = 0; b < Bands; ++b) {
            all += f[b];
            if (BandCentre(b) * std::pow(2.0, 1.0 / 6) <= hz) below += f[b];
        }
    return all > 0 ? below / all : 0;
}

// One file's line.
void Report(const std::string& file) {
    Audio a = Read(file);
    if (!a.ok || a.channels.empty() || a.channels[0].empty()) {
        std::printf("%-28s unreadable\n", Name(file).c_str());
        return;
    }
    const auto views = Views(a);
    const size_t n = a.channels[0].size();
    double tp = 0, dc = 0, first = 0;
    for (const Samples& c : a.channels) {
        tp = std::max(tp, sound::TruePeak(c));
        double mean = 0;
        for (float x : c) mean += x;
        // DC is the largest absolute mean over the channels. first is the largest magnitude at
        // sample 0.
        dc = std::max(dc, std::fabs(mean / n));
        first = std::max(first, double(std::fabs(c[0])));
    }
    std::printf("%-28s %6.1fs  I %6.1f  max100ms %6.1f  TP %5.1f  DC %6.1f  first %6.1f", Name(file).c_str(),
                double(n) / sound::SampleRate, sound::IntegratedLufs(views), sound::LoudestWindowLufs(views, 0.1),
                Db(tp), Db(dc), Db(first));
    if (a.loopLength > 0) {
        size_t start = a.loopStart > 0 ? size_t(a.loopStart) : 0;
        // The jump from the loop's last sample to its first, against the largest
        // step in the 10 ms before it.
        double jump = 0, steps = 1e-9;
        // steps starts at 1e-9 so that a silent tail cannot divide by zero. A join near 1 means
        // the wrap-around step is no bigger than the steps just before it.
        for (const Samples& c : a.channels) {
            jump = std::max(jump, double(std::fabs(c[start] - c[n - 1])));
            for (size_t i = n - 441; i < n - 1; ++i) steps = std::max(steps, double(std::fabs(c[i + 1] - c[i])));
        }
        // Loudness of the last 3 s of the music against its first 3 s after the turn.
        // Where the music goes back to its first bar: the end of a file that is
        // all loop, else one loop length in (the first pass starts cold).
        size_t turn = size_t(a.loopLength), resume = turn < n ? turn : start;
        size_t span = 3 * sound::SampleRate;
        double before = -200, after = -200;
        // Both 3 s windows must fit inside the file. Otherwise before and after stay at -200 and
        // the turn prints 0.0. Example: a 20 s file with loopLength 10 s compares 7–10 s with
        // 10–13 s.
        if (turn >= span && turn <= n && resume + span <= n) {
            std::vector<Samples> b(a.channels.size()), f(a.channels.size());
            std::vector<const Samples*> bv, fv;
            for (size_t c = 0; c < a.channels.size(); ++c) {
                b[c].assign(a.channels[c].begin() + (turn - span), a.channels[c].begin() + turn);
                f[c].assign(a.channels[c].begin() + resume, a.channels[c].begin() + resume + span);
                bv.push_back(&b[c]);
                fv.push_back(&f[c]);
            }
            before = sound::IntegratedLufs(bv);
            after = sound::IntegratedLufs(fv);
        }
        std::printf("  loop %ld+%ld join %.2f turn %+5.1f", a.loopStart, a.loopLength, jump / steps,
                    after - before);
    }
    // Stereo files and files longer than 5 s get the music measures. Short mono files are treated
    // as effects and get only their share under 250 Hz.
    if (a.channels.size() == 2 || n > 5 * sound::SampleRate) {
        auto lts = LongTermSpectrumDb(a);
        double oct63 = 0, oct4k = 0;
        for (int b = 0; b < Bands; ++b) {
            double hz = BandCentre(b);
            // ±1.42 brackets one octave. Around 63 Hz that takes the bands centred at 50, 63 and
            // 79 Hz; around 4 kHz, those at 3.2, 4.0 and 5.1 kHz.
            if (hz > 63 / 1.42 && hz < 63 * 1.42) oct63 += std::pow(10, lts[b] / 10);
            if (hz > 4000 / 1.42 && hz < 4000 * 1.42) oct4k += std::pow(10, lts[b] / 10);
        }
        // Small speakers: nothing much under 200 Hz.
        std::vector<Samples> small(a.channels);
        for (Samples& c : small) {
            // Two second-order high-passes in series make a steeper 200 Hz cut. The printed
            // "small" figure is the loudness after the cut minus the loudness before it, so a more
            // negative value means more is lost.
            sound::Biquad h1 = sound::Biquad::HighPass(200, 0.707), h2 = sound::Biquad::HighPass(200, 0.707);
            for (float& x : c) x = h2.Process(h1.Process(x));
        }
        std::vector<const Samples*> sv;
        for (const Samples& c : small) sv.push_back(&c);
        std::printf("  <150Hz %3.0f%%  4k-63 %+5.1f  small %+5.1f", 100 * EnergyBelow(a, 150),
                    10 * std::log10(oct4k / std::max(oct63, 1e-12)), sound::IntegratedLufs(sv) -
                    sound::IntegratedLufs(views));
        if (a.channels.size() == 2) {
            double lr = 0, ll = 0, rr = 0;
            for (size_t i = 0; i < n; ++i) {
                lr += double(a.channels[0][i]) * a.channels[1][i];
                ll += double(a.channels[0][i]) * a.channels[0][i];
                rr += double(a.channels[1][i]) * a.channels[1][i];
            }
            // Zero-lag normalised correlation: 1 for identical channels, near 0 for unrelated
            // ones, -1 for one channel inverted. The 1e-20 keeps a silent file from dividing by
            // zero.
            std::printf("  LR %.2f", lr / std::sqrt(ll * rr + 1e-20));
        }
    } else {
        std::printf("  <250Hz %3.0f%%", 100 * EnergyBelow(a, 250));
    }
    std::printf("\n");
}

void Compare(const std::vector<std::string>& files) {
    std::vector<std::vector<double>> spectra;
    for (const std::string& f : files) spectra.push_back(LongTermSpectrumDb(Read(f)));
    double closest = 1e9;
    for (size_t i = 0; i < files.size(); ++i) {
        std::printf("%-28s", Name(files[i]).c_str());
        for (size_t j = 0; j < files.size(); ++j) {
            // RMS of the band differences over 40 Hz .. 12.5 kHz, their mean removed.
            double mean = 0, sq = 0;
            int n = 0;
            // Bands 2 to 27, so n is 26. Removing the mean difference matches loudness: a copy 6
            // dB louder in every band scores 0.
            for (int b = 2; b < 28; ++b, ++n) mean += spectra[i][b] - spectra[j][b];
            mean /= n;
            for (int b = 2; b < 28; ++b) sq += std::pow(spectra[i][b] - spectra[j][b] - mean, 2);
            double d = std::sqrt(sq / n);
            // The diagonal is always 0 and is left out of the closest pair.
            if (i != j) closest = std::min(closest, d);
            std::printf(" %5.1f", d);
        }
        std::printf("\n");
    }
    std::printf("closest pair: %.1f dB\n", closest);
}

// Each file is cut or padded with silence to 0.35 s, so every spectrogram has the same number of
// cells and the pairwise loops can index them together. Cells come from 1024-sample frames with a
// hop of 256.
void Weapons(const std::vector<std::string>& files) {
    std::vector<std::vector<double>> grams;
    for (const std::string& f : files) {
        Audio a = Read(f);
        Samples m = Mono(a);
        m.resize(size_t(0.35 * sound::SampleRate), 0.0f);
        std::vector<double> flat;
        double loudest = 1e-12;
        auto frames = BandFrames(m, 1024, 256);
        for (auto& fr : frames)
            for (double v : fr) loudest = std::max(loudest, v);
        for (auto& fr : frames)  // 60 dB of range: silence does not count as likeness
            for (double v : fr) flat.push_back(10 * std::log10(std::max(v, loudest * 1e-6)));
        grams.push_back(flat);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        std::printf("%-28s", Name(files[i]).c_str());
        for (size_t j = 0; j < files.size(); ++j) {
            const auto &x = grams[i], &y = grams[j];
            double mx = 0, my = 0;
            for (size_t k = 0; k < x.size(); ++k) mx += x[k], my += y[k];
            mx /= x.size();
            my /= y.size();
            double sxy = 0, sxx = 0, syy = 0;
            for (size_t k = 0; k < x.size(); ++k) {
                sxy += (x[k] - mx) * (y[k] - my);
                sxx += (x[k] - mx) * (x[k] - mx);
                syy += (y[k] - my) * (y[k] - my);
            }
            // Pearson correlation of the two flattened dB spectrograms: 1 for shapes that rise and
            // fall together.
            std::printf(" %5.2f", sxy / std::sqrt(sxx * syy));
        }
        std::printf("\n");
    }
}

}  // namespace

// mpg123_init runs before any MP3 is opened. Arguments before the first flag go to the per-file
// report. Each flag redirects all later arguments until the next flag. The reports print first,
// and the exit code is always 0.
int main(int argc, char** argv) {
    mpg123_init();
    std::vector<std::string> files, compare, weapons;
    std::vector<std::string>* into = &files;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--compare")) into = &compare;
        else if (!std::strcmp(argv[i], "--weapons")) into = &weapons;
        else into->push_back(argv[i]);
    }
    for (const std::string& f : files) Report(f);
    if (!compare.empty()) Compare(compare);
    if (!weapons.empty()) Weapons(weapons);
    return 0;
}
