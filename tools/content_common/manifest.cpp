/*
 * Parses manifest text files into ManifestEntry lists. Everything after '#' is dropped, and the
 * rest of the line is split on whitespace. The first field is the path, and its extension decides
 * whether a width and height must follow. Any further field rejects the line.
 */
#include "tools/content_common/manifest.h"

#include <fstream>
#include <sstream>

namespace content {
namespace {

bool EndsWith(const std::string& s, const char* tail) {
    std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

bool IsImagePath(const std::string& path) {
    return EndsWith(path, ".png") || EndsWith(path, ".jpg") || EndsWith(path, ".bmp");
}

bool IsSoundPath(const std::string& path) {
    return EndsWith(path, ".wav") || EndsWith(path, ".ogg") || EndsWith(path, ".mp3");
}

bool ReadManifest(const std::string& file, std::vector<ManifestEntry>* entries, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        *error = file + ": cannot open";
        return false;
    }
    std::string line;
    // Line numbers start at 1 and count blank and comment lines, so messages match an editor.
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // A '#' anywhere cuts the line, even one inside a path.
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        ManifestEntry e;
        if (!(fields >> e.path)) continue;  // blank or comment-only line
        e.source = file + ":" + std::to_string(lineNo);
        if (IsImagePath(e.path)) {
            // "gsx/num.png 400 40" gives width 400 and height 40. Zero passes, but "400" alone or
            // a negative size fails.
            if (!(fields >> e.width >> e.height) || e.width < 0 || e.height < 0) {
                *error = e.source + ": an image needs its width and height";
                return false;
            }
        } else if (!IsSoundPath(e.path)) {
            *error = e.source + ": '" + e.path + "' is neither an image nor a sound";
            return false;
        }
        std::string extra;
        if (fields >> extra) {
            *error = e.source + ": unexpected '" + extra + "'";
            return false;
        }
        // Entries are appended one at a time, so when a later line fails, the earlier entries stay
        // in the vector.
        entries->push_back(e);
    }
    return true;
}

}  // namespace content
