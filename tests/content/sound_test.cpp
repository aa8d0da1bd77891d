// The generated sounds and music: every file the sound manifest lists is
// there after the build, decodes in its format, is neither silent nor
// clipped nor off centre, sits at its loudness (each family of effects in
// its window, the menu sounds in order, music at its target), music starts
// from silence and its loop joins without a click or a drop in texture,
// one-shots end on silence, each area's stage theme is long and sounds
// unlike the others, the generator makes the same bytes again, and the
// platform's loader takes every file.
#include <gtest/gtest.h>
#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/platform/platform_fixtures.h"
#include "tools/content_common/manifest.h"

namespace {

struct Decoded {
    int rate = 0;
    std::vector<std::vector<float>> channels;
    long loopStart = 0;    // LOOPSTART comment of an Ogg file
    long loopLength = -1;  // LOOPLENGTH comment of an Ogg file, -1 when absent
    std::string error;

    size_t Frames() const { return channels.empty() ? 0 : channels[0].size(); }
    double Seconds() const { return rate ? double(Frames()) / rate : 0.0; }
};

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string ContentPath(const std::string& path) {
    return std::string(KAGE_CONTENT_DIR) + "/" + path;
}

std::vector<std::string> ListedSounds() {
    std::vector<content::ManifestEntry> entries;
    std::string error;
    EXPECT_TRUE(content::ReadManifest(std::string(KAGE_SOURCE_DIR) + "/tools/manifest/sounds.txt", &entries, &error))
        << error;
    std::vector<std::string> paths;
    for (const auto& e : entries) paths.push_back(e.path);
    return paths;
}

std::vector<uint8_t> ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint32_t(b[at + i]) << (8 * i);
    return v;
}

// RIFF WAVE, 16-bit PCM; every chunk size is checked against the file.
Decoded DecodeWav(const std::string& file) {
    Decoded d;
    std::vector<uint8_t> b = ReadAll(file);
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) {
        d.error = "not a RIFF WAVE file";
        return d;
    }
    int channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = Le(b, at + 4, 4);
        size_t body = at + 8;
        if (size > b.size() - body) {
            d.error = "chunk runs past the end of the file";
            return d;
        }
        if (!std::memcmp(b.data() + at, "fmt ", 4) && size >= 16) {
            if (Le(b, body, 2) != 1) d.error = "not PCM";
            channels = int(Le(b, body + 2, 2));
            d.rate = int(Le(b, body + 4, 4));
            bits = int(Le(b, body + 14, 2));
        } else if (!std::memcmp(b.data() + at, "data", 4)) {
            if (bits != 16 || channels < 1) {
                d.error = "data before a 16-bit fmt chunk";
                return d;
            }
            d.channels.assign(size_t(channels), {});
            size_t frames = size / (2 * size_t(channels));
            for (size_t f = 0; f < frames; ++f)
                for (int c = 0; c < channels; ++c)
                    d.channels[c].push_back(int16_t(Le(b, body + 2 * (f * channels + c), 2)) / 32768.0f);
        }
        at = body + size + (size & 1);
    }
    if (d.channels.empty() && d.error.empty()) d.error = "no data chunk";
    return d;
}

Decoded DecodeOgg(const std::string& file) {
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) {
        d.error = "not an Ogg Vorbis stream";
        return d;
    }
    vorbis_info* info = ov_info(&vf, -1);
    d.rate = int(info->rate);
    d.channels.assign(size_t(info->channels), {});
    vorbis_comment* vc = ov_comment(&vf, -1);
    for (int i = 0; vc && i < vc->comments; ++i) {
        std::string c(vc->user_comments[i], size_t(vc->comment_lengths[i]));
        if (c.rfind("LOOPLENGTH=", 0) == 0) d.loopLength = std::atol(c.c_str() + 11);
        if (c.rfind("LOOPSTART=", 0) == 0) d.loopStart = std::atol(c.c_str() + 10);
    }
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            d.error = "damaged Vorbis data";
            break;
        }
        for (size_t c = 0; c < d.channels.size(); ++c) d.channels[c].insert(d.channels[c].end(), pcm[c], pcm[c] + n);
    }
    ov_clear(&vf);
    return d;
}

