// The last stage every sound passes through before it is written: for music
// a DC and rumble filter, a tone that carries on small speakers, a wider
// stereo image, a loudness target and a true-peak limiter; for effects the
// loudness of their loudest moment, under a peak ceiling.
#pragma once

#include <cstddef>

#include "tools/soundgen/dsp.h"

namespace sound {

// Loudness targets (LUFS) the music is mastered to: stage themes sit under
// the play, the alert and the title push forward.
constexpr double StageMusicLufs = -18.0;
constexpr double AlertMusicLufs = -16.0;
constexpr double ScreenMusicLufs = -17.0;

// Music and ambience never pass this true peak (dBTP).
constexpr double MusicCeilingDb = -1.0;

// Masters a mix to targetLufs, measured from sample measureFrom on (the
// loop, for a looping track), through a limiter at MusicCeilingDb.
void MasterMusic(Stereo& mix, double targetLufs, size_t measureFrom);

// Sets a mono effect's loudest 100 ms to targetLufs, limiting its peaks at
// ceilingDb (dBTP) on the way.
void LevelEffect(Samples& s, double targetLufs, double ceilingDb);

}  // namespace sound
