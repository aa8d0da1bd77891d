/*
 * Compiles the door, event and cinema tables, each from a text file of 'AREA-ENTRY n n ...' lines
 * into one binary file. Kinds gives each table its file names, its numbers per entry and its entry
 * count per area. CompileTable fills a zeroed byte block for each area from the lines. It writes
 * the blocks one after another only when the table added no errors.
 */
#include "tools/roomc/tables.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "world/stage_tables.h"

namespace roomc {
namespace {

struct TableKind {
    const char* source;      // under content/tables/
    const char* output;      // under bin/
    int width;               // numbers per entry
    const int* entries;      // entries per area
    const char* entryWord;   // "node" or "room", for messages
};

const TableKind Kinds[] = {
    {"door.txt", "Door.tbl", 5, DoorTableEntries, "node"},
    {"event.txt", "Event.tbl", 2, RoomsPerArea, "room"},
    {"cinema.txt", "Cinema.tbl", 2, RoomsPerArea, "room"},
};

// "3-10" -> area 3, entry 10 (both 1-based as written).
bool ParseLabel(const std::string& word, int* area, int* entry) {
    // Both sides must be plain numbers. Here the entry is only bounded by MaxRoomsPerArea; the
    // caller checks it against the table's own count.
    auto dash = word.find('-');
    if (dash == std::string::npos) return false;
    return ParseNumber(word.substr(0, dash), 1, AreaCount, area) &&
           ParseNumber(word.substr(dash + 1), 1, MaxRoomsPerArea, entry);
}

void CompileTable(const TableKind& kind, const std::string& sourceDir, const std::string& outDir,
                  Errors* errors) {
    std::string path = sourceDir + "/tables/" + kind.source;
    std::vector<SourceLine> lines;
    if (!ReadSourceLines(path, &lines)) {
        errors->Add(path, 0, "cannot read the table");
        return;
    }
    // One block of entries*width bytes per area; entries that no line names stay 0.
    std::vector<uint8_t> table[AreaCount];
    std::vector<bool> seen[AreaCount];
    for (int a = 0; a < AreaCount; ++a) {
        table[a].assign(kind.entries[a] * kind.width, 0);
        seen[a].assign(kind.entries[a], false);
    }
    // Only errors added from here on block this table's output.
    size_t before = errors->messages.size();
    for (const auto& line : lines) {
        auto words = Words(line.text);
        if (words.empty()) continue;
        int area, entry;
        if (!ParseLabel(words[0], &area, &entry)) {
            errors->Add(path, line.number, "expected AREA-" + std::string(kind.entryWord) +
                                               " such as 1-1, got '" + words[0] + "'");
            continue;
        }
        // For example, in door.txt '3-12' is rejected when DoorTableEntries gives area 3 fewer
        // than 12 nodes.
        if (entry > kind.entries[area - 1]) {
            errors->Add(path, line.number, "area " + std::to_string(area) + " has only " +
                                               std::to_string(kind.entries[area - 1]) + " " +
                                               kind.entryWord + "s");
            continue;
        }
        if (static_cast<int>(words.size()) != 1 + kind.width) {
            errors->Add(path, line.number, "expected " + std::to_string(kind.width) + " numbers after " + words[0]);
            continue;
        }
        // An entry is marked seen before its numbers are checked, so a later line with the same
        // label is reported as given twice even when this line had a bad number.
        if (seen[area - 1][entry - 1]) {
            errors->Add(path, line.number, words[0] + " is given twice");
            continue;
        }
        seen[area - 1][entry - 1] = true;
        for (int i = 0; i < kind.width; ++i) {
            int v;
            if (!ParseNumber(words[1 + i], 0, 255, &v)) {
                errors->Add(path, line.number, "'" + words[1 + i] + "' is not a number 0..255");
                break;
            }
            // Entry e of an area starts at (e-1)*width in that area's block: in event.txt, '2-3 10
            // 20' puts 10 and 20 at bytes 4 and 5 of area 2's block.
            table[area - 1][(entry - 1) * kind.width + i] = static_cast<uint8_t>(v);
        }
    }
    if (errors->messages.size() != before) return;

    std::string out = outDir + "/bin/" + kind.output;
    std::ofstream file(out, std::ios::binary);
    // Areas are written in order 1..AreaCount with no separators, so the file size is the sum of
    // entries*width over all areas.
    for (int a = 0; a < AreaCount; ++a)
        file.write(reinterpret_cast<const char*>(table[a].data()), table[a].size());
    if (!file) errors->Add(out, 0, "cannot write the table");
}

}  // namespace

// Each table is compiled on its own, so an error in one does not stop the others.
void CompileTables(const std::string& sourceDir, const std::string& outDir, Errors* errors) {
    for (const auto& kind : Kinds) CompileTable(kind, sourceDir, outDir, errors);
}

}  // namespace roomc
