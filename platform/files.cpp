// Data files: loose files first, then the folder's .akn archive. Files are
// read whole into memory when opened (the largest are music tracks of a few
// megabytes); handles then read from that copy.
#include "platform/akn_format.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/services.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#ifndef KAGE_ARCHIVE_KEY
#define KAGE_ARCHIVE_KEY "kelp_sov"
#endif

namespace {

// Stays false until UseArchives turns it on; while false, FindInArchive returns nothing, so only
// loose files are found.
bool g_useArchives = false;
std::string g_dataRoot;   // folder that relative data paths start from; "" = working folder
std::string g_extension = "akn";
// One byte longer than the key, so the buffer stays NUL-terminated after SetArchiveKey copies at
// most KeyLength characters into it.
char g_key[akn::KeyLength + 1] = KAGE_ARCHIVE_KEY;

// One archive whose index was read; dropped again when the file on disk
// changes size or time, or the key or extension changes.
struct OpenedArchive {
    // Set once a read of the index was tried for the current identity. With usable still false, an
    // unchanged broken archive is not read again, and its error is not printed again on every
    // lookup.
    bool checked = false;
    bool usable = false;
    akn::Index index;
    struct stat identity {};   // size, time and inode when the index was read
};

// Any change in size, inode, device or modification time (to the nanosecond) counts as a different
// file and makes Archive read the index again.
bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_size == b.st_size && a.st_ino == b.st_ino && a.st_dev == b.st_dev &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}
// Keyed by the archive name relative to the data root (such as "gsx.akn"), not by the path on
// disk. That is why changing the root, extension or key clears it.
std::map<std::string, OpenedArchive> g_archives;

struct OpenFile {
    std::vector<uint8_t> data;
    size_t position = 0;
};
// Handles start at 1, so 0 and negative values are never valid. A closed slot becomes null and is
// reused by FileOpen.
std::vector<std::unique_ptr<OpenFile>> g_files;   // handle h is g_files[h - 1]

