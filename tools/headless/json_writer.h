// A small streaming JSON writer for the state dump: objects, arrays, numbers
// and strings, written in order with two-space indentation.
#pragma once

#include <cstdint>
#include <string>

class JsonWriter {
public:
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

private:
    void Key(const char* key);
    void Separate();
    void BeginInlineArray(const char* key);
    void InlineNumber(long long value);
    void EndInlineArray();
    std::string out_;
    int depth_ = 0;
    bool first_ = true;
    bool inlineFirst_ = true;
};
