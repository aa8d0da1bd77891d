// Loading a room: choosing its file, turning its bytes into the map grid, the
// block, light and enemy objects, the door exits and the room settings, and
// placing the heroine at her start cell or arrival door.
#pragma once

#include <cstdint>
#include <string>

#include "shell/room_image.h"

// Set-up records of the room's enemies; cell value 201 + k places record k.
extern int16_t EnemySetup[EnemySetupCount][EnemySetupFields];

// The room file of the current AreaNo, RoomNo and Heroine: "bin/1-1" for the
// first heroine's first room, "bin/m_1-1" for the second heroine's.
std::string RoomFileName();

// Reads the current room's file into RoomImage (and the grid and enemy
// set-up). A file that is missing, shorter than a room or longer than 3000
// bytes is refused and nothing is changed. A stand-in room image given with
// SetRoomFileOverride is used instead of the file when set.
bool ReadRoomFile();

// Builds the room from RoomImage (and, in test play, the grid and set-up the
// editor filled): places blocks, lights and enemies, the heroine (in world
// coordinates), door exits and room settings. The argument is not used.
void LoadRoom(int unused = 0);

// Tests and the headless runner can play a room image of their own in place
// of the room's file (empty path: back to the room files).
void SetRoomFileOverride(const std::string& path);
