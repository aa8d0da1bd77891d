// The eight areas of the ship, each with its own colours and motif. The tile
// sheets and backgrounds of every area come from the same drawing code, fed
// with one of these looks.
#pragma once

#include "tools/artgen/world/paint.h"

#include <cstdint>

namespace art::world {

enum class Motif {
    SternDeck,    // 1: weathered deck plating under the moon
    PublicHalls,  // 2: panelled halls with brass trim and warm lamps
    Bridge,       // 3: consoles, screens and cyan indicators
    Quarters,     // 4: ducts, grilles and cabin panels
    CargoHold,    // 5: containers, rust and hazard paint
    Laboratory,   // 6: clean pale panels and teal light
    EngineRoom,   // 7: dark steel, grating and furnace glow
    BowDeck,      // 8: non-skid deck paint and heliport markings
};

struct AreaLook {
    int area;          // 1..8, as in the csx/<area>/ folders
    Motif motif;
    Rgb dark;          // shadowed body of blocks
    Rgb body;          // main body colour
    Rgb light;         // lit face
    Rgb edge;          // highlight on edges lit from the upper left
    Rgb trim;          // second material (brass, rust, paint bands)
    Rgb accent;        // signal colour of the area (stripes, indicator lamps)
    Rgb lamp;          // colour of the area's lamps
    Rgb glow;          // glowing platforms, screens and the goal
    uint32_t seed;     // texture seed of the area
};

// The look of area 1..8.
const AreaLook& LookOfArea(int area);

}  // namespace art::world
