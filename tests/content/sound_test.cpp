// The generated sounds and music: every file the sound manifest lists is
// there after the build, decodes in its format, is neither silent nor
// clipped, sits at its level (effects loud, music below them), loops that
// say they loop join without a click, one-shots end on silence, the
// generator makes the same bytes again, and the platform's loader takes
// every file.
#include <gtest/gtest.h>
#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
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

// Largest step between neighbouring samples in the 10 ms either side of the
// point where a loop turns (the turn itself left out). A click is a jump out
// of all proportion to its surroundings.
double LargestStepAroundTheTurn(const std::vector<float>& ch, int rate) {
    size_t window = std::min(ch.size() / 2, size_t(rate / 100));
    double largest = 0;
    for (size_t i = 1; i < window; ++i) {
        largest = std::max(largest, double(std::fabs(ch[i] - ch[i - 1])));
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
    long loopLength = -1;
    struct Channel {
        size_t frames = 0;
        double turnJump = 0;       // from the last sample back to the first
        double stepsAroundTurn = 0;
        double last = 0;
    };
    std::vector<Channel> perChannel;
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
            f.loopLength = d.loopLength;
            for (const auto& ch : d.channels) {
                Facts::Channel c;
                c.frames = ch.size();
                if (!ch.empty()) {
                    c.turnJump = std::fabs(ch.front() - ch.back());
                    c.stepsAroundTurn = LargestStepAroundTheTurn(ch, d.rate);
                    c.last = std::fabs(ch.back());
                }
                f.perChannel.push_back(c);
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
        if (IsMusic(f.path)) {
            EXPECT_LT(f.levels.peakDb, -3.0) << "music too loud: it would bury the effects";
            if (!IsOneShotMusic(f.path)) {
                EXPECT_GE(f.seconds, 30.0);
                EXPECT_LE(f.seconds, 90.0);
            }
        }
    }
}

TEST(Sounds, LoopsJoinWithoutAClickAndOneShotsEndInSilence) {
    for (const Facts& f : ListedFileFacts()) {
        SCOPED_TRACE(f.path);
        ASSERT_EQ(f.error, "");
        bool loops = f.loopLength >= 0;
        if (IsMusic(f.path) || f.path == "evx/heli.ogg") {
            EXPECT_EQ(loops, !IsOneShotMusic(f.path));
        }
        for (const Facts::Channel& c : f.perChannel) {
            if (loops) {
                EXPECT_EQ(size_t(f.loopLength), c.frames);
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
