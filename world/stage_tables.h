// The three stage tables, loaded once at start-up: per briefing-map node the
// arrival doors, and per room the story events and cut-scenes its trigger
// blocks start.
#pragma once

#include <cstdint>

constexpr int AreaCount = 8;
constexpr int MaxRoomsPerArea = 11;
constexpr int StageTableBytes = 3000;   // the read buffer: no table file may be longer

// Entries per area: map nodes of the door table, rooms of the event and cinema tables.
inline constexpr int DoorTableEntries[AreaCount] = {5, 8, 7, 10, 6, 6, 5, 7};
inline constexpr int RoomsPerArea[AreaCount] = {5, 11, 9, 7, 6, 7, 8, 8};

extern uint8_t DoorTable[AreaCount][MaxRoomsPerArea][5];    // five arrival door numbers per node
extern uint8_t EventTable[AreaCount][MaxRoomsPerArea][2];   // events of trigger blocks 15 and 16
extern uint8_t CinemaTable[AreaCount][MaxRoomsPerArea][2];  // cut-scenes of trigger blocks 17 and 18

// True when the room is on the ship's room table: area 0..7 and a room below
// that area's count. Area and room numbers from outside (saves, scripts, the
// runner) are checked with it before any table is indexed by them.
bool RoomOnShip(int area, int room);

// The story event (trigger 0 or 1) or cut-scene number of a room's trigger
// blocks; -1 for a room not on the table, whose triggers start nothing.
int RoomEventNumber(int area, int room, int which);
int RoomCutsceneNumber(int area, int room, int which);

// Each loader reads its file whole and distributes it. A file that is
// missing, shorter than the table or longer than 3000 bytes is refused: the
// table stays all zero and the loader returns false.
bool LoadDoorTable();
bool LoadEventTable();
bool LoadCinemaTable();

// Door, event, cinema, in that order; true when all three loaded.
bool LoadStageTables();

// Reads a whole data file into buffer when its size is 1..capacity bytes.
// Returns the size read, or -1 when the file is missing, empty, too long or
// cannot be read in full.
int ReadWholeDataFile(const char* path, uint8_t* buffer, int capacity);
