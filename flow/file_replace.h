// Writing a file the game keeps (settings, save slots, editor stages) so
// that a crash or a full disk never leaves it half written.
#pragma once

#include <cstddef>
#include <cstdint>

// Writes the bytes to a temporary file beside path, flushes them to the
// disk, then puts the temporary file in the old one's place. Returns false
// when any step failed; the file at path is then as it was.
bool ReplaceFile(const char* path, const uint8_t* bytes, size_t size);

// The temporary file ReplaceFile writes before the swap: path + ".tmp".
void TemporaryPathFor(const char* path, char* out, size_t outSize);
