/*
 * Builds the in-memory ship that the checks read from a content folder. It loads each heroine's
 * room images from bin/, deals three flat stage tables into fixed per-area arrays, and reads the
 * event scripts the event table names along with the key items they hand out. It also reads two
 * plain-text lists. Room indices run across the whole ship and are split into area and in-area
 * room through FirstRoomOfArea. Every room image goes in through SetRoom. Problems are appended to
 * the errors list and loading carries on. The event table must be loaded before the scripts,
 * because the script numbers come from it.
 */
#include "tools/shipcheck/ship.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace shipcheck {

namespace {

// Fails only when the file cannot be opened; an empty file gives an empty vector and true.
bool ReadFile(const std::string& path, std::vector<uint8_t>* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Plain list files: one entry a line, '#' starts a comment, blanks trimmed.
std::vector<std::string> ReadList(const std::string& path) {
    std::vector<std::string> entries;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // With no '#', find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        // Re-joining the words collapses inner runs of blanks to one space, so "  1-3   2  4 "
        // becomes "1-3 2 4", the single-spaced form ExitsReachable builds its one-way keys in.
        std::istringstream words(line);
        std::string word, entry;
        while (words >> word) entry += (entry.empty() ? "" : " ") + word;
        if (!entry.empty()) entries.push_back(entry);
    }
    return entries;
}

// A stage table is a flat run of bytes dealt out area by area.
template <size_t N>
void LoadTable(const std::string& path, const int* counts, uint8_t (*table)[MaxRoomsPerArea][N],
               std::vector<std::string>* errors) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, &bytes)) {
        errors->push_back(path + ": missing");
        return;
    }
    // Area a takes counts[a] entries of N bytes straight after area a-1; with N = 5 and counts {3,
    // 4, ...}, area 0 uses bytes 0..14 and area 1 starts at byte 15. Entries past counts[a] keep
    // the values they already had.
    size_t at = 0;
    for (int a = 0; a < AreaCount; ++a)
        for (int e = 0; e < counts[a]; ++e)
            for (size_t i = 0; i < N; ++i) table[a][e][i] = at < bytes.size() ? bytes[at++] : 0;
    // `at` never passes the end of the file, so this fires only when bytes remain after the last
    // entry.
    if (at != bytes.size()) errors->push_back(path + ": " + std::to_string(bytes.size()) + " bytes, expected " + std::to_string(at));
}

// The key-item bytes (61..68) an event script hands out with get_item.
std::vector<int> KeyItemsGiven(const std::vector<uint8_t>& script) {
    std::vector<int> items;
    std::istringstream lines(std::string(script.begin(), script.end()));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string command;
        int byte = 0;
        // A line such as "get_item 63" yields 63; a line whose second word is not a number fails
        // the extraction and is skipped; repeats are kept.
        if (words >> command >> byte && command == "get_item" && byte >= 61 && byte <= 68) items.push_back(byte);
    }
    return items;
}

}  // namespace

int RoomArea(int roomIndex) {
    int a = 0;
    while (a + 1 < AreaCount && FirstRoomOfArea[a + 1] <= roomIndex) ++a;
    return a;
}

int RoomInArea(int roomIndex) { return roomIndex - FirstRoomOfArea[RoomArea(roomIndex)]; }

std::string RoomName(int heroine, int area, int room) {
    // Area and room are zero-based and printed one-based; any nonzero heroine gets the "m_"
    // prefix.
    return std::string(heroine ? "m_" : "") + std::to_string(area + 1) + "-" + std::to_string(room + 1);
}

// A room with a file that is still listed as unbuilt counts as not built, so the per-room checks
// pass it by.
bool Built(const Ship& ship, int heroine, int roomIndex) {
    return ship.rooms[heroine][roomIndex].present &&
           !ship.unbuilt.count(RoomName(heroine, RoomArea(roomIndex), RoomInArea(roomIndex)));
}

void SetRoom(Ship* ship, int heroine, int roomIndex, const std::vector<uint8_t>& image) {
    ShipRoomFile& f = ship->rooms[heroine][roomIndex];
    f.present = true;
    f.image = image;
    // Short images are zero-padded to RoomImageBytes, so the fixed offsets read later (door exits,
    // enemy setups) stay inside the vector; a longer image is cut to that size.
    f.image.resize(RoomImageBytes, 0);
    ReadRoomCells(RoomName(heroine, RoomArea(roomIndex), RoomInArea(roomIndex)), f.image.data(), &f.cells);
}

void LoadShip(const std::string& contentDir, const std::string& unbuiltList, const std::string& oneWayList,
              Ship* ship, std::vector<std::string>* errors) {
    for (int h = 0; h < Heroines; ++h)
        for (int i = 0; i < ShipRoomCount; ++i) {
            std::vector<uint8_t> image;
            std::string path = contentDir + "/bin/" + RoomName(h, RoomArea(i), RoomInArea(i));
            // A missing room file is not an error here: present stays false, and the map checks
            // decide whether that matters.
            if (!ReadFile(path, &image)) continue;
            if (image.size() < RoomMinimumBytes || image.size() > RoomImageBytes) {
                errors->push_back(path + ": " + std::to_string(image.size()) + " bytes is not a room");
                continue;
            }
            SetRoom(ship, h, i, image);
        }
    // The door table is counted in map nodes per area, while the event and cut-scene tables have
    // one entry per room.
    LoadTable(contentDir + "/bin/Door.tbl", DoorTableEntries, ship->door, errors);
    LoadTable(contentDir + "/bin/Event.tbl", RoomsPerArea, ship->event, errors);
    LoadTable(contentDir + "/bin/Cinema.tbl", RoomsPerArea, ship->cinema, errors);
    for (int a = 0; a < AreaCount; ++a)
        for (int r = 0; r < RoomsPerArea[a]; ++r)
            for (int n : ship->event[a][r]) {
                std::vector<uint8_t> script;
                // Event number 0 means no event. Each script is read once, and one with no
                // get_item still gets an empty entry, so the map's keys are exactly the scripts
                // that exist.
                if (n && !ship->scriptKeyItems.count(n) && ReadFile(contentDir + "/evx/" + std::to_string(n) + ".txt", &script))
                    ship->scriptKeyItems[n] = KeyItemsGiven(script);
            }
    // A list file that cannot be opened reads as an empty list, with no error.
    for (const std::string& name : ReadList(unbuiltList)) ship->unbuilt.insert(name);
    for (const std::string& entry : ReadList(oneWayList)) ship->oneWay.insert(entry);
}

}  // namespace shipcheck