Decoded DecodeMp3(const std::string& file) {
    Decoded d;
    mpg123_handle* mh = mpg123_new(nullptr, nullptr);
    if (!mh) {
        d.error = "mpg123 unavailable";
        return d;
    }
    mpg123_format_none(mh);
    for (long rate : {22050L, 44100L}) mpg123_format(mh, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_open(mh, file.c_str()) != MPG123_OK || mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK) {
        d.error = "not an MP3 stream at 22050 or 44100 Hz";
        mpg123_delete(mh);
        return d;
    }
    d.rate = int(rate);
    d.channels.assign(size_t(channels), {});
    std::vector<float> buffer(8192);
    for (;;) {
        size_t bytes = 0;
        int r = mpg123_read(mh, reinterpret_cast<unsigned char*>(buffer.data()), buffer.size() * sizeof(float), &bytes);
        size_t values = bytes / sizeof(float);
        for (size_t i = 0; i < values; ++i) d.channels[i % size_t(channels)].push_back(buffer[i]);
        if (r == MPG123_DONE) break;
        if (r != MPG123_OK && r != MPG123_NEW_FORMAT) {
            d.error = mpg123_strerror(mh);
            break;
        }
    }
    mpg123_close(mh);
    mpg123_delete(mh);
    return d;
}

Decoded Decode(const std::string& path) {
    std::string file = ContentPath(path);
    if (!std::filesystem::exists(file)) {
        Decoded d;
        d.error = "missing: " + file;
        return d;
    }
    if (EndsWith(path, ".ogg")) return DecodeOgg(file);
    if (EndsWith(path, ".mp3")) return DecodeMp3(file);
    return DecodeWav(file);
}

double Db(double x) { return x > 1e-12 ? 20.0 * std::log10(x) : -240.0; }

struct Levels {
    double peakDb = -240, rmsDb = -240;
};

Levels Measure(const Decoded& d) {
    double peak = 0, sum = 0;
    size_t n = 0;
    for (const auto& ch : d.channels) {
        for (float x : ch) {
            peak = std::max(peak, double(std::fabs(x)));
            sum += double(x) * x;
        }
        n += ch.size();
    }
    Levels l;
    l.peakDb = Db(peak);
    l.rmsDb = n ? Db(std::sqrt(sum / n)) : -240;
    return l;
}

// K-weighted mean square of every window of the given length (10 ms hops),
// summed over the channels, as loudness meters weigh what the ear hears.
std::vector<double> WindowPowers(const std::vector<std::vector<float>>& channels, size_t from, size_t to,
                                 size_t window, int rate) {
    struct Biquad {
        double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double Run(double x) {
            double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            return y;
        }
    };
    const double pi = 3.14159265358979;
    double k = std::tan(pi * 1681.974450955533 / rate), q = 0.7071752369554196;
    double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416), a0 = 1 + k / q + k * k;
    const Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                       2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(pi * 38.13547087602444 / rate), q = 0.5003270373238773, a0 = 1 + k / q + k * k;
    const Biquad high{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    to = std::min(to, channels.empty() ? 0 : channels[0].size());
    window = std::min(window, to - std::min(from, to));
    std::vector<double> sums(to - std::min(from, to) + 1, 0.0);
    for (const auto& ch : channels) {
        Biquad a = shelf, b = high;
        double running = 0;
        for (size_t i = from; i < to; ++i) {
            double y = b.Run(a.Run(ch[i]));
            running += y * y;
            sums[i - from + 1] += running;
        }
    }
    std::vector<double> powers;
    for (size_t at = 0; window > 0 && at + window < sums.size(); at += size_t(rate / 100))
        powers.push_back((sums[at + window] - sums[at]) / window);
    return powers;
}

