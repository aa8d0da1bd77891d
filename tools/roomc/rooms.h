// Rooms in text form (content/rooms/*.room), compiled into the 3000-byte room
// files bin/<name>: a grid of cells drawn with a legend, the room's size,
// light and reinforcements, where its exit doors lead, and the set-up of its
// enemies. docs/rooms.md describes the format for level designers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/roomc/source_text.h"

namespace roomc {

// Compiles one room source into its 3000-byte image. Returns false (with
// errors naming file and line) when the source is not a valid room.
// A stage (the editor's example stages) takes a name, an atmosphere and
// starting ammunition and has no exit doors.
bool CompileRoom(const std::string& path, std::vector<uint8_t>* image, Errors* errors, bool stage = false);

// Compiles every content/rooms/*.room into outDir/bin/<name>.
void CompileRooms(const std::string& sourceDir, const std::string& outDir, Errors* errors);

// Compiles every content/stages/NN.stage into outDir/stage/NN.stg, the
// editor's stage file of slot NN.
void CompileStages(const std::string& sourceDir, const std::string& outDir, Errors* errors);

}  // namespace roomc
