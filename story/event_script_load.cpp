// Reading a script file: one command a line, "command<TAB>argument", in
// Shift-JIS with CR LF line ends, read through the data archives.
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "story/event_script.h"

namespace {

// A Shift-JIS lead byte: the first of a double-byte character.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Copies at most size - 1 bytes of [from, from + length), never ending on
// half a double-byte character.
void CopyBounded(char* to, int size, const char* from, int length) {
    int n = 0;
    while (n < length && n < size - 1) {
        int step = IsLeadByte(static_cast<unsigned char>(from[n])) ? 2 : 1;
        if (n + step > length || n + step > size - 1) break;
        n += step;
    }
    std::memcpy(to, from, static_cast<size_t>(n));
    to[n] = 0;
}

// Splits one line at its TABs: the command, then the argument up to the next
// TAB or the end; the rest is ignored.
void StoreLine(EventScript& s, const char* line) {
    int lineLength = static_cast<int>(std::strlen(line));
    const char* tab = static_cast<const char*>(std::memchr(line, '\t', static_cast<size_t>(lineLength)));
    int commandLength = tab ? static_cast<int>(tab - line) : lineLength;
    CopyBounded(s.command[s.lineCount], ScriptCommandBytes, line, commandLength);
    if (tab) {
        const char* arg = tab + 1;
        const char* end = std::strchr(arg, '\t');
        int argLength = end ? static_cast<int>(end - arg) : static_cast<int>(std::strlen(arg));
        CopyBounded(s.argument[s.lineCount], ScriptArgumentBytes, arg, argLength);
    }
    ++s.lineCount;
}

}  // namespace

void LoadEventScript(EventScript& s) {
    char path[32];
    std::snprintf(path, sizeof path, "evx/%d.txt", s.eventNumber);
    int file = FileOpen(path);
    if (file == -1) {
        std::fprintf(stderr, "event script %s is missing; the event ends at once\n", path);
        return;
    }
    char line[ScriptArgumentBytes];
    while (s.lineCount < ScriptMaxLines && FileReadLine(line, sizeof line, file) != -1) StoreLine(s, line);
    if (!FileEof(file))
        std::fprintf(stderr, "event script %s has more than %d lines; the rest is not read\n", path, ScriptMaxLines);
    FileClose(file);
}
