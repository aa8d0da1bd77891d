// Colours of the character art: the shared night palette and small mixing
// helpers, so every figure is lit and outlined the same way.
#pragma once

#include <cairo.h>

namespace art::chars {

struct Rgb {
    double r, g, b;
};

// 0xRRGGBB to a colour.
constexpr Rgb Hex(unsigned v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

// Straight blend: t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);

// Toward the cool moonlit highlight (light side of a shape).
Rgb Lit(Rgb c, double t);

// Toward the outline colour (shadow side, far limbs).
Rgb Shade(Rgb c, double t);

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// The shared art direction.
namespace pal {
constexpr Rgb kOutline = Hex(0x0a0d12);
constexpr Rgb kSteel0 = Hex(0x1c2430);
constexpr Rgb kSteel1 = Hex(0x2a3442);
constexpr Rgb kSteel2 = Hex(0x3b4a5e);
constexpr Rgb kSteel3 = Hex(0x56677d);
constexpr Rgb kSteelHi = Hex(0x8fa3b8);
constexpr Rgb kLamp = Hex(0xffb35c);
constexpr Rgb kLampHi = Hex(0xffd48a);
constexpr Rgb kMoon = Hex(0xbcd4ff);
constexpr Rgb kMoonHi = Hex(0xe8f0ff);
constexpr Rgb kAlert = Hex(0xe04848);
constexpr Rgb kHazard = Hex(0xe8c040);
constexpr Rgb kCyan = {9 / 255.0, 176 / 255.0, 254 / 255.0};
constexpr Rgb kWhite = Hex(0xffffff);
}  // namespace pal

}  // namespace art::chars
