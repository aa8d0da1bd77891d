// A small streaming JSON writer for the state dump: objects, arrays, numbers
// and strings, written in order with two-space indentation. A hashing writer
// writes no text: it folds the same values into a 64-bit FNV-1a hash, which
// is cheap enough to take every frame.
#pragma once

#include <cstdint>
#include <string>

class JsonWriter {
public:
    enum Mode { WriteText, HashOnly };
    explicit JsonWriter(Mode mode = WriteText) : hashing_(mode == HashOnly) {}
    void BeginObject(const char* key = nullptr);
    void EndObject();
    void BeginArray(const char* key = nullptr);
    void EndArray();
    void Number(const char* key, long long value);
    void String(const char* key, const std::string& utf8);
    // An array of numbers on one line.
    template <class T>
    void Numbers(const char* key, const T* values, int count) {
        BeginInlineArray(key);
        for (int i = 0; i < count; ++i) InlineNumber(static_cast<long long>(values[i]));
        EndInlineArray();
    }
    const std::string& Text() const { return out_; }
    uint64_t Hash() const { return hash_; }

private:
    void Key(const char* key);
    void Separate();
    void BeginInlineArray(const char* key);
    void InlineNumber(long long value);
    void EndInlineArray();
    void Fold(uint64_t value);
    bool hashing_;
    uint64_t hash_ = 14695981039346656037ull;   // FNV-1a offset basis
    std::string out_;
    int depth_ = 0;
    bool first_ = true;
    bool inlineFirst_ = true;
};
