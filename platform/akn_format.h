// The .akn data archive: one folder of game data packed into one file.
//
// Layout (all integers little-endian; docs/archive-format.md has the details):
//   header   24 bytes: magic "AKN\x1A", format version, entry count, index
//            offset, index size, CRC-32 of the plain index
//   payload  the files' bytes, one after another, in index order
//   index    per entry: name length, name, offset, size, CRC-32 of the bytes
//
// Index and payload are obscured with a keyed XOR stream. That only hides the
// data from casual eyes (a hex viewer, a file search); it is not encryption,
// and anyone with the executable can recover the key.
//
// Reading is bounded everywhere: counts, offsets and sizes from the file are
// checked against the file's real length before anything is read, and every
// entry's checksum is verified, so a damaged archive fails cleanly.
//
// This file must stay free of SDL: the packer tool builds it on its own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace akn {

constexpr uint8_t Magic[4] = {'A', 'K', 'N', 0x1A};
constexpr uint16_t FormatVersion = 1;
constexpr uint32_t HeaderSize = 24;
constexpr int KeyLength = 8;

// Sanity limits for what a reader accepts (the game's largest folder holds a
// few hundred files of a few megabytes at most).
constexpr uint32_t MaxEntries = 1u << 20;
constexpr uint32_t MaxNameLength = 1024;
constexpr uint32_t MaxIndexSize = 64u << 20;

struct Entry {
    std::string name;    // as packed: '/' between folders, no leading slash
    uint32_t offset = 0; // from the start of the archive
    uint32_t size = 0;
    uint32_t crc = 0;    // CRC-32 of the plain bytes
};

// The parsed index of one archive, with its entries sorted by folded name.
struct Index {
    std::vector<Entry> entries;
    std::vector<std::string> foldedNames;   // parallel to entries
    uint64_t archiveSize = 0;
};

// Reads `size` bytes at `offset` of the archive into `out`; false when it
// cannot. Lets the same reader work on a file or on bytes in memory.
using ReadAt = std::function<bool(uint64_t offset, uint32_t size, uint8_t* out)>;

// CRC-32 (the common reflected 0xEDB88320 polynomial); `crc` chains calls.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);

// Applies (or removes: it is its own inverse) the keyed XOR stream to bytes that
// sit at `archiveOffset` in the archive. `key` must hold KeyLength characters.
void ObscureBytes(uint8_t* data, size_t size, uint64_t archiveOffset, const char* key);

// The folded form used for look-ups: ASCII letters in lower case, '\' as '/',
// leading "./" and slashes dropped.
std::string FoldName(const std::string& name);

// Reads and checks the header and index of an archive of `archiveSize` bytes.
// Returns false with a message in `error` when the archive is damaged, is of
// another format or was packed with another key.
bool ReadIndex(const ReadAt& read, uint64_t archiveSize, const char* key, Index* out,
               std::string* error);

// The entry with this name (case and slash direction ignored), or nullptr.
const Entry* FindEntry(const Index& index, const std::string& name);

// Reads one entry's bytes and checks its checksum.
bool ReadEntry(const ReadAt& read, const Index& index, const Entry& entry, const char* key,
               std::vector<uint8_t>* out, std::string* error);

// Convenience readers over an open stdio file and over bytes in memory.
ReadAt FileReader(std::FILE* file);
ReadAt MemoryReader(const uint8_t* data, uint64_t size);

// One file to pack.
struct PackItem {
    std::string name;
    std::vector<uint8_t> data;
};

// Builds a whole archive in memory from the items in the order given (the
// packer sorts them first, so the same folder always gives the same bytes).
// Fails on empty, over-long or duplicate names and on archives past 4 GiB.
bool BuildArchive(const std::vector<PackItem>& items, const char* key,
                  std::vector<uint8_t>* out, std::string* error);

}  // namespace akn
