/*
 * Checks one script source line. CheckLine finds the command in the Rules table, applies the
 * length limits on the command and the Shift-JIS argument, then passes the rule's argument kind to
 * CheckArgument. CheckArgument compares the argument against a word list, a number range, the
 * known sound files or the window width. Every check returns an empty string when it passes and a
 * message when it fails, and CheckLine puts the command name in front of the message. EndsScript
 * only compares names and does not use the table.
 */
#include "tools/scriptc/script_rules.h"

#include <cstring>
#include <vector>

namespace scriptc {
namespace {

// The kind of argument each command expects. CheckArgument has a case for every enumerator.
enum class Takes {
    Nothing,       // no argument
    Anything,      // ignored by the game
    Portrait,      // one of the five portrait pictures
    Face,          // a portrait expression word
    FirstDotFace,  // the first heroine's pixel-face words
    SecondDotFace, // the second heroine's
    Music,         // a sound file of the data
    Side,          // 1 left or 2 right
    Text,          // a window line
    Area,          // objective area 1..8
    Room,          // objective room 1..11
    Ammo,          // ammunition type kept in a save
    Material,
    Gadget,
    RecordByte,    // a byte of the 512-byte progress record
};

struct Rule {
    const char* command;
    Takes takes;
};

// FindRule takes the first exact, case-sensitive match, so a command missing from this table is
// rejected whatever its argument is.
const Rule Rules[] = {
    {"fade", Takes::Nothing},           {"load_char_1", Takes::Portrait},  {"load_char_2", Takes::Portrait},
    {"load_char_3", Takes::Portrait},   {"load_char_4", Takes::Portrait},  {"load_back", Takes::Anything},
    {"set_back", Takes::Anything},      {"window_load", Takes::Nothing},   {"window_on", Takes::Nothing},
    {"window_off", Takes::Nothing},     {"set_bgm", Takes::Music},         {"stop_bgm", Takes::Nothing},
    {"set_se", Takes::Music},           {"char1_on", Takes::Nothing},      {"char2_on", Takes::Nothing},
    {"char1_off", Takes::Nothing},      {"char2_off", Takes::Nothing},     {"char_all_off", Takes::Nothing},
    {"dot_face_ayune", Takes::FirstDotFace}, {"dot_face_kozue", Takes::SecondDotFace},
    {"face_1", Takes::Face},            {"face_2", Takes::Face},           {"gra_change", Takes::Anything},
    {"char_forcus_on", Takes::Side},    {"char_forcus_off", Takes::Side},  {"talk_1", Takes::Text},
    {"talk_2", Takes::Text},            {"key_wait", Takes::Nothing},      {"wait", Takes::Nothing},
    {"set_target_st", Takes::Area},     {"set_target_num", Takes::Room},   {"get_bullet", Takes::Ammo},
    {"del_bullet", Takes::Ammo},        {"get_ammo", Takes::Material},     {"del_ammo", Takes::Material},
    {"get_gadget", Takes::Gadget},      {"del_gadget", Takes::Gadget},     {"get_item", Takes::RecordByte},
    {"del_item", Takes::RecordByte},    {"end", Takes::Nothing},
};

// A linear scan of the table. The pointer it returns points into the static table, so it stays
// valid for the whole run. It returns nullptr when no name matches.
const Rule* FindRule(const std::string& command) {
    for (const Rule& r : Rules)
        if (command == r.command) return &r;
    return nullptr;
}

bool OneOf(const std::string& word, const std::vector<std::string>& words) {
    for (const auto& w : words)
        if (word == w) return true;
    return false;
}

// Joins the words with ", ", so {"a", "b"} gives "a, b". An empty list gives "".
std::string Listed(const std::vector<std::string>& words) {
    std::string s;
    for (const auto& w : words) s += (s.empty() ? "" : ", ") + w;
    return s;
}

// A whole decimal number in [low, high].
bool NumberIn(const std::string& text, int low, int high) {
    // The four-digit cap keeps v at most 9999, so the sum cannot overflow an int. Signs and spaces
    // fail the digit test. Leading zeros are accepted, so "007" reads as 7.
    if (text.empty() || text.size() > 4) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    return v >= low && v <= high;
}

// For example, CheckNumber("12", 1, 11, "a room") returns: needs a room 1..11, not "12".
std::string CheckNumber(const std::string& argument, int low, int high, const char* what) {
    if (NumberIn(argument, low, high)) return "";
    return std::string("needs ") + what + " " + std::to_string(low) + ".." + std::to_string(high) + ", not \"" +
           argument + "\"";
}

// The message lists every allowed word, so the writer can see the choices.
std::string CheckWord(const std::string& argument, const std::vector<std::string>& words, const char* what) {
    if (OneOf(argument, words)) return "";
    return std::string("unknown ") + what + " \"" + argument + "\" (one of: " + Listed(words) + ")";
}

// The argument is used for matching words and numbers. The sjis copy is used only to count the
// bytes of a window line.
std::string CheckArgument(Takes takes, const std::string& argument, const std::string& sjis,
                          const DataFiles& data) {
    switch (takes) {
    case Takes::Nothing:
        // Any non-empty argument fails here, even whitespace.
        return argument.empty() ? "" : "takes no argument";
    case Takes::Anything:
        return "";
    case Takes::Portrait:
        return CheckWord(argument, {"evx/ayune.png", "evx/kozue.png", "evx/sayo.png", "evx/mio.png", "evx/hotaru.png"},
                         "portrait");
    case Takes::Face:
        return CheckWord(argument, {"通常", "笑顔", "驚き", "悩み", "怒り"}, "face");
    case Takes::FirstDotFace:
        return CheckWord(argument, {"通常", "笑顔", "ムッツリ"}, "pixel face");
    case Takes::SecondDotFace:
        return CheckWord(argument, {"通常", "笑顔", "驚き", "アセ", "まんじゅう", "ムッツリ"}, "pixel face");
    case Takes::Music:
        // An exact lookup in the sound set, so the name must match the manifest's spelling
        // exactly.
        return data.sounds.count(argument) ? "" : "no sound file \"" + argument + "\" in the game's data";
    case Takes::Side:
        return CheckNumber(argument, 1, 2, "a side (1 left, 2 right)");
    case Takes::Text:
        // The emptiness test comes first, so an empty line gets its own message instead of passing
        // the byte check with zero bytes.
        if (argument.empty()) return "needs the text to show";
        // The check counts Shift-JIS bytes, not characters. A full-width character takes two
        // bytes, so 42 of them fill the 84 bytes exactly, and 43 of them (86 bytes) are rejected.
        if (static_cast<int>(sjis.size()) > WindowLineBytes)
            return "the line is " + std::to_string(sjis.size()) + " Shift-JIS bytes; the window holds " +
                   std::to_string(WindowLineBytes);
        return "";
    case Takes::Area:
        return CheckNumber(argument, 1, 8, "an area");
    case Takes::Room:
        return CheckNumber(argument, 1, 11, "a room");
    case Takes::Ammo:
        return CheckNumber(argument, 0, 13, "an ammunition type");
    case Takes::Material:
        return CheckNumber(argument, 0, 6, "a material");
    case Takes::Gadget:
        return CheckNumber(argument, 0, 12, "a gadget");
    case Takes::RecordByte:
        return CheckNumber(argument, 0, 511, "a byte of the progress record");
    }
    // This is reached only if takes holds a value outside the enumerators.
    return "";
}

}  // namespace

// The checks run in order: the command must be known, then the length caps, then the argument
// kind. The 255-byte cap therefore applies even to Anything arguments, and a window line over 255
// bytes gets the general message instead of the window-width one.
std::string CheckLine(const std::string& command, const std::string& argument, const std::string& sjisArgument,
                      const DataFiles& data) {
    const Rule* rule = FindRule(command);
    if (!rule) return "unknown command \"" + command + "\"";
    if (command.size() > 31) return "command longer than 31 characters";
    if (sjisArgument.size() > 255) return "argument longer than 255 Shift-JIS bytes";
    std::string problem = CheckArgument(rule->takes, argument, sjisArgument, data);
    // For example: set_target_num: needs a room 1..11, not "12".
    return problem.empty() ? "" : command + ": " + problem;
}

// An unknown or empty command gives false.
bool EndsScript(const std::string& command) { return command == "end" || command == "wait"; }

}  // namespace scriptc