double Lufs(double power) { return power > 1e-20 ? -0.691 + 10 * std::log10(power) : -200; }

// Loudness of the loudest 100 ms: how loud an effect sounds at its height.
double LoudestMomentLufs(const Decoded& d) {
    std::vector<double> p = WindowPowers(d.channels, 0, d.Frames(), size_t(d.rate / 10), d.rate);
    return p.empty() ? -200 : Lufs(*std::max_element(p.begin(), p.end()));
}

// Gated loudness of a stretch of a track (400 ms blocks).
double IntegratedLufs(const Decoded& d, size_t from, size_t to) {
    std::vector<double> blocks = WindowPowers(d.channels, from, to, size_t(d.rate * 4 / 10), d.rate);
    auto meanAbove = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double b : blocks)
            if (Lufs(b) > gate) sum += b, ++n;
        return n ? sum / n : 0.0;
    };
    return Lufs(meanAbove(Lufs(meanAbove(-70)) - 10));
}

// Long-term spectrum of the mono mix in third-octave bands from 40 Hz to
// 12.5 kHz (dB), for telling two tracks apart.
std::vector<double> ThirdOctaveSpectrum(const Decoded& d) {
    const size_t frame = 4096;
    const int bands = 26;
    std::vector<double> power(bands, 1e-12);
    std::vector<std::complex<double>> buf(frame);
    for (size_t at = 0; at + frame <= d.Frames(); at += frame) {
        for (size_t i = 0; i < frame; ++i) {
            double x = 0;
            for (const auto& ch : d.channels) x += ch[at + i];
            buf[i] = x * (0.5 - 0.5 * std::cos(2 * 3.14159265358979 * i / frame));
        }
        for (size_t i = 1, j = 0; i < frame; ++i) {  // in-place radix-2 FFT
            size_t bit = frame >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) std::swap(buf[i], buf[j]);
        }
        for (size_t len = 2; len <= frame; len <<= 1) {
            std::complex<double> w = std::polar(1.0, -2 * 3.14159265358979 / len);
            for (size_t i = 0; i < frame; i += len) {
                std::complex<double> u = 1;
                for (size_t k = 0; k < len / 2; ++k, u *= w) {
                    auto x = buf[i + k], y = buf[i + k + len / 2] * u;
                    buf[i + k] = x + y, buf[i + k + len / 2] = x - y;
                }
            }
        }
        for (size_t k = 1; k < frame / 2; ++k) {
            int b = int(std::floor(3 * std::log2(k * double(d.rate) / frame / 40.0) + 0.5));
            if (b >= 0 && b < bands) power[b] += std::norm(buf[k]);
        }
    }
    for (double& p : power) p = 10 * std::log10(p);
    return power;
}

// How unalike two spectra are once their overall levels are matched: the
// RMS of the band differences about their mean (dB).
double SpectralDistance(const std::vector<double>& a, const std::vector<double>& b) {
    double mean = 0, sq = 0;
    for (size_t i = 0; i < a.size(); ++i) mean += (a[i] - b[i]) / a.size();
    for (size_t i = 0; i < a.size(); ++i) sq += (a[i] - b[i] - mean) * (a[i] - b[i] - mean);
    return std::sqrt(sq / a.size());
}

bool IsMusic(const std::string& path) {
    return path.rfind("bzx/", 0) == 0 || path == "evx/openning.ogg";
}

// Played once: the game waits for them to end, so they must not loop.
bool IsOneShotMusic(const std::string& path) {
    return path == "bzx/gameover.ogg" || path == "bzx/cleare.ogg";
}

bool IsEffect(const std::string& path) {
    return EndsWith(path, ".wav") || EndsWith(path, ".mp3");
}

bool IsStageTheme(const std::string& path) {
    return path.rfind("bzx/stage_", 0) == 0;
}

