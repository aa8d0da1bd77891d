// The room image: the 3000-byte layout of a room file, which the stage
// editor's stage files share. Every field is one byte. The room loader, the
// room compiler and the editor's stage files all read and write it through
// these offsets.
//
// This header depends on nothing else of the game, so every subsystem and
// tool can include it.
#pragma once

constexpr int RoomImageBytes = 3000;

// The grid: 60 columns by 45 rows of 40-pixel cells, 20 x 15 per screen.
constexpr int MapColumns = 60;
constexpr int MapRows = 45;
constexpr int CellSize = 40;
constexpr int CellsPerScreenX = 20;
constexpr int CellsPerScreenY = 15;
constexpr int RoomCellBytes = MapColumns * MapRows;  // row-major: byte j is cell (j mod 60, j div 60)

// Byte of cell (column, row).
constexpr int RoomCellOffset(int column, int row) { return row * MapColumns + column; }

// Door exits: 10 pairs (area + 1, node + 1) for doors 1..10; zero in stage files.
constexpr int DoorExitCount = 10;
constexpr int RoomDoorExitsOffset = 2700;

// Enemy set-up: 20 records of 10 bytes; cell value 201 + k places record k.
constexpr int EnemySetupCount = 20;
constexpr int EnemySetupFields = 10;
constexpr int RoomEnemySetupOffset = 2720;
constexpr int FirstEnemyCellValue = 201;

// Room settings.
constexpr int RoomWidthOffset = 2920;         // width in screens, 1..3
constexpr int RoomHeightOffset = 2921;        // height in screens, 1..3
constexpr int RoomAtmosphereOffset = 2922;    // stage files: area 0..7 whose look and music the stage borrows
constexpr int RoomLitOffset = 2925;           // nonzero: no darkness
constexpr int RoomReinforcementOffset = 2926; // 0 none, 1 soldiers, 2 reinforced soldiers
constexpr int RoomMinimumBytes = 2927;        // a room file must hold at least the settings

// Stage files only (room files leave these bytes unread).
constexpr int StageNameOffset = 2929;         // 50 bytes, Shift-JIS, zero-terminated when shorter
constexpr int StageNameBytes = 50;
constexpr int StageAmmoOffset = 2980;         // starting rounds (0..99) of ammunition types 0..14
constexpr int StageAmmoTypes = 15;
