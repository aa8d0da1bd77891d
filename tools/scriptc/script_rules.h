// What each script command takes as its argument, and the checks a source
// line must pass before it goes into the game's data.
#pragma once

#include <set>
#include <string>

namespace scriptc {

// The data files a script may name (images and sounds of the manifests).
struct DataFiles {
    std::set<std::string> images, sounds;
};

// The longest window line, in Shift-JIS bytes: forty-two full-width
// characters reach the window's right edge in the script font.
constexpr int WindowLineBytes = 84;

// Checks one command and its argument (the argument already in Shift-JIS as
// `sjisArgument`, for the byte counts). Returns "" when the line is sound,
// otherwise what is wrong with it.
std::string CheckLine(const std::string& command, const std::string& argument, const std::string& sjisArgument,
                      const DataFiles& data);

// True for the commands a script may end on ("end", "wait").
bool EndsScript(const std::string& command);

}  // namespace scriptc