// The families effects are levelled in, with the window (LUFS, loudest
// 100 ms) each member must sit in. A footstep has to carry over the stage
// music (about -18 LUFS); being hit stays under an explosion.
struct Family {
    const char* name;
    double low, high;
    std::vector<std::string> members;
};

const std::vector<Family>& EffectFamilies() {
    static const std::vector<Family> families = {
        {"interface", -18.0, -13.0, {"efx/17_cursor_01.wav", "efx/18_cursor_02.wav", "efx/19_cursor_03.wav",
                                     "efx/edit01_cursor_01.wav"}},
        {"footsteps", -15.5, -12.5, {"efx/01_foot_01.wav", "efx/02_foot_02.wav", "evx/step.mp3"}},
        {"weapons", -17.0, -10.0, {"efx/00_gun_01.wav", "efx/04_gun_02.wav", "efx/05_gun_03.wav", "efx/10_spark.wav",
                                   "efx/22_snipe_01.wav", "efx/23_gun_04.wav", "efx/26_laser.wav", "efx/28_sp12.wav",
                                   "efx/32_gun_05.wav", "efx/33_gun_06.wav"}},
        {"impacts", -17.0, -10.5, {"efx/03_b_clash_01.wav", "efx/08_end_bullet_01.wav", "efx/09_mato_01.wav",
                                   "efx/15_damage_01.wav", "efx/24_tekkou.wav", "efx/31_glass.wav"}},
        {"explosions", -8.0, -6.0, {"efx/20_exp_01.wav", "efx/27_bomb_exp.wav"}},
    };
    return families;
}

// Largest step between neighbouring samples in the 10 ms either side of the
// point where a loop turns from the file's end back to its loop start (the
// turn itself left out). A click is a jump out of all proportion to its
// surroundings.
double LargestStepAroundTheTurn(const std::vector<float>& ch, int rate, size_t loopStart) {
    size_t window = std::min((ch.size() - loopStart) / 2, size_t(rate / 100));
    double largest = 0;
    for (size_t i = 1; i < window; ++i) {
        largest = std::max(largest, double(std::fabs(ch[loopStart + i] - ch[loopStart + i - 1])));
        largest = std::max(largest, double(std::fabs(ch[ch.size() - i] - ch[ch.size() - i - 1])));
    }
    return largest;
}

// What the checks need from one file. Every file is decoded once for the
// whole test program: the music alone is ten minutes of audio.
struct Facts {
    std::string path, error;
    int rate = 0;
    size_t channels = 0;
    double seconds = 0;
    Levels levels;
    long loopStart = 0, loopLength = -1;
    struct Channel {
        size_t frames = 0;
        double turnJump = 0;       // from the last sample back to the loop's first
        double stepsAroundTurn = 0;
        double last = 0;
    };
    std::vector<Channel> perChannel;
    double dcDb = -240;           // the largest channel mean
    double firstDb = -240;        // the first sample
    double loudestMomentLufs = -200;
    double integratedLufs = -200;  // over the loop, for a loop
    double turnChangeLu = 0;       // loudness change where the music goes back to its first bar
    std::vector<double> spectrum;  // stage themes only
};

