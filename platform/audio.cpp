// Sound effects and streamed music through SDL_mixer.
//
// The mixer is always opened: on the real audio device when there is one,
// otherwise (and always in headless mode) on SDL's dummy driver, so sounds and
// music still load and decode and their handles are real. Nothing is played
// through the dummy driver; plays are only recorded (TakePlayedSounds,
// CurrentMusicPath), and music counts as playing for its own length on the
// game's clock, which keeps headless runs deterministic.
#include "platform/audio_tracks.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/services.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int MixFrequency = 44100;
constexpr int MixChunkBytes = 1024;
constexpr int StartChannels = 32;
constexpr int MaxCopies = 16;
constexpr size_t PlayedRecordLimit = 4096;

bool g_mixerOpen = false;     // chunks and music can be decoded
bool g_audible = false;       // the mixer runs on a real device

struct Sound {
    Mix_Chunk* chunk = nullptr;
    std::vector<int> channelOfCopy;   // -1 while that copy is silent
    size_t oldestCopy = 0;            // the copy to restart when all are busy
};
std::vector<std::unique_ptr<Sound>> g_sounds;   // handle h is g_sounds[h - 1]
std::vector<int> g_played;

struct Music {
    platform_internal::OpenedTrack track;   // the mixer streams from its bytes while it plays
    std::string path;
    bool loop = false;
    uint32_t startedAt = 0;
};
Music g_music;
int g_musicVolume = 255;

// The game's volumes run 0..255 (it passes its 0..100 settings unchanged).
int MixerVolume(int volume) {
    if (volume < 0) volume = 0;
    if (volume > 255) volume = 255;
    return volume * MIX_MAX_VOLUME / 255;
}

Sound* SoundFor(int handle) {
    if (handle < 1 || size_t(handle) > g_sounds.size()) return nullptr;
    return g_sounds[size_t(handle) - 1].get();
}

bool OpenMixerOn(const char* driver) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (ok && Mix_OpenAudio(MixFrequency, MIX_DEFAULT_FORMAT, 2, MixChunkBytes) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ok = false;
    }
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return ok;
}

bool CopyIsPlaying(const Sound& s, int channel) {
    return channel >= 0 && Mix_Playing(channel) && Mix_GetChunk(channel) == s.chunk;
}

int PlayOnChannel(int channel, Mix_Chunk* chunk, int loops) {
    int played = Mix_PlayChannel(channel, chunk, loops);
    if (played < 0 && channel < 0) {
        // Every channel busy: add some and try again.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) + StartChannels);
        played = Mix_PlayChannel(-1, chunk, loops);
    }
    if (played >= 0) Mix_Volume(played, MIX_MAX_VOLUME);
    return played;
}

void FreeMusic() {
    if (g_music.track.music && g_audible) Mix_HaltMusic();
    platform_internal::PutBackTrack(&g_music.track);
    g_music = Music{};
}

}  // namespace

namespace platform_internal {

void OpenAudio(bool headless) {
    // The decoders are loaded before the mixer opens, so the mixer opens them
    // all at once and the track worker never finds one half set up.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    g_audible = !headless && OpenMixerOn(nullptr);
    g_mixerOpen = g_audible || OpenMixerOn("dummy");
    if (!headless && !g_audible) std::fprintf(stderr, "no audio device: %s (running silent)\n", SDL_GetError());
    if (!g_mixerOpen) return;
    Mix_AllocateChannels(StartChannels);
    Mix_VolumeMusic(MixerVolume(g_musicVolume));
}

void CloseAudio() {
    FreeMusic();
    for (auto& s : g_sounds)
        if (s && s->chunk) Mix_FreeChunk(s->chunk);
    g_sounds.clear();
    g_played.clear();
    platform_internal::ForgetTracks();
    if (g_mixerOpen) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
    g_mixerOpen = g_audible = false;
    g_musicVolume = 255;
}

}  // namespace platform_internal

// Decodes the whole file (WAV, Ogg Vorbis or MP3, told apart by content).
// bufferCount copies of it may sound at once.
int LoadSound(const char* path, int bufferCount) {
    if (!g_mixerOpen) return -1;
    uint8_t* data = nullptr;
    int size = 0;
    if (!platform_internal::ReadDataFile(path, &data, &size)) {
        ReportMissingDataFile(path);
        return -1;
    }
    Mix_Chunk* chunk = nullptr;
    if (SDL_RWops* rw = SDL_RWFromConstMem(data, size)) chunk = Mix_LoadWAV_RW(rw, 1);
    platform_internal::FreeDataFile(data);
    if (!chunk) {
        ReportDataFileProblem(path, "it does not decode as a sound");
        return -1;
    }

    auto sound = std::make_unique<Sound>();
    sound->chunk = chunk;
    int copies = bufferCount < 1 ? 1 : bufferCount > MaxCopies ? MaxCopies : bufferCount;
    sound->channelOfCopy.assign(size_t(copies), -1);
    for (size_t i = 0; i < g_sounds.size(); ++i) {
        if (!g_sounds[i]) {
            g_sounds[i] = std::move(sound);
            return int(i) + 1;
        }
    }
    g_sounds.push_back(std::move(sound));
    return int(g_sounds.size());
}

