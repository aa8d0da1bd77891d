// The block and item palettes: what each entry places, its label, how many
// looks it has and what the help line says about it.
#pragma once

#include <cstdint>

struct BlockPaletteEntry {
    const char* label;
    uint8_t code;
    uint8_t looks;        // the start position has 2 once the second episode is unlocked
    const char* help;     // null for ammunition: its editor description is used
};
constexpr int BlockPaletteCount = 28;
extern const BlockPaletteEntry BlockPalette[BlockPaletteCount];

struct ItemPaletteEntry {
    uint8_t code;         // the button's id is the tile code it places
    const char* label;
    int x, y;
    bool secondEpisode;   // shown only once the second episode is unlocked
    const char* help;     // null for ammunition: its editor description is used
};
constexpr int ItemPaletteCount = 22;
extern const ItemPaletteEntry ItemPalette[ItemPaletteCount];


// The looks of a tile code: from the block palette, 1 for any code not in it,
// and for the start position 2 once the second episode is unlocked.
int LookCount(int code);

// The item palette's help text for a tile code, or null.
const char* ItemHelp(int code);

// True once the second episode is unlocked (more start markers and ammunition).
bool SecondEpisodeUnlocked();
