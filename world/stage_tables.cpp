#include "world/stage_tables.h"

#include <cstring>

#include "platform/platform.h"

uint8_t DoorTable[AreaCount][MaxRoomsPerArea][5];
uint8_t EventTable[AreaCount][MaxRoomsPerArea][2];
uint8_t CinemaTable[AreaCount][MaxRoomsPerArea][2];

namespace {

// Reads the file as one flat stream and deals it out: for each area, for each
// of its entries, the next width bytes. table points at [area][entry][0].
bool LoadTable(const char* path, const int entries[AreaCount], int width, uint8_t* table) {
    std::memset(table, 0, AreaCount * MaxRoomsPerArea * width);
    int needed = 0;
    for (int a = 0; a < AreaCount; ++a) needed += entries[a] * width;

    uint8_t buffer[StageTableBytes];
    int size = ReadWholeDataFile(path, buffer, StageTableBytes);
    if (size < needed) return false;

    const uint8_t* next = buffer;
    for (int a = 0; a < AreaCount; ++a)
        for (int e = 0; e < entries[a]; ++e) {
            std::memcpy(table + (a * MaxRoomsPerArea + e) * width, next, width);
            next += width;
        }
    return true;
}

}  // namespace

int ReadWholeDataFile(const char* path, uint8_t* buffer, int capacity) {
    int size = FileSize(path);
    if (size <= 0 || size > capacity) return -1;
    int handle = FileOpen(path);
    if (handle == -1) return -1;
    int read = FileRead(buffer, size, handle);
    FileClose(handle);
    return read == size ? size : -1;
}

bool LoadDoorTable() { return LoadTable("bin/Door.tbl", DoorTableEntries, 5, &DoorTable[0][0][0]); }
bool LoadEventTable() { return LoadTable("bin/Event.tbl", RoomsPerArea, 2, &EventTable[0][0][0]); }
bool LoadCinemaTable() { return LoadTable("bin/Cinema.tbl", RoomsPerArea, 2, &CinemaTable[0][0][0]); }

bool LoadStageTables() {
    bool door = LoadDoorTable();
    bool event = LoadEventTable();
    bool cinema = LoadCinemaTable();
    return door && event && cinema;
}
