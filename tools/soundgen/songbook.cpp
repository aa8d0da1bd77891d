#include "tools/soundgen/songbook.h"

#include <utility>

namespace sound {

std::string Rest(int bars) {
    std::string s;
    for (int i = 0; i < bars * 16; ++i) s += ". ";
    return s;
}

Part DrumPart(Voice voice, const std::string& pattern, float volume, float pan, float reverb,
              const std::string& bars) {
    return Part{voice, Role::Drum, pattern, 4, volume, pan, reverb, 0.0f, bars};
}

Rendered MusicFrom(const Song& song) {
    Stereo st = RenderSong(song, MusicPeakDb);
    Rendered r;
    r.channels.push_back(std::move(st.left));
    r.channels.push_back(std::move(st.right));
    r.loops = song.loops;
    return r;
}

}  // namespace sound
