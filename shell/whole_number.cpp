/*
 * Uses strtoll with base 0, rejecting trailing characters and overflow; a leading zero reads as
 * octal, so 010 gives 8.
 */
#include "shell/whole_number.h"

#include <cerrno>
#include <cstdlib>

bool ParseWholeNumber(const std::string& word, long long* value) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(word.c_str(), &end, 0);
    if (errno != 0 || *end != '\0') return false;
    *value = v;
    return true;
}
