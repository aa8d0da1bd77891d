#include "tools/headless/json_writer.h"

#include <cstdio>

void JsonWriter::Separate() {
    if (depth_ == 0) return;
    out_ += first_ ? "\n" : ",\n";
    out_.append(2 * depth_, ' ');
    first_ = false;
}

void JsonWriter::Key(const char* key) {
    Separate();
    if (key) {
        out_ += '"';
        out_ += key;
        out_ += "\": ";
    }
}

void JsonWriter::BeginObject(const char* key) {
    Key(key);
    out_ += '{';
    ++depth_;
    first_ = true;
}

void JsonWriter::EndObject() {
    --depth_;
    out_ += '\n';
    out_.append(2 * depth_, ' ');
    out_ += '}';
    first_ = false;
    if (depth_ == 0) out_ += '\n';
}

void JsonWriter::BeginArray(const char* key) {
    Key(key);
    out_ += '[';
    ++depth_;
    first_ = true;
}

void JsonWriter::EndArray() {
    --depth_;
    if (!first_) {
        out_ += '\n';
        out_.append(2 * depth_, ' ');
    }
    out_ += ']';
    first_ = false;
}

void JsonWriter::Number(const char* key, long long value) {
    Key(key);
    out_ += std::to_string(value);
}

void JsonWriter::String(const char* key, const std::string& utf8) {
    Key(key);
    out_ += '"';
    for (unsigned char c : utf8) {
        if (c == '"' || c == '\\') {
            out_ += '\\';
            out_ += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out_ += escaped;
        } else {
            out_ += static_cast<char>(c);
        }
    }
    out_ += '"';
}

void JsonWriter::BeginInlineArray(const char* key) {
    Key(key);
    out_ += '[';
    inlineFirst_ = true;
}

void JsonWriter::InlineNumber(long long value) {
    if (!inlineFirst_) out_ += ", ";
    inlineFirst_ = false;
    out_ += std::to_string(value);
}

void JsonWriter::EndInlineArray() { out_ += ']'; }
