// The ship checker: proves that the rooms, the briefing map and the stage
// tables hold together, and names the room and cell of every breach.
#pragma once

#include <string>
#include <vector>

#include "tools/shipcheck/ship.h"

namespace shipcheck {

struct Breach {
    std::string room;       // "1-3", "m_3-5"; empty for the map or the tables
    int col = -1, row = -1; // the cell at fault, when there is one
    std::string what;
    std::string Text() const;
};

struct Report {
    std::vector<Breach> breaches;
    std::vector<std::string> skipped;   // checks that need rooms not built yet, and why
};

// Runs every check on the ship.
Report CheckShip(const Ship& ship);

// The rooms each heroine's campaign starts in (room indices).
constexpr int FirstHeroineStartRoom = 0;    // 1-1: she drops onto the stern deck
constexpr int SecondHeroineStartRoom = 20;  // 3-5: she breaks into the control room

}  // namespace shipcheck
