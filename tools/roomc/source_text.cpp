/*
 * Shared text helpers of the compiler. They read sources into numbered lines with comments and
 * trailing blanks cut, split lines into words, parse bounded numbers and gather errors as
 * file:line messages.
 */
#include "tools/roomc/source_text.h"

#include <fstream>
#include <sstream>

namespace roomc {

bool ReadSourceLines(const std::string& path, std::vector<SourceLine>* lines) {
    std::ifstream in(path);
    if (!in) return false;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        auto hash = text.find('#');
        if (hash != std::string::npos) text.erase(hash);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
        lines->push_back({number, text});
    }
    return true;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

bool ParseNumber(const std::string& word, int low, int high, int* value) {
    // Allowing at most six digits keeps v under 1,000,000, so it cannot overflow int. Signs are
    // rejected, so '-1' fails, while '007' gives 7.
    if (word.empty() || word.size() > 6) return false;
    int v = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // On failure *value is left unchanged.
    if (v < low || v > high) return false;
    *value = v;
    return true;
}

void Errors::Add(const std::string& file, int line, const std::string& message) {
    messages.push_back(file + ":" + std::to_string(line) + ": " + message);
}

}  // namespace roomc
