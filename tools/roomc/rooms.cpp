/*
 * Compiles one room or editor-stage text source into a fixed-size byte image, and writes rooms and
 * stages out in bulk. CompileRoom hands the lines before a lone 'legend' line to Parser::Header
 * and the lines after it to Parser::Legend, stopping at the 'map' line; both fill one shared
 * RoomSource. Only when that stage added no errors is the map re-read raw from the file and turned
 * into cells by CheckAndFillCells. After that, the exits, enemy records, size, light and
 * reinforcements, and for stages the atmosphere, name and ammunition, are stored at fixed offsets.
 * CompileRooms and CompileStages walk the source folders and write one output file for each source
 * that compiled.
 */
#include "tools/roomc/rooms.h"

#include <iconv.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "shell/room_image.h"
#include "world/block_kinds.h"
#include "world/stage_tables.h"

namespace roomc {
namespace {


// A word a source may write in place of a number, paired with the byte it stands for; Lookup
// searches the tables below in order.
struct NamedValue {
    const char* name;
    int value;
};

// Enemy kinds start at 1, and Enemy rejects 0 even when it is written as a number.
const NamedValue EnemyKinds[] = {
    {"infantry", 1}, {"reinforced-infantry", 2}, {"fixed-camera", 3}, {"rotating-camera", 4},
    {"fixed-gun-camera", 5}, {"rotating-gun-camera", 6}, {"horizontal-drone", 7},
    {"vertical-drone", 8}, {"horizontal-gun-drone", 9}, {"vertical-gun-drone", 10}, {"turret", 11},
    {"bomb-soldier", 12}, {"mechanical-flower", 13}, {"laser-pointer", 14},
    {"discharge-tube-up", 15}, {"discharge-tube-down", 16}, {"slime", 17}, {"fairy", 18},
};
const NamedValue Weapons[] = {{"rifle", 0}, {"shotgun", 1}, {"smg", 2}, {"machine-gun", 3}};
const NamedValue Facings[] = {{"right", 0}, {"left", 1}};
const NamedValue CalmBehaviours[] = {{"stand", 0}, {"look", 1}, {"walk", 2}, {"walk-climb", 3},
                                     {"doze", 4}, {"smoke", 5}, {"music", 6}};
const NamedValue AttackBehaviours[] = {{"fire", 0}, {"fire-carried", 1}, {"cower", 2}};
const NamedValue AlertBehaviours[] = {{"look", 0}, {"walk", 1}, {"walk-climb", 2}, {"snipe", 3}};
const NamedValue Reinforcements[] = {{"none", 0}, {"soldiers", 1}, {"reinforced", 2}};
// Used for 'lit'; 'yes' stores 1.
const NamedValue YesNo[] = {{"no", 0}, {"yes", 1}};

// Tries the table's names first, then falls back to a plain number in 0..maxNumber. With Weapons,
// 'smg' gives 2, '3' gives 3 and '4' fails. On failure *value is left as it was.
template <size_t N>
bool Lookup(const NamedValue (&table)[N], const std::string& word, int maxNumber, int* value) {
    for (const auto& entry : table)
        if (word == entry.name) {
            *value = entry.value;
            return true;
        }
    return ParseNumber(word, 0, maxNumber, value);
}

// Joins the table's names with ', ' for error messages; for Weapons this yields 'rifle, shotgun,
// smg, machine-gun'.
template <size_t N>
std::string Choices(const NamedValue (&table)[N]) {
    std::string s;
    for (const auto& entry : table) s += std::string(s.empty() ? "" : ", ") + entry.name;
    return s;
}

// One enemy line: fields[0] holds the kind and fields[1..9] the settings EnemyField fills;
// settings left unset stay 0.
struct EnemyRecord {
    std::string name;
    uint8_t fields[EnemySetupFields] = {};
    bool used = false;
};

// Everything the header and legend give for one source. Parser fills it, and CheckAndFillCells and
// CompileRoom read it.
struct RoomSource {
    std::string path;
    int width = 0, height = 0;
    int lit = 0, reinforcements = 0;
    // exits[door] holds {area, node} as written, both 1-based; Exit accepts doors 1..9 only, so
    // index 0 is never set.
    int exits[10][2] = {};
    // Source line of each door's exit line, or 0 when it has none; a non-zero entry marks the door
    // as taken.
    int exitLine[10] = {};
    std::vector<EnemyRecord> enemies;
    std::map<char, int> legend;       // character -> cell value
    std::map<char, int> legendLine;
    std::vector<std::string> map;
    // Number of the first line after 'map'; 0 means no map line was found.
    int mapFirstLine = 0;
    bool stage = false;               // an editor stage: a name, an atmosphere, ammunition, no doors
    std::string name;                 // Shift-JIS, at most 50 bytes
    int atmosphere = 0;
    int ammo[StageAmmoTypes] = {};
};

// UTF-8 text in the game's code page; false when a character has no Shift-JIS form.
bool ToShiftJis(const std::string& utf8, std::string* sjis) {
    // A converter that cannot be opened also makes this return false.
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // iconv takes a non-const input pointer, hence the copy.
    std::string in = utf8;
    // Sized at twice the input plus slack: a CP932 character takes at most two bytes and a UTF-8
    // character at least one.
    std::vector<char> out(in.size() * 2 + 4);
    char* inPtr = in.data();
    char* outPtr = out.data();
    size_t inLeft = in.size(), outLeft = out.size();
    bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1);
    iconv_close(cd);
    // On failure *sjis is left untouched.
    if (ok) sjis->assign(out.data(), outPtr - out.data());
    return ok;
}

// Reports each bad line with the room's path and goes on with the next, so one run lists every
// error of the header and legend.
class Parser {
public:
    Parser(RoomSource* room, Errors* errors) : room_(room), errors_(errors) {}

