// The manifest: every data file the game reads, one per line, in the text
// files under tools/manifest/. An image line gives its path and the size its
// sheet layout needs ("gsx/num.png 400 40"); a sound line gives only its path.
// '#' starts a comment.
#pragma once

#include <string>
#include <vector>

namespace content {

struct ManifestEntry {
    std::string path;      // relative to the data root, e.g. "gsx/ayune1.png"
    int width = 0;         // images only; 0 = not known yet
    int height = 0;
    std::string source;    // manifest file and line, for messages
};

// Reads one manifest file; appends its entries. Returns false with a message
// naming file and line on a malformed line.
bool ReadManifest(const std::string& file, std::vector<ManifestEntry>* entries, std::string* error);

bool IsImagePath(const std::string& path);
bool IsSoundPath(const std::string& path);

}  // namespace content
