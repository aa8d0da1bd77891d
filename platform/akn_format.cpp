// The .akn data archive: checksums, the keyed XOR stream, reading the index
// and entries with every size checked, and building archives for the packer.
#include "platform/akn_format.h"

#include <algorithm>
#include <cstring>

namespace akn {
namespace {

// Little-endian reads go byte by byte, so host byte order and alignment do not matter.
uint32_t LoadLe32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t LoadLe16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

void StoreLe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

void StoreLe16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

// Overwrites four bytes at a position already in the vector; BuildArchive fills the header this
// way once the body's sizes are known.
void PatchLe32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
}

// Slicing-by-8 tables: entries[0] is the classic byte table, entries[k] the
// effect of a byte followed by k zero bytes, so eight bytes fold in at once.
struct CrcTables {
    uint32_t entries[8][256];
    CrcTables() {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            // This is the reflected form of the standard CRC-32 polynomial used by zlib and PNG;
            // eight shifts fold one byte.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[0][n] = c;
        }
        // Table k is table k-1 pushed through one more zero byte, so a byte that stands k places
        // from the end of an 8-byte group is looked up in table k.
        for (uint32_t n = 0; n < 256; ++n)
            for (int k = 1; k < 8; ++k)
                entries[k][n] = entries[0][entries[k - 1][n] & 0xFF] ^ (entries[k - 1][n] >> 8);
    }
};

// memcpy avoids unaligned loads; on big-endian hosts the swap gives the same value as on
// little-endian ones, so Crc32 and the XOR stream match across hosts.
uint64_t LoadLe64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    return v;
}

void StoreLe64(uint8_t* p, uint64_t v) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    std::memcpy(p, &v, 8);
}

// The stream seed: FNV-1a over the key's eight characters.
uint64_t KeySeed(const char* key) {
    // These are the 64-bit FNV offset basis and prime; exactly KeyLength bytes of key are read, so
    // the key must hold at least that many.
    uint64_t h = 0xCBF29CE484222325ull;
    for (int i = 0; i < KeyLength; ++i) {
        h ^= uint8_t(key[i]);
        h *= 0x100000001B3ull;
    }
    return h;
}