    // Dispatches on the first word. 'exit' is known only in rooms, and 'name', 'atmosphere' and
    // 'ammo' only in stages; in the other kind they fall through to the unknown-line error. Blank
    // lines are ignored.
    void Header(const SourceLine& line) {
        auto w = Words(line.text);
        if (w.empty()) return;
        const std::string& key = w[0];
        if (key == "size") Size(line, w);
        else if (key == "lit") Single(line, w, YesNo, 1, &room_->lit);
        else if (key == "reinforcements") Single(line, w, Reinforcements, 2, &room_->reinforcements);
        else if (key == "exit" && !room_->stage) Exit(line, w);
        else if (key == "enemy") Enemy(line, w);
        else if (key == "name" && room_->stage) Name(line);
        else if (key == "atmosphere" && room_->stage) Atmosphere(line, w);
        else if (key == "ammo" && room_->stage) Ammo(line, w);
        else if (room_->stage)
            Error(line, "unknown line '" + key + "' (expected size, lit, reinforcements, name, atmosphere, ammo, enemy, "
                        "legend or map)");
        else Error(line, "unknown line '" + key + "' (expected size, lit, reinforcements, exit, enemy, legend or map)");
    }

    // Maps one map character to a cell value. The same character given twice is an error, and an
    // entry in error is not stored.
    void Legend(const SourceLine& line) {
        auto w = Words(line.text);
        if (w.empty()) return;
        if (w[0].size() != 1) {
            Error(line, "a legend entry starts with one character, got '" + w[0] + "'");
            return;
        }
        char c = w[0][0];
        if (room_->legend.count(c)) {
            Error(line, std::string("'") + c + "' is already in the legend");
            return;
        }
        // CHAR VALUE [description...]: the words after the value describe it.
        int value = -1;
        if (w.size() < 2) {
            Error(line, "expected: CHAR VALUE (0..200), CHAR start, CHAR start2, CHAR empty or CHAR enemy NAME");
        } else if (w[1] == "start") {
            value = StartCellFirstHeroine;
        } else if (w[1] == "start2") {
            value = StartCellSecondHeroine;
        } else if (w[1] == "empty") {
            value = 0;
        } else if (w[1] == "enemy") {
            // The enemy must already be defined; header lines all come before the legend, and
            // EnemyValue does the lookup.
            if (w.size() < 3) Error(line, "expected: CHAR enemy NAME");
            else value = EnemyValue(line, w[2]);
        } else if (ParseNumber(w[1], 0, 200, &value)) {
            if (!IsPlaceableCellValue(value)) {
                Error(line, "cell value " + w[1] + " places nothing in the game");
                value = -1;
            }
        } else {
            Error(line, "'" + w[1] + "' is not a cell value (0..200, start, start2, empty or enemy NAME)");
        }
        // value stays -1 on every error branch, so only a good entry reaches the legend.
        if (value >= 0) {
            room_->legend[c] = value;
            room_->legendLine[c] = line.number;
        }
    }

private:
    void Error(const SourceLine& line, const std::string& message) { errors_->Add(room_->path, line.number, message); }

