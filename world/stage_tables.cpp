/*
 * Loads the three stage tables from their data files and answers bounds-checked lookups into them.
 * LoadTable zeroes a table, reads its file whole through ReadWholeDataFile, then deals the bytes
 * out area by area. LoadStageTables runs all three loaders even when one fails.
 */
#include "world/stage_tables.h"

#include <cstring>
#include <string>

#include "platform/platform.h"

uint8_t DoorTable[AreaCount][MaxRoomsPerArea][5];
uint8_t EventTable[AreaCount][MaxRoomsPerArea][2];
uint8_t CinemaTable[AreaCount][MaxRoomsPerArea][2];

namespace {

// Reads the file as one flat stream and deals it out: for each area, for each
// of its entries, the next width bytes. table points at [area][entry][0].
bool LoadTable(const char* path, const int entries[AreaCount], int width, uint8_t* table) {
    // Zeroing first means a refused file leaves the whole table zero, and slots past an area's
    // entry count stay zero.
    std::memset(table, 0, AreaCount * MaxRoomsPerArea * width);
    int needed = 0;
    // Door table: 54 nodes times 5 gives 270 bytes; event and cinema tables: 61 rooms times 2
    // gives 122.
    for (int a = 0; a < AreaCount; ++a) needed += entries[a] * width;

    uint8_t buffer[StageTableBytes];
    int size = ReadWholeDataFile(path, buffer, StageTableBytes);
    if (size < 0) return false;
    // Bytes beyond the needed count are accepted and ignored.
    if (size < needed) {
        std::string why = "it holds " + std::to_string(size) + " bytes, the table needs " + std::to_string(needed);
        ReportDataFileProblem(path, why.c_str());
        return false;
    }

    const uint8_t* next = buffer;
    for (int a = 0; a < AreaCount; ++a)
        for (int e = 0; e < entries[a]; ++e) {
            // The row stride is MaxRoomsPerArea, not entries[a]: with width 5, area 1 entry 2
            // starts at (11 + 2) * 5 = 65.
            std::memcpy(table + (a * MaxRoomsPerArea + e) * width, next, width);
            next += width;
        }
    return true;
}

}  // namespace

int ReadWholeDataFile(const char* path, uint8_t* buffer, int capacity) {
    int size = FileSize(path);
    if (size < 0) {
        ReportMissingDataFile(path);
        return -1;
    }
    // The size is checked before opening, so FileRead is never asked for more than capacity.
    if (size == 0 || size > capacity) {
        std::string why = size == 0 ? "it is empty" : "it is longer than " + std::to_string(capacity) + " bytes";
        ReportDataFileProblem(path, why.c_str());
        return -1;
    }
    int handle = FileOpen(path);
    if (handle == -1) {
        ReportMissingDataFile(path);
        return -1;
    }
    int read = FileRead(buffer, size, handle);
    FileClose(handle);
    if (read != size) ReportDataFileProblem(path, "it could not be read in full");
    // A short read still returns -1, though part of the buffer may already be overwritten.
    return read == size ? size : -1;
}

bool RoomOnShip(int area, int room) {
    return area >= 0 && area < AreaCount && room >= 0 && room < RoomsPerArea[area];
}

int RoomEventNumber(int area, int room, int which) {
    // A which other than 0 or 1 also gives -1.
    return RoomOnShip(area, room) && (which == 0 || which == 1) ? EventTable[area][room][which] : -1;
}

int RoomCutsceneNumber(int area, int room, int which) {
    return RoomOnShip(area, room) && (which == 0 || which == 1) ? CinemaTable[area][room][which] : -1;
}

bool LoadDoorTable() { return LoadTable("bin/Door.tbl", DoorTableEntries, 5, &DoorTable[0][0][0]); }
bool LoadEventTable() { return LoadTable("bin/Event.tbl", RoomsPerArea, 2, &EventTable[0][0][0]); }
bool LoadCinemaTable() { return LoadTable("bin/Cinema.tbl", RoomsPerArea, 2, &CinemaTable[0][0][0]); }

bool LoadStageTables() {
    // Separate statements rather than a chained && keep one failed load from skipping the rest.
    bool door = LoadDoorTable();
    bool event = LoadEventTable();
    bool cinema = LoadCinemaTable();
    return door && event && cinema;
}
