/*
 * Writes and reads the text header of a replay file. NumberLines and BytesLines describe each
 * header line once, as a name plus pointers into one ReplayStart, so the writer and the reader
 * walk the same tables in the same order. Reading checks the version, seed and scene itself, hands
 * every other line to ReadNumbers or ParseHex, and marks each line it meets so a header lacking
 * any line is refused. The input lines after the header are passed on as text, unparsed.
 */
#include "shell/replay_file.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "shell/whole_number.h"

namespace {

// One header line of numbers: its name, where the values live and their range.
struct NumberLine {
    const char* name;
    // Points into the ReplayStart the table was built from; count values are read from or written
    // there.
    int* values;
    int count;
    long low, high;
};

// One header line of bytes written as hex.
struct BytesLine {
    const char* name;
    uint8_t* bytes;
    int count;
};

// IntLow is written as -2147483647 - 1 because the literal 2147483648 does not fit in int.
constexpr long Int16Low = -32768, Int16High = 32767;
constexpr long IntLow = -2147483647 - 1, IntHigh = 2147483647;

// The header's number lines in the order they are written. The seed and the
// scene are read apart (the seed is unsigned, the scene is checked by name).
std::vector<NumberLine> NumberLines(ReplayStart& s) {
    // This order is the writing order and fixes each line's slot in ParseReplayText's seen list (3
    // + index); a line added here is both written and required. Each range keeps a parsed value
    // within the type ApplyReplayStart narrows it to. The pointers are valid only while s lives.
    return {
        {"heroine", &s.heroine, 1, 0, 1},
        {"costume", &s.costume, 1, 0, 1},
        {"difficulty-hard", &s.difficultyHard, 1, 0, 1},
        {"save-slot", &s.saveSlot, 1, 1, 3},
        {"area", &s.area, 1, 0, 255},
        {"room", &s.room, 1, 0, 255},
        {"mission", &s.missionArea, 1, 0, 255},
        {"mission-room", &s.missionRoom, 1, 0, 255},
        {"arrival-door", &s.arrivalDoor, 1, Int16Low, Int16High},
        {"start-with-cutscene", &s.startWithCutscene, 1, 0, 1},
        {"hp", &s.hp, 1, 0, 100},
        {"max-hp", &s.maxHp, 1, 1, 100},
        {"ammo-type", &s.ammoType, 1, Int16Low, Int16High},
        {"ammo", s.ammo, AmmoSlots, Int16Low, Int16High},
        {"materials", s.materials, MaterialSlots, Int16Low, Int16High},
        {"gadgets", s.gadgets, GadgetSlots, Int16Low, Int16High},
        {"equipped-gadget", &s.equippedGadget, 1, 0, 255},
        {"stashed-gadget", &s.stashedGadget, 1, 0, 255},
        {"box-active", &s.boxActive, 1, 0, 1},
        {"times-detected", &s.timesDetected, 1, 0, 65535},
        {"times-incapacitated", &s.timesIncapacitated, 1, 0, 65535},
        {"targets-total-best", &s.targetsTotalBest, 1, 0, 65535},
        {"key-map", s.keyMap, 8, 1, 8},
        {"auto-save", &s.autoSave, 1, 0, 1},
        {"reduced-effects", &s.reducedEffects, 1, 0, 1},
        {"key-latch", &s.keyLatch, 1, 0, 255},
        {"music-volume", &s.musicVolume, 1, 0, 100},
        {"sound-volume", &s.soundVolume, 1, 0, 100},
        {"full-screen", &s.fullScreen, 1, 0, 1},
        {"key-map-edit", s.keyMapEdit, 8, IntLow, IntHigh},
        {"menu-cursor", &s.menuCursor, 1, IntLow, IntHigh},
        {"menu-column", &s.menuColumn, 1, IntLow, IntHigh},
        {"menu-row", &s.menuRow, 1, IntLow, IntHigh},
        {"scene-sub-state", &s.sceneSubState, 1, IntLow, IntHigh},
        {"repeat-counter", &s.repeatCounter, 1, IntLow, IntHigh},
        {"repeat-skip", &s.repeatSkip, 1, Int16Low, Int16High},
        {"fade-level", &s.fadeLevel, 1, IntLow, IntHigh},
    };
}

std::vector<BytesLine> BytesLines(ReplayStart& s) {
    return {
        {"settings-record", s.settingsRecord, SettingsRecordBytes},
        {"saved-progress", s.savedProgress, ProgressBytes},
    };
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHex(const std::string& word, uint8_t* bytes, int count) {
    // Exactly two digits per byte, in either case: with count 2, "0aFF" gives 0x0a, 0xff, while
    // "aFF" or "0aFFx" is refused. On a bad digit, the bytes before it are already written.
    if (word.size() != size_t(count) * 2) return false;
    for (int i = 0; i < count; ++i) {
        int high = HexDigit(word[size_t(i) * 2]), low = HexDigit(word[size_t(i) * 2 + 1]);
        if (high < 0 || low < 0) return false;
        bytes[i] = uint8_t(high * 16 + low);
    }
    return true;
}

// Reads the values after a line's name; a message naming the line when they
// are not `count` numbers within the range.
std::string ReadNumbers(std::istringstream& words, const NumberLine& line) {
    std::string word;
    for (int i = 0; i < line.count; ++i) {
        long long v;
        // A missing or non-numeric word fails: for key-map (8 values), "key-map 1 2 3" gives
        // "key-map needs 8 number(s)".
        if (!(words >> word) || !ParseWholeNumber(word, &v))
            return std::string(line.name) + " needs " + std::to_string(line.count) + " number(s)";
        // Compared as long long before the int conversion, so "save-slot 4" gives "save-slot value
        // 4 is out of range".
        if (v < line.low || v > line.high)
            return std::string(line.name) + " value " + word + " is out of range";
        line.values[i] = int(v);
    }
    if (words >> word) return std::string(line.name) + " has more than " + std::to_string(line.count) + " value(s)";
    return "";
}

}  // namespace

std::string ReplayHeaderText(const ReplayStart& start) {
    // A copy is made because NumberLines and BytesLines take a non-const ReplayStart to point
    // into.
    ReplayStart s = start;
    // UTF-8 whatever the game's own texts are: the file is read by people and tools.
    std::string text = u8"# 影走り UNIT:A input replay; play it with kagebashiri-headless --replay FILE\n";
    text += std::string(ReplayMagic) + " " + std::to_string(ReplayFormatVersion) + "\n";
    text += "seed " + std::to_string(s.seed) + "\n";
    text += "scene " + std::to_string(s.scene) + "\n";
    for (const NumberLine& line : NumberLines(s)) {
        text += line.name;
        for (int i = 0; i < line.count; ++i) text += " " + std::to_string(line.values[i]);
        text += "\n";
    }
    for (const BytesLine& line : BytesLines(s)) {
        text += std::string(line.name) + " ";
        char hex[3];
        for (int i = 0; i < line.count; ++i) {
            // Two lowercase digits per byte; hex holds them plus the terminating zero, so a
            // 512-byte record becomes 1024 digits.
            std::snprintf(hex, sizeof hex, "%02x", line.bytes[i]);
            text += hex;
        }
        text += "\n";
    }
    text += "input\n";
    return text;
}

bool ParseReplayText(const std::string& text, const std::string& name, ReplayStart* start,
                     std::string* inputText, std::string* error) {
    ReplayStart s;
    std::vector<NumberLine> numbers = NumberLines(s);
    std::vector<BytesLine> bytes = BytesLines(s);
    // One flag per required line: 0 version, 1 seed, 2 scene, then the number lines, then the byte
    // lines, in table order.
    std::vector<bool> seen(numbers.size() + bytes.size() + 3, false);   // + version, seed, scene
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    bool inputReached = false;
    // The message names the file and the line being read; for a line missing from the header, that
    // is the number of the input line.
    auto fail = [&](const std::string& message) {
        *error = name + ":" + std::to_string(lineNo) + ": " + message;
        return false;
    };
    while (!inputReached && std::getline(in, line)) {
        ++lineNo;
        // Every header line, the blank ones and the input line included, adds one newline, so the
        // input lines keep their line numbers in the file. inputText is appended to, not cleared.
        inputText->append("\n");
        auto hash = line.find('#');
        // '#' starts a comment anywhere on a line; a line left with no words is skipped but still
        // counted.
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string key, value;
        if (!(words >> key)) continue;
        // The first line with words must be the magic line; a later magic line is checked again
        // and accepted.
        if (!seen[0] && key != ReplayMagic) return fail("not a replay file (it must begin with \"" + std::string(ReplayMagic) + " 1\")");
        long long v = 0;
        if (key == ReplayMagic) {
            if (!(words >> value) || !ParseWholeNumber(value, &v) || v != ReplayFormatVersion)
                return fail("replay format version " + value + " is not " + std::to_string(ReplayFormatVersion));
            seen[0] = true;
        } else if (key == "seed") {
            if (!(words >> value) || !ParseWholeNumber(value, &v) || v < 0 || v > 0xFFFFFFFFll) return fail("bad seed");
            s.seed = uint32_t(v);
            seen[1] = true;
        } else if (key == "scene") {
            // A recording starts where a room is loaded; no other start is known.
            if (!(words >> value) || !ParseWholeNumber(value, &v) || v != 8) return fail("a replay starts in scene 8");
            s.scene = int(v);
            seen[2] = true;
        } else if (key == "input") {
            inputReached = true;
        } else {
            size_t found = 0;
            for (; found < numbers.size() && key != numbers[found].name; ++found) {
            }
            if (found < numbers.size()) {
                std::string problem = ReadNumbers(words, numbers[found]);
                if (!problem.empty()) return fail(problem);
                // A line seen twice is accepted; the later values overwrite the earlier ones.
                seen[3 + found] = true;
                continue;
            }
            size_t b = 0;
            for (; b < bytes.size() && key != bytes[b].name; ++b) {
            }
            if (b == bytes.size()) return fail("unknown header line '" + key + "'");
            if (!(words >> value) || !ParseHex(value, bytes[b].bytes, bytes[b].count))
                return fail(key + " needs " + std::to_string(bytes[b].count * 2) + " hex digits");
            seen[3 + numbers.size() + b] = true;
        }
    }
    if (!inputReached) return fail("the header has no \"input\" line");
    const char* fixed[3] = {ReplayMagic, "seed", "scene"};
    for (size_t i = 0; i < seen.size(); ++i) {
        if (seen[i]) continue;
        // Only the first missing line in slot order is reported: a header lacking both seed and
        // fade-level reports seed.
        const char* missing = i < 3 ? fixed[i] : i < 3 + numbers.size() ? numbers[i - 3].name : bytes[i - 3 - numbers.size()].name;
        return fail(std::string("the header has no ") + missing + " line");
    }
    // The rest of the stream, from just after the input line, is appended unparsed.
    inputText->append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    *start = s;
    return true;
}