    // Width and height are in screens, 1..3 each. If the width parses but the height does not, the
    // width is still set, but the error stops the compile.
    void Size(const SourceLine& line, const std::vector<std::string>& w) {
        if (w.size() != 3 || !ParseNumber(w[1], 1, 3, &room_->width) || !ParseNumber(w[2], 1, 3, &room_->height))
            Error(line, "expected: size WIDTH HEIGHT, in screens (1..3 each)");
    }

    // Handles one-argument lines such as 'lit yes' or 'reinforcements 2': the second word must
    // name a table entry or be a number up to max.
    template <size_t N>
    void Single(const SourceLine& line, const std::vector<std::string>& w, const NamedValue (&table)[N], int max,
                int* out) {
        if (w.size() != 2 || !Lookup(table, w[1], max, out))
            Error(line, "expected: " + w[0] + " followed by one of " + Choices(table));
    }

    // name TEXT...: the stage's name as the stage list shows it
    void Name(const SourceLine& line) {
        // Takes the raw text after the word 'name' instead of its words, so blanks inside the name
        // survive; trimming then removes only the outer blanks.
        std::string text = line.text.substr(line.text.find("name") + 4);
        auto hash = text.find('#');
        if (hash != std::string::npos) text.erase(hash);
        text.erase(0, text.find_first_not_of(" \t"));
        text.erase(text.find_last_not_of(" \t") + 1);
        // The length limit applies to the Shift-JIS bytes, not to the UTF-8 characters.
        if (!ToShiftJis(text, &room_->name)) Error(line, "the name has a character the game cannot show");
        else if (room_->name.size() > StageNameBytes)
            Error(line, "the name takes " + std::to_string(room_->name.size()) + " bytes; a stage name holds 50");
    }

    // Written 1-based and stored 0-based: 'atmosphere 3' stores 2.
    void Atmosphere(const SourceLine& line, const std::vector<std::string>& w) {
        if (w.size() != 2 || !ParseNumber(w[1], 1, AreaCount, &room_->atmosphere))
            Error(line, "expected: atmosphere AREA, the area (1..8) whose look and music the stage borrows");
        else room_->atmosphere -= 1;
    }

    // ammo TYPE=COUNT ...: starting rounds of ammunition types 0..14
    void Ammo(const SourceLine& line, const std::vector<std::string>& w) {
        // Each TYPE=COUNT word sets one slot. A type given twice keeps its last count, and types
        // never named stay 0. The first bad word ends the line with one error, and slots set
        // before it stay set.
        for (size_t i = 1; i < w.size(); ++i) {
            auto eq = w[i].find('=');
            int type = 0, count = 0;
            if (eq == std::string::npos || !ParseNumber(w[i].substr(0, eq), 0, StageAmmoTypes - 1, &type) ||
                !ParseNumber(w[i].substr(eq + 1), 0, 99, &count)) {
                Error(line, "expected: ammo TYPE=COUNT ..., type 0..14 and count 0..99");
                return;
            }
            room_->ammo[type] = count;
        }
    }

    // exit DOOR to AREA-NODE
    void Exit(const SourceLine& line, const std::vector<std::string>& w) {
        // 'exit 2 to 3-4' sends door 2 to node 4 of area 3. The node is checked first against
        // 1..10, then against the area's count in DoorTableEntries.
        int door, area, node;
        auto dash = w.size() == 4 ? w[3].find('-') : std::string::npos;
        if (w.size() != 4 || w[2] != "to" || !ParseNumber(w[1], 1, 9, &door) || dash == std::string::npos ||
            !ParseNumber(w[3].substr(0, dash), 1, AreaCount, &area) ||
            !ParseNumber(w[3].substr(dash + 1), 1, 10, &node)) {
            Error(line, "expected: exit DOOR to AREA-NODE, e.g. exit 1 to 1-2 (door 1..9, area 1..8, node from 1)");
            return;
        }
        if (node > DoorTableEntries[area - 1]) {
            Error(line, "area " + std::to_string(area) + " has only " + std::to_string(DoorTableEntries[area - 1]) +
                            " map nodes");
            return;
        }
        // A door can have only one exit line.
        if (room_->exitLine[door]) {
            Error(line, "door " + std::to_string(door) + " already has an exit");
            return;
        }
        room_->exits[door][0] = area;
        room_->exits[door][1] = node;
        room_->exitLine[door] = line.number;
    }