void DeleteSound(int sound) {
    Sound* s = SoundFor(sound);
    if (!s) return;
    Mix_FreeChunk(s->chunk);   // stops the channels playing it
    g_sounds[size_t(sound) - 1].reset();
}

// playType 1 once, 3 loop. A new play takes a silent copy, or restarts the
// copy that started longest ago when all are sounding. With fromStart 0 a
// sound already sounding just carries on.
void PlaySound(int sound, int playType, int fromStart) {
    Sound* s = SoundFor(sound);
    if (!s) return;
    if (g_played.size() < PlayedRecordLimit) g_played.push_back(sound);
    if (!g_audible) return;

    const int loops = playType == PlayLoop ? -1 : 0;
    size_t freeCopy = s->channelOfCopy.size();
    bool anyPlaying = false;
    for (size_t i = 0; i < s->channelOfCopy.size(); ++i) {
        if (CopyIsPlaying(*s, s->channelOfCopy[i])) anyPlaying = true;
        else if (freeCopy == s->channelOfCopy.size()) freeCopy = i;
    }
    if (anyPlaying && !fromStart) return;
    if (freeCopy < s->channelOfCopy.size()) {
        s->channelOfCopy[freeCopy] = PlayOnChannel(-1, s->chunk, loops);
        return;
    }
    size_t copy = s->oldestCopy;
    s->oldestCopy = (copy + 1) % s->channelOfCopy.size();
    int channel = s->channelOfCopy[copy];
    Mix_HaltChannel(channel);
    s->channelOfCopy[copy] = PlayOnChannel(channel, s->chunk, loops);
}

void SetSoundVolume(int volume, int sound) {
    Sound* s = SoundFor(sound);
    if (s) Mix_VolumeChunk(s->chunk, MixerVolume(volume));
}

// Streams one track from memory (the data file's bytes, kept while it plays);
// starting a track stops the one before. playType 1 once, 3 loop.
int PlayMusic(const char* path, int playType) {
    FreeMusic();
    if (!g_mixerOpen || !path) return -1;
    if (!platform_internal::OpenTrack(path, &g_music.track)) return -1;
    g_music.path = path;
    g_music.loop = playType == PlayLoop;
    g_music.startedAt = NowMilliseconds();
    if (g_audible && Mix_PlayMusic(g_music.track.music, g_music.loop ? -1 : 0) != 0) {
        FreeMusic();
        return -1;
    }
    return 0;
}

// Reads, checks and opens a packed track on a worker thread, so that starting
// it later (the alert music in the middle of play) costs the frame nothing.
void PrepareMusic(const char* path) {
    if (g_mixerOpen && path) platform_internal::PrepareTrack(path);
}

void StopMusic() { FreeMusic(); }

// On a real device the mixer knows; otherwise a track plays for its length on
// the game's clock (a looping one, or one of unknown length, until stopped).
int IsMusicPlaying() {
    if (!g_music.track.music) return 0;
    if (g_audible) return Mix_PlayingMusic() ? 1 : 0;
    if (g_music.loop || g_music.track.seconds <= 0) return 1;
    return double(NowMilliseconds() - g_music.startedAt) < g_music.track.seconds * 1000.0 ? 1 : 0;
}

void SetMusicVolume(int volume) {
    g_musicVolume = volume < 0 ? 0 : volume > 255 ? 255 : volume;
    if (g_mixerOpen) Mix_VolumeMusic(MixerVolume(g_musicVolume));
}

int TakePlayedSounds(int* handles, int max) {
    int n = 0;
    for (; handles && n < max && size_t(n) < g_played.size(); ++n) handles[n] = g_played[size_t(n)];
    g_played.clear();
    return n;
}

const std::vector<uint8_t>* platform_internal::PlayingMusicBytes() {
    return g_music.track.bytes.get();
}

const char* CurrentMusicPath() { return IsMusicPlaying() ? g_music.path.c_str() : ""; }
