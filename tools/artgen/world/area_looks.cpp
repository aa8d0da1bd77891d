/*
 * Holds the fixed colour table of the eight ship areas and hands out the look for an area number.
 */
#include "tools/artgen/world/area_looks.h"

namespace art::world {
namespace {

// Turns the hex colours into Rgb and derives the seed from the area number, so consecutive areas'
// seeds differ by 7919.
AreaLook Make(int area, Motif motif, uint32_t dark, uint32_t body, uint32_t light, uint32_t edge,
              uint32_t trim, uint32_t accent, uint32_t lamp, uint32_t glow) {
    return {area,       motif,       Hex(dark),   Hex(body),        Hex(light), Hex(edge),
            Hex(trim),  Hex(accent), Hex(lamp),   Hex(glow),        0x51ED0000u + area * 7919u};
}

const AreaLook Looks[8] = {
    Make(1, Motif::SternDeck, 0x1c2430, 0x2a3442, 0x3b4a5e, 0x8fa3b8, 0x56677d, 0xe8c040, 0xffb35c, 0xbcd4ff),
    Make(2, Motif::PublicHalls, 0x261c1a, 0x3e2c26, 0x5a4034, 0xd8b07a, 0xb08848, 0xc89a50, 0xffd48a, 0xffb35c),
    Make(3, Motif::Bridge, 0x141c2c, 0x1f2d45, 0x2e4466, 0x7fa8d8, 0x3b4a5e, 0x09b0fe, 0xbcd4ff, 0x09b0fe),
    Make(4, Motif::Quarters, 0x1e2624, 0x2e3a36, 0x44544e, 0x9fb4aa, 0x6a6a58, 0xd0b060, 0xffd48a, 0x9fe8c0),
    Make(5, Motif::CargoHold, 0x241a16, 0x3c2a22, 0x5c3e2e, 0xc89870, 0x4a5868, 0xe8c040, 0xffb35c, 0xffb35c),
    Make(6, Motif::Laboratory, 0x2c3640, 0x48586a, 0x6a7e92, 0xd8e6f4, 0x8fa3b8, 0x40d8b8, 0xe8f0ff, 0x60f0d0),
    Make(7, Motif::EngineRoom, 0x1c1818, 0x302828, 0x4a3c3a, 0xb09088, 0x5a4a40, 0xe06030, 0xffb35c, 0xff8a40),
    Make(8, Motif::BowDeck, 0x1a2420, 0x2a3832, 0x3e5048, 0x9ab4a8, 0x56677d, 0xe8c040, 0xe04848, 0xbcd4ff),
};

}  // namespace

// The index wraps with a mask instead of being checked: area 1 gives entry 0, area 9 wraps to
// entry 0 again, and area 0 gives (-1) & 7 = 7, the bow deck.
const AreaLook& LookOfArea(int area) { return Looks[(area - 1) & 7]; }

}  // namespace art::world
