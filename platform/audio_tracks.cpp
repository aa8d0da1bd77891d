// Music tracks read, checked and opened ahead of time on one worker thread,
// and kept by what they were read from (a packed file's archive, place and
// checksum). The play thread only ever waits for a track it is starting; a
// track the worker has not begun yet is read on the play thread instead, so
// the outcome (bytes, refusal, messages) is the same whichever thread did it.
#include "platform/audio_tracks.h"

#include "platform/internal.h"
#include "platform/platform.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>

namespace platform_internal {
namespace {

// Packed tracks kept once read (the whole music folder fits).
constexpr size_t KeptTrackBudget = size_t(64) << 20;

struct KeptTrack {
    TrackBytes bytes;
    Mix_Music* idleMusic = nullptr;   // opened and stopped, ready to start
    double seconds = 0;
    uint64_t lastUse = 0;
};
std::map<std::string, KeptTrack> g_kept;   // by fingerprint
uint64_t g_uses = 0;

// A track the worker reads. The play thread owns the job; `done` is guarded
// by g_lock, and the results are the worker's until it is set.
struct TrackJob {
    PlannedRead plan;
    bool started = false;
    bool done = false;
    std::string error;
    TrackBytes bytes;
    Mix_Music* music = nullptr;
    double seconds = 0;
};

std::mutex g_lock;
std::condition_variable g_wake;       // the worker: a job, or time to stop
std::condition_variable g_finished;   // the play thread: a job is done
std::deque<std::shared_ptr<TrackJob>> g_queue;
bool g_stopping = false;
std::map<std::string, std::shared_ptr<TrackJob>> g_preparing;   // by fingerprint; play thread only

Mix_Music* OpenMusic(const TrackBytes& bytes, double* seconds) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    *seconds = music ? Mix_MusicDuration(music) : 0;
    return music;
}

void RunJob(TrackJob& job) {
    std::vector<uint8_t> bytes;
    if (!ReadPlannedFile(job.plan, &bytes, &job.error)) return;
    job.bytes = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    job.music = OpenMusic(job.bytes, &job.seconds);
}

void WorkerLoop() {
    std::unique_lock<std::mutex> lock(g_lock);
    for (;;) {
        g_wake.wait(lock, [] { return g_stopping || !g_queue.empty(); });
        if (g_stopping) return;
        std::shared_ptr<TrackJob> job = g_queue.front();
        g_queue.pop_front();
        job->started = true;
        lock.unlock();
        RunJob(*job);
        lock.lock();
        job->done = true;
        g_finished.notify_all();
    }
}

int WorkerMain(void*) {
    WorkerLoop();
    return 0;
}

// The worker thread, stopped and joined when the platform closes its audio
// (or, failing that, when the program ends). It is SDL's own thread, so SDL
// frees what it keeps per thread (its error text) when the thread ends. If
// it cannot be made, every track is read on the play thread when it starts.
struct Worker {
    SDL_Thread* thread = nullptr;
    void Start() {
        if (!thread) thread = SDL_CreateThread(WorkerMain, "music", nullptr);
    }
    void Stop() {
        {
            std::lock_guard<std::mutex> guard(g_lock);
            g_stopping = true;
            g_queue.clear();
        }
        g_wake.notify_all();
        if (thread) SDL_WaitThread(thread, nullptr);
        thread = nullptr;
        std::lock_guard<std::mutex> guard(g_lock);
        g_stopping = false;
    }
    ~Worker() { Stop(); }
};
Worker g_worker;

// Waits for the worker's job, or takes it back from the queue and runs it here.
void FinishJob(const std::shared_ptr<TrackJob>& job) {
    std::unique_lock<std::mutex> lock(g_lock);
    if (!job->started) {
        auto queued = std::find(g_queue.begin(), g_queue.end(), job);
        if (queued != g_queue.end()) g_queue.erase(queued);
        job->started = true;
        lock.unlock();
        RunJob(*job);
        lock.lock();
        job->done = true;
        return;
    }
    g_finished.wait(lock, [&job] { return job->done; });
}

void FreeKept(KeptTrack& kept) {
    if (kept.idleMusic) Mix_FreeMusic(kept.idleMusic);
    kept.idleMusic = nullptr;
}

// Drops the least recently used tracks not playing until the rest fit.
void TrimKeptTracks() {
    for (;;) {
        size_t bytes = 0;
        auto oldest = g_kept.end();
        for (auto it = g_kept.begin(); it != g_kept.end(); ++it) {
            bytes += it->second.bytes->size();
            if (it->second.bytes.use_count() == 1 &&
                (oldest == g_kept.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        }
        if (bytes <= KeptTrackBudget || oldest == g_kept.end()) return;
        FreeKept(oldest->second);
        g_kept.erase(oldest);
    }
}

// Moves a finished job into the kept tracks; false (reported) when its read failed.
bool KeepFinishedJob(const char* path, const std::string& fingerprint, TrackJob& job) {
    if (!job.bytes) {
        std::fprintf(stderr, "%s\n", job.error.c_str());
        ReportMissingDataFile(path);
        return false;
    }
    KeptTrack& kept = g_kept[fingerprint];
    FreeKept(kept);
    kept.bytes = job.bytes;
    kept.idleMusic = job.music;
    kept.seconds = job.seconds;
    job.music = nullptr;
    return true;
}

bool OpenNow(const char* path, OpenedTrack* track) {
    track->music = OpenMusic(track->bytes, &track->seconds);
    if (track->music) return true;
    ReportDataFileProblem(path, "it does not decode as music");
    *track = OpenedTrack{};
    return false;
}

}  // namespace

void PrepareTrack(const char* path) {
    std::string fingerprint;
    if (!PackedFileFingerprint(path, &fingerprint)) return;
    if (g_kept.count(fingerprint) || g_preparing.count(fingerprint)) return;
    auto job = std::make_shared<TrackJob>();
    if (!PlanPackedRead(path, &job->plan)) return;
    g_preparing[fingerprint] = job;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        g_queue.push_back(job);
    }
    g_worker.Start();
    g_wake.notify_one();
}

bool OpenTrack(const char* path, OpenedTrack* track) {
    *track = OpenedTrack{};
    std::string fingerprint;
    if (!PackedFileFingerprint(path, &fingerprint)) {
        // A loose file (a modder's) is read each time, as it may change.
        std::vector<uint8_t> bytes;
        if (!ReadDataBytes(path, &bytes, nullptr)) {
            ReportMissingDataFile(path);
            return false;
        }
        track->bytes = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
        return OpenNow(path, track);
    }
    auto preparing = g_preparing.find(fingerprint);
    if (preparing != g_preparing.end()) {
        std::shared_ptr<TrackJob> job = preparing->second;
        g_preparing.erase(preparing);
        FinishJob(job);
        if (!KeepFinishedJob(path, fingerprint, *job)) return false;
    }
    auto kept = g_kept.find(fingerprint);
    if (kept == g_kept.end()) {
        std::vector<uint8_t> bytes;
        if (!ReadDataBytes(path, &bytes, nullptr)) {
            ReportMissingDataFile(path);
            return false;
        }
        kept = g_kept.emplace(fingerprint, KeptTrack{}).first;
        kept->second.bytes = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    }
    kept->second.lastUse = ++g_uses;
    track->bytes = kept->second.bytes;
    track->keptAs = fingerprint;
    track->music = kept->second.idleMusic;
    track->seconds = kept->second.seconds;
    kept->second.idleMusic = nullptr;
    const bool opened = track->music || OpenNow(path, track);
    TrimKeptTracks();
    return opened;
}

void PutBackTrack(OpenedTrack* track) {
    if (track->music) {
        auto kept = g_kept.find(track->keptAs);
        if (!track->keptAs.empty() && kept != g_kept.end() && !kept->second.idleMusic &&
            kept->second.bytes == track->bytes) {
            kept->second.idleMusic = track->music;
            kept->second.seconds = track->seconds;
        } else {
            Mix_FreeMusic(track->music);
        }
    }
    *track = OpenedTrack{};
    TrimKeptTracks();
}

void ForgetTracks() {
    g_worker.Stop();
    for (auto& entry : g_preparing)
        if (entry.second->music) Mix_FreeMusic(entry.second->music);
    g_preparing.clear();
    for (auto& entry : g_kept) FreeKept(entry.second);
    g_kept.clear();
}

}  // namespace platform_internal