    // enemy NAME KIND key=value ...
    void Enemy(const SourceLine& line, const std::vector<std::string>& w) {
        // Checks the count, duplicate names and the kind before the settings; any failure drops
        // the whole record.
        if (w.size() < 3) {
            Error(line, "expected: enemy NAME KIND [key=value ...]");
            return;
        }
        // The number of records is capped at EnemySetupCount.
        if (room_->enemies.size() == EnemySetupCount) {
            Error(line, "a room holds at most 20 enemy records");
            return;
        }
        for (const auto& e : room_->enemies)
            if (e.name == w[1]) {
                Error(line, "enemy '" + w[1] + "' is defined twice");
                return;
            }
        EnemyRecord e;
        e.name = w[1];
        int v;
        // v < 1 rejects a kind written as the number 0, which Lookup alone would accept.
        if (!Lookup(EnemyKinds, w[2], 18, &v) || v < 1) {
            Error(line, "unknown enemy kind '" + w[2] + "' (" + Choices(EnemyKinds) + ", or 1..18)");
            return;
        }
        e.fields[0] = static_cast<uint8_t>(v);
        // Settings are parsed left to right, and the first bad one drops the record.
        for (size_t i = 3; i < w.size(); ++i)
            if (!EnemyField(line, w[i], &e)) return;
        room_->enemies.push_back(e);
    }

    // Splits key=value and writes the value into the slot the key chooses: spare 1, weapon 2,
    // facing 3, param1 4, param2 5, initial 6, normal 7, attack 8, alert 9. A word without '='
    // gets an empty value, which no parser accepts, so a known key then reports a bad value. A key
    // given twice keeps its last value.
    bool EnemyField(const SourceLine& line, const std::string& word, EnemyRecord* e) {
        auto eq = word.find('=');
        std::string key = word.substr(0, eq), value = eq == std::string::npos ? "" : word.substr(eq + 1);
        int v = 0;
        bool ok = false;
        int field = -1;
        if (key == "spare") ok = ParseNumber(value, 0, 255, &v), field = 1;
        else if (key == "weapon") ok = Lookup(Weapons, value, 3, &v), field = 2;
        else if (key == "facing") ok = Lookup(Facings, value, 1, &v), field = 3;
        else if (key == "param1") ok = ParseNumber(value, 0, 255, &v), field = 4;
        else if (key == "param2") ok = ParseNumber(value, 0, 255, &v), field = 5;
        else if (key == "initial") ok = Lookup(CalmBehaviours, value, 6, &v), field = 6;
        else if (key == "normal") ok = Lookup(CalmBehaviours, value, 6, &v), field = 7;
        else if (key == "attack") ok = Lookup(AttackBehaviours, value, 2, &v), field = 8;
        else if (key == "alert") ok = Lookup(AlertBehaviours, value, 3, &v), field = 9;
        if (field < 0) {
            Error(line, "unknown enemy setting '" + key +
                            "' (weapon, facing, param1, param2, initial, normal, attack, alert, spare)");
            return false;
        }
        if (!ok) {
            Error(line, "bad value '" + value + "' for " + key);
            return false;
        }
        e->fields[field] = static_cast<uint8_t>(v);
        return true;
    }

    // An enemy's cell value is FirstEnemyCellValue plus its position in definition order, so the
    // third enemy line gives FirstEnemyCellValue + 2.
    int EnemyValue(const SourceLine& line, const std::string& name) {
        for (size_t k = 0; k < room_->enemies.size(); ++k)
            if (room_->enemies[k].name == name) {
                room_->enemies[k].used = true;
                return FirstEnemyCellValue + static_cast<int>(k);
            }
        Error(line, "no enemy named '" + name + "' (define it with an enemy line before the legend)");
        return -1;
    }

    RoomSource* room_;
    Errors* errors_;
};

// The map section is read as it stands: '#' and blanks are map characters there.
bool ReadMapLines(const std::string& path, int firstLine, std::vector<std::string>* map) {
    // Re-reads the file from firstLine on, because ReadSourceLines has already cut '#' comments
    // off. Each row loses only a trailing CR and trailing blanks. Blank rows at the end are
    // dropped, while blank rows inside the map stay as empty rows.
    std::ifstream in(path);
    if (!in) return false;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // number counts every line of the file, so it matches SourceLine numbering; lines before
        // firstLine are skipped.
        if (++number < firstLine) continue;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
        map->push_back(text);
    }
    while (!map->empty() && map->back().empty()) map->pop_back();
    return true;
}

