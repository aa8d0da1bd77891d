// Blocks and lights: everything in a room that is not the heroine or an
// enemy. Walls and platforms, exit doors, ladders, pipes, hiding spaces,
// crumbling and vanishing blocks, pitfalls, conveyors, electric blocks,
// spikes, jump pads, noisy floors, shutters, targets, modules, story
// triggers, pickups, decorations and story characters are block objects, one
// per map cell at most; lights are a second, smaller pool.
#pragma once

#include <cstdint>

constexpr int BlockPoolSize = 2700;
constexpr int LightPoolSize = 30;
constexpr int NoBlock = 9999;     // "no block" in the heroine's block-slot fields

struct Block {
    int Kind;              // the cell value 1..189
    uint8_t Solid;         // solid for the heroine, the aim line and the ledge checks
    int Column, Row;       // map cell
    int X, Y;              // world position of the cell's top-left corner
    int HomeX, HomeY;      // copies of X, Y
    int16_t InUse;         // 0 free, 1 active, 2 inactive (crumbled, vanished, broken)
    int16_t Phase;         // per-kind animation or opening counter
    int16_t Blink;         // per-kind secondary counter
    int16_t Tick;          // per-kind 0/1 half-rate toggle
    int16_t Timer;         // per-kind main timer
    int Left, Right, Top, Bottom;   // hit box relative to (X, Y)
    int BobOffset;         // pickups: vertical bobbing offset in pixels
    int16_t BobSteps;      // pickups: frames and steps of the bobbing
    uint8_t Started;       // a one-time event of the kind has happened (a target's debris)
};

struct Light {
    int Kind;              // 190..200
    int Column, Row;
    int X, Y;
    int HomeX, HomeY;
    int16_t InUse;         // 0 free, 1 on, 2 switched off
    int16_t Timer;
};

extern Block BlockPool[BlockPoolSize];
extern int BlockCount;     // slots below this are visited by the block pass
extern Light LightPool[LightPoolSize];

// Places a block of the kind at the map cell in the first free slot; dropped
// when the pool is full. The flag is not used.
// Makes b a fresh block of the kind at the cell, its hit box and start state
// from the kind table (the room loader places through it, the editor draws
// its map cells through it).
void SetUpBlock(Block& b, int kind, int column, int row);
// Makes light a fresh, lit light of the kind at the cell.
void SetUpLight(Light& light, int kind, int column, int row);
void PlaceBlock(int kind, int column, int row, int flag = 0);
// Places a light in the first free of the 30 light slots; dropped when full.
void PlaceLight(int kind, int column, int row, int flag = 0);
// Updates and draws every block below BlockCount that is in use, in slot order.
void BlockPass();
// Updates and draws every light that is in use.
void LightPass();
// Counts the light in the slot in InLightCount when the heroine is within
// radius + 30 pixels of its top-left corner on screen.
void InLightTest(int slot, int radius);
// Empties both pools (room reset).
void ClearBlocksAndLights();

// True when the block is in use with its solid flag set.
inline bool IsSolid(const Block& b) { return b.InUse == 1 && b.Solid; }