// Only leading "./" pieces are removed, repeatedly: ".\\.\\a.png" becomes "a.png". A "./" later in
// the path stays.
std::string WithForwardSlashes(const char* path) {
    std::string p(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    while (p.compare(0, 2, "./") == 0) p.erase(0, 2);
    return p;
}

bool IsRegularFile(const std::string& path, off_t* size) {
    struct stat st;
    // stat follows symbolic links, so a link to a regular file counts. A directory does not.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (size) *size = st.st_size;
    return true;
}

// The path as found from the data root.
std::string Rooted(const std::string& path) {
    // A path starting with '/' ignores the root. With root "data", "gsx/a.png" becomes
    // "data/gsx/a.png".
    if (g_dataRoot.empty() || (!path.empty() && path[0] == '/')) return path;
    return g_dataRoot + "/" + path;
}

// Finds a loose file when the exact path is missing but one differing only in
// case exists ("GSX/Title.PNG" for "gsx/title.png"), searching from the data root.
bool FindLooseIgnoringCase(const std::string& path, std::string* found) {
    const std::string base = g_dataRoot.empty() || (!path.empty() && path[0] == '/') ? "" : g_dataRoot + "/";
    std::string resolved;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty parts, from doubled or leading slashes, are skipped rather than matched.
        if (!part.empty()) {
            std::string folder = base + resolved;
            DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
            if (!dir) return false;
            std::string match;
            // The first name that matches ignoring case is taken, in readdir order. If two entries
            // differ only in case, which one wins is unspecified.
            while (dirent* e = readdir(dir)) {
                if (strcasecmp(e->d_name, part.c_str()) == 0) {
                    match = e->d_name;
                    break;
                }
            }
            closedir(dir);
            if (match.empty()) return false;
            resolved += (resolved.empty() ? "" : "/") + match;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // Every folder along the way matched, but the final name must also be a regular file; a
    // matching directory fails.
    if (resolved.empty() || !IsRegularFile(base + resolved, nullptr)) return false;
    *found = base + resolved;
    return true;
}

bool LoosePath(const std::string& path, std::string* found) {
    // The exact path is tried first, so directories are only scanned when it is missing.
    if (IsRegularFile(Rooted(path), nullptr)) {
        *found = Rooted(path);
        return true;
    }
    return FindLooseIgnoringCase(path, found);
}

bool ReadLooseFile(const std::string& path, std::vector<uint8_t>* out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out->clear();
    uint8_t chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) out->insert(out->end(), chunk, chunk + got);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// Splits "gsx/title/title_1.png" into the archive file "gsx.akn" and the entry
// "title/title_1.png". False for a path without a folder.
bool ArchiveFor(const std::string& path, std::string* archiveFile, std::string* entry) {
    size_t slash = path.find('/');
    // This rejects a leading slash, a path with no slash, and a trailing slash ("gsx/"). Only the
    // first folder picks the archive, so "gsx/title/x.png" is entry "title/x.png" in "gsx.akn".
    if (slash == 0 || slash == std::string::npos || slash + 1 >= path.size()) return false;
    *archiveFile = path.substr(0, slash) + "." + g_extension;
    *entry = path.substr(slash + 1);
    return true;
}

// Returns the cached index while the file on disk keeps the same identity, and reads it again
// otherwise. A vanished archive loses its cache entry. The returned pointer stays valid only until
// the next call refreshes that entry.
const OpenedArchive* Archive(const std::string& archiveFile) {
    std::string onDisk;
    struct stat st;
    if (!LoosePath(archiveFile, &onDisk) || stat(onDisk.c_str(), &st) != 0) {
        g_archives.erase(archiveFile);
        return nullptr;
    }
    OpenedArchive& a = g_archives[archiveFile];
    if (a.checked && SameFile(a.identity, st)) return a.usable ? &a : nullptr;
    // The old index is discarded before anything else. If fopen then fails, checked stays true and
    // usable false, so the archive counts as unusable until its file changes.
    a = OpenedArchive{};
    a.checked = true;
    a.identity = st;
    std::FILE* f = std::fopen(onDisk.c_str(), "rb");
    if (!f) return nullptr;
    std::string error;
    a.usable = akn::ReadIndex(akn::FileReader(f), uint64_t(st.st_size), g_key, &a.index, &error);
    std::fclose(f);
    if (!a.usable) std::fprintf(stderr, "data archive %s unusable: %s\n", onDisk.c_str(), error.c_str());
    return a.usable ? &a : nullptr;
}

const akn::Entry* FindInArchive(const std::string& path, std::string* archiveFile) {
    if (!g_useArchives) return nullptr;
    std::string entry;
    // archiveFile is filled whenever the path has a folder, even when no entry is found.
    // ReportMissingDataFile and the callers below rely on that name.
    if (!ArchiveFor(path, archiveFile, &entry)) return nullptr;
    const OpenedArchive* a = Archive(*archiveFile);
    return a ? akn::FindEntry(a->index, entry) : nullptr;
}

bool ReadFromArchive(const std::string& archiveFile, const akn::Entry& entry,
                     std::vector<uint8_t>* out) {
    // This calls Archive again, which can rebuild the index if the file changed after the lookup.
    // The entry therefore arrives by value, not as a pointer into the old index.
    const OpenedArchive* a = Archive(archiveFile);
    std::string onDisk;
    if (!a || !LoosePath(archiveFile, &onDisk)) return false;
    std::FILE* f = std::fopen(onDisk.c_str(), "rb");
    if (!f) return false;
    std::string error;
    bool ok = akn::ReadEntry(akn::FileReader(f), a->index, entry, g_key, out, &error);
    std::fclose(f);
    if (!ok) std::fprintf(stderr, "data archive %s: %s\n", onDisk.c_str(), error.c_str());
    return ok;
}

// The whole file, loose or packed.
bool ReadWhole(const char* path, std::vector<uint8_t>* out, bool* fromArchive = nullptr) {
    if (fromArchive) *fromArchive = false;
    if (!path || !*path) return false;
    std::string p = WithForwardSlashes(path);
    std::string loose;
    // A loose file shadows the archive entry for the same path. If reading it fails, the archive
    // is not tried.
    if (LoosePath(p, &loose)) return ReadLooseFile(loose, out);
    std::string archiveFile;
    const akn::Entry* entry = FindInArchive(p, &archiveFile);
    if (!entry) return false;
    // The assignment in Archive replaces the whole index, which would leave the entry pointer
    // dangling.
    akn::Entry copy = *entry;   // the cache may be refreshed while reading
    if (!ReadFromArchive(archiveFile, copy, out)) return false;
    if (fromArchive) *fromArchive = true;
    return true;
}

OpenFile* FileFor(int handle) {
    if (handle < 1 || size_t(handle) > g_files.size()) return nullptr;
    return g_files[size_t(handle) - 1].get();
}

}  // namespace

namespace platform_internal {

bool ReadDataFile(const char* path, uint8_t** data, int* size) {
    std::vector<uint8_t> bytes;
    // The cap lets the size fit in the int the caller receives.
    if (!data || !size || !ReadWhole(path, &bytes) || bytes.size() > size_t(INT32_MAX)) return false;
    *data = new uint8_t[bytes.size() + 1];
    if (!bytes.empty()) std::memcpy(*data, bytes.data(), bytes.size());
    (*data)[bytes.size()] = 0;   // a terminator for callers that parse text
    *size = int(bytes.size());
    return true;
}

void FreeDataFile(uint8_t* data) { delete[] data; }

bool ReadDataBytes(const char* path, std::vector<uint8_t>* out, bool* fromArchive) {
    // When the size check fails, out has still been filled.
    return out && ReadWhole(path, out, fromArchive) && out->size() <= size_t(INT32_MAX);
}

bool PackedFileFingerprint(const char* path, std::string* fingerprint) {
    if (!path || !*path || !fingerprint) return false;
    const std::string p = WithForwardSlashes(path);
    std::string loose, archiveFile;
    // Only packed entries get a fingerprint; an existing loose file makes this false.
    if (LoosePath(p, &loose)) return false;
    const akn::Entry* entry = FindInArchive(p, &archiveFile);
    if (!entry) return false;
    // The map slot exists and is current, because FindInArchive succeeded through Archive just
    // above.
    const OpenedArchive& a = g_archives[archiveFile];
    char text[160];
    std::snprintf(text, sizeof text, "%llu:%llu:%lld.%09ld|%u:%u:%08x|",
                  (unsigned long long)a.identity.st_ino, (unsigned long long)a.identity.st_size,
                  (long long)a.identity.st_mtim.tv_sec, (long)a.identity.st_mtim.tv_nsec, entry->offset,
                  entry->size, entry->crc);
    *fingerprint = g_dataRoot + "|" + archiveFile + "|" + text + g_key + "|" + entry->name;
    return true;
}

// The plan holds everything needed to read the entry later. ReadPlannedFile uses only the plan and
// never touches g_archives.
bool PlanPackedRead(const char* path, PlannedRead* plan) {
    if (!path || !*path || !plan) return false;
    const std::string p = WithForwardSlashes(path);
    std::string loose, archiveFile, onDisk;
    if (LoosePath(p, &loose)) return false;
    const akn::Entry* entry = FindInArchive(p, &archiveFile);
    if (!entry || !LoosePath(archiveFile, &onDisk)) return false;
    plan->archivePath = onDisk;
    plan->entryName = entry->name;
    plan->offset = entry->offset;
    plan->size = entry->size;
    plan->crc = entry->crc;
    plan->archiveSize = g_archives[archiveFile].index.archiveSize;
    // Exactly KeyLength bytes are copied, NUL padding included, so a short key keeps its fixed
    // length.
    plan->key.assign(g_key, akn::KeyLength);
    return true;
}

bool ReadPlannedFile(const PlannedRead& plan, std::vector<uint8_t>* out, std::string* error) {
    std::string why;
    std::FILE* f = std::fopen(plan.archivePath.c_str(), "rb");
    bool ok = f != nullptr;
    if (ok) {
        akn::Index index;
        // The index carries only the archive size recorded when the plan was made.
        index.archiveSize = plan.archiveSize;
        akn::Entry entry;
        entry.name = plan.entryName;
        entry.offset = plan.offset;
        entry.size = plan.size;
        entry.crc = plan.crc;
        ok = akn::ReadEntry(akn::FileReader(f), index, entry, plan.key.c_str(), out, &why);
        std::fclose(f);
    } else {
        why = "cannot open it";
    }
    // error is written only on failure, and only when the caller passed one.
    if (!ok && error) *error = "data archive " + plan.archivePath + ": " + why;
    return ok;
}

ArchiveSettings CurrentArchiveSettings() {
    ArchiveSettings settings;
    settings.enabled = g_useArchives;
    settings.extension = g_extension;
    settings.key = g_key;
    settings.dataRoot = g_dataRoot;
    return settings;
}

void CloseAllDataFiles() {
    // Every handle becomes invalid. Later calls with an old handle see FileFor return null and act
    // as at end of file.
    g_files.clear();
    g_archives.clear();
}

}  // namespace platform_internal

// Archives are only consulted once the game turns them on.
void UseArchives(int enabled) { g_useArchives = enabled != 0; }

void SetDataRoot(const char* folder) {
    g_dataRoot = folder ? folder : "";
    while (g_dataRoot.size() > 1 && g_dataRoot.back() == '/') g_dataRoot.pop_back();
    // Archive names are found from the root, so cached indexes may now point at other files.
    g_archives.clear();
}

std::string platform_internal::DataRootPath(const std::string& path) { return Rooted(path); }

void SetArchiveExtension(const char* extension) {
    if (!extension) return;
    while (*extension == '.') ++extension;
    g_extension = extension;
    g_archives.clear();
}

// Keys shorter than eight characters are padded with NULs, longer ones cut.
void SetArchiveKey(const char* key8) {
    if (!key8) return;
    // Zeroing the whole buffer first leaves a shorter key NUL-padded and keeps the final byte 0.
    std::memset(g_key, 0, sizeof g_key);
    std::strncpy(g_key, key8, akn::KeyLength);
    g_archives.clear();
}

void ReportDataFileProblem(const char* path, const char* why) {
    // The set lives for the whole process. Each distinct pair of path and reason is printed once.
    static std::set<std::string> reported;
    std::string key = std::string(path ? path : "") + '\n' + (why ? why : "");
    if (!reported.insert(key).second) return;
    std::fprintf(stderr, "data file %s refused: %s\n", path ? path : "(none)", why ? why : "");
}

void ReportMissingDataFile(const char* path) {
    if (!path || !*path) return;
    const std::string p = WithForwardSlashes(path);
    std::string archiveFile, entry, onDisk;
    std::string why = "missing: no loose file";
    // The reasons narrow step by step. An entry that exists but could not be read is reported as
    // damaged instead of missing.
    if (!g_useArchives || !ArchiveFor(p, &archiveFile, &entry)) {
        // A file outside any archive folder is looked for loose only.
    } else if (!LoosePath(archiveFile, &onDisk)) {
        why += " and no archive " + archiveFile;
    } else if (const OpenedArchive* a = Archive(archiveFile); !a) {
        why += ", and the archive " + archiveFile + " is unusable";
    } else if (akn::FindEntry(a->index, entry)) {
        why = "its entry in " + archiveFile + " is damaged";
    } else {
        why += ", and no entry " + entry + " in " + archiveFile;
    }
    ReportDataFileProblem(path, why.c_str());
}

// Size without reading the bytes (loose: the file system; packed: the index).
int FileSize(const char* path) {
    if (!path || !*path) return -1;
    std::string p = WithForwardSlashes(path);
    std::string loose;
    off_t size = 0;
    // A loose file too large for an int returns -1, the same as a missing one.
    if (LoosePath(p, &loose) && IsRegularFile(loose, &size)) return size > INT32_MAX ? -1 : int(size);
    std::string archiveFile;
    const akn::Entry* entry = FindInArchive(p, &archiveFile);
    if (!entry || entry->size > uint32_t(INT32_MAX)) return -1;
    return int(entry->size);
}

int FileOpen(const char* path) {
    auto file = std::make_unique<OpenFile>();
    // The whole file is read before a slot is taken, so a failed open leaves the table unchanged.
    if (!ReadWhole(path, &file->data)) return -1;
    // The lowest free slot is reused: after handle 2 of 1..3 is closed, the next open returns 2.
    for (size_t i = 0; i < g_files.size(); ++i) {
        if (!g_files[i]) {
            g_files[i] = std::move(file);
            return int(i) + 1;
        }
    }
    g_files.push_back(std::move(file));
    return int(g_files.size());
}

int FileRead(void* buffer, int bytes, int handle) {
    OpenFile* f = FileFor(handle);
    // An invalid handle returns 0, just as end of file does; FileEof tells the two apart.
    if (!f || !buffer || bytes <= 0) return 0;
    // position never goes past the data size, so this subtraction cannot wrap.
    size_t left = f->data.size() - f->position;
    size_t n = size_t(bytes) < left ? size_t(bytes) : left;
    if (n > 0) std::memcpy(buffer, f->data.data() + f->position, n);
    f->position += n;
    return int(n);
}

// One line without its CR LF (or LF). A line longer than the buffer is cut to
// fit with its terminator and the rest of it skipped. -1 once nothing is left.
int FileReadLine(char* buffer, int bufferBytes, int handle) {
    OpenFile* f = FileFor(handle);
    if (!f || f->position >= f->data.size()) {
        if (buffer && bufferBytes > 0) buffer[0] = 0;
        return -1;
    }
    const uint8_t* data = f->data.data();
    const size_t size = f->data.size();
    size_t end = f->position;
    while (end < size && data[end] != '\n') ++end;
    // next steps past the LF. A last line with no LF ends at the data size.
    size_t next = end < size ? end + 1 : end;
    // Only a CR directly before the line end is removed: "ab\r\n" gives length 2.
    if (end > f->position && data[end - 1] == '\r') --end;
    size_t length = end - f->position;
    int stored = 0;
    if (buffer && bufferBytes > 0) {
        // One byte is kept for the terminator. With bufferBytes 4 and the line "abcdef", "abc" is
        // stored and 3 returned, yet position still moves past the whole line.
        size_t room = size_t(bufferBytes) - 1;
        size_t n = length < room ? length : room;
        std::memcpy(buffer, data + f->position, n);
        buffer[n] = 0;
        stored = int(n);
    }
    // A null buffer still consumes the line and returns 0.
    f->position = next;
    return stored;
}

int FileEof(int handle) {
    OpenFile* f = FileFor(handle);
    return !f || f->position >= f->data.size() ? 1 : 0;
}

void FileClose(int handle) {
    // Only the slot is emptied, leaving it free for reuse. Closing the same handle twice does
    // nothing the second time.
    if (FileFor(handle)) g_files[size_t(handle) - 1].reset();
}