// Writes each map cell's value into the image, checks that the map fits the room's size, and
// checks that doors and exit lines match up.
void CheckAndFillCells(RoomSource& room, std::vector<uint8_t>& image, Errors* errors) {
    // A room w screens wide and h high holds w*CellsPerScreenX columns and h*CellsPerScreenY rows.
    int maxColumns = room.width * CellsPerScreenX, maxRows = room.height * CellsPerScreenY;
    // Too many rows gives one error, at the first row past the limit; rows are still filled up to
    // MapRows.
    if (static_cast<int>(room.map.size()) > maxRows)
        errors->Add(room.path, room.mapFirstLine + maxRows,
                    "the map has " + std::to_string(room.map.size()) + " rows; a room " +
                        std::to_string(room.height) + " screen(s) high holds " + std::to_string(maxRows));
    bool doorsSeen[10] = {};
    bool startSeen = false;
    for (int r = 0; r < static_cast<int>(room.map.size()) && r < MapRows; ++r) {
        const std::string& row = room.map[r];
        int line = room.mapFirstLine + r;
        // A row that is too wide is reported, and none of its cells are written.
        if (static_cast<int>(row.size()) > maxColumns) {
            errors->Add(room.path, line, "the row is " + std::to_string(row.size()) + " cells wide; a room " +
                                             std::to_string(room.width) + " screen(s) wide holds " +
                                             std::to_string(maxColumns));
            continue;
        }
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            char ch = row[c];
            int value = 0;
            // A blank always gives cell value 0; no legend entry can be a blank, since Words
            // splits on blanks.
            if (ch == ' ') {
                value = 0;
            } else if (!room.legend.count(ch)) {
                errors->Add(room.path, line, std::string("'") + ch + "' at column " + std::to_string(c + 1) +
                                                 " is not in the legend");
                // An unknown character is reported, and its cell stays 0.
                continue;
            } else {
                value = room.legend[ch];
            }
            image[RoomCellOffset(c, r)] = static_cast<uint8_t>(value);
            if (value >= ExitDoorFirst && value <= ExitDoorLast) doorsSeen[value] = true;
            if (value == StartCellFirstHeroine || value == StartCellSecondHeroine) startSeen = true;
        }
    }
    bool anyDoor = false;
    // Each of doors 1..9 must appear both in the map and on an exit line, or in neither.
    for (int d = 1; d <= 9; ++d) {
        anyDoor = anyDoor || doorsSeen[d];
        if (doorsSeen[d] && !room.exitLine[d])
            errors->Add(room.path, room.mapFirstLine, "door " + std::to_string(d) + " has no exit line");
        if (!doorsSeen[d] && room.exitLine[d])
            errors->Add(room.path, room.exitLine[d], "door " + std::to_string(d) + " is not in the map");
    }
    // Stages cannot have exit lines, so a door in a stage map is reported both here and as a door
    // with no exit line.
    if (room.stage && anyDoor)
        errors->Add(room.path, room.mapFirstLine, "a stage has no exit doors; it ends at its goal");
    // A room needs a place for the heroine to appear: a start cell or a door.
    if (!room.stage && !startSeen && !anyDoor)
        errors->Add(room.path, room.mapFirstLine, "the room has neither a start cell nor a door to arrive at");
}

}  // namespace