const std::vector<Facts>& ListedFileFacts() {
    static const std::vector<Facts> all = [] {
        std::vector<Facts> facts;
        for (const std::string& path : ListedSounds()) {
            Decoded d = Decode(path);
            Facts f;
            f.path = path;
            f.error = d.error;
            f.rate = d.rate;
            f.channels = d.channels.size();
            f.seconds = d.Seconds();
            f.levels = Measure(d);
            f.loopStart = d.loopStart;
            f.loopLength = d.loopLength;
            for (const auto& ch : d.channels) {
                Facts::Channel c;
                c.frames = ch.size();
                if (!ch.empty()) {
                    c.turnJump = std::fabs(ch.front() - ch.back());
                    size_t loopStart = d.loopLength > 0 && size_t(d.loopStart) < ch.size() ? size_t(d.loopStart) : 0;
                    c.stepsAroundTurn = LargestStepAroundTheTurn(ch, d.rate, loopStart);
                    c.last = std::fabs(ch.back());
                    if (d.loopLength > 0 && size_t(d.loopStart) < ch.size())
                        c.turnJump = std::fabs(ch[size_t(d.loopStart)] - ch.back());
                    double mean = 0;
                    for (float x : ch) mean += x;
                    f.dcDb = std::max(f.dcDb, Db(std::fabs(mean / ch.size())));
                    f.firstDb = std::max(f.firstDb, Db(std::fabs(ch.front())));
                }
                f.perChannel.push_back(c);
            }
            if (d.error.empty() && d.Frames() > 0) {
                if (IsEffect(path)) f.loudestMomentLufs = LoudestMomentLufs(d);
                size_t loopFrom = d.loopLength > 0 ? size_t(d.loopStart) : 0;
                f.integratedLufs = IntegratedLufs(d, loopFrom, d.Frames());
                // The music's own turn: at the end of a file that is all loop, else
                // one loop length in, after a first pass that starts cold.
                size_t turn = size_t(std::max(0L, d.loopLength)), span = size_t(3 * d.rate);
                size_t resume = turn < d.Frames() ? turn : loopFrom;
                if (IsMusic(path) && d.loopLength > 0 && turn >= span && resume + span <= d.Frames())
                    f.turnChangeLu = IntegratedLufs(d, resume, resume + span) - IntegratedLufs(d, turn - span, turn);
                if (IsStageTheme(path)) f.spectrum = ThirdOctaveSpectrum(d);
            }
            facts.push_back(f);
        }
        return facts;
    }();
    return all;
}

TEST(Sounds, EveryListedFileDecodesAtItsLevel) {
    ASSERT_FALSE(ListedFileFacts().empty());
    for (const Facts& f : ListedFileFacts()) {
        SCOPED_TRACE(f.path);
        ASSERT_EQ(f.error, "");
        EXPECT_TRUE(f.rate == 44100 || f.rate == 22050) << f.rate;
        ASSERT_TRUE(f.channels == 1 || f.channels == 2);
        ASSERT_GT(f.seconds, 0.0);
        EXPECT_GT(f.levels.rmsDb, -40.0) << "silent";
        EXPECT_LT(f.levels.peakDb, -0.1) << "clipped";
        if (IsEffect(f.path)) {
            EXPECT_EQ(f.channels, 1u);
            EXPECT_GT(f.levels.peakDb, -8.0) << "an effect too quiet to cut through the music";
            EXPECT_LT(f.seconds, 3.0);
        }
        EXPECT_LT(f.dcDb, -50.0) << "off centre";
        if (IsMusic(f.path)) {
            // Under the effects' loudest moments: the stage themes lowest, the
            // alert and the title up front.
            EXPECT_GE(f.integratedLufs, -19.5);
            EXPECT_LE(f.integratedLufs, IsStageTheme(f.path) ? -16.5 : -14.5);
            if (!IsOneShotMusic(f.path)) {
                EXPECT_GE(f.seconds, 30.0);
            }
        }
    }
}

TEST(Sounds, EffectsSitInTheirFamiliesLoudness) {
    std::map<std::string, double> loudness;
    for (const Facts& f : ListedFileFacts()) loudness[f.path] = f.loudestMomentLufs;
    for (const Family& family : EffectFamilies()) {
        for (const std::string& path : family.members) {
            SCOPED_TRACE(std::string(family.name) + ": " + path);
            ASSERT_TRUE(loudness.count(path));
            EXPECT_GE(loudness[path], family.low);
            EXPECT_LE(loudness[path], family.high);
        }
    }
    const double move = loudness["efx/18_cursor_02.wav"], confirm = loudness["efx/17_cursor_01.wav"],
                 cancel = loudness["efx/19_cursor_03.wav"];
    EXPECT_LT(move, confirm - 1.5) << "a cursor move as loud as a confirm";
    EXPECT_NEAR(cancel, confirm, 1.0) << "cancel and confirm differ";
    EXPECT_LT(loudness["efx/15_damage_01.wav"], loudness["efx/20_exp_01.wav"] - 2.0) << "being hit louder than a blast";
}