// SplitMix64 finaliser: eight stream bytes for each 8-byte block of the
// archive, so any slice can be (de)obscured on its own.
uint64_t BlockBytes(uint64_t seed, uint64_t block) {
    // Adding block+1 keeps block 0 from hashing the bare seed. Example: archive byte 13 falls in
    // block 1 and takes bits 40..47 of that block's word.
    uint64_t z = seed + (block + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// Each entry is a 16-bit name length, the name, then a 32-bit offset, size and checksum.
// payloadEnd is the index offset, so every entry's bytes must end before the index.
bool ParseIndexBytes(const std::vector<uint8_t>& plain, uint32_t count, uint64_t payloadEnd,
                     Index* out, std::string* error) {
    size_t pos = 0;
    out->entries.clear();
    out->entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        if (plain.size() - pos < 2) return Fail(error, "index ends inside an entry");
        uint32_t nameLength = LoadLe16(&plain[pos]);
        pos += 2;
        if (nameLength == 0 || nameLength > MaxNameLength)
            return Fail(error, "entry name length out of range");
        if (plain.size() - pos < nameLength + 12u) return Fail(error, "index ends inside an entry");
        Entry e;
        e.name.assign(reinterpret_cast<const char*>(&plain[pos]), nameLength);
        pos += nameLength;
        if (e.name.find('\0') != std::string::npos) return Fail(error, "entry name holds a NUL");
        e.offset = LoadLe32(&plain[pos]);
        e.size = LoadLe32(&plain[pos + 4]);
        e.crc = LoadLe32(&plain[pos + 8]);
        pos += 12;
        // The sum is widened to 64 bits so offset plus size cannot overflow before the comparison.
        if (e.offset < HeaderSize || uint64_t(e.offset) + e.size > payloadEnd)
            return Fail(error, "entry '" + e.name + "' lies outside the payload");
        out->entries.push_back(std::move(e));
    }
    if (pos != plain.size()) return Fail(error, "index has trailing bytes");
    return true;
}

// Sorts the entries by folded name and refuses two entries that fold alike.
bool SortAndCheckNames(Index* index, std::string* error) {
    std::vector<std::pair<std::string, Entry>> pairs;
    pairs.reserve(index->entries.size());
    // Each entry stays paired with its folded key through the sort; afterwards, names that fold
    // alike are neighbours.
    for (Entry& e : index->entries) pairs.emplace_back(FoldName(e.name), std::move(e));
    std::sort(pairs.begin(), pairs.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    index->entries.clear();
    index->foldedNames.clear();
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0 && pairs[i].first == pairs[i - 1].first)
            return Fail(error, "two entries named '" + pairs[i].second.name + "'");
        index->foldedNames.push_back(std::move(pairs[i].first));
        index->entries.push_back(std::move(pairs[i].second));
    }
    return true;
}

}  // namespace

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc) {
    static const CrcTables tables;
    const auto& t = tables.entries;
    // The inverted start and end, together with the crc argument, let a caller carry one checksum
    // across several pieces.
    crc = ~crc;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        // The old crc meets the first four bytes. The lowest byte has seven bytes after it, so it
        // uses t[7]; the highest byte uses t[0].
        const uint64_t word = LoadLe64(data + i) ^ crc;
        crc = t[7][word & 0xFF] ^ t[6][(word >> 8) & 0xFF] ^ t[5][(word >> 16) & 0xFF] ^
              t[4][(word >> 24) & 0xFF] ^ t[3][(word >> 32) & 0xFF] ^ t[2][(word >> 40) & 0xFF] ^
              t[1][(word >> 48) & 0xFF] ^ t[0][word >> 56];
    }
    for (; i < size; ++i) crc = t[0][(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Whole 8-byte blocks are XORed a word at a time; only a block cut by the
// start or the end of the slice goes byte by byte.
void ObscureBytes(uint8_t* data, size_t size, uint64_t archiveOffset, const char* key) {
    const uint64_t seed = KeySeed(key);
    size_t i = 0;
    // The stream depends only on the archive offset, so XOR with it both obscures and restores.
    // Example: at offset 13 with size 20, bytes 13..15 go singly, blocks 16..23 and 24..31 go as
    // words, and byte 32 goes singly.
    while (i < size && ((archiveOffset + i) & 7) != 0) {
        const uint64_t at = archiveOffset + i;
        data[i] ^= uint8_t(BlockBytes(seed, at >> 3) >> (8 * (at & 7)));
        ++i;
    }
    for (; i + 8 <= size; i += 8)
        StoreLe64(data + i, LoadLe64(data + i) ^ BlockBytes(seed, (archiveOffset + i) >> 3));
    for (; i < size; ++i) {
        const uint64_t at = archiveOffset + i;
        data[i] ^= uint8_t(BlockBytes(seed, at >> 3) >> (8 * (at & 7)));
    }
}

std::string FoldName(const std::string& name) {
    std::string folded;
    folded.reserve(name.size());
    for (char c : name) {
        if (c == '\\') c = '/';
        // Only ASCII letters are folded; the bytes of multibyte names pass through unchanged.
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        folded.push_back(c);
    }
    // Drop leading "./" pieces and slashes: "./gsx/a.png" and "/gsx/a.png" are "gsx/a.png".
    size_t start = 0;
    for (;;) {
        if (folded.compare(start, 2, "./") == 0) start += 2;
        else if (start < folded.size() && folded[start] == '/') start += 1;
        else break;
    }
    return folded.substr(start);
}

bool ReadIndex(const ReadAt& read, uint64_t archiveSize, const char* key, Index* out,
               std::string* error) {
    uint8_t header[HeaderSize];
    // Header layout: magic at 0, a 16-bit version at 4 and a reserved 16-bit 0 at 6. Then come the
    // 32-bit entry count, index offset, index size and index checksum at 8, 12, 16 and 20.
    if (archiveSize < HeaderSize || !read(0, HeaderSize, header))
        return Fail(error, "too short for an archive header");
    if (std::memcmp(header, Magic, sizeof Magic) != 0) return Fail(error, "not an .akn archive");
    uint16_t version = LoadLe16(header + 4);
    if (version != FormatVersion)
        return Fail(error, "unknown archive format version " + std::to_string(version));
    if (LoadLe16(header + 6) != 0) return Fail(error, "reserved header field is not 0");
    uint32_t count = LoadLe32(header + 8);
    uint32_t indexOffset = LoadLe32(header + 12);
    uint32_t indexSize = LoadLe32(header + 16);
    uint32_t indexCrc = LoadLe32(header + 20);
    if (count > MaxEntries) return Fail(error, "absurd entry count");
    if (indexSize > MaxIndexSize) return Fail(error, "absurd index size");
    // Each entry takes at least 15 bytes (length, one name byte, three numbers).
    if (uint64_t(count) * 15 > indexSize) return Fail(error, "entry count does not fit the index");
    // The index must end exactly at the end of the archive, which catches a cut-off file.
    if (indexOffset < HeaderSize || uint64_t(indexOffset) + indexSize != archiveSize)
        return Fail(error, "index lies outside the archive (truncated?)");

    std::vector<uint8_t> plain(indexSize);
    if (indexSize > 0 && !read(indexOffset, indexSize, plain.data()))
        return Fail(error, "cannot read the index");
    // The index is restored with its own archive offset; a wrong key yields bytes whose checksum
    // does not match.
    ObscureBytes(plain.data(), plain.size(), indexOffset, key);
    if (Crc32(plain.data(), plain.size()) != indexCrc)
        return Fail(error, "index checksum mismatch (damaged, or packed with another key)");

    Index parsed;
    parsed.archiveSize = archiveSize;
    // Entries are checked against the index offset, so none may overlap the index. Parsing goes
    // into a local Index, so out changes only on success.
    if (!ParseIndexBytes(plain, count, indexOffset, &parsed, error)) return false;
    if (!SortAndCheckNames(&parsed, error)) return false;
    *out = std::move(parsed);
    return true;
}

const Entry* FindEntry(const Index& index, const std::string& name) {
    std::string folded = FoldName(name);
    // This is a binary search on the sorted folded names. A query folds the same way, so GSX\A.PNG
    // finds gsx/a.png.
    auto it = std::lower_bound(index.foldedNames.begin(), index.foldedNames.end(), folded);
    if (it == index.foldedNames.end() || *it != folded) return nullptr;
    return &index.entries[size_t(it - index.foldedNames.begin())];
}

bool ReadEntry(const ReadAt& read, const Index& index, const Entry& entry, const char* key,
               std::vector<uint8_t>* out, std::string* error) {
    // The entry is passed in separately from the index, so it is checked again against the archive
    // size.
    if (uint64_t(entry.offset) + entry.size > index.archiveSize)
        return Fail(error, "entry '" + entry.name + "' lies outside the archive");
    out->resize(entry.size);
    if (entry.size > 0 && !read(entry.offset, entry.size, out->data()))
        return Fail(error, "cannot read entry '" + entry.name + "'");
    ObscureBytes(out->data(), out->size(), entry.offset, key);
    if (Crc32(out->data(), out->size()) != entry.crc) {
        // On a checksum mismatch the output is emptied, so the caller is not left holding bytes
        // that failed.
        out->clear();
        return Fail(error, "checksum mismatch in '" + entry.name + "'");
    }
    return true;
}

ReadAt FileReader(std::FILE* file) {
    return [file](uint64_t offset, uint32_t size, uint8_t* out) {
        // Offsets that no signed 64-bit position can hold are refused before the cast to off_t.
        if (offset > uint64_t(INT64_MAX)) return false;
        if (fseeko(file, off_t(offset), SEEK_SET) != 0) return false;
        return std::fread(out, 1, size, file) == size;
    };
}

ReadAt MemoryReader(const uint8_t* data, uint64_t size) {
    return [data, size](uint64_t offset, uint32_t length, uint8_t* out) {
        // offset is checked first so that size - offset cannot wrap; the buffer must outlive the
        // reader.
        if (offset > size || size - offset < length) return false;
        std::memcpy(out, data + offset, length);
        return true;
    };
}

bool BuildArchive(const std::vector<PackItem>& items, const char* key,
                  std::vector<uint8_t>* out, std::string* error) {
    if (items.size() > MaxEntries) return Fail(error, "too many files for one archive");
    std::vector<std::string> folded;
    // These are the same name rules ParseIndexBytes applies: 1..MaxNameLength bytes and no NUL.
    for (const PackItem& item : items) {
        if (item.name.empty() || item.name.size() > MaxNameLength)
            return Fail(error, "file name empty or too long: '" + item.name + "'");
        if (item.name.find('\0') != std::string::npos)
            return Fail(error, "file name holds a NUL");
        folded.push_back(FoldName(item.name));
    }
    std::vector<std::string> sorted = folded;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, names that fold alike sit together, so one adjacent_find finds any duplicate.
    auto dup = std::adjacent_find(sorted.begin(), sorted.end());
    if (dup != sorted.end()) return Fail(error, "two files share the name '" + *dup + "' (case ignored)");

    // Header space is reserved as zeros and filled at the end; the reserved field at 6 stays 0, as
    // ReadIndex demands.
    std::vector<uint8_t> archive(HeaderSize, 0);
    std::vector<uint8_t> index;
    for (const PackItem& item : items) {
        uint64_t offset = archive.size();
        // Offsets and sizes are stored as 32 bits, so the archive must stay under 4 GiB.
        if (offset + item.data.size() > UINT32_MAX)
            return Fail(error, "archive would exceed 4 GiB");
        archive.insert(archive.end(), item.data.begin(), item.data.end());
        // Only the newly appended copy is obscured, at its own archive offset; the checksum below
        // is taken from the plain input.
        ObscureBytes(archive.data() + offset, item.data.size(), offset, key);
        StoreLe16(index, uint16_t(item.name.size()));
        index.insert(index.end(), item.name.begin(), item.name.end());
        StoreLe32(index, uint32_t(offset));
        StoreLe32(index, uint32_t(item.data.size()));
        StoreLe32(index, Crc32(item.data.data(), item.data.size()));
    }
    if (index.size() > MaxIndexSize) return Fail(error, "index too large");
    uint64_t indexOffset = archive.size();
    if (indexOffset + index.size() > UINT32_MAX) return Fail(error, "archive would exceed 4 GiB");
    // The index checksum covers the plain bytes, matching ReadIndex, which checks after restoring.
    uint32_t indexCrc = Crc32(index.data(), index.size());
    ObscureBytes(index.data(), index.size(), indexOffset, key);
    archive.insert(archive.end(), index.begin(), index.end());

    std::memcpy(archive.data(), Magic, sizeof Magic);
    archive[4] = uint8_t(FormatVersion);
    archive[5] = uint8_t(FormatVersion >> 8);
    PatchLe32(archive, 8, uint32_t(items.size()));
    PatchLe32(archive, 12, uint32_t(indexOffset));
    PatchLe32(archive, 16, uint32_t(index.size()));
    PatchLe32(archive, 20, indexCrc);
    *out = std::move(archive);
    return true;
}

}  // namespace akn
