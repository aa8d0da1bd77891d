/*
 * Implements the write-then-rename replacement with stdio and POSIX fsync.
 */
#include "flow/file_replace.h"

#include <cstdio>

#include <unistd.h>

void TemporaryPathFor(const char* path, char* out, size_t outSize) {
    std::snprintf(out, outSize, "%s.tmp", path);
}

bool ReplaceFile(const char* path, const uint8_t* bytes, size_t size) {
    char temporary[512];
    TemporaryPathFor(path, temporary, sizeof temporary);
    std::FILE* f = std::fopen(temporary, "wb");
    if (!f) return false;
    bool written = std::fwrite(bytes, 1, size, f) == size;
    // Each later step still runs after an earlier one failed, so the stream is always closed;
    // written stays false once any step fails.
    written = std::fflush(f) == 0 && written;
    written = fsync(fileno(f)) == 0 && written;
    written = std::fclose(f) == 0 && written;
    if (written && std::rename(temporary, path) == 0) return true;
    std::remove(temporary);
    return false;
}