TEST(Sounds, EachAreaHasItsOwnLongStageTheme) {
    std::vector<const Facts*> themes;
    for (const Facts& f : ListedFileFacts())
        if (IsStageTheme(f.path)) themes.push_back(&f);
    ASSERT_EQ(themes.size(), 8u);
    for (const Facts* f : themes) {
        SCOPED_TRACE(f->path);
        ASSERT_GT(f->loopLength, 0);
        double loopSeconds = double(f->loopLength) / f->rate;
        EXPECT_GE(loopSeconds, 120.0) << "repeats too soon";
        EXPECT_LE(loopSeconds, 180.0);
    }
    for (size_t i = 0; i < themes.size(); ++i) {
        for (size_t j = i + 1; j < themes.size(); ++j) {
            SCOPED_TRACE(themes[i]->path + " and " + themes[j]->path);
            EXPECT_GE(SpectralDistance(themes[i]->spectrum, themes[j]->spectrum), 3.0) << "sound alike";
        }
    }
}

TEST(Sounds, MusicStartsFromSilenceAndLoopsJoinWithoutAClickOrADrop) {
    for (const Facts& f : ListedFileFacts()) {
        SCOPED_TRACE(f.path);
        ASSERT_EQ(f.error, "");
        bool loops = f.loopLength >= 0;
        if (IsMusic(f.path) || f.path == "evx/heli.ogg") {
            EXPECT_EQ(loops, !IsOneShotMusic(f.path));
        }
        if (IsMusic(f.path)) {
            EXPECT_LT(f.firstDb, -50.0) << "starts with a jump";
        }
        if (IsStageTheme(f.path) || f.path == "bzx/warning.ogg") {
            // These come back at every room and after every alert.
            EXPECT_GT(f.turnChangeLu, -1.5) << "parts drop out where the music goes back to its first bar";
        }
        for (const Facts::Channel& c : f.perChannel) {
            if (loops) {
                EXPECT_EQ(size_t(f.loopStart + f.loopLength), c.frames) << "the loop must run to the end of the file";
                EXPECT_LE(c.turnJump, 3 * c.stepsAroundTurn + 0.002) << "a click where the loop turns";
            } else {
                EXPECT_LT(c.last, 0.003) << "stops with a click";
            }
        }
    }
}

TEST(Sounds, GeneratorMakesTheSameBytesAgain) {
    const std::vector<std::string> samples = {"efx/00_gun_01.wav", "efx/06_elect_01.mp3", "bzx/cleare.ogg"};
    std::string out = std::filesystem::temp_directory_path() / "kage-soundgen-again";
    std::filesystem::remove_all(out);
    std::string command = std::string(KAGE_TOOLS_DIR) + "/soundgen --out " + out;
    for (const std::string& p : samples) command += " --only " + p;
    command += " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const std::string& p : samples) {
        SCOPED_TRACE(p);
        std::vector<uint8_t> again = ReadAll(out + "/" + p);
        EXPECT_FALSE(again.empty());
        EXPECT_TRUE(again == ReadAll(ContentPath(p)));
    }
    std::filesystem::remove_all(out);
}

TEST(Sounds, EveryListedFileLoadsThroughThePlatform) {
    platform_test::HeadlessSession session;
    ASSERT_TRUE(session.ok());
    for (const std::string& path : ListedSounds()) {
        int handle = LoadSound(ContentPath(path).c_str(), 3);
        EXPECT_NE(handle, -1) << path;
        if (handle != -1) DeleteSound(handle);
    }
}

}  // namespace
