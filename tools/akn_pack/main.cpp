// akn-pack: packs a data folder into an .akn archive, lists one, or unpacks one.
//
//   akn-pack [--key KEY] pack OUT.akn DIR      every file under DIR, sorted by name
//   akn-pack [--key KEY] list ARCHIVE          size, checksum and name per entry
//   akn-pack [--key KEY] extract ARCHIVE DIR   writes every entry under DIR
//
// The key defaults to the one the game is built with (KAGE_ARCHIVE_KEY).
// Exit status: 0 done, 1 a file or archive problem, 2 a usage mistake.
#include "platform/akn_format.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#ifndef KAGE_ARCHIVE_KEY
#define KAGE_ARCHIVE_KEY "kelp_sov"
#endif

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: akn-pack [--key KEY] pack OUT.akn DIR\n"
                 "       akn-pack [--key KEY] list ARCHIVE\n"
                 "       akn-pack [--key KEY] extract ARCHIVE DIR\n"
                 "KEY is exactly %d characters.\n",
                 akn::KeyLength);
    return 2;
}

int Problem(const std::string& message) {
    std::fprintf(stderr, "akn-pack: %s\n", message.c_str());
    return 1;
}

bool ReadWholeFile(const fs::path& path, std::vector<uint8_t>* out) {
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

bool WriteWholeFile(const fs::path& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// Every regular file under `dir`, named relative to it with '/' separators and
// sorted byte by byte, so the same folder always packs to the same archive.
bool CollectFolder(const fs::path& dir, std::vector<akn::PackItem>* items, std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        *error = "not a folder: " + dir.string();
        return false;
    }
    std::vector<std::string> names;
    fs::recursive_directory_iterator it(dir, ec), end;
    if (ec) {
        *error = "cannot read " + dir.string() + ": " + ec.message();
        return false;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) {
            *error = "cannot read " + dir.string() + ": " + ec.message();
            return false;
        }
        if (it->is_regular_file(ec)) names.push_back(it->path().lexically_relative(dir).generic_string());
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        akn::PackItem item;
        item.name = name;
        if (!ReadWholeFile(dir / name, &item.data)) {
            *error = "cannot read " + (dir / name).string();
            return false;
        }
        items->push_back(std::move(item));
    }
    return true;
}

int Pack(const std::string& outPath, const std::string& dir, const char* key) {
    std::vector<akn::PackItem> items;
    std::string error;
    if (!CollectFolder(dir, &items, &error)) return Problem(error);
    std::vector<uint8_t> archive;
    if (!akn::BuildArchive(items, key, &archive, &error)) return Problem(error);
    // Write beside the target and rename, so a failed run never leaves half an archive.
    std::string temporary = outPath + ".part";
    if (!WriteWholeFile(temporary, archive.data(), archive.size())) {
        std::remove(temporary.c_str());
        return Problem("cannot write " + outPath);
    }
    if (std::rename(temporary.c_str(), outPath.c_str()) != 0) {
        std::remove(temporary.c_str());
        return Problem("cannot write " + outPath);
    }
    return 0;
}

bool OpenArchive(const std::string& path, const char* key, std::FILE** file, akn::Index* index,
                 std::string* error) {
    std::error_code ec;
    uint64_t size = fs::file_size(path, ec);
    if (ec) {
        *error = "cannot open " + path;
        return false;
    }
    *file = std::fopen(path.c_str(), "rb");
    if (!*file) {
        *error = "cannot open " + path;
        return false;
    }
    if (!akn::ReadIndex(akn::FileReader(*file), size, key, index, error)) {
        *error = path + ": " + *error;
        std::fclose(*file);
        return false;
    }
    return true;
}

int List(const std::string& path, const char* key) {
    std::FILE* file;
    akn::Index index;
    std::string error;
    if (!OpenArchive(path, key, &file, &index, &error)) return Problem(error);
    std::fclose(file);
    for (const akn::Entry& e : index.entries)
        std::printf("%10u  %08x  %s\n", e.size, e.crc, e.name.c_str());
    return 0;
}

// An entry name is written only when it stays inside the target folder.
bool SafeRelativeName(const std::string& name) {
    fs::path p(name);
    if (p.is_absolute() || name.find('\\') != std::string::npos) return false;
    for (const fs::path& part : p)
        if (part == ".." || part == "." || part.empty()) return false;
    return true;
}

int Extract(const std::string& path, const std::string& dir, const char* key) {
    std::FILE* file;
    akn::Index index;
    std::string error;
    if (!OpenArchive(path, key, &file, &index, &error)) return Problem(error);
    akn::ReadAt read = akn::FileReader(file);
    int status = 0;
    std::vector<uint8_t> data;
    for (const akn::Entry& e : index.entries) {
        if (!SafeRelativeName(e.name)) {
            status = Problem("refusing to write outside the folder: " + e.name);
            break;
        }
        if (!akn::ReadEntry(read, index, e, key, &data, &error)) {
            status = Problem(path + ": " + error);
            break;
        }
        fs::path target = fs::path(dir) / e.name;
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        if (ec || !WriteWholeFile(target, data.data(), data.size())) {
            status = Problem("cannot write " + target.string());
            break;
        }
    }
    std::fclose(file);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string key = KAGE_ARCHIVE_KEY;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--key") == 0) {
            if (i + 1 >= argc) return Usage();
            key = argv[++i];
        } else {
            args.push_back(argv[i]);
        }
    }
    if (key.size() != size_t(akn::KeyLength)) {
        std::fprintf(stderr, "akn-pack: the key must be exactly %d characters\n", akn::KeyLength);
        return 2;
    }
    if (args.size() == 3 && args[0] == "pack") return Pack(args[1], args[2], key.c_str());
    if (args.size() == 2 && args[0] == "list") return List(args[1], key.c_str());
    if (args.size() == 3 && args[0] == "extract") return Extract(args[1], args[2], key.c_str());
    return Usage();
}
