// The interface's colours: the ship's steel, lamp and moonlight, the alert
// red and hazard yellow shared with the other art, and the interface cyan
// with its dark translucent panels.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace art::ui {

struct Rgb {
    double r, g, b;
};

constexpr Rgb Hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// Steel, darkest to highlight.
constexpr Rgb kSteel0 = Hex(0x1c2430);
constexpr Rgb kSteel1 = Hex(0x2a3442);
constexpr Rgb kSteel2 = Hex(0x3b4a5e);
constexpr Rgb kSteel3 = Hex(0x56677d);
constexpr Rgb kSteelHi = Hex(0x8fa3b8);
constexpr Rgb kOutline = Hex(0x0a0d12);
// Lamp light and moonlight.
constexpr Rgb kLamp = Hex(0xffb35c);
constexpr Rgb kLampHi = Hex(0xffd48a);
constexpr Rgb kMoon = Hex(0xbcd4ff);
constexpr Rgb kMoonHi = Hex(0xe8f0ff);
// Signals.
constexpr Rgb kAlert = Hex(0xe04848);
constexpr Rgb kHazard = Hex(0xe8c040);
// Interface: the cyan of every label and line, its light and deep tones,
// and the panel fill (used at about 85% alpha).
constexpr Rgb kCyan = {9 / 255.0, 176 / 255.0, 254 / 255.0};
constexpr Rgb kCyanHi = Hex(0x8fe0ff);
constexpr Rgb kCyanDeep = Hex(0x06507a);
constexpr Rgb kPanel = Hex(0x0b1220);
constexpr Rgb kPanelHi = Hex(0x10304e);
constexpr Rgb kWhite = {1, 1, 1};
constexpr Rgb kBlack = {0, 0, 0};
constexpr double kPanelAlpha = 0.85;

inline void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Linear mix of two colours, t = 0 gives a.
constexpr Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

}  // namespace art::ui
