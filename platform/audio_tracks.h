// Music tracks ready to stream: read out of their archive, checked and opened
// by the mixer, on a worker thread when the game asks for them ahead of time,
// and kept once read so that starting a track again costs the play thread
// next to nothing.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform_internal {

using TrackBytes = std::shared_ptr<const std::vector<uint8_t>>;

// One track as the mixer streams it: the bytes must outlive the music.
struct OpenedTrack {
    TrackBytes bytes;
    Mix_Music* music = nullptr;
    double seconds = 0;        // <= 0 when the decoder cannot tell
    std::string keptAs;        // the kept track it belongs to; "" for a loose file
};

// Starts reading, checking and opening a packed track on the worker. Does
// nothing for a loose file, a missing one, or one read or asked for already.
void PrepareTrack(const char* path);

// The track ready to play: a kept one, the worker's (waiting for it when it is
// not done yet), or read now. False, with the problem reported on stderr as
// for any data file, when it is missing, damaged or does not decode.
bool OpenTrack(const char* path, OpenedTrack* track);

// Gives back a track that has stopped (halted already): a kept track keeps its
// opened music for the next start; any other is freed.
void PutBackTrack(OpenedTrack* track);

// Stops the worker and frees every kept and prepared track.
void ForgetTracks();

}  // namespace platform_internal
