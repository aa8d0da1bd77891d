// Writing finished sounds in the three formats the game loads: 16-bit PCM
// WAV, Ogg Vorbis (libvorbisenc) and MP3 (LAME). Every writer is byte-for-
// byte reproducible: fixed stream serial numbers, no dates, no encoder tags
// that change between runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/dsp.h"

namespace sound {

// Mono 16-bit PCM at SampleRate. Returns false and prints why on failure.
bool WriteWav(const std::string& path, const Samples& s);

// Ogg Vorbis, mono or stereo, at the given VBR quality (-0.1..1). A looping
// track gets LOOPSTART/LOOPLENGTH comments from loopStart to the end of the
// file, so players that honour them loop sample-exactly and play what comes
// before loopStart only once. The stream serial number
// comes from serial; the same input gives the same bytes.
bool WriteOgg(const std::string& path, const std::vector<const Samples*>& channels, float quality,
              bool loops, size_t loopStart, uint32_t serial);

// Mono MP3 (VBR), with the encoder's info frame (for gapless decoding) but
// no ID3 tag.
bool WriteMp3(const std::string& path, const Samples& s);

// Stable 32-bit number from a file path, for stream serials.
uint32_t SerialFor(const std::string& path);

}  // namespace sound
