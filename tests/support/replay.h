// Recorded runs played in-process: the pad input of a tests/replays file goes
// through the real frame loop on the headless platform, started exactly as
// the headless runner starts it, so a test can stop at several frames of one
// run and read the runner's state dump (or its hash) at each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace harness {

struct ReplaySetup {
    std::string room;     // fixture room tests/fixtures/NAME.room; empty: a cold start through the title
    std::string input;    // recorded input tests/replays/NAME.input; empty: nothing held
    int heroine = 0;      // with a room: who plays it (0 or 1)
    uint32_t seed = 1;
    std::string home;     // a home folder left by an earlier run, started in as it is, so
                          // its save slots carry over (a player who quit and came back);
                          // empty: a fresh, empty one
};

// Starts the game as the runner does for the setup: an empty home folder of
// its own, the seed, start-up, then the room (as --room-file) or the start-up
// path. False when the room does not compile, the input does not read or the
// platform does not start.
bool StartReplay(const ReplaySetup& setup);

// Plays a recorded input from the start to its end, in a copy of `home` (an
// earlier run's folder; empty: a fresh one), and returns the folder it played
// in, with what the game saved there; empty when the run did not start.
std::string PlayWholeReplay(const std::string& input, const std::string& home = "");

// Plays on until `frame` frames have run since the start; stops early, as the
// runner does, when Esc is held or the game quits.
void PlayReplayTo(long frame);
long ReplayFrame();

// Frames the recorded input lasts, and the home folder the run plays in.
long ReplayInputFrames();
std::string ReplayHome();

// The runner's state dump (--dump) and state hash (--hash-every) now.
std::string ReplayDump();
uint64_t ReplayHash();

// Plays on to `frame` and returns the dump there.
std::string ReplayDumpAfter(long frame);

// Whether the dump holds `"keyAndValue` (a key's name and the start of its value).
bool DumpHas(const std::string& dump, const std::string& keyAndValue);

// Reading a dump: the first number under the key (-9999 when missing), the
// first string under it, and the numbers of a one-line array under it.
int DumpNumber(const std::string& dump, const std::string& key);
std::string DumpText(const std::string& dump, const std::string& key);
std::vector<int> DumpNumbers(const std::string& dump, const std::string& key);

}  // namespace harness
