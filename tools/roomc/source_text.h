// Reading the text sources line by line, with errors that name file and line.
#pragma once

#include <string>
#include <vector>

namespace roomc {

struct SourceLine {
    int number;           // 1-based line number in its file
    std::string text;     // without the comment ('#' to the end) and trailing blanks
};

// Reads a text file; comment-only and blank lines are kept as empty text so
// the numbers stay right. Returns false when the file cannot be read.
bool ReadSourceLines(const std::string& path, std::vector<SourceLine>* lines);

// Splits a line into blank-separated words.
std::vector<std::string> Words(const std::string& text);

// Parses a whole decimal number in [low, high]; false otherwise.
bool ParseNumber(const std::string& word, int low, int high, int* value);

// "file:line: message", collected so that every error of a run is reported.
struct Errors {
    std::vector<std::string> messages;
    void Add(const std::string& file, int line, const std::string& message);
    bool Any() const { return !messages.empty(); }
};

}  // namespace roomc
