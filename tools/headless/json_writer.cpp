/*
 * Implements JsonWriter in the two modes chosen at construction. In text mode each call appends to
 * out_, with depth_ and first_ deciding where commas, newlines and indentation go. In hash mode
 * each call instead folds its values and container marks into hash_ and returns at once, so keys
 * and layout never reach the hash.
 */
#include "tools/headless/json_writer.h"

#include <cstdio>

namespace {

// Markers folded into the hash where the text would open or close a
// container, so that the same values in another shape hash differently.
constexpr uint64_t ObjectMark = 0x7B, ObjectEndMark = 0x7D, ArrayMark = 0x5B, ArrayEndMark = 0x5D;

}  // namespace

// Folds all eight bytes of the value, low byte first, each as one FNV-1a step: xor the byte, then
// multiply by the prime. A value of 5 therefore costs eight steps, seven of them on zero bytes.
void JsonWriter::Fold(uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash_ ^= (value >> (8 * i)) & 0xFF;
        hash_ *= 1099511628211ull;   // FNV-1a prime
    }
}

// At depth 0 nothing is written. Inside a container the first entry gets only a newline, and later
// entries get a comma before the newline; then come two spaces per level.
void JsonWriter::Separate() {
    if (depth_ == 0) return;
    out_ += first_ ? "\n" : ",\n";
    out_.append(2 * depth_, ' ');
    first_ = false;
}

void JsonWriter::Key(const char* key) {
    Separate();
    // A null key, as for array elements, still gets the separator and indentation but no name.
    if (key) {
        out_ += '"';
        out_ += key;
        out_ += "\": ";
    }
}

void JsonWriter::BeginObject(const char* key) {
    if (hashing_) return Fold(ObjectMark);
    Key(key);
    out_ += '{';
    ++depth_;
    first_ = true;
}

void JsonWriter::EndObject() {
    if (hashing_) return Fold(ObjectEndMark);
    // Closing an object always breaks the line, so an empty object comes out as "{", a newline,
    // then "}"; closing the outermost object ends the text with a newline.
    --depth_;
    out_ += '\n';
    out_.append(2 * depth_, ' ');
    out_ += '}';
    first_ = false;
    if (depth_ == 0) out_ += '\n';
}

void JsonWriter::BeginArray(const char* key) {
    if (hashing_) return Fold(ArrayMark);
    Key(key);
    out_ += '[';
    ++depth_;
    first_ = true;
}

void JsonWriter::EndArray() {
    if (hashing_) return Fold(ArrayEndMark);
    --depth_;
    // An empty array stays on one line as [].
    if (!first_) {
        out_ += '\n';
        out_.append(2 * depth_, ' ');
    }
    out_ += ']';
    first_ = false;
}

void JsonWriter::Number(const char* key, long long value) {
    if (hashing_) return Fold(static_cast<uint64_t>(value));
    Key(key);
    out_ += std::to_string(value);
}

void JsonWriter::String(const char* key, const std::string& utf8) {
    if (hashing_) {
        // The length is folded after the bytes, so that "ab" followed by "c" hashes differently
        // from "a" followed by "bc".
        for (unsigned char c : utf8) Fold(c);
        return Fold(utf8.size());
    }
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

// Inline arrays leave depth_ and first_ untouched, so their numbers are joined by ", " on the line
// of their key.
void JsonWriter::BeginInlineArray(const char* key) {
    if (hashing_) return Fold(ArrayMark);
    Key(key);
    out_ += '[';
    inlineFirst_ = true;
}

void JsonWriter::InlineNumber(long long value) {
    if (hashing_) return Fold(static_cast<uint64_t>(value));
    if (!inlineFirst_) out_ += ", ";
    inlineFirst_ = false;
    out_ += std::to_string(value);
}

void JsonWriter::EndInlineArray() {
    if (hashing_) return Fold(ArrayEndMark);
    out_ += ']';
}
