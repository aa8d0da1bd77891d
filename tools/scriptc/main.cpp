// scriptc --out DIR --source DIR --manifest FILE...
// scriptc --script SOURCE.txt --to FILE --manifest FILE...   (one script)
//
// Compiles the event scripts: each UTF-8 source content/story/N.txt becomes
// the game's script file DIR/evx/N.txt, in Shift-JIS with CR LF, one
// "command<TAB>argument" a line. A source line is a command, blanks, and its
// argument (the rest of the line); blank lines and lines starting with '#'
// are skipped. Every command and argument is checked against the game's data
// (the manifests); every error names its file and line, and on any error
// nothing is written and the exit code is 1.
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/content_common/manifest.h"
#include "tools/scriptc/script_rules.h"

namespace {

constexpr int MaxScriptLines = 256;

struct Errors {
    std::vector<std::string> messages;
    void Add(const std::string& file, int line, const std::string& message) {
        messages.push_back(file + ":" + std::to_string(line) + ": " + message);
    }
};

// UTF-8 to the game's code page; false when a character has no Shift-JIS form.
bool ToSjis(const std::string& utf8, std::string* sjis) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == iconv_t(-1)) return false;
    sjis->clear();
    std::vector<char> out(utf8.size() * 2 + 16);
    char* src = const_cast<char*>(utf8.data());
    size_t srcLeft = utf8.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (r == size_t(-1)) return false;
    sjis->assign(out.data(), size_t(dst - out.data()));
    return true;
}

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// One source file into the game's bytes; false (with errors) when it is unsound.
bool CompileScript(const std::string& path, const scriptc::DataFiles& data, std::string* compiled, Errors* errors) {
    std::ifstream in(path);
    if (!in) {
        errors->Add(path, 0, "cannot read");
        return false;
    }
    size_t before = errors->messages.size();
    std::string text, lastCommand;
    int number = 0, lines = 0, lastLine = 0;
    while (std::getline(in, text)) {
        ++number;
        text = Trimmed(text);
        if (text.empty() || text[0] == '#') continue;
        size_t gap = text.find_first_of(" \t");
        std::string command = text.substr(0, gap);
        std::string argument = gap == std::string::npos ? "" : Trimmed(text.substr(gap));
        std::string sjis;
        if (argument.find('\t') != std::string::npos) {
            errors->Add(path, number, "an argument cannot hold a TAB");
            continue;
        }
        if (!ToSjis(argument, &sjis)) {
            errors->Add(path, number, "a character of the argument has no Shift-JIS form");
            continue;
        }
        std::string problem = scriptc::CheckLine(command, argument, sjis, data);
        if (!problem.empty()) errors->Add(path, number, problem);
        if (++lines > MaxScriptLines) errors->Add(path, number, "more than 256 commands");
        compiled->append(command);
        if (!sjis.empty()) compiled->append("\t" + sjis);
        compiled->append("\r\n");
        lastCommand = command;
        lastLine = number;
    }
    if (lines == 0) errors->Add(path, number, "no commands");
    else if (!scriptc::EndsScript(lastCommand))
        errors->Add(path, lastLine, "the script must end with \"end\" (or \"wait\"), not \"" + lastCommand + "\"");
    return errors->messages.size() == before;
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

// Event number from a source file name ("50.txt"), or -1.
int EventNumberOf(const std::filesystem::path& p) {
    std::string stem = p.stem().string();
    if (p.extension() != ".txt" || stem.empty() || stem.size() > 4) return -1;
    if (!std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
    return std::stoi(stem);
}

void CompileFolder(const std::string& sourceDir, const std::string& outDir, const scriptc::DataFiles& data,
                   Errors* errors) {
    std::vector<std::pair<std::string, std::string>> outputs;   // (path, bytes)
    std::error_code ec;
    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir, ec)) sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());
    for (const auto& source : sources) {
        int event = EventNumberOf(source);
        if (event < 0) {
            errors->Add(source.string(), 0, "a script is named by its event number, e.g. 50.txt");
            continue;
        }
        std::string bytes;
        if (CompileScript(source.string(), data, &bytes, errors))
            outputs.push_back({outDir + "/evx/" + std::to_string(event) + ".txt", bytes});
    }
    if (!errors->messages.empty()) return;
    std::filesystem::create_directories(outDir + "/evx", ec);
    for (const auto& o : outputs)
        if (!WriteBytes(o.first, o.second)) errors->Add(o.first, 0, "cannot write");
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir, sourceDir, oneScript, oneScriptOut;
    std::vector<std::string> manifests;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--out")) outDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--source")) sourceDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--script")) oneScript = argv[i + 1];
        else if (!std::strcmp(argv[i], "--to")) oneScriptOut = argv[i + 1];
        else if (!std::strcmp(argv[i], "--manifest")) manifests.push_back(argv[i + 1]);
    }
    bool one = !oneScript.empty() && !oneScriptOut.empty();
    if ((!one && (outDir.empty() || sourceDir.empty())) || manifests.empty()) {
        std::fprintf(stderr,
                     "usage: scriptc --out DIR --source DIR --manifest FILE...\n"
                     "       scriptc --script SOURCE.txt --to FILE --manifest FILE...\n");
        return 2;
    }
    Errors errors;
    scriptc::DataFiles data;
    std::vector<content::ManifestEntry> entries;
    for (const auto& m : manifests) {
        std::string error;
        if (!content::ReadManifest(m, &entries, &error)) errors.messages.push_back(error);
    }
    for (const auto& e : entries) {
        if (content::IsSoundPath(e.path)) data.sounds.insert(e.path);
        if (content::IsImagePath(e.path)) data.images.insert(e.path);
    }
    if (errors.messages.empty()) {
        if (one) {
            std::string bytes;
            if (CompileScript(oneScript, data, &bytes, &errors) && !WriteBytes(oneScriptOut, bytes))
                errors.Add(oneScriptOut, 0, "cannot write");
        } else {
            CompileFolder(sourceDir, outDir, data, &errors);
        }
    }
    for (const auto& m : errors.messages) std::fprintf(stderr, "%s\n", m.c_str());
    return errors.messages.empty() ? 0 : 1;
}