// Returns true only when this call added no errors; messages already in errors from other files do
// not count.
bool CompileRoom(const std::string& path, std::vector<uint8_t>* image, Errors* errors, bool stage) {
    size_t before = errors->messages.size();
    std::vector<SourceLine> lines;
    if (!ReadSourceLines(path, &lines)) {
        errors->Add(path, 0, "cannot read the room");
        return false;
    }
    RoomSource room;
    room.path = path;
    room.stage = stage;
    Parser parser(&room, errors);
    // Lines before a lone 'legend' line are header lines and those after it legend lines; a lone
    // 'map' line ends both and marks where the map begins.
    enum { InHeader, InLegend } section = InHeader;
    for (const auto& line : lines) {
        auto w = Words(line.text);
        if (w.size() == 1 && w[0] == "legend") {
            section = InLegend;
            continue;
        }
        if (w.size() == 1 && w[0] == "map") {
            room.mapFirstLine = line.number + 1;
            break;
        }
        if (section == InHeader) parser.Header(line);
        else parser.Legend(line);
    }
    // width stays 0 unless a size line set it, since Size accepts 1..3 only.
    if (room.width == 0) errors->Add(path, 1, "the room has no size line");
    if (room.mapFirstLine == 0) errors->Add(path, static_cast<int>(lines.size()), "the room has no map section");
    // Header or legend errors stop the compile here, before the map is read or any image is built.
    if (errors->messages.size() != before) return false;

    // The map is read again from the raw file, so '#' and inner blanks stay map characters.
    ReadMapLines(path, room.mapFirstLine, &room.map);
    // The image starts all zero, so unused doors, enemy slots and name bytes stay 0.
    image->assign(RoomImageBytes, 0);
    CheckAndFillCells(room, *image, errors);
    // Each door takes two bytes, area then node: door 1 sits at RoomDoorExitsOffset and +1, door 9
    // at +16 and +17.
    for (int d = 1; d <= 9; ++d) {
        (*image)[RoomDoorExitsOffset + 2 * (d - 1)] = static_cast<uint8_t>(room.exits[d][0]);
        (*image)[RoomDoorExitsOffset + 2 * (d - 1) + 1] = static_cast<uint8_t>(room.exits[d][1]);
    }
    // Enemy records are packed in definition order, EnemySetupFields bytes each, in the same order
    // as the cell values EnemyValue hands out.
    for (size_t k = 0; k < room.enemies.size(); ++k)
        std::copy(room.enemies[k].fields, room.enemies[k].fields + EnemySetupFields,
                  image->begin() + RoomEnemySetupOffset + EnemySetupFields * k);
    (*image)[RoomWidthOffset] = static_cast<uint8_t>(room.width);
    (*image)[RoomHeightOffset] = static_cast<uint8_t>(room.height);
    (*image)[RoomLitOffset] = static_cast<uint8_t>(room.lit);
    (*image)[RoomReinforcementOffset] = static_cast<uint8_t>(room.reinforcements);
    // The name is copied without a terminator. Parser::Name already stopped any name over the
    // length limit, and the zeroed bytes after it fill the rest.
    if (stage) {
        (*image)[RoomAtmosphereOffset] = static_cast<uint8_t>(room.atmosphere);
        std::memcpy(image->data() + StageNameOffset, room.name.data(), room.name.size());
        for (int type = 0; type < StageAmmoTypes; ++type)
            (*image)[StageAmmoOffset + type] = static_cast<uint8_t>(room.ammo[type]);
    }
    // Map errors from CheckAndFillCells make this false even though the image has been filled.
    return errors->messages.size() == before;
}

// Compiles each .stage file in sourceDir/stages in directory order and writes each one that
// compiles; a file in error is skipped, and the rest are still processed.
void CompileStages(const std::string& sourceDir, const std::string& outDir, Errors* errors) {
    std::error_code ec;
    std::filesystem::create_directories(outDir + "/stage", ec);
    // Because ec is passed, a missing stages folder ends the loop without an exception.
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir + "/stages", ec)) {
        if (entry.path().extension() != ".stage") continue;
        int slot = 0;
        std::string stem = entry.path().stem().string();
        // The stem must be exactly two digits naming slot 1..15, so '01' is accepted but '1' and
        // '00' are not.
        if (stem.size() != 2 || !ParseNumber(stem, 1, 15, &slot)) {
            errors->Add(entry.path().string(), 0, "a stage source is named by its slot, 01.stage .. 15.stage");
            continue;
        }
        std::vector<uint8_t> image;
        if (!CompileRoom(entry.path().string(), &image, errors, true)) continue;
        std::string out = outDir + "/stage/" + stem + ".stg";
        std::ofstream file(out, std::ios::binary);
        file.write(reinterpret_cast<const char*>(image.data()), image.size());
        // A write failure is checked once, after the write.
        if (!file) errors->Add(out, 0, "cannot write the stage file");
    }
}

// Collects every .room in sourceDir/rooms and compiles them in sorted path order, so errors come
// out in a stable order. Each room that compiles is written to outDir/bin under its stem, with no
// extension.
void CompileRooms(const std::string& sourceDir, const std::string& outDir, Errors* errors) {
    std::error_code ec;
    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir + "/rooms", ec))
        if (entry.path().extension() == ".room") sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());
    for (const auto& source : sources) {
        std::vector<uint8_t> image;
        if (!CompileRoom(source.string(), &image, errors)) continue;
        std::string out = outDir + "/bin/" + source.stem().string();
        std::ofstream file(out, std::ios::binary);
        file.write(reinterpret_cast<const char*>(image.data()), image.size());
        if (!file) errors->Add(out, 0, "cannot write the room file");
    }
}

}  // namespace roomc
