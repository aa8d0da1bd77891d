/*
 * Turns rendered sample buffers into WAV, Ogg Vorbis and MP3 files. Each writer builds the whole
 * file in a byte vector in memory and passes it to WriteFile at the very end, so nothing reaches
 * disk unless encoding succeeded. WriteWav lays out the RIFF header by hand with PutTag and PutLe.
 * WriteOgg drives libvorbisenc through the header packets, chunked analysis and a final flush,
 * collecting pages with DrainVorbis and AppendPage. WriteMp3 encodes in one LAME call and then
 * patches the reserved first frame; SerialFor derives a stream serial from the path alone.
 */
#include "tools/soundgen/encode.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace sound {
namespace {

using Bytes = std::vector<unsigned char>;

// Creates any missing parent directories first; an error there is not reported itself but shows up
// when fopen fails. The result is true only if every byte was written and fclose succeeded.
bool WriteFile(const std::string& path, const Bytes& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose runs even after a short write, so the handle is always released, and a failure at
    // close also makes the result false.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) std::fprintf(stderr, "soundgen: short write to %s\n", path.c_str());
    return ok;
}

// Appends the low `bytes` bytes of v, least significant first; e.g. v = 0x12345678 with bytes = 2
// appends 0x78 then 0x56.
void PutLe(Bytes& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

// Copies exactly four characters and no terminator, so tag must point at four or more chars, like
// the chunk IDs used below.
void PutTag(Bytes& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

int16_t ToPcm16(float x) {
    // Clamping before scaling makes out-of-range samples saturate instead of wrapping; 1.0 maps to
    // 32767, -1.0 to -32767, and 0.5 gives lround(16383.5) = 16384.
    double v = std::lround(std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0);
    return static_cast<int16_t>(v);
}

// An Ogg page on disk is its header bytes followed by its body bytes.
void AppendPage(Bytes& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Pulls every finished packet out of the encoder into Ogg pages.
void DrainVorbis(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, Bytes& out) {
    ogg_packet packet;
    ogg_page page;
    // Runs until the encoder has no complete block left; every packet from the bitrate manager
    // goes into the stream, and full pages are appended as soon as pageout yields them, while
    // partial pages wait for a later flush.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page)) AppendPage(out, page);
        }
    }
}

}  // namespace

uint32_t SerialFor(const std::string& path) {
    // 32-bit FNV-1a over the path's bytes: the same path always gives the same serial, which keeps
    // Ogg output identical between runs.
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : path) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

bool WriteWav(const std::string& path, const Samples& s) {
    // Two bytes per mono 16-bit sample; e.g. 1000 samples give 2000 data bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    Bytes b;
    PutTag(b, "RIFF");
    // The RIFF size counts everything after this field: 4 for WAVE, 24 for the fmt chunk with its
    // header, 8 for the data header, plus the samples, hence 36 + dataBytes.
    PutLe(b, 36 + dataBytes, 4);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    PutLe(b, 16, 4);
    PutLe(b, 1, 2);  // PCM
    PutLe(b, 1, 2);  // mono
    PutLe(b, SampleRate, 4);
    // Byte rate is SampleRate times the block align of 2 bytes per mono frame; block align and 16
    // bits per sample follow.
    PutLe(b, SampleRate * 2, 4);
    PutLe(b, 2, 2);
    PutLe(b, 16, 2);
    PutTag(b, "data");
    PutLe(b, dataBytes, 4);
    // The signed value is reinterpreted as uint16_t so PutLe emits its two's-complement bytes;
    // e.g. -1 becomes 0xFF 0xFF.
    for (float x : s) PutLe(b, static_cast<uint16_t>(ToPcm16(x)), 2);
    return WriteFile(path, b);
}

bool WriteOgg(const std::string& path, const std::vector<const Samples*>& channels, float quality,
              bool loops, size_t loopStart, uint32_t serial) {
    const int channelCount = static_cast<int>(channels.size());
    // The frame count comes from the first channel only, so every other channel must hold at least
    // that many samples.
    const size_t frames = channels.empty() ? 0 : channels[0]->size();
    vorbis_info info;
    vorbis_info_init(&info);
    // This failure happens before any other encoder state exists, so only info needs clearing on
    // this path.
    if (vorbis_encode_init_vbr(&info, channelCount, SampleRate, quality) != 0) {
        std::fprintf(stderr, "soundgen: Vorbis encoder refused %d channels at quality %.2f\n", channelCount,
                     quality);
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    // Both values are clamped to the frame count; e.g. 100000 frames with loopStart 20000 give
    // LOOPSTART 20000 and LOOPLENGTH 80000, while a loopStart past the end gives LOOPLENGTH 0.
    if (loops) {
        std::string start = std::to_string(std::min(loopStart, frames));
        std::string length = std::to_string(frames - std::min(loopStart, frames));
        vorbis_comment_add_tag(&comment, "LOOPSTART", start.c_str());
        vorbis_comment_add_tag(&comment, "LOOPLENGTH", length.c_str());
    }
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    // The serial is passed as int, so the top bit is masked off to keep it non-negative.
    ogg_stream_init(&stream, static_cast<int>(serial & 0x7FFFFFFF));

    Bytes out;
    ogg_packet header, headerComment, headerCode;
    // The three header packets must enter the stream before any audio; flushing right after them
    // makes the first audio packet begin on a new page.
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) AppendPage(out, page);

    // At most 4096 frames go in per pass and the last pass takes the remainder; e.g. 10000 frames
    // go in as 4096, 4096 and 1808.
    const size_t chunk = 4096;
    for (size_t at = 0; at < frames; at += chunk) {
        size_t n = std::min(chunk, frames - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        for (int c = 0; c < channelCount; ++c)
            std::copy(channels[c]->begin() + at, channels[c]->begin() + at + n, buffer[c]);
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        DrainVorbis(dsp, block, stream, out);
    }
    // Writing zero frames marks the end of the stream, so the drain and the final flush emit the
    // last packets and the closing page.
    vorbis_analysis_wrote(&dsp, 0);
    DrainVorbis(dsp, block, stream, out);
    while (ogg_stream_flush(&stream, &page)) AppendPage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return WriteFile(path, out);
}

bool WriteMp3(const std::string& path, const Samples& s) {
    // Input and output both run mono at SampleRate, so no resampling happens.
    lame_t lame = lame_init();
    if (!lame) return false;
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, SampleRate);
    lame_set_out_samplerate(lame, SampleRate);
    lame_set_mode(lame, MONO);
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_quality(lame, 2.0f);
    lame_set_bWriteVbrTag(lame, 1);           // info frame: decoders trim the padding
    lame_set_write_id3tag_automatic(lame, 0);  // no ID3 tag at all
    if (lame_init_params(lame) < 0) {
        std::fprintf(stderr, "soundgen: LAME refused its settings\n");
        lame_close(lame);
        return false;
    }
    // Room for 1.25 bytes per sample plus two 7200-byte margins, one of which covers the flush;
    // e.g. 48000 samples give 60000 + 14400 = 74400 bytes.
    Bytes out(static_cast<size_t>(1.25 * s.size()) + 7200 * 2);
    int written = lame_encode_buffer_ieee_float(lame, s.data(), s.data(), static_cast<int>(s.size()), out.data(),
                                                static_cast<int>(out.size()));
    // The flush writes after the encoded bytes into what is left of the buffer, and is skipped
    // when encoding already failed.
    int flushed = written < 0 ? -1
                              : lame_encode_flush(lame, out.data() + written, static_cast<int>(out.size()) - written);
    if (written < 0 || flushed < 0) {
        std::fprintf(stderr, "soundgen: LAME failed on %s\n", path.c_str());
        lame_close(lame);
        return false;
    }
    out.resize(static_cast<size_t>(written + flushed));
    // The first frame was reserved for the info tag; fill it in now.
    unsigned char tag[2880];
    // The info frame overwrites the start of the output only when it fits both the local buffer
    // and the produced bytes; otherwise the reserved first frame stays as LAME wrote it.
    size_t tagBytes = lame_get_lametag_frame(lame, tag, sizeof tag);
    if (tagBytes > 0 && tagBytes <= sizeof tag && tagBytes <= out.size()) std::copy(tag, tag + tagBytes, out.begin());
    // The encoder is closed only after the tag frame has been read from it.
    lame_close(lame);
    return WriteFile(path, out);
}

}  // namespace sound
